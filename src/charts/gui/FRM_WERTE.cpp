/*
 * Builds the daily values window from a menu with one checkable entry per span and a list whose
 * headers can be clicked. Form_Load reads the saved span, checks its entry, fetches the rows from
 * the loaded prices, fills and sizes the list, then places the window under the month view. rows_
 * is the shared state: fillList rebuilds the list from it, fitColumns measures it, and
 * ListView1_ColumnClick sorts it in place before refilling. A menu click saves the span and loads
 * again. A row click opens the month view only while a share is current.
 */
#include "charts/gui/FRM_WERTE.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

#include "charts/gui/ChartWidgets.h"
#include "charts/gui/CompanionWindowTexts.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/PriceSeries.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"

namespace {
// The settings section and key that hold the span choice: MENU_SHOW_Click writes them, Form_Load
// reads them.
const QString kSection = QStringLiteral("_Programm");
const QString kSpanKey = QStringLiteral("Anzahl_Tage_in_WerteForm");
}  // namespace

FRM_WERTE::FRM_WERTE(const ChartModules& modules, ChartWindowsHost& host) : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("FRM_WERTE"));
    setWindowTitle(QStringLiteral("Tageskurse"));
    resize(platform::twipsToPixels(8070), platform::twipsToPixels(3960));

    Menu_Bar = new QMenuBar(this);
    Menu_Bar->setObjectName(QStringLiteral("Menu_Bar"));
    MENU_DAYSHOW_SETTINGS = Menu_Bar->addMenu(QStringLiteral("Einstellungen"));
    MENU_DAYSHOW_SETTINGS->setObjectName(QStringLiteral("MENU_DAYSHOW_SETTINGS"));
    const char* names[] = {"MENU_SHOW_2_YEARS", "MENU_SHOW_5_YEARS", "MENU_SHOW_10_YEARS", "MENU_SHOW_MAX_YEARS"};
    const char* captions[] = {"Zeige Daten der letzten 2 Jahre", "Zeige Daten der letzten 5 Jahre",
                              "Zeige Daten der letzten 10 Jahre", "Zeige Alle Daten die vorhanden sind"};
    // These are pointers to the fields, so the loop stores each new action in its member;
    // spanEntry reads them back in this same order.
    QAction** entries[] = {&MENU_SHOW_2_YEARS, &MENU_SHOW_5_YEARS, &MENU_SHOW_10_YEARS, &MENU_SHOW_MAX_YEARS};
    for (int k = 0; k < charts::kDailyValuesSpans; ++k) {
        QAction* entry = MENU_DAYSHOW_SETTINGS->addAction(QString::fromUtf8(captions[k]));
        entry->setObjectName(QString::fromLatin1(names[k]));
        entry->setCheckable(true);
        // k is captured by value, so each entry passes its own span index.
        connect(entry, &QAction::triggered, this, [this, k] { MENU_SHOW_Click(k); });
        *entries[k] = entry;
    }
    Menu_Bar->setGeometry(0, 0, width(), Menu_Bar->sizeHint().height());

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->header()->setSectionsClickable(true);
    ListView1->setGeometry(8, Menu_Bar->height() + 4, width() - 20, height() - Menu_Bar->height() - 12);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) { ListView1_ColumnClick(c); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
}

// span must be below charts::kDailyValuesSpans; the index order is the constructor's.
QAction* FRM_WERTE::spanEntry(int span) const {
    QAction* const entries[] = {MENU_SHOW_2_YEARS, MENU_SHOW_5_YEARS, MENU_SHOW_10_YEARS, MENU_SHOW_MAX_YEARS};
    return entries[span];
}

void FRM_WERTE::Form_Load() {
    Apply_Language_Texts_FRM_WERTE(modules_.files, modules_.texts.Language_File_Path, *this);
    // 0 while the window is loaded; Form_Unload sets it back to 1.
    host_.shareDisplay().FRM_WERTE_Closed_Flag = 0;

    ListView1->clear();
    ListView1->setColumnCount(charts::kDailyValuesColumns);
    ListView1->setHeaderLabels(charts::Daily_Values_Titles(modules_.texts));
    // The span comes from the saved setting together with the number of loaded days: menuIndex
    // picks the check mark and rows is how many rows are fetched.
    const charts::DailyValuesSpan span =
        charts::Daily_Values_Span(modules_.settings.Setting(kSection, kSpanKey), modules_.prices.Days_Loaded);
    for (int k = 0; k < charts::kDailyValuesSpans; ++k) spanEntry(k)->setChecked(k == span.menuIndex);
    rows_ = charts::Daily_Values_Rows(modules_.prices, span.rows);
    // Reset on each load, so the first header click afterwards sorts ascending.
    ascending_ = false;
    fillList();
    // This runs after fillList because it asks the view for the size of a model row; that row
    // index matches the rows_ index because fillList adds the items in rows_ order.
    fitColumns();
    // Below the month view, at the width its columns take; an open window stays wholly on
    // the screen.
    const QRect month = Month_View_Frame();
    // An invalid frame means there is no place to follow, and the window keeps its position.
    if (month.isValid()) platform::moveFrame(this, {month.left(), month.bottom() + 1});
    // Marks the window as loaded, so Open does not load it a second time.
    markLoaded();
}

// The designed widths where the values fit them; a column whose title or widest value needs
// more (a volume of nine digits in a larger font, a date) gets what it needs, so no value is
// cut off. The window grows to show them all (and is kept on the screen where it is placed).
void FRM_WERTE::fitColumns() {
    const QFontMetrics metrics = ListView1->fontMetrics();
    int columns = 0;
    for (int c = 0; c < charts::kDailyValuesColumns; ++c) {
        int width = std::max(platform::twipsToPixels(charts::Daily_Values_Column_Widths()[c]),
                             ListView1->header()->sectionSizeHint(c));
        // Stays -1 when there are no rows; the width then comes from the designed width and the
        // header only.
        int widestRow = -1;
        int widest = 0;
        for (std::size_t row = 0; row < rows_.size(); ++row)
            if (const int advance = metrics.horizontalAdvance(rows_[row][c]); advance > widest) {
                widest = advance;
                widestRow = static_cast<int>(row);
            }
        // Only the widest text asks the view for its size hint, which adds the cell's padding. For
        // example, designed width 90, header 70 and an item hint of 103 give a column of 103.
        if (widestRow >= 0)
            width = std::max(width, ListView1->sizeHintForIndex(ListView1->model()->index(widestRow, c)).width());
        ListView1->setColumnWidth(c, width);
        columns += width;
    }
    // The list's frame and its vertical scroll bar beside the columns, and the window's
    // margin beside the list.
    const int listWidth = columns + 2 * ListView1->frameWidth() + ListView1->verticalScrollBar()->sizeHint().width();
    // The margin is the window's width minus the list's width. With a window of 540, a list of 520
    // and listWidth 600, needed is 620, so the window grows to 620; it never shrinks here.
    const int needed = listWidth + width() - ListView1->width();
    if (needed > width()) resize(needed, height());
}

void FRM_WERTE::fillList() {
    // Painting is off while the list is rebuilt, and all items go in with a single call.
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows_.size()));
    for (const charts::DailyValuesRow& row : rows_) {
        auto* item = new QTreeWidgetItem(QStringList(row.begin(), row.end()));
        // Column 0, the date, keeps the default alignment; the value columns are right-aligned.
        for (int c = 1; c < charts::kDailyValuesColumns; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    ListView1->addTopLevelItems(items);
    ListView1->setUpdatesEnabled(true);
}

void FRM_WERTE::Open() {
    if (!isLoaded()) Form_Load();
    Show_Floating();
}

void FRM_WERTE::Reload() {
    Form_Load();
    Show_Floating_Without_Focus();
}

void FRM_WERTE::Form_Unload() { host_.shareDisplay().FRM_WERTE_Closed_Flag = 1; }

void FRM_WERTE::MENU_SHOW_Click(int span) {
    // The check marks follow the click at once; Form_Load sets them again from the setting it has
    // just saved.
    for (int k = 0; k < charts::kDailyValuesSpans; ++k) spanEntry(k)->setChecked(k == span);
    modules_.settings.Save_Setting(kSection, kSpanKey, charts::Daily_Values_Span_Settings()[span]);
    Form_Load();
}

// Numbers sort by their values, the date column as text (date order); each click turns the
// direction, the first one sorts ascending.
void FRM_WERTE::ListView1_ColumnClick(int column) {
    // The list is hidden while it is sorted and refilled, and shown again at the end.
    ListView1->hide();
    ascending_ = !ascending_;
    charts::Sort_Daily_Values(rows_, column, ascending_);
    fillList();
    // After a sort, the first row is selected and scrolled into view; an empty list has no first
    // item.
    if (QTreeWidgetItem* first = ListView1->topLevelItem(0)) {
        ListView1->setCurrentItem(first);
        ListView1->scrollToItem(first);
    }
    ListView1->show();
}

void FRM_WERTE::ListView1_Click() {
    // With a blank current share, a row click does nothing.
    if (host_.Current_Share().trimmed().isEmpty()) return;
    Open_Frm_MONTH();
}

void FRM_WERTE::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void FRM_WERTE::Form_Resize() {
    Menu_Bar->resize(width(), Menu_Bar->height());
    // The window's outer size, as the rule is made for.
    const QSize outer = isVisible() ? frameGeometry().size() : size();
    const int h = platform::pixelsToTwips(outer.height()), w = platform::pixelsToTwips(outer.width());
    // Resized only when the window is over 1200 twips high and 400 wide. The list is then 300
    // twips narrower and 1100 twips lower than the window: a window of 8070 × 3960 gives a list of
    // 7770 × 2860.
    if (h > 1200 && w > 400) ListView1->resize(platform::twipsToPixels(w - 300), platform::twipsToPixels(h - 1100));
}
