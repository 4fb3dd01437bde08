/*
 * Builds and fills the watchlist window: a menu, a header with the list's name and entry count, a
 * frame of kRows rows of controls with a scroll bar, and the add, OK and Abbruch controls. The
 * window registers itself as the watchlist module's view in its constructor and clears that
 * registration once, through Detach_From_Modules or the destructor. Show_Watchlist, reached as the
 * view or through the scroll bar, computes the scroll window with depot::listScroll. It then has
 * depot::Watchlist_Rows evaluate the entries into rows_, and showRows paints them. The row
 * controls report a screen row, which entryOfRow maps to an entry using Watch_Scroll_Offset.
 */
#include "depot/gui/Frm_WATCHLISTE.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "depot/RecordFiles.h"
#include "depot/WatchIndicators.h"
#include "depot/gui/DepotPictures.h"
#include "depot/gui/DepotWindowTexts.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

using namespace depotwidgets;

namespace {

// Window size in pixels; the list frame below is 16 narrower and starts at x 8.
constexpr int kWidth = 752, kHeight = 432;
// Row r starts at 42 + 26·r inside the frame and is 22 high, leaving 4 pixels between rows. Row 0
// sits at 42 and row 9 at 276, ending at 298. The scroll bar, 10·26−4 = 256 high from 42, ends
// there too.
constexpr int kRowTop = 42, kRowStep = 26, kRowHeight = 22;
// A column's left edge and width in the frame's coordinates, shared by its header and its ten row
// controls.
struct Column {
    int x, w;
};
// A threshold box shows the largest threshold a box takes whole ("-1000000.00"). Minimum
// and maximum stand beyond the list's right edge, never filled.
constexpr Column kAdmin{8, 40}, kSymbol{52, 64}, kName{120, 190}, kIndicator{314, 170}, kLower{488, 80},
    kUpper{572, 80}, kValue{656, 44}, kMinimum{748, 50}, kMaximum{802, 50};

}  // namespace

Frm_WATCHLISTE::Frm_WATCHLISTE(const DepotModules& modules, DepotWindowsHost& host)
    : DepotDialog(QStringLiteral("Frm_WATCHLISTE"), QStringLiteral("Watchliste"), kWidth, kHeight),
      modules_(modules),
      host_(host) {
    setGreyBackground();
    buildMenu();
    Label_Header = label(this, QStringLiteral("Label_Header"), QStringLiteral("Watchlist-Name:"), 12, 34, 100, 20);
    Label_StockWatcherName = label(this, QStringLiteral("Label_StockWatcherName"),
                                   QStringLiteral("StockWatcher-DateiName"), 114, 34, 270, 20, true);
    Label_DUM_Watchlist_AMOUNT = label(this, QStringLiteral("Label_DUM_Watchlist_AMOUNT"),
                                       QStringLiteral("0 Watchlist-Aktien"), 400, 34, 300, 20);
    // buildList creates the headers, the scroll bar and all the row controls that connectHandlers
    // and showRows use.
    buildList();
    CMD_ADD_STOCK_TO_WATCHLIST =
        picture(this, QStringLiteral("CMD_ADD_STOCK_TO_WATCHLIST"),
                depotpictures::pixmap(depotpictures::Picture::AddToWatchlist, 30),
                QString::fromUtf8("Aktie zur Watchliste hinzufügen"), 12, kHeight - 48, 40, 40);
    CMD_ADD_STOCK_TO_WATCHLIST->setFrameShape(QFrame::StyledPanel);
    CMD_OK = button(this, QStringLiteral("CMD_OK"), QStringLiteral("OK"), kWidth - 220, kHeight - 40, 100, 28);
    CMD_OK->setDefault(true);
    CMD_Abbruch = button(this, QStringLiteral("CMD_Abbruch"), QStringLiteral("Abbruch"), kWidth - 110, kHeight - 40, 100, 28);
    // Connecting must follow the building: the row arrays start as null pointers, and every
    // control connected here is created above.
    connectHandlers();
    const QString filter = QStringLiteral("Watch-Liste (*.List *.list *.LIST)");
    // Both choosers capture this and the same filter by value; the filter accepts three spellings
    // of the List extension, and each dialog opens on the folder the caller gives.
    Choose_Watchlist_To_Load = [this, filter](const QString& folder) {
        return chooseFile(this, FileDialogMode::Open, folder, filter, QStringLiteral("List"));
    };
    Choose_Watchlist_To_Save = [this, filter](const QString& folder) {
        return chooseFile(this, FileDialogMode::Save, folder, filter, QStringLiteral("List"));
    };
    // The view is set last, after every control exists, so any call the module makes into
    // Show_Watchlist finds the controls built; viewAttached_ starts true to match.
    modules_.watchlist.setView(this);
}

Frm_WATCHLISTE::~Frm_WATCHLISTE() { Detach_From_Modules(); }

void Frm_WATCHLISTE::Detach_From_Modules() {
    // The flag clears the registration only once: a later call, such as the destructor's after an
    // earlier detach, returns here.
    if (!viewAttached_) return;
    modules_.watchlist.setView(nullptr);
    viewAttached_ = false;
}

void Frm_WATCHLISTE::buildMenu() {
    Menu_Bar = menuBar(this);
    MENU_Watchliste = menu(Menu_Bar, QStringLiteral("MENU_Watchliste"), QStringLiteral("Datei"));
    MENU_WATCHLIST_LOAD =
        menuEntry(MENU_Watchliste, QStringLiteral("MENU_WATCHLIST_LOAD"), QStringLiteral("Watchliste laden"));
    MENU_WATCHLIST_SAVE = menuEntry(MENU_Watchliste, QStringLiteral("MENU_WATCHLIST_SAVE"),
                                    QStringLiteral("Watchliste speichern unter"));
}

void Frm_WATCHLISTE::buildList() {
    Frame_Stockwatcher = frame(this, QStringLiteral("Frame_Stockwatcher"), QStringLiteral("Stockwatcher"), 8, 60,
                               kWidth - 16, 312);
    QWidget* f = Frame_Stockwatcher;
    // Each header is a centred 18-high label at y 18, placed over its column's x and width.
    auto header = [f](const char* name, const char* caption, Column column) {
        QLabel* item = label(f, QString::fromUtf8(name), QString::fromUtf8(caption), column.x, 18, column.w, 18, true);
        item->setAlignment(Qt::AlignCenter);
        return item;
    };
    Label_DUM_Admin = header("Label_DUM_Admin", "Admin", kAdmin);
    Label_DUM_SYMBOL = header("Label_DUM_SYMBOL", "Symbol", kSymbol);
    Label_DUM_STOCKNAME = header("Label_DUM_STOCKNAME", "Name der Aktie", kName);
    Label_DUM_INDIKATOR = header("Label_DUM_INDIKATOR", "Indikator", kIndicator);
    Label_DUM_UNTEN = header("Label_DUM_UNTEN", "unten", kLower);
    Label_DUM_OBEN = header("Label_DUM_OBEN", "oben", kUpper);
    // The value column has a picture as its header instead of a text.
    IMG_LAST_VALUE = picture(f, QStringLiteral("IMG_LAST_VALUE"), depotpictures::pixmap(depotpictures::Picture::LastValue),
                             QStringLiteral("Letzter Wert"), kValue.x, 16, kValue.w, 22);
    Label_DUM_Minimum = header("Label_DUM_Minimum", "Min", kMinimum);
    Label_DUM_Minimum->setToolTip(QStringLiteral("Minimum"));
    Label_DUM_Maximum = header("Label_DUM_Maximum", "Max", kMaximum);
    Label_DUM_Maximum->setToolTip(QStringLiteral("Maximum"));
    // Sits at the value column's x below the rows and is hidden from the start.
    Label_DUM_Min_Max_Versteckt = label(f, QStringLiteral("Label_DUM_Min_Max_Versteckt"),
                                        QStringLiteral("Minimum, Maximum versteckt"), kValue.x, 290, 200, 18);
    Label_DUM_Min_Max_Versteckt->hide();

    // The bar stands 4 pixels right of the value column (656 + 44 + 4 = 704) and spans the rows'
    // height. It keeps the range 0 to 0 and stays hidden until Show_Watchlist sets its maximum and
    // visibility; one page is kRows rows.
    VScroll1 = new QScrollBar(Qt::Vertical, f);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(kValue.x + kValue.w + 4, kRowTop, 17, kRows * kRowStep - 4);
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(kRows);
    VScroll1->hide();
    for (int r = 0; r < kRows; ++r) buildRow(r);
}

void Frm_WATCHLISTE::buildRow(int r) {
    QWidget* f = Frame_Stockwatcher;
    // Every control of row r shares this top edge.
    const int y = kRowTop + r * kRowStep;
    IMG_Löschen[r] = picture(f, arrayName(QString::fromUtf8("IMG_Löschen"), r),
                             depotpictures::pixmap(depotpictures::Picture::Remove),
                             QString::fromUtf8("Stockwatcher-Aktie löschen"), kAdmin.x + 10, y, 20, kRowHeight);
    Label_Symbol[r] = clickLabel(f, arrayName(QStringLiteral("Label_Symbol"), r), QString(), kSymbol.x, y, kSymbol.w,
                                 kRowHeight);
    // The symbol is drawn underlined and in its own colour, which sets it apart as a clickable
    // label.
    QFont underlined = Label_Symbol[r]->font();
    underlined.setUnderline(true);
    Label_Symbol[r]->setFont(underlined);
    setTextColour(Label_Symbol[r], 0x800000);
    Label_Aktien_Name[r] = label(f, arrayName(QStringLiteral("Label_Aktien_Name"), r), QString(), kName.x, y, kName.w,
                                 kRowHeight);
    Combo_Indikator[r] = new QComboBox(f);
    Combo_Indikator[r]->setObjectName(arrayName(QStringLiteral("Combo_Indikator"), r));
    Combo_Indikator[r]->setGeometry(kIndicator.x, y, kIndicator.w, kRowHeight);
    // The box shows any stored name; a new one is chosen from the list.
    Combo_Indikator[r]->setEditable(true);
    // The line edit is read-only and NoInsert is set, so the box's text changes only through a
    // choice from the list or through code, and nothing typed is added to the list.
    Combo_Indikator[r]->lineEdit()->setReadOnly(true);
    Combo_Indikator[r]->setInsertPolicy(QComboBox::NoInsert);
    Combo_Indikator[r]->setMaxVisibleItems(20);
    Text_untere_Schwelle[r] = textBox(f, arrayName(QStringLiteral("Text_untere_Schwelle"), r), QString(), kLower.x, y,
                                      kLower.w, kRowHeight);
    Text_obere_Schwelle[r] = textBox(f, arrayName(QStringLiteral("Text_obere_Schwelle"), r), QString(), kUpper.x, y,
                                     kUpper.w, kRowHeight);
    // The threshold numbers are right-aligned in both boxes.
    for (QLineEdit* box : {Text_untere_Schwelle[r], Text_obere_Schwelle[r]}) box->setAlignment(Qt::AlignRight);
    Label_Last_Value[r] = valueLabel(f, arrayName(QStringLiteral("Label_Last_Value"), r), QString(), kValue.x, y,
                                     kValue.w, kRowHeight);
    Label_Minimum[r] = valueLabel(f, arrayName(QStringLiteral("Label_Minimum"), r), QString(), kMinimum.x, y,
                                  kMinimum.w, kRowHeight);
    Label_Maximum[r] = valueLabel(f, arrayName(QStringLiteral("Label_Maximum"), r), QString(), kMaximum.x, y,
                                  kMaximum.w, kRowHeight);
}

void Frm_WATCHLISTE::connectHandlers() {
    // Any change of the bar's value not made under a signal blocker repaints through
    // VScroll1_Change; Show_Watchlist blocks the bar while it sets it.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    for (int r = 0; r < kRows; ++r) {
        // Each lambda captures the screen row r, so a handler learns which of the ten rows fired,
        // not which entry.
        connect(Label_Symbol[r], &ClickLabel::clicked, this, [this, r] { Label_Symbol_Click(r); });
        connect(IMG_Löschen[r], &ClickLabel::clicked, this, [this, r] { IMG_Löschen_Click(r); });
        // activated is emitted only for a choice made by the user, not when code sets the current
        // item.
        connect(Combo_Indikator[r], &QComboBox::activated, this, [this, r] { Combo_Indikator_Click(r); });
        // The threshold boxes are watched for focus with kYellow, and leaving one calls its row's
        // lost-focus handler.
        watchFocus(Text_untere_Schwelle[r], kYellow, [this, r] { Text_untere_Schwelle_LostFocus(r); });
        watchFocus(Text_obere_Schwelle[r], kYellow, [this, r] { Text_obere_Schwelle_LostFocus(r); });
    }
    connect(MENU_WATCHLIST_LOAD, &QAction::triggered, this, [this] { MENU_WATCHLIST_LOAD_Click(); });
    connect(MENU_WATCHLIST_SAVE, &QAction::triggered, this, [this] { MENU_WATCHLIST_SAVE_Click(); });
    connect(CMD_ADD_STOCK_TO_WATCHLIST, &ClickLabel::clicked, this, [this] { CMD_ADD_STOCK_TO_WATCHLIST_Click(); });
    connect(CMD_OK, &QPushButton::clicked, this, [this] { CMD_OK_Click(); });
    connect(CMD_Abbruch, &QPushButton::clicked, this, [this] { CMD_Abbruch_Click(); });
}

void Frm_WATCHLISTE::Form_Load() {
    // The texts are applied first, filling the amount label text the module keeps, so the captions
    // read below are already translated.
    Apply_Language_Texts_Frm_WATCHLISTE(modules_.files, modules_.texts.Language_File_Path, *this,
                                        modules_.watchlist.Txt_Watchlist_Amount_Label);
    modules_.watchlist.Box_Names.Text_untere_Schwelle = Label_DUM_UNTEN->text();
    modules_.watchlist.Box_Names.Text_obere_Schwelle = Label_DUM_OBEN->text();
    platform::centreOnScreen(this);
    // The screen offset starts at 0 for each load.
    Watch_Scroll_Offset = 0;
    const QStringList names = depot::Watch_Indicator_List_Names();
    // Each combo is cleared before it is filled, so a repeated Form_Load does not add the names
    // twice; all ten combos get the same list.
    for (QComboBox* combo : Combo_Indikator) {
        combo->clear();
        combo->addItems(names);
    }
    modules_.watchlist.Load_Watchlist_Of_Setting();
    // Without its file the load shows nothing: the window shows no rows (no designed rows
    // whose buttons and boxes do nothing, no entries of a list read for the tree).
    if (!modules_.files.File_Exists(modules_.watchlist.Watchlist_File_Path())) {
        rows_.clear();
        Label_StockWatcherName->clear();
        VScroll1->hide();
        // With rows_ empty, showRows hides every control of all ten rows.
        showRows();
    }
}

void Frm_WATCHLISTE::Set_Wait_Cursor(bool waiting) { platform::setWaitCursor(waiting); }

void Frm_WATCHLISTE::Show_Watchlist() {
    // The module is the list itself; count() gives its number of entries.
    const depot::Watchlist& entries = modules_.watchlist;
    Watchlist_Name = depot::fileDisplayName(entries.Watchlist_File_Path());
    Label_DUM_Watchlist_AMOUNT->setText(depot::Amount_Label(entries.count(), entries.Txt_Watchlist_Amount_Label));
    Label_StockWatcherName->setText(Watchlist_Name);

    // listScroll derives the bar's maximum, the offset and whether the bar shows from the entry
    // count and the bar's current value.
    const depot::ListScroll scroll = depot::listScroll(entries.count(), VScroll1->value());
    {
        // Signals are blocked while the bar is set; otherwise setValue would emit valueChanged and
        // call Show_Watchlist again from inside itself.
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setMaximum(scroll.scrollMaximum);
        VScroll1->setValue(scroll.offset);
        VScroll1->setVisible(scroll.scrollBarVisible);
    }
    // The offset kept here is what entryOfRow adds to a row while the bar is visible.
    Watch_Scroll_Offset = scroll.offset;
    {
        // The wait cursor lasts only for the evaluation's scope and is gone before the rows are
        // painted.
        const WaitCursor waiting;
        rows_ = depot::Watchlist_Rows(entries, scroll, modules_.watchEvaluator);
    }
    showRows();
}

void Frm_WATCHLISTE::showRows() {
    for (int r = 0; r < kRows; ++r) {
        // A row shows only when rows_ has an entry for it. With 3 rows, screen rows 3 to 9 are
        // hidden with all their controls, the minimum and maximum labels included.
        const bool visible = r < static_cast<int>(rows_.size());
        for (QWidget* control : std::initializer_list<QWidget*>{IMG_Löschen[r], Label_Symbol[r], Label_Aktien_Name[r],
                                                                Combo_Indikator[r], Text_untere_Schwelle[r],
                                                                Text_obere_Schwelle[r], Label_Last_Value[r],
                                                                Label_Minimum[r], Label_Maximum[r]})
            control->setVisible(visible);
        if (!visible) continue;
        const depot::WatchRow& row = rows_[static_cast<size_t>(r)];
        Label_Symbol[r]->setText(row.Label_Symbol);
        Label_Aktien_Name[r]->setText(row.Label_Aktien_Name);
        {
            // The combo's signals are blocked while the stored indicator name is shown in it.
            const QSignalBlocker quiet(Combo_Indikator[r]);
            platform::showComboChoice(*Combo_Indikator[r], row.Combo_Indikator);
        }
        Text_untere_Schwelle[r]->setText(row.Text_untere_Schwelle);
        Text_obere_Schwelle[r]->setText(row.Text_obere_Schwelle);
        Label_Last_Value[r]->setText(row.Label_Last_Value);
        Label_Last_Value[r]->setToolTip(row.Label_Last_Value_ToolTip);
        // The threshold colours are set after the box texts of the same row.
        Colour_Thresholds(r);
    }
}

void Frm_WATCHLISTE::Colour_Thresholds(int r) {
    // A row beyond rows_ has nothing to colour, so the call returns.
    if (r >= static_cast<int>(rows_.size())) return;
    const depot::WatchRow& row = rows_[static_cast<size_t>(r)];
    // Each box turns red for a crossed threshold or goes back to white, so a screen row reused for
    // another entry loses an earlier red.
    setBoxColour(Text_untere_Schwelle[r], row.Lower_Crossed ? colourOf(depot::kThresholdRed) : QColor(Qt::white));
    setBoxColour(Text_obere_Schwelle[r], row.Upper_Crossed ? colourOf(depot::kThresholdRed) : QColor(Qt::white));
}

// Example: with the bar shown and Watch_Scroll_Offset 5, row 2 is entry 7; with the bar hidden,
// row 2 is entry 2 whatever the offset holds.
int Frm_WATCHLISTE::entryOfRow(int row) const { return (VScroll1->isHidden() ? 0 : Watch_Scroll_Offset) + row; }
