/*
 * Presents the optimiser's results as a flat Qt table whose shown rows map through order_ to run
 * indices and whose column count is zero before the first optimisation. Refresh and Clear rebuild
 * order_ and columns_ inside a model reset, Sort_Rows reorders order_ through Opt_Sort_Runs, and
 * data asks Opt_Result_Cell for the text of the mapped run only when a cell is shown. Refresh must
 * follow each optimisation, since rowCount and columnCount come only from order_ and columns_.
 */
#include "tradingsystems/gui/OptimiserResultModel.h"

#include <numeric>

#include "tradingsystems/OptimiserResultList.h"

OptimiserResultModel::OptimiserResultModel(const tradingsystems::OptimiserResults& results, QObject* parent)
    : QAbstractTableModel(parent), results_(results) {}

void OptimiserResultModel::Clear() {
    beginResetModel();
    order_.clear();
    // Releases the memory a large run list had taken.
    order_.shrink_to_fit();
    columns_ = 0;
    endResetModel();
}

void OptimiserResultModel::Refresh() {
    beginResetModel();
    columns_ = results_.Opt_Started ? tradingsystems::kOptResultColumns : 0;
    // Zero-filled, then numbered by iota: three runs give order_ = {0, 1, 2}.
    order_.assign(results_.Opt_Started ? results_.Opt_Result_Total.size() : 0, 0);
    order_.shrink_to_fit();
    std::iota(order_.begin(), order_.end(), 0u);
    endResetModel();
}

void OptimiserResultModel::Sort_Rows(int column, bool ascending) {
    // A column out of range returns before any reset, leaving the rows as they are.
    if (column < 0 || column >= columns_) return;
    beginResetModel();
    tradingsystems::Opt_Sort_Runs(results_, order_, column, ascending);
    endResetModel();
}

QString OptimiserResultModel::Cell(int row, int column) const {
    if (row < 0 || static_cast<std::size_t>(row) >= order_.size() || column < 0 || column >= columns_) return QString();
    return tradingsystems::Opt_Result_Cell(results_, order_[static_cast<std::size_t>(row)], column);
}

int OptimiserResultModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int OptimiserResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant OptimiserResultModel::data(const QModelIndex& index, int role) const {
    // Only display text is given; every other role is empty.
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    return Cell(index.row(), index.column());
}

QVariant OptimiserResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tradingsystems::Opt_Result_Column_Caption(section);
}
