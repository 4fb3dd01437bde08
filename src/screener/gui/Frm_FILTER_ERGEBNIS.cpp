/*
 * Builds the fixed-size result dialog in code, placing each control by twip coordinates, and fills
 * its tree list from result text. The three pool pictures stay hidden; IMG_Typ starts with the
 * time picture. Filling clears the list, takes its columns from the parsed header line and adds
 * ResultRow items unsorted. A header click flips one shared sort order and sorts the rows, and
 * each ResultRow compares cached sort keys. OK only hides the dialog; the close box also emits
 * closedByUser.
 */
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>
#include <vector>

#include "platform/gui/WindowPlacement.h"
#include "screener/ResultText.h"
#include "screener/gui/ResultPictures.h"

namespace {

// A row that sorts its column values as the result window orders them. A value's sort key
// is made once, on the first comparison that needs it, not at every comparison.
class ResultRow : public QTreeWidgetItem {
public:
    // One empty key slot per field; each slot is filled on first use.
    explicit ResultRow(const QStringList& fields) : QTreeWidgetItem(fields), keys_(fields.size()) {}

    bool operator<(const QTreeWidgetItem& other) const override {
        // Outside a tree, the comparison falls back to column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const auto* row = dynamic_cast<const ResultRow*>(&other);
        // Against an item that is not a ResultRow, the texts are compared directly each time,
        // without caching.
        if (!row) return compareResultValues(text(column), other.text(column), column == 0) < 0;
        return compareResultSortKeys(sortKey(column), row->sortKey(column)) < 0;
    }

private:
    const ResultSortKey& sortKey(int column) const {
        // A column past the row's fields grows the cache, so rows with fewer fields than the list
        // has columns still compare.
        if (static_cast<std::size_t>(column) >= keys_.size()) keys_.resize(column + 1);
        std::optional<ResultSortKey>& key = keys_[column];
        if (!key) key = resultSortKey(text(column), column == 0);
        return *key;
    }

    // mutable because keys are built inside the const comparison.
    mutable std::vector<std::optional<ResultSortKey>> keys_;
};

// Places a control at its designed position and size in twips.
void place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top), platform::twipsToPixels(width),
                         platform::twipsToPixels(height));
}

// Creates a named, centred picture label; the parent owns it.
QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

Frm_FILTER_ERGEBNIS::Frm_FILTER_ERGEBNIS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_FILTER_ERGEBNIS"));
    setWindowTitle(QStringLiteral("Filter-Ergebnisse"));
    // The title bar keeps only its close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 10005 by 6030 twips.
    setFixedSize(platform::twipsToPixels(10005), platform::twipsToPixels(6030));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(background);
    setAutoFillBackground(true);

    IMG_Find = picture(this, "IMG_Find", drawFindPicture());
    // The pool pictures stand at top 6120, below the dialog's 6030-twip height, and are hidden as
    // well.
    place(IMG_Find, 2760, 6120, 1185, 1155);
    IMG_Time = picture(this, "IMG_Time", drawTimePicture());
    place(IMG_Time, 1440, 6120, 1185, 1155);
    IMG_Finance = picture(this, "IMG_Finance", drawFinancePicture());
    place(IMG_Finance, 120, 6120, 1185, 1155);
    for (QLabel* pool : {IMG_Find, IMG_Time, IMG_Finance}) pool->hide();

    // The time picture is the default until a producer copies another one in.
    IMG_Typ = picture(this, "IMG_Typ", IMG_Time->pixmap());
    place(IMG_Typ, 0, 120, 1185, 1155);

    Label_Header_Text = new QLabel(QStringLiteral("Folgende Filter-Ergebnisse sind ermittelt worden :"), this);
    Label_Header_Text->setObjectName(QStringLiteral("Label_Header_Text"));
    place(Label_Header_Text, 1200, 120, 8535, 1335);
    Label_Header_Text->setTextFormat(Qt::PlainText);
    Label_Header_Text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_Header_Text->setWordWrap(true);
    QFont headerFont(QStringLiteral("MS Sans Serif"));
    headerFont.setPointSizeF(9.75);
    Label_Header_Text->setFont(headerFont);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    place(ListView1, 120, 1440, 9600, 3975);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Automatic sorting stays off, so rows keep the text's order until ListView1_ColumnClick sorts
    // them.
    ListView1->setSortingEnabled(false);
    ListView1->setColumnCount(0);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setMinimumSectionSize(0);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSortIndicatorShown(false);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &Frm_FILTER_ERGEBNIS::ListView1_ColumnClick);

    CMD_WEITER = new QPushButton(QStringLiteral("OK"), this);
    CMD_WEITER->setObjectName(QStringLiteral("CMD_WEITER"));
    place(CMD_WEITER, 4560, 5520, 975, 375);
    CMD_WEITER->setDefault(true);
    // Hiding does not send a close event, so OK keeps the window alive and does not emit
    // closedByUser.
    connect(CMD_WEITER, &QPushButton::clicked, this, &QWidget::hide);

    platform::centreOnScreen(this);
}

void Frm_FILTER_ERGEBNIS::Fill_ListView_From_CSV_Ergebnis(const QString& text) {
    const ResultTable table = parseResultText(text);
    ListView1->clear();
    // The new rows stand in the order of the text: an arrow left from the list before
    // would claim an order they do not have. The next click shows it again.
    ListView1->header()->setSortIndicatorShown(false);
    ListView1->setColumnCount(static_cast<int>(table.columns.size()));
    ListView1->setHeaderLabels(table.columns);
    for (int column = 0; column < table.columns.size(); ++column) {
        // 150 twips (10 pixels) per character of the column's name.
        ListView1->setColumnWidth(column, platform::twipsToPixels(150.0 * table.columns[column].size()));
    }
    // All rows are added in one call rather than one by one.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(table.rows.size());
    for (const QStringList& fields : table.rows) rows.append(new ResultRow(fields));
    ListView1->addTopLevelItems(rows);
}

void Frm_FILTER_ERGEBNIS::ListView1_ColumnClick(int column) {
    // Updates stay off until the sort is done, so the list redraws once.
    ListView1->setUpdatesEnabled(false);
    // sortOrder_ starts descending, so the first click sorts ascending. A second click sorts
    // descending, even on another column.
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    ListView1->header()->setSortIndicatorShown(true);
    // sortItems orders the rows with ResultRow::operator< on this column.
    ListView1->sortItems(column, sortOrder_);
    ListView1->scrollToTop();
    ListView1->setUpdatesEnabled(true);
}

void Frm_FILTER_ERGEBNIS::closeEvent(QCloseEvent* event) {
    event->accept();
    // Emitted only for the close box, after the event is accepted.
    emit closedByUser();
}
