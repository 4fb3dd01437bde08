/*
 * Shows the shares of a portfolio or sector list as a full-screen table of fundamental and
 * indicator figures, sortable by column, with export to a CSV file and updates of fundamentals and
 * quotes. Form_Load applies the texts, lays the window out to the screen, fills the combo with
 * portfolio and then sector list names, picks the first text, and builds the table through
 * Show_Loaded_List. The built rows stay in rows_ in build order: a header click only changes the
 * index order they are displayed in. listRelativePath_, copied from the PortfolioLists module,
 * names the list that rebuilds and the fundamental update use, while the quote update finds its
 * file from the combo text. OK records the chosen name with the host; both OK and closing the
 * window emit unloaded.
 */
#include "marketdata/gui/Frm_PORTFOLIO_LISTE.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <numeric>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/ListFiles.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PortfolioTable.h"
#include "marketdata/gui/PortfolioPictures.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "marketdata/gui/StatusProgress.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WaitCursor.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/PortfolioTree.h"
#include "shell/WebAnswerMessages.h"

namespace {

// Prefix of a tree node path that names a sector list. Form_Load strips it, so
// "SECTORS\Chemie\Liste" shows as "Chemie\Liste".
const QString kSectorsPrefix = QStringLiteral("SECTORS\\");

// The menu entry gets an object name, so it can be found by name like the window's other controls.
QAction* menuEntry(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

int px(int twips) { return platform::twipsToPixels(twips); }

}  // namespace

Frm_PORTFOLIO_LISTE::Frm_PORTFOLIO_LISTE(const PortfolioWindowModules& modules, PortfolioWindowsHost& host)
    : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_PORTFOLIO_LISTE"));
    setWindowTitle(QStringLiteral("Portfolio-Aktien"));
    Create_Controls();
    connect(Combo_Index, &QComboBox::activated, this, [this] { Combo_Index_Click(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListView1_ColumnClick(column); });
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ListView1_Click(ListView1->indexOfTopLevelItem(item)); });
    // Ticking the indicator box rebuilds the whole table at once, the same thing the hidden show
    // button's slot does.
    connect(Check_Indikator_Stand_anzeigen, &QCheckBox::clicked, this, [this] { CMD_Aktienliste_anzeigen_Click(); });
    connect(CMD_Aktienliste_anzeigen, &QPushButton::clicked, this, [this] { CMD_Aktienliste_anzeigen_Click(); });
    connect(CMD_OK, &QPushButton::clicked, this, [this] { CMD_OK_Click(); });
    connect(MENU_EXPORT_TO_EXCEL, &QAction::triggered, this, [this] { MENU_EXPORT_TO_EXCEL_Click(); });
    connect(MENU_FUNDAMENTAL_UPDATE, &QAction::triggered, this, [this] { MENU_FUNDAMENTAL_UPDATE_Click(); });
    connect(MENU_UPDATE_STOCKQUOTES, &QAction::triggered, this, [this] { MENU_UPDATE_STOCKQUOTES_Click(); });
}

// An editable combo reports a choice when it loses the focus, also while the window goes.
Frm_PORTFOLIO_LISTE::~Frm_PORTFOLIO_LISTE() { Combo_Index->disconnect(this); }

// Controls are created with empty geometry; Layout_To_Screen sizes them once the screen area is
// known. All of them sit on a central surface below the menu bar.
void Frm_PORTFOLIO_LISTE::Create_Controls() {
    MENU_FILE = menuBar()->addMenu(QStringLiteral("Datei"));
    MENU_FILE->setObjectName(QStringLiteral("MENU_FILE"));
    MENU_EXPORT_TO_EXCEL = menuEntry(MENU_FILE, "MENU_EXPORT_TO_EXCEL", QStringLiteral("Liste nach Excel exportieren"));
    MENU_UPDATE = menuBar()->addMenu(QStringLiteral("Aktualisierung"));
    MENU_UPDATE->setObjectName(QStringLiteral("MENU_UPDATE"));
    MENU_FUNDAMENTAL_UPDATE =
        menuEntry(MENU_UPDATE, "MENU_FUNDAMENTAL_UPDATE", QStringLiteral("Fundamentaldaten aktualisieren"));
    MENU_UPDATE_STOCKQUOTES =
        menuEntry(MENU_UPDATE, "MENU_UPDATE_STOCKQUOTES", QStringLiteral("Aktienkurse aktualisieren"));

    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    IMG_HEADER = platform::placed(new QLabel(surface), "IMG_HEADER", {});
    IMG_HEADER->setScaledContents(true);
    Label_HEADER = platform::placed(new QLabel(QStringLiteral("Fundamentaldaten und Indikatorwerte"), surface),
                                    "Label_HEADER", {});
    Label_HEADER->setTextFormat(Qt::PlainText);
    QFont heading = Label_HEADER->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    Label_HEADER->setFont(heading);
    // White on a transparent background, because the label lies over the banner in IMG_HEADER
    // (180–720 twips inside 0–900).
    Label_HEADER->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label_DUM_Portfolio_Auswahl =
        platform::placed(new QLabel(QStringLiteral("Portfolio-Auswahl"), surface), "Label_DUM_Portfolio_Auswahl", {});
    Combo_Index = platform::placed(new QComboBox(surface), "Combo_Index", {});
    Combo_Index->setEditable(true);
    Combo_Index->setInsertPolicy(QComboBox::NoInsert);
    Label_Stammaktien = platform::placed(new QLabel(surface), "Label_Stammaktien", {});
    Label_Stammaktien->setTextFormat(Qt::PlainText);
    QFont bold = Label_Stammaktien->font();
    bold.setBold(true);
    Label_Stammaktien->setFont(bold);
    ListView1 = platform::placed(new QTreeWidget(surface), "ListView1", {});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAlternatingRowColors(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->header()->setSectionsClickable(true);
    // No stretched last column: the widths come from the designed twips set in
    // CMD_Aktienliste_anzeigen_Click.
    ListView1->header()->setStretchLastSection(false);
    Check_Indikator_Stand_anzeigen = platform::placed(
        new QCheckBox(QStringLiteral("Indikator-Werte anzeigen"), surface), "Check_Indikator_Stand_anzeigen", {});
    CMD_OK = platform::placed(new QPushButton(QStringLiteral("OK"), surface), "CMD_OK", {});
    CMD_OK->setDefault(true);
    CMD_Aktienliste_anzeigen = platform::placed(new QPushButton(QStringLiteral("Aktienliste anzeigen"), surface),
                                                "CMD_Aktienliste_anzeigen", {});
    // Hidden, yet still connected; the check box runs the same slot.
    CMD_Aktienliste_anzeigen->hide();
}

void Frm_PORTFOLIO_LISTE::Layout_To_Screen() {
    // The whole screen, in twips as the window is designed.
    const QRect screen = platform::availableScreenArea(this);
    const int width = platform::pixelsToTwips(screen.width());
    const int height = platform::pixelsToTwips(screen.height());
    // Full available width, with the height 40 twips short of the available area.
    setGeometry(screen.x(), screen.y(), screen.width(), px(height - 40));
    const int menuHeight = menuBar()->sizeHint().height();
    const int top = px(120);
    IMG_HEADER->setGeometry(px(0), 0, px(width - 20), px(900));
    // The banner is drawn after setGeometry, so its pixmap matches the label's final size.
    IMG_HEADER->setPixmap(drawQuoteBanner(IMG_HEADER->size()));
    Label_HEADER->setGeometry(px(120), px(180), px(width - 200), px(540));
    Label_DUM_Portfolio_Auswahl->setGeometry(px(120), px(1020) + top / 4, px(1800), px(330));
    Combo_Index->setGeometry(px(1980), px(1000) + top / 4, px(3600), px(360));
    Label_Stammaktien->setGeometry(px(120), px(1560), px(width - 200), px(330));
    const int listTop = px(2040);
    // The list takes the height below the header, combo and button area (5100 twips in all), less
    // the menu bar, but never less than 1500 twips. On a screen 12000 twips high it gets px(6900)
    // minus the menu height.
    const int listHeight = std::max(px(height - 5100) - menuHeight, px(1500));
    ListView1->setGeometry(px(100), listTop, px(width - 200), listHeight);
    // OK sits 100 twips below the list, centred in screen pixels. The check box sits 50 twips
    // higher on the same row, at the left.
    const int buttonTop = listTop + listHeight + px(100);
    CMD_OK->setGeometry((screen.width() - px(1500)) / 2, buttonTop, px(1500), px(450));
    Check_Indikator_Stand_anzeigen->setGeometry(px(120), buttonTop - px(50), px(3600), px(400));
}

void Frm_PORTFOLIO_LISTE::Apply_Language_Texts_Frm_PORTFOLIO_LISTE(const QString& languageFilePath) {
    localisation::applyWindowTexts(modules_.files, languageFilePath,
                                   Frm_PORTFOLIO_LISTE_Text_Table(modules_.table.titles), *this);
}

void Frm_PORTFOLIO_LISTE::Form_Load() {
    Apply_Language_Texts_Frm_PORTFOLIO_LISTE(modules_.texts.Language_File_Path);
    Layout_To_Screen();
    QStringList lists = modules_.portfolios.Portfolio_Names();
    modules_.portfolioTree.Build_Sector_List_Index();
    // Sector list names follow the portfolio names, so both kinds can be chosen from one combo.
    lists += modules_.portfolioTree.Sector_List_Names;
    Combo_Index->clear();
    Combo_Index->addItems(lists);
    // The list opens as wide as its longest name (a sector folder, a backslash and a list
    // name), wider than the box.
    QAbstractItemView* names = Combo_Index->view();
    // Popup width is the widest item plus two frame widths and one scroll bar width, so the
    // longest name fits even when a scroll bar shows.
    names->setMinimumWidth(names->sizeHintForColumn(0) + 2 * names->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                           names->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const QString node = host_.Selected_Portfolio_Node_Path();
    // A sector node in the host's tree gives the first text without its prefix. Any other node
    // gives the table module's Chosen_List_Name, which OK sets.
    Combo_Index->setEditText(node.startsWith(kSectorsPrefix) ? node.mid(kSectorsPrefix.size())
                                                             : modules_.table.Chosen_List_Name);
    // The table built here is the module's currently loaded list, not the one the combo text
    // names. The two can differ.
    Show_Loaded_List();
}

void Frm_PORTFOLIO_LISTE::Show_Loaded_List() {
    // Copying the path here fixes which list later rebuilds and the fundamental update use, until
    // a combo choice loads another one.
    listRelativePath_ = modules_.portfolios.Portfolio_List_Relative_Path;
    CMD_Aktienliste_anzeigen_Click();
}

void Frm_PORTFOLIO_LISTE::CMD_Aktienliste_anzeigen_Click() {
    platform::WaitCursor wait;
    const QString path =
        listRelativePath_.isEmpty() ? QString() : modules_.portfolios.Data_File_Path(listRelativePath_);
    DelayedBatchProgress progress(host_.status(), windowTitle(), modules_.msg);
    marketdata::PortfolioTable::Table table =
        modules_.table.Build_Portfolio_Table(marketdata::readListFile(modules_.files, path),
                                             Check_Indikator_Stand_anzeigen->isChecked(), progress.callback());
    // The progress is finished right after the build, before the view is touched.
    progress.finish();
    rows_ = std::move(table.rows);
    // A new table drops the old sort, so the next header click sorts descending.
    sortColumn_ = -1;
    sortDescending_ = false;
    ListView1->clear();
    ListView1->setColumnCount(static_cast<int>(table.columns.size()));
    QStringList titles;
    for (const marketdata::PortfolioColumn& column : table.columns) titles.append(column.title);
    ListView1->setHeaderLabels(titles);
    // The designed widths suit a smaller font than ours: a column is widened where its
    // title would be cut.
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c)
        ListView1->setColumnWidth(c,
                                  std::max(px(table.columns[c].widthTwips), ListView1->header()->sectionSizeHint(c)));
    std::vector<int> order(rows_.size());
    // The identity order 0..n-1 shows the rows as built.
    std::iota(order.begin(), order.end(), 0);
    Show_Rows(order);
}

void Frm_PORTFOLIO_LISTE::Show_Rows(const std::vector<int>& order) {
    // Updates stay off while all items are made and then added in one call, so the view is not
    // repainted for each row.
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(order.size()));
    for (int index : order) {
        const marketdata::PortfolioTableRow& row = rows_[index];
        auto* item = new QTreeWidgetItem(QStringList(row.begin(), row.end()));
        // Columns from index 3 on are right-aligned as figures; the first three keep the default
        // alignment.
        for (int c = 3; c < marketdata::kPortfolioTableColumns; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    ListView1->addTopLevelItems(items);
    ListView1->setUpdatesEnabled(true);
    // Every rebuild, sorted or not, scrolls back to the first row.
    if (!items.isEmpty()) ListView1->scrollToItem(items.first());
}

void Frm_PORTFOLIO_LISTE::ListView1_ColumnClick(int column) {
    // The first click on column 5 sorts it descending and a second click on 5 sorts it ascending.
    // A click on another column starts that one descending again.
    sortDescending_ = sortColumn_ == column ? !sortDescending_ : true;
    sortColumn_ = column;
    ListView1->hide();
    Show_Rows(marketdata::Portfolio_Sort_Order(rows_, column, sortDescending_));
    ListView1->show();
}

// Stores the text of column 0 rather than the row number, so the choice stays right after sorting.
// A row without an item is ignored.
void Frm_PORTFOLIO_LISTE::ListView1_Click(int row) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(row);
    if (item) modules_.table.Clicked_List_Item = item->text(0);
}

void Frm_PORTFOLIO_LISTE::Combo_Index_Click() {
    platform::WaitCursor wait;
    PortfolioLists& portfolios = modules_.portfolios;
    const QString text = Combo_Index->currentText().trimmed();
    // A backslash in the text marks a sector list: "Chemie\Liste" gives
    // "SECTORS\Chemie\Liste.List", while "DAX" gives "PORTFOLIOS\DAX.List".
    const bool sector = text.contains(u'\\');
    const QString relative =
        (sector ? QStringLiteral("SECTORS\\") : QStringLiteral("PORTFOLIOS\\")) + text + QStringLiteral(".List");
    const QString path = sector ? platform::safeJoin(portfolios.Data_Folder() + QStringLiteral("SECTORS/"),
                                                     text + QStringLiteral(".List"), 2)
                                : portfolios.Portfolio_File_Path(text);
    // Only an existing file replaces the loaded list and the table. The index label below is
    // refreshed either way.
    if (modules_.files.File_Exists(path)) {
        portfolios.Portfolio_List_Relative_Path = relative;
        portfolios.Load_Portfolio_File(path);
        Show_Loaded_List();
    }
    portfolios.Get_Index_Display_Name(Combo_Index->currentText());
    // The label shows the upper-cased combo text, "=", and the display name the module holds after
    // Get_Index_Display_Name.
    Label_Stammaktien->setText(Combo_Index->currentText().toUpper() + u'=' + portfolios.Index_Display_Name);
}

void Frm_PORTFOLIO_LISTE::CMD_OK_Click() {
    // The name is recorded before the host's label is set, and unloaded comes last, after both.
    modules_.table.Chosen_List_Name = Combo_Index->currentText();
    hide();
    host_.Set_Label_PortfolioName(modules_.table.Chosen_List_Name);
    emit unloaded();
}

// Closing through the frame emits unloaded too, but it records no name and leaves the host's label
// as it was.
void Frm_PORTFOLIO_LISTE::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}

bool Frm_PORTFOLIO_LISTE::Require_Connection() {
    // Both update menus call this first and do nothing when it fails. What the user is told is up
    // to Check_Internet_Connection.
    return Check_Internet_Connection(*modules_.platform.connection, modules_.msg, modules_.texts);
}

void Frm_PORTFOLIO_LISTE::MENU_FUNDAMENTAL_UPDATE_Click() {
    if (!Require_Connection()) return;
    StatusProgress progress(host_.status());
    // Updates the list in listRelativePath_, not the combo's text, then rebuilds the table from
    // it.
    modules_.downloads.Update_List_Fundamentals(listRelativePath_, progress);
    CMD_Aktienliste_anzeigen_Click();
}

void Frm_PORTFOLIO_LISTE::MENU_UPDATE_STOCKQUOTES_Click() {
    if (!Require_Connection()) return;
    // The downloader reads the list itself: a portfolio's or a sector list's own file.
    const QString text = Combo_Index->currentText();
    const QString data = modules_.portfolios.Data_Folder();
    const bool sector = text.contains(u'\\');
    // A portfolio file name is upper-cased and ends in ".list" ("dax" gives PORTFOLIOS/DAX.list),
    // while a sector list keeps its text and ".List".
    const QString list =
        sector ? platform::safeJoin(data + QStringLiteral("SECTORS/"), text + QStringLiteral(".List"), 2)
               : platform::safeJoin(data + QStringLiteral("PORTFOLIOS/"), text.toUpper() + QStringLiteral(".list"), 1);
    if (!modules_.files.File_Exists(list)) {
        // When the join yields an empty path, the message names the plain concatenation instead,
        // so it still says which file is missing.
        modules_.downloader.Show_File_Not_Available(
            list.isEmpty() ? data + (sector ? QStringLiteral("SECTORS/") : QStringLiteral("PORTFOLIOS/")) + text
                           : list);
        return;
    }
    // The downloader gets the list's resolved path, not the relative one.
    modules_.downloader.Start_Downloader(marketdata::DownloaderForm::B, platform::resolvePath(list));
    // The downloader runs on its own: the table shows the prices as they are now.
    CMD_Aktienliste_anzeigen_Click();
}

void Frm_PORTFOLIO_LISTE::MENU_EXPORT_TO_EXCEL_Click() {
    QString path;
    {
        platform::WaitCursor wait;
        StatusProgress progress(host_.status());
        path = modules_.table.Export_Portfolio_List_CSV(modules_.platform.clock->today(), progress);
    }
    // An empty path means nothing was written. The message names the file path that the export
    // uses for today's date.
    if (path.isEmpty()) {
        Show_File_Not_Written(modules_.msg, modules_.texts, modules_.files,
                              modules_.table.Export_File_Path(modules_.platform.clock->today()));
        return;
    }
    modules_.platform.opener->open(path);
}
