/*
 * Builds the "Depot-Übersicht" window from fixed coordinates and fills it whenever the depot
 * module calls its view methods. The constructor creates every control (ten rows of sixteen
 * controls each), connects the handlers and then registers the window as the module's view.
 * Form_Load reads the depot, and the module answers through Show_No_Depot or Show_Depot_List.
 * Show_Depot_List sets the scroll state, reads the newest closes once, fills the visible rows and
 * then the evaluation. Click handlers get a visible row index, which positionOfRow turns into a
 * depot position using the offset Show_Depot_List stored.
 */
#include "depot/gui/Frm_DEPOT_LISTE.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "depot/DepotList.h"
#include "depot/gui/DepotPictures.h"
#include "depot/gui/DepotWindowTexts.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"

using namespace depotwidgets;

namespace {

// Window size; the close button and the icons at the top right are placed relative to these
// values, so changing them moves those controls too.
constexpr int kWidth = 972, kHeight = 560;
// The first row sits at y 58 inside the list frame and each further row 24 pixels lower, 20 tall,
// leaving a 4-pixel gap; for example, row 3 starts at 58 + 3 * 24 = 130.
constexpr int kRowTop = 58, kRowStep = 24, kRowHeight = 20;

// The columns of the list: left edge and width in the frame.
struct Column {
    int x, w;
};
// The columns run left to right with a gap of about two pixels between them. Group headers and the
// scroll bar are derived from these edges, so moving a column shifts them as well.
constexpr Column kSymbol{78, 62}, kBuyDate{142, 72}, kPieces{216, 46}, kBuyPrice{264, 62}, kBuySum{328, 72},
    kSellDate{410, 72}, kSellPrice{484, 62}, kSellSum{548, 72}, kDiff{630, 60}, kPct{692, 52}, kDiffSum{746, 70},
    kDays{818, 40}, kTarget{860, 62};

// A column title uses the column's own left edge and width at the given height, centred so it
// lines up with the values below it.
QLabel* columnHeader(QWidget* frame, const char* name, const char* caption, Column column, int y) {
    QLabel* header = label(frame, QString::fromUtf8(name), QString::fromUtf8(caption), column.x, y, column.w, 16, true);
    header->setAlignment(Qt::AlignCenter);
    return header;
}

// A group title spans from the left edge of its first column to the right edge of its last, at y
// 16. Its rule sits at y 33, inset 4 pixels at each end. For KAUF, left 142 and right 328 + 72 =
// 400 give a label 258 wide and a line from x 146, 250 wide.
QLabel* groupHeader(QWidget* frame, const char* name, const char* caption, int left, int right) {
    QLabel* header = label(frame, QString::fromUtf8(name), QString::fromUtf8(caption), left, 16, right - left, 16, true);
    header->setAlignment(Qt::AlignCenter);
    // A line under the group title spans the group's columns.
    auto* line = new QFrame(frame);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left + 4, 33, right - left - 8, 3);
    return header;
}

// A row cell takes its object name from arrayName with the row index and its y from the row. With
// right set it becomes a value label, otherwise a plain label. Either way it starts empty until
// Show_Depot_List fills it.
QLabel* cell(QWidget* frame, const char* name, int row, Column column, bool right) {
    const QString objectName = arrayName(QString::fromUtf8(name), row);
    const int y = kRowTop + row * kRowStep;
    return right ? valueLabel(frame, objectName, QString(), column.x, y, column.w, kRowHeight)
                 : label(frame, objectName, QString(), column.x, y, column.w, kRowHeight);
}

// Turns a row's gain colour into the colour value setTextColour takes; GainColour::None gives -1.
int colourOfGain(depot::GainColour colour) {
    switch (colour) {
        case depot::GainColour::Green:
            return depot::kGainGreen;
        case depot::GainColour::Red:
            return depot::kLossRed;
        case depot::GainColour::None:
            break;
    }
    return -1;
}

}  // namespace

// The build order matters. buildRows places its controls in the frame buildList creates, and
// connectHandlers needs every control including CMD_SCHLIESSEN, so it runs after the button
// exists. Registering the view comes last, so the module only ever sees a fully built window.
Frm_DEPOT_LISTE::Frm_DEPOT_LISTE(const DepotModules& modules, DepotWindowsHost& host)
    : DepotDialog(QStringLiteral("Frm_DEPOT_LISTE"), QString::fromUtf8("Depot-Übersicht"), kWidth, kHeight),
      modules_(modules),
      host_(host) {
    buildMenu();
    buildHeader();
    buildList();
    buildRows();
    buildEvaluation();
    buildDesignedExtras();
    CMD_SCHLIESSEN = button(this, QStringLiteral("CMD_SCHLIESSEN"), QStringLiteral("Schliessen"), kWidth - 112,
                            kHeight - 38, 100, 28);
    connectHandlers();
    const QString filter = QStringLiteral("Depot Dateien (*.KVE *.kve)");
    // Both choosers capture the window and the same filter by value. They differ only in Open
    // versus Save mode, and each passes KVE as the extension.
    Choose_Depot_To_Load = [this, filter](const QString& folder) {
        return chooseFile(this, FileDialogMode::Open, folder, filter, QStringLiteral("KVE"));
    };
    Choose_Depot_To_Save = [this, filter](const QString& folder) {
        return chooseFile(this, FileDialogMode::Save, folder, filter, QStringLiteral("KVE"));
    };
    modules_.depot.setView(this);
}

// Detaching here means the module holds no view pointer to a window that is being destroyed.
Frm_DEPOT_LISTE::~Frm_DEPOT_LISTE() { Detach_From_Modules(); }

// viewAttached_ starts true, so the first call clears the module's view and any later call, for
// example from the destructor after an earlier detach, does nothing.
void Frm_DEPOT_LISTE::Detach_From_Modules() {
    if (!viewAttached_) return;
    modules_.depot.setView(nullptr);
    viewAttached_ = false;
}

void Frm_DEPOT_LISTE::buildMenu() {
    Menu_Bar = menuBar(this);
    MENU_Datei = menu(Menu_Bar, QStringLiteral("MENU_Datei"), QStringLiteral("Datei"));
    MENU_DEPOT_LADEN = menuEntry(MENU_Datei, QStringLiteral("MENU_DEPOT_LADEN"), QStringLiteral("Depot laden"));
    MENU_DEPOT_SPEICHERN =
        menuEntry(MENU_Datei, QStringLiteral("MENU_DEPOT_SPEICHERN"), QStringLiteral("Depot speichern untern"));
}

void Frm_DEPOT_LISTE::buildHeader() {
    Label_DUM_DEPOTNAME = label(this, QStringLiteral("Label_DUM_DEPOTNAME"), QStringLiteral("Depot-Name"), 12, 40, 80, 20);
    Label_DepotName = label(this, QStringLiteral("Label_DepotName"), QString(), 96, 40, 260, 20, true);
    Label_Depot_Anzahl =
        label(this, QStringLiteral("Label_Depot_Anzahl"), QStringLiteral("0 Depot-Aktien"), 380, 40, 260, 20);
    // The add and print icons hang off the right edge, 104 and 56 pixels in from kWidth, and the
    // print caption is centred under the print icon.
    IMG_ADD_STOCK_TO_DEPOT = picture(this, QStringLiteral("IMG_ADD_STOCK_TO_DEPOT"),
                                     depotpictures::pixmap(depotpictures::Picture::AddShare, 28), QString(),
                                     kWidth - 104, 30, 36, 36);
    IMG_PRINT = picture(this, QStringLiteral("IMG_PRINT"), depotpictures::pixmap(depotpictures::Picture::Print, 28),
                        QString(), kWidth - 56, 28, 36, 34);
    Label_Drucken = label(this, QStringLiteral("Label_Drucken"), QStringLiteral("Drucken"), kWidth - 64, 60, 52, 14);
    Label_Drucken->setAlignment(Qt::AlignCenter);
}

void Frm_DEPOT_LISTE::buildList() {
    // The list frame spans the window width less 8 pixels on each side and is 306 tall, enough for
    // the header lines and all ten rows.
    Frame_Depot_Liste = frame(this, QStringLiteral("Frame_Depot_Liste"), QStringLiteral("Depot"), 8, 78, kWidth - 16, 306);
    QWidget* f = Frame_Depot_Liste;
    Label_Header_Admin = label(f, QStringLiteral("Label_Header_Admin"), QStringLiteral("Admin"), 8, 16, 64, 16, true);
    Label_Header_Admin->setAlignment(Qt::AlignCenter);
    Label_Header_SYMBOL = columnHeader(f, "Label_Header_SYMBOL", "Symbol", kSymbol, 16);
    // The KAUF, VERKAUF and AUSWERTUNG titles span their columns' outer edges, computed as the
    // first column's x to the last column's x + w.
    Label_Header_KAUF = groupHeader(f, "Label_Header_KAUF", "KAUF", kBuyDate.x, kBuySum.x + kBuySum.w);
    Label_Header_VERKAUF = groupHeader(f, "Label_Header_VERKAUF", "VERKAUF", kSellDate.x, kSellSum.x + kSellSum.w);
    Label_Header_AUSWERTUNG = groupHeader(f, "Label_Header_AUSWERTUNG", "AUSWERTUNG", kDiff.x, kTarget.x + kTarget.w);
    // Column titles at y 38 sit just below the group rules at y 33.
    const int y = 38;
    Label_Header_KAUF_Datum = columnHeader(f, "Label_Header_KAUF_Datum", "Datum", kBuyDate, y);
    Label_Header_KAUF_STK = columnHeader(f, "Label_Header_KAUF_STK", "Stück", kPieces, y);
    Label_Header_KAUF_Kurs = columnHeader(f, "Label_Header_KAUF_Kurs", "Kurs", kBuyPrice, y);
    Label_Header_KAUF_Summe = columnHeader(f, "Label_Header_KAUF_Summe", "Summe", kBuySum, y);
    Label_Header_VK_Datum = columnHeader(f, "Label_Header_VK_Datum", "Datum", kSellDate, y);
    Label_Header_VK_KURS = columnHeader(f, "Label_Header_VK_KURS", "Kurs", kSellPrice, y);
    Label_Header_VK_Summe = columnHeader(f, "Label_Header_VK_Summe", "Summe", kSellSum, y);
    Label_Header_AUSW_VK_MINUS_EK = columnHeader(f, "Label_Header_AUSW_VK_MINUS_EK", "VK-EK", kDiff, y);
    Label_Header_AUSW_PCT = columnHeader(f, "Label_Header_AUSW_PCT", "%", kPct, y);
    Label_Header_AUSW_Summe = columnHeader(f, "Label_Header_AUSW_Summe", "Summe", kDiffSum, y);
    Label_HEADER_AUSW_TAGE = columnHeader(f, "Label_HEADER_AUSW_TAGE", "Tage", kDays, y);
    Label_Header_AUSW_KURSZIEL = columnHeader(f, "Label_Header_AUSW_KURSZIEL", "Kursziel", kTarget, y);

    // The bar stands 8 pixels right of the Kursziel column, at x 860 + 62 + 8 = 930. Its height of
    // 10 * 24 - 4 = 236 reaches from the first row's top at 58 to the last row's bottom at 58 + 9
    // * 24 + 20 = 294. It starts with an empty range and hidden, and one page step scrolls a full
    // screen of rows; Show_Depot_List sets the real range and visibility.
    VScroll1 = new QScrollBar(Qt::Vertical, f);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(kTarget.x + kTarget.w + 8, kRowTop, 17, kRows * kRowStep - 4);
    VScroll1->setRange(0, 0);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(kRows);
    VScroll1->hide();
}

void Frm_DEPOT_LISTE::buildRows() {
    QWidget* f = Frame_Depot_Liste;
    const QPixmap remove = depotpictures::pixmap(depotpictures::Picture::Remove);
    const QPixmap sell = depotpictures::pixmap(depotpictures::Picture::Sell);
    const QPixmap edit = depotpictures::pixmap(depotpictures::Picture::Edit);
    // All ten rows exist from the start; Show_Depot_List only fills them, or hides those beyond
    // the positions it shows.
    for (int r = 0; r < kRows; ++r) {
        const int y = kRowTop + r * kRowStep;
        IMG_Löschen[r] = picture(f, arrayName(QString::fromUtf8("IMG_Löschen"), r), remove,
                                 QString::fromUtf8("Depot-Aktie löschen"), 8, y, 20, kRowHeight);
        IMG_VERKAUFEN[r] = picture(f, arrayName(QStringLiteral("IMG_VERKAUFEN"), r), sell,
                                   QStringLiteral("Depot-Aktie verkaufen"), 30, y, 20, kRowHeight);
        IMG_BEARBEITEN[r] = picture(f, arrayName(QStringLiteral("IMG_BEARBEITEN"), r), edit,
                                    QStringLiteral("Depot-Aktie bearbeiten"), 52, y, 20, kRowHeight);
        Label_SYMBOL[r] = clickLabel(f, arrayName(QStringLiteral("Label_SYMBOL"), r), QString(), kSymbol.x, y, kSymbol.w,
                                     kRowHeight);
        // The font is copied from the label so that only the weight changes and its other font
        // settings stay.
        QFont underlined = Label_SYMBOL[r]->font();
        underlined.setBold(true);
        Label_SYMBOL[r]->setFont(underlined);
        Label_Kaufdatum[r] = cell(f, "Label_Kaufdatum", r, kBuyDate, false);
        Label_Stk[r] = cell(f, "Label_Stk", r, kPieces, true);
        Label_Kaufkurs_Stk[r] = cell(f, "Label_Kaufkurs_Stk", r, kBuyPrice, true);
        Label_KaufSumme[r] = cell(f, "Label_KaufSumme", r, kBuySum, true);
        label_VKDatum[r] = cell(f, "label_VKDatum", r, kSellDate, false);
        Label_VK_STK[r] = cell(f, "Label_VK_STK", r, kSellPrice, true);
        Label_VKSUM[r] = cell(f, "Label_VKSUM", r, kSellSum, true);
        Label_Diff_Stk[r] = cell(f, "Label_Diff_Stk", r, kDiff, true);
        Label_STK_PCT[r] = cell(f, "Label_STK_PCT", r, kPct, true);
        Label_Diff_SUM[r] = cell(f, "Label_Diff_SUM", r, kDiffSum, true);
        Label_Depot_Tage[r] = cell(f, "Label_Depot_Tage", r, kDays, true);
        Label_Kursziel[r] = cell(f, "Label_Kursziel", r, kTarget, true);
    }
    Label_SYMBOL[0]->setToolTip(QStringLiteral("Anzeigen der Aktie im Hauptfenster"));
}

void Frm_DEPOT_LISTE::buildEvaluation() {
    Frame_DepotAuswertung = frame(this, QStringLiteral("Frame_DepotAuswertung"), QStringLiteral("Depot-Auswertung"), 8,
                                  392, 604, 124);
    QWidget* f = Frame_DepotAuswertung;
    // Each evaluation line holds pointers to the member pointers it fills, so one loop can create
    // and store the title and four value labels of all three lines. The suffix builds their object
    // names.
    struct Line {
        QLabel** title;
        const char* titleName;
        const char* caption;
        QLabel** labels[4];
        const char* suffix;
    };
    const Line lines[] = {
        {&Label_Anzeige_Positionen_Offen, "Label_Anzeige_Positionen_Offen", "Nicht verkaufte Positionen",
         {&Label_DepotInvest_NOTSOLD, &Label_DEPOTWERT_NOTSOLD, &Label_DepotCHANGE_NOTSOLD,
          &Label_DepotCHANGE_NOTSOLD_PCT},
         "NOTSOLD"},
        {&Label_Anzeige_Positionen_Verkauft, "Label_Anzeige_Positionen_Verkauft", "Verkaufte Positionen",
         {&Label_DepotInvest_SOLD, &Label_DEPOTWERT_SOLD, &Label_DepotCHANGE_SOLD, &Label_DepotCHANGE_SOLD_PCT},
         "SOLD"},
        {&Label_Anzeige_Positionen_GESAMT, "Label_Anzeige_Positionen_GESAMT", "Gesamte Postionen",
         {&Label_DepotInvest_ALL, &Label_DEPOTWERT_ALL, &Label_DepotCHANGE_ALL, &Label_DepotCHANGE_ALL_PCT},
         "ALL"},
    };
    // The lines go at y 22, 46 and 70. After the loop y is 94, so the incomplete note lands at y
    // 96.
    int y = 22;
    for (const Line& line : lines) {
        *line.title = label(f, QString::fromLatin1(line.titleName), QString::fromUtf8(line.caption), 10, y, 170, 20);
        const QString suffix = QString::fromLatin1(line.suffix);
        const QString names[4] = {"Label_DepotInvest_" + suffix, "Label_DEPOTWERT_" + suffix,
                                  "Label_DepotCHANGE_" + suffix, "Label_DepotCHANGE_" + suffix + "_PCT"};
        // The four values of a line sit at x 186, 286, 386 and 486, each 94 wide, and show 0.00
        // until an evaluation is written.
        for (int k = 0; k < 4; ++k)
            *line.labels[k] = valueLabel(f, names[k], QStringLiteral("0.00"), 186 + k * 100, y, 94, 20);
        y += 24;
    }
    Label_Depot_Unvollstaendig = label(f, QStringLiteral("Label_Depot_Unvollstaendig"), QString(), 10, y + 2, 584, 20);
    // The note is red and stays hidden until Show_Depot_Evaluation finds positions without prices.
    setTextColour(Label_Depot_Unvollstaendig, depot::kLossRed);
    Label_Depot_Unvollstaendig->hide();
}

void Frm_DEPOT_LISTE::buildDesignedExtras() {
    Frame_Anzeige_Auswahl =
        frame(this, QStringLiteral("Frame_Anzeige_Auswahl"), QStringLiteral("Anzeige-Auswahl :"), 620, 392, 196, 94);
    const char* options[] = {"Depot-Aktien (nicht verkauft)", "Depot-Aktien (verkauft)", "Depot-Aktien (alle)"};
    for (int k = 0; k < 3; ++k) {
        Option_Anzeige[static_cast<size_t>(k)] = new QRadioButton(QString::fromUtf8(options[k]), Frame_Anzeige_Auswahl);
        Option_Anzeige[static_cast<size_t>(k)]->setObjectName(arrayName(QStringLiteral("Option_Anzeige"), k));
        Option_Anzeige[static_cast<size_t>(k)]->setGeometry(10, 20 + k * 22, 180, 20);
    }
    Option_Anzeige[2]->setChecked(true);
    // Nothing reads the choice, so it cannot be made.
    Frame_Anzeige_Auswahl->setEnabled(false);

    Frame_Wert_Offener_Positionen = frame(this, QStringLiteral("Frame_Wert_Offener_Positionen"),
                                          QStringLiteral("Wert offener Positionen"), 824, 392, 140, 94);
    // These are fixed placeholder texts; the frame is disabled like the selection next to it.
    const char* values[] = {"00.00", "00.00", "(00.00%)"};
    for (int k = 0; k < 3; ++k)
        Label_Wert_Offener_Positionen[static_cast<size_t>(k)] =
            valueLabel(Frame_Wert_Offener_Positionen, arrayName(QStringLiteral("Label_Wert_Offener_Positionen"), k),
                       QString::fromLatin1(values[k]), 10, 20 + k * 22, 120, 20);
    Frame_Wert_Offener_Positionen->setEnabled(false);
}

void Frm_DEPOT_LISTE::connectHandlers() {
    // Only scrolling by the user reaches VScroll1_Change, because Show_Depot_List blocks the bar's
    // signals while it sets the value itself.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    // Each lambda captures the visible row index r, not a depot position; the handlers translate
    // it through positionOfRow.
    for (int r = 0; r < kRows; ++r) {
        connect(Label_SYMBOL[r], &ClickLabel::clicked, this, [this, r] { Label_SYMBOL_Click(r); });
        connect(IMG_Löschen[r], &ClickLabel::clicked, this, [this, r] { IMG_Löschen_Click(r); });
        connect(IMG_VERKAUFEN[r], &ClickLabel::clicked, this, [this, r] { IMG_VERKAUFEN_Click(r); });
    }
    connect(IMG_ADD_STOCK_TO_DEPOT, &ClickLabel::clicked, this, [this] { IMG_ADD_STOCK_TO_DEPOT_Click(); });
    connect(IMG_PRINT, &ClickLabel::clicked, this, [this] { IMG_PRINT_Click(); });
    connect(MENU_DEPOT_LADEN, &QAction::triggered, this, [this] { MENU_DEPOT_LADEN_Click(); });
    connect(MENU_DEPOT_SPEICHERN, &QAction::triggered, this, [this] { MENU_DEPOT_SPEICHERN_Click(); });
    connect(CMD_SCHLIESSEN, &QPushButton::clicked, this, [this] { CMD_SCHLIESSEN_Click(); });
}

// The language texts come first, and the depot's amount label text is handed to them, so these
// texts are set before the depot is read. Reading the depot then shows it through the view
// methods.
void Frm_DEPOT_LISTE::Form_Load() {
    Apply_Language_Texts_Frm_DEPOT_LISTE(modules_.files, modules_.texts.Language_File_Path, *this,
                                         modules_.depot.Txt_Depot_Amount_Label);
    platform::centreOnScreen(this);
    modules_.depot.Load_Depot_Of_Setting();
}

void Frm_DEPOT_LISTE::Set_Wait_Cursor(bool waiting) { platform::setWaitCursor(waiting); }

// With no depot, both frames are hidden, the name is cleared and the count label gets the no-depot
// wording built from the same amount text.
void Frm_DEPOT_LISTE::Show_No_Depot() {
    Frame_Depot_Liste->hide();
    Frame_DepotAuswertung->hide();
    Label_Depot_Anzahl->setText(depot::No_Depot_Amount_Label(modules_.depot.Txt_Depot_Amount_Label));
    Label_DepotName->clear();
}

void Frm_DEPOT_LISTE::Show_Depot_List() {
    const depot::Depot& positions = modules_.depot;
    Frame_Depot_Liste->show();
    Frame_DepotAuswertung->show();
    // The display name is kept in Depot_Name as well as shown, so it can be read from outside the
    // label.
    Depot_Name = depot::fileDisplayName(positions.Depot_File_Path());
    Label_Depot_Anzahl->setText(depot::Amount_Label(positions.count(), positions.Txt_Depot_Amount_Label));
    Label_DepotName->setText(Depot_Name);

    // The bar's current value is passed in, so a refresh keeps the user's scroll place as far as
    // listScroll allows. listScroll also returns the offset, maximum and visibility applied below.
    const depot::ListScroll scroll = depot::listScroll(positions.count(), VScroll1->value());
    {
        // Setting the bar from here is no scroll step of the user.
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setMaximum(scroll.scrollMaximum);
        VScroll1->setValue(scroll.offset);
        VScroll1->setVisible(scroll.scrollBarVisible);
    }
    // This stored offset is what positionOfRow adds to a clicked row while the bar is visible.
    Depot_List_Scroll = scroll.offset;

    // One lookup for the rows and the evaluation reads each share's prices once.
    const depot::CloseLookup newestClose = depot::newestClosesFromPriceFiles(modules_.priceFiles);
    const std::vector<depot::DepotRow> rows =
        depot::Depot_List_Rows(positions, scroll, modules_.platform.clock->today(), newestClose);
    // Rows at or beyond the number of returned rows have all sixteen of their controls hidden.
    // Visible rows get every cell rewritten, so nothing from an earlier, longer list stays behind.
    for (int r = 0; r < kRows; ++r) {
        const bool visible = r < static_cast<int>(rows.size());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 IMG_Löschen[r], IMG_VERKAUFEN[r], IMG_BEARBEITEN[r], Label_SYMBOL[r], Label_Kaufdatum[r], Label_Stk[r],
                 Label_Kaufkurs_Stk[r], Label_KaufSumme[r], label_VKDatum[r], Label_VK_STK[r], Label_VKSUM[r],
                 Label_Diff_Stk[r], Label_STK_PCT[r], Label_Diff_SUM[r], Label_Depot_Tage[r], Label_Kursziel[r]})
            control->setVisible(visible);
        if (!visible) continue;
        const depot::DepotRow& row = rows[static_cast<size_t>(r)];
        Label_SYMBOL[r]->setText(row.Label_SYMBOL);
        Label_Kaufdatum[r]->setText(row.Label_Kaufdatum);
        Label_Stk[r]->setText(row.Label_Stk);
        Label_Kaufkurs_Stk[r]->setText(row.Label_Kaufkurs_Stk);
        Label_KaufSumme[r]->setText(row.Label_KaufSumme);
        // An open position's sale date is a word of the language.
        label_VKDatum[r]->setText(row.sold ? row.label_VKDatum : modules_.texts.Txt_Depot_Still_Open);
        Label_VK_STK[r]->setText(row.Label_VK_STK);
        Label_VKSUM[r]->setText(row.Label_VKSUM);
        Label_Diff_Stk[r]->setText(row.Label_Diff_Stk);
        Label_STK_PCT[r]->setText(row.Label_STK_PCT);
        Label_Diff_SUM[r]->setText(row.Label_Diff_SUM);
        Label_Depot_Tage[r]->setText(row.Label_Depot_Tage);
        Label_Kursziel[r]->setText(row.Label_Kursziel);
        // The per-piece and total differences share one colour, while percent and target each
        // carry their own.
        setTextColour(Label_Diff_Stk[r], colourOfGain(row.Diff_Colour));
        setTextColour(Label_Diff_SUM[r], colourOfGain(row.Diff_Colour));
        setTextColour(Label_STK_PCT[r], colourOfGain(row.Pct_Colour));
        setTextColour(Label_Kursziel[r], colourOfGain(row.Target_Colour));
    }
    // The evaluation reuses the same close lookup, so rows and totals are computed from the same
    // prices.
    Show_Depot_Evaluation(newestClose);
}

void Frm_DEPOT_LISTE::Show_Depot_Evaluation(const depot::CloseLookup& newestClose) {
    // The open, sold and all lines each fill four labels in order: invest, value, change and
    // percent.
    const depot::DepotEvaluation evaluation = depot::Depot_Evaluation(modules_.depot, newestClose);
    const struct {
        const depot::DepotEvaluationLine& line;
        QLabel* labels[4];
    } shown[] = {
        {evaluation.open,
         {Label_DepotInvest_NOTSOLD, Label_DEPOTWERT_NOTSOLD, Label_DepotCHANGE_NOTSOLD, Label_DepotCHANGE_NOTSOLD_PCT}},
        {evaluation.sold,
         {Label_DepotInvest_SOLD, Label_DEPOTWERT_SOLD, Label_DepotCHANGE_SOLD, Label_DepotCHANGE_SOLD_PCT}},
        {evaluation.all,
         {Label_DepotInvest_ALL, Label_DEPOTWERT_ALL, Label_DepotCHANGE_ALL, Label_DepotCHANGE_ALL_PCT}},
    };
    for (const auto& [line, labels] : shown) {
        labels[0]->setText(line.Invest_Text);
        labels[1]->setText(line.Value_Text);
        labels[2]->setText(line.Change_Text);
        labels[3]->setText(line.Percent_Text);
    }
    // When positions lack prices, the note shows the message text followed directly by their
    // count, for example the message and then 2.
    Label_Depot_Unvollstaendig->setVisible(evaluation.incomplete());
    if (evaluation.incomplete())
        Label_Depot_Unvollstaendig->setText(modules_.texts.Msg_Depot_Total_Incomplete_Text +
                                            QString::number(evaluation.Positions_Without_Prices));
}

// With an offset of 4 and the bar visible, row 2 maps to position 6. While the bar is hidden the
// offset is ignored, so row 2 stays position 2.
int Frm_DEPOT_LISTE::positionOfRow(int row) const {
    return (VScroll1->isHidden() ? 0 : Depot_List_Scroll) + row;
}
