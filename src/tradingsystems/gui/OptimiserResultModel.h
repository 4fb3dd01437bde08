#pragma once
// The rows of the optimiser window's result list: one per run of the last optimisation, in
// run order or in the order of the last click on a column head. The texts are made from
// the recorded numbers for the rows on show only, so a million runs are listed at once and
// take no memory beyond their order.
#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "tradingsystems/OptimiserResults.h"

class OptimiserResultModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    OptimiserResultModel(const tradingsystems::OptimiserResults& results, QObject* parent);

    // No columns and no rows.
    void Clear();
    // The results as they stand: their columns and their runs in run order (nothing before
    // the first optimisation).
    void Refresh();
    // The rows shown, sorted stably by a column (ResultText.h's order).
    void Sort_Rows(int column, bool ascending);
    // A cell as shown.
    QString Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const tradingsystems::OptimiserResults& results_;
    std::vector<std::uint32_t> order_;
    int columns_ = 0;
};
