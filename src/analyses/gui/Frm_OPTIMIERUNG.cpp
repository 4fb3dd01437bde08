// The optimizer window's controls: the four slot charts with their lines, value boxes and
// scale labels, the combos and check boxes beside them, the results table, the sliders
// and buttons, and the hidden controls of the design.
#include "analyses/gui/Frm_OPTIMIERUNG.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "analyses/OptimizerSlots.h"
#include "analyses/gui/AnalysisPictures.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "platform/NumberText.h"

using namespace analysesgui;

namespace {

// Pixels: the charts 520 x 100 stacked on the left (scale labels before them), the band
// pictures, combos and check boxes beside them, the results table on the right.
constexpr int kChartLeft = 40, kChartFirstTop = 8, kChartPitch = 116, kChartWidth = 520, kChartHeight = 100;
// The band picture starts 4 px right of the chart: 40 + 520 + 4 = 564, and is 20 px wide.
constexpr int kBandLeft = kChartLeft + kChartWidth + 4, kBandWidth = 20;
// The combo and check box start at 564 + 20 + 6 = 590 and end at 694, before the table captions at
// 704.
constexpr int kComboLeft = kBandLeft + kBandWidth + 6, kComboWidth = 104;
// Column n starts at 852 + (n − 1) · 96 and is 92 wide, leaving a 4 px gap. Column 4 spans 1140 to
// 1232, inside the 1236-pixel window.
constexpr int kCaptionLeft = 704, kCaptionWidth = 148, kColumnLeft = 852, kColumnPitch = 96, kColumnWidth = 92;
constexpr int kRowHeight = 18, kStarsHeight = 16;
constexpr charts::Colour kGrey = charts::RGB(192, 192, 192);
// Set on each band picture here, and set again by Clear_Results.
const char* const kBandToolTip = "Investitions-Korridor";

// QString::arg fills %1 with the slot number: ("Chart_HS%1", 2) gives "Chart_HS2".
QString slotName(const char* stem, int slot) { return QString::fromLatin1(stem).arg(slot); }

// The rows of the results table, top to bottom.
enum Row : int {
    // The values are pixel tops in the table, not indexes. Each stars row sits 16 below its
    // figure, for example RowTotal 30 and RowTotalStars 46.
    RowName = 8,
    RowTotal = 30,
    RowTotalStars = 46,
    RowPerDay = 66,
    RowPerDayStars = 82,
    RowPerTrade = 102,
    RowDays = 120,
    RowHitRate = 138,
    RowHitRateStars = 154,
    RowWinsLosses = 174,
    RowDrawdown = 192,
    RowHistory = 212,
    RowLevelsHeading = 240,
    RowPeriod = 260,
    RowBuy = 278,
    RowSell = 296,
    RowLast = 314,
    RowSignal = 332,
    RowManualHeading = 366,
    RowManualPeriod = 386,
    RowManualResult = 412,
};

}  // namespace

// Order matters. buildTable creates the columns, buttons and sliders, and connectHandlers runs
// last because it connects to those pointers and to the charts from buildSlot.
Frm_OPTIMIERUNG::Frm_OPTIMIERUNG(const AnalysesModules& modules, AnalysesHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_OPTIMIERUNG"));
    useDesignedFont(this);
    setWindowTitle(QStringLiteral("Optimizer"));
    // Fixed in pixels, unlike the dashboard's twips-sized window.
    setFixedSize(1236, 510);
    // Mouse tracking is turned on for the window itself, so moves arrive without a pressed button.
    setMouseTracking(true);
    for (int n = 1; n <= 4; ++n) buildSlot(n);
    buildTable();
    buildHiddenControls();
    connectHandlers();
}

// Slot 1 starts at 8 and each further slot 116 lower (100 chart + 16 gap), so slot 4 starts at 8 +
// 3 · 116 = 356.
int Frm_OPTIMIERUNG::chartTop(int slot) const { return kChartFirstTop + (slot - 1) * kChartPitch; }

void Frm_OPTIMIERUNG::buildSlot(int n) {
    OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
    const analyses::OptimizerSlot& design = analyses::Optimizer_Slots()[static_cast<std::size_t>(n - 1)];
    const int top = chartTop(n);
    // Slot 3's chart carries the name "CHART_HS3"; the others follow Chart_HS%1.
    s.Chart = new AnalysisPicture(this, n == 3 ? QStringLiteral("CHART_HS3") : slotName("Chart_HS%1", n), kChartWidth,
                                  kChartHeight, kGrey);
    s.Chart->move(kChartLeft, top);
    s.Label_HS = textLabel(s.Chart, slotName("Label_HS%1", n), design.title, 4, 2, 300, 14);
    makeBold(s.Label_HS);
    setTextColour(s.Label_HS, charts::RGB(64, 64, 64));
    // The indicator, buy and sell lines are children of the chart, so their coordinates are the
    // chart's. They stay hidden until a run shows them.
    s.Line_Indikator = lineShape(s.Chart, slotName("Line_HS%1_Indikator", n), charts::RGB(64, 64, 64));
    setVerticalLine(s.Line_Indikator, 0, 0, kChartHeight);
    s.Line_Indikator->hide();
    s.Line_Buy = lineShape(s.Chart, slotName("Line_HS%1_Buy", n), charts::RGB(0, 192, 0));
    s.Line_Sell = lineShape(s.Chart, slotName("Line_HS%1_Sell", n), charts::RGB(255, 0, 0));
    s.Line_Buy->hide();
    s.Line_Sell->hide();

    // A framed box at the chart's top left holding a "Wert" caption above the right-aligned
    // Label_Wert. It starts hidden.
    s.Picture = named(new QFrame(s.Chart), slotName("Picture_HS%1", n));
    s.Picture->setFrameShape(QFrame::Box);
    s.Picture->setAutoFillBackground(true);
    s.Picture->setGeometry(0, 2, 64, 30);
    textLabel(s.Picture, QString(), QStringLiteral("Wert"), 3, 1, 58, 13);
    s.Label_Wert = textLabel(s.Picture, slotName("Label_HS%1_Wert", n), QStringLiteral("0"), 3, 14, 58, 14,
                             Qt::AlignRight | Qt::AlignVCenter);
    s.Picture->hide();

    const char* const scaleNames[] = {"100", "80", "70", "50", "30", "20", "0"};
    // The loop runs over the Scale array's size and reads scaleNames at the same index, so the
    // array pairs with the seven names. The labels sit at the chart's top and stay hidden here.
    for (std::size_t i = 0; i < s.Scale.size(); ++i) {
        s.Scale[i] = textLabel(this, slotName("Label_HS%1_", n) + QLatin1String(scaleNames[i]), QString(), 2, top,
                               kChartLeft - 4, 12, Qt::AlignRight | Qt::AlignVCenter);
        QFont font = s.Scale[i]->font();
        font.setPointSize(7);
        s.Scale[i]->setFont(font);
        s.Scale[i]->hide();
    }

    s.IMG_Farbverlauf =
        textLabel(this, slotName("IMG_Farbverlauf_HS%1", n), QString(), kBandLeft, top, kBandWidth, kChartHeight);
    // Stretched over the chart's whole height, the same box Clear_Results restores.
    s.IMG_Farbverlauf->setPixmap(bandGradientPicture());
    s.IMG_Farbverlauf->setScaledContents(true);
    s.IMG_Farbverlauf->setToolTip(QString::fromLatin1(kBandToolTip));

    s.Combo_INDI_TYP = named(new QComboBox(this), slotName("Combo_HS%1_INDI_TYP", n));
    s.Combo_INDI_TYP->setEditable(true);
    s.Combo_INDI_TYP->setGeometry(kComboLeft, top + 4, kComboWidth, 22);
    // The caption and initial check state come from the slot's design row in Optimizer_Slots.
    s.Check = named(new QCheckBox(design.checkCaption, this), slotName("Check_HS%1", n));
    s.Check->setGeometry(kComboLeft, top + 32, kComboWidth, 20);
    s.Check->setChecked(design.checkedAtLoad);
}

void Frm_OPTIMIERUNG::buildTable() {
    // Each row names the member to set, the object name, the caption text and the row's pixel top.
    const struct {
        QLabel** label;
        const char* name;
        const char* text;
        int row;
    } captions[] = {
        {&Label2, "Label2", "Gewinn (Gesamt)", RowTotal},
        {&Label3, "Label3", "pro Investitions-Tag", RowPerDay},
        {&Label18, "Label18", "Mittlerer Gewinn", RowPerTrade},
        {&Label5, "Label5", "Mittlere Dauer", RowDays},
        {&Label21, "Label21", "Sicherheit", RowHitRate},
        {&Label34, "Label34", "(Gewinne,Verluste)", RowWinsLosses},
        {&Label19, "Label19", "Max. Drawdown", RowDrawdown},
        {&Label14, "Label14", "Historie", RowHistory},
        {&Label32, "Label32", "Optimale Ein/Ausstiegs-Punkte", RowLevelsHeading},
        {&Label37, "Label37", "Periode", RowPeriod},
        {&Label36, "Label36", "Kauf-Punkt", RowBuy},
        {&Label8, "Label8", "Verkauf-Punkt", RowSell},
        {&Label28, "Label28", "Letzter Indikator-Stand", RowLast},
        {&Label35, "Label35", "Bewertung (Signal)", RowSignal},
        {&Label42, "Label42", "Manuelle Einstellung", RowManualHeading},
        {&Label11, "Label11", "Periode", RowManualPeriod},
        {&Label41, "Label41", "Bewertung", RowManualResult},
    };
    // Every caption starts at 704, 148 wide, at its row's top.
    for (const auto& c : captions)
        *c.label = textLabel(this, QString::fromLatin1(c.name), QString::fromUtf8(c.text), kCaptionLeft, c.row,
                             kCaptionWidth, kRowHeight);
    // The two headings are bold; the first reaches over the columns.
    Label32->setGeometry(kCaptionLeft, RowLevelsHeading, 400, kRowHeight);
    makeBold(Label32);
    makeBold(Label42);

    for (int n = 1; n <= 4; ++n) buildColumn(n);

    // Range 1 to 60, spanning three columns (2 · 96 + 92 = 284 px) on the manual period row.
    Slider_HS1_old = named(new QSlider(Qt::Horizontal, this), QStringLiteral("Slider_HS1_old"));
    Slider_HS1_old->setRange(1, 60);
    Slider_HS1_old->setPageStep(5);
    Slider_HS1_old->setTickInterval(2);
    Slider_HS1_old->setTickPosition(QSlider::TicksBelow);
    Slider_HS1_old->setGeometry(kColumnLeft, RowManualPeriod, 2 * kColumnPitch + kColumnWidth, 24);

    // 356 + 100 + 16 = 472, so the 22-pixel slider row ends at 494, inside the 510-pixel window.
    const int bottom = chartTop(4) + kChartHeight + 16;
    Label_Slider_HS1 =
        textLabel(this, QStringLiteral("Label_Slider_HS1"), QStringLiteral("Periode HS1"), kChartLeft, bottom, 80, 22);
    Slider_HS1 = named(new QSlider(Qt::Horizontal, this), QStringLiteral("Slider_HS1"));
    Slider_HS1->setRange(5, 40);
    Slider_HS1->setSingleStep(1);
    Slider_HS1->setPageStep(5);
    // Set before connectHandlers, so this value runs no Slider_HS1_Change.
    Slider_HS1->setValue(5);
    Slider_HS1->setGeometry(kChartLeft + 84, bottom, 300, 22);
    CMD_AUSWERTUNG =
        named(new QPushButton(QStringLiteral("Starte Optimierung"), this), QStringLiteral("CMD_AUSWERTUNG"));
    // The buttons start 4 px higher, so their 28-pixel height spans the 22-pixel slider row.
    CMD_AUSWERTUNG->setGeometry(kColumnLeft, bottom - 4, 160, 28);
    CMD_Cancel = named(new QPushButton(QStringLiteral("Abbruch"), this), QStringLiteral("CMD_Cancel"));
    CMD_Cancel->setGeometry(kColumnLeft + 176, bottom - 4, 100, 28);
}

void Frm_OPTIMIERUNG::buildColumn(int n) {
    OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
    // Column 2's figures start at 852 + 96 = 948.
    const int x = kColumnLeft + (n - 1) * kColumnPitch;
    const auto value = [&](const char* stem, int row) {
        return textLabel(this, slotName(stem, n), QString(), x, row, kColumnWidth, kRowHeight, Qt::AlignCenter);
    };
    const auto picture = [&](const char* stem, int row, int height) {
        QLabel* label = textLabel(this, slotName(stem, n), QString(), x, row, kColumnWidth, height, Qt::AlignCenter);
        return label;
    };
    // The designed column headings, indexed n − 1 for slots 1 to 4. Clear_Results later replaces
    // them with the combo's text.
    const char* const designedNames[] = {"ADX (14)", "MFI (14)", "ROC (14)", "RSI (14)"};
    s.Label_NAME = value("Label_NAME_HS%1", RowName);
    s.Label_NAME->setText(QString::fromLatin1(designedNames[n - 1]));
    makeBold(s.Label_NAME);
    s.Label_GEWINNCHANCE = value("Label_HS%1_GEWINNCHANCE", RowTotal);
    s.IMG_RATING_GEWINN = picture("IMG_HS%1_RATING_GEWINN", RowTotalStars, kStarsHeight);
    s.Label_GEWINN_PRO_TAG = value("Label_HS%1_GEWINN_PRO_TAG", RowPerDay);
    s.IMG_RATING_GEWINN_PRO_TAG = picture("IMG_HS%1_RATING_GEWINN_PRO_TAG", RowPerDayStars, kStarsHeight);
    s.Label_AVG_INVEST_PROFIT = value("Label_HS%1_AVG_INVEST_PROFIT", RowPerTrade);
    s.Label_AVG_INVEST_DAYS = value("Label_HS%1_AVG_INVEST_DAYS", RowDays);
    s.Label_SICHERHEIT = value("Label_HS%1_SICHERHEIT", RowHitRate);
    s.IMG_RATING_SICHERHEIT = picture("IMG_HS%1_RATING_SICHERHEIT", RowHitRateStars, kStarsHeight);
    s.Label_dummy_Sicherheit = value("Label_dummy_HS%1_Sicherheit", RowWinsLosses);
    s.Label_Drawdown = value("Label_HS%1_Drawdown", RowDrawdown);
    s.CMD_Historie = named(new QPushButton(this), slotName("CMD_HS%1_Historie", n));
    s.CMD_Historie->setIcon(historyPicture());
    s.CMD_Historie->setToolTip(QStringLiteral("Trading Details anzeigen"));
    s.CMD_Historie->setGeometry(x + 26, RowHistory, 40, 22);
    s.Label_Best_Periode = value("Label_HS%1_Best_Periode", RowPeriod);
    s.Label_Best_Buy = value("Label_HS%1_Best_Buy", RowBuy);
    s.Label_Best_Sell = value("Label_HS%1_Best_Sell", RowSell);
    s.Label_Last_Optimum = value("Label_HS%1_Last_Optimum", RowLast);
    s.IMG_SIGNAL = picture("IMG_HS%1_SIGNAL", RowSignal, 22);
    // The manual result and the hidden map share the same 32-pixel cell on the manual result row.
    s.Label_OPT_MAX_GEWINN = picture("Label_OPT_MAX_GEWINN_HS%1", RowManualResult, 32);
    s.Picture_MAP = picture("Picture_HS%1_MAP", RowManualResult, 32);
    s.Picture_MAP->hide();
    // The manual search belongs to HS1 alone.
    if (n != 1) s.Label_OPT_MAX_GEWINN->hide();
    // Gives the new column its zero figures at once.
    clearSlot(n);
}

// The column's figures before a run: zeros, no stars and no signal.
void Frm_OPTIMIERUNG::clearSlot(int n) {
    OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
    // The three percentage figures read "0%", the other figures "0" and the wins/losses pair
    // "(0,0)". The manual result is also set in columns where it is hidden.
    for (QLabel* percent : {s.Label_GEWINNCHANCE, s.Label_GEWINN_PRO_TAG, s.Label_SICHERHEIT})
        percent->setText(QStringLiteral("0%"));
    for (QLabel* zero : {s.Label_AVG_INVEST_PROFIT, s.Label_AVG_INVEST_DAYS, s.Label_Drawdown, s.Label_Best_Periode,
                         s.Label_Best_Buy, s.Label_Best_Sell, s.Label_Last_Optimum, s.Label_OPT_MAX_GEWINN})
        zero->setText(QStringLiteral("0"));
    s.Label_dummy_Sicherheit->setText(QStringLiteral("(0,0)"));
    for (QLabel* picture : {s.IMG_RATING_GEWINN, s.IMG_RATING_GEWINN_PRO_TAG, s.IMG_RATING_SICHERHEIT, s.IMG_SIGNAL})
        picture->clear();
}

// Resets all four slots for a new run. Each title returns to its design text, the name row takes
// the combo's current choice, the charts are cleared, the scales, lines and value boxes are
// hidden, and the per-slot names and trade histories are emptied.
void Frm_OPTIMIERUNG::Clear_Results() {
    for (int n = 1; n <= 4; ++n) {
        OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
        clearSlot(n);
        s.Label_HS->setText(analyses::Optimizer_Slots()[static_cast<std::size_t>(n - 1)].title);
        // The column heading follows whatever the combo currently holds, including typed text,
        // since the combo is editable.
        s.Label_NAME->setText(s.Combo_INDI_TYP->currentText());
        s.Chart->Cls();
        s.Chart->refresh();
        for (QLabel* scale : s.Scale) scale->hide();
        for (QWidget* marker : {static_cast<QWidget*>(s.Line_Buy), static_cast<QWidget*>(s.Line_Sell),
                                static_cast<QWidget*>(s.Line_Indikator), static_cast<QWidget*>(s.Picture)})
            marker->hide();
        // The band picture beside the chart at its whole height again.
        s.IMG_Farbverlauf->setGeometry(kBandLeft, chartTop(n), kBandWidth, kChartHeight);
        s.IMG_Farbverlauf->setToolTip(QString::fromLatin1(kBandToolTip));
        s.IMG_Farbverlauf->show();
        s.Indicator_Name.clear();
        s.Opt_Trade_History.clear();
    }
    // HS1's remembered levels and ratio, together with the share the results belong to, are reset
    // with the slots.
    Old_Opt_Buy_Level_HS1 = 0;
    Old_Opt_Sell_Level_HS1 = 0;
    Old_Opt_Profit_Ratio_HS1 = 0.0f;
    resultsShare_.clear();
}

void Frm_OPTIMIERUNG::buildHiddenControls() {
    // IMG_STAR index n − 1 holds the picture for n stars, 1 to 5. All five are hidden pixmap
    // sources.
    for (int n = 1; n <= 5; ++n) {
        IMG_STAR[static_cast<std::size_t>(n - 1)] =
            textLabel(this, QStringLiteral("IMG_STAR_%1").arg(n), QString(), 0, 0, 70, 16);
        IMG_STAR[static_cast<std::size_t>(n - 1)]->setPixmap(starsPicture(n));
    }
    IMG_KAUFEN = textLabel(this, QStringLiteral("IMG_KAUFEN"), QString(), 0, 0, 72, 20);
    IMG_KAUFEN->setPixmap(signalPicture(analyses::OptimiserSignal::Buy));
    IMG_VERKAUFEN = textLabel(this, QStringLiteral("IMG_VERKAUFEN"), QString(), 0, 0, 72, 20);
    IMG_VERKAUFEN->setPixmap(signalPicture(analyses::OptimiserSignal::Sell));
    IMG_HALTEN = textLabel(this, QStringLiteral("IMG_HALTEN"), QString(), 0, 0, 72, 20);
    IMG_HALTEN->setPixmap(signalPicture(analyses::OptimiserSignal::Hold));

    // A hidden group box with the design's defaults of 520 days and a starting capital of 10000.
    Frame1 = named(new QGroupBox(QStringLiteral("Simulations-Parameter"), this), QStringLiteral("Frame1"));
    Frame1->setGeometry(0, 0, 300, 120);
    textLabel(Frame1, QStringLiteral("Label_Analyse_Zeitraum"), QStringLiteral("Analyse-Zeitraum"), 8, 20, 100, 18);
    Text_Analyse_Zeitraum =
        named(new QLineEdit(QStringLiteral("520"), Frame1), QStringLiteral("Text_Analyse_Zeitraum"));
    Text_Analyse_Zeitraum->setGeometry(110, 20, 60, 20);
    textLabel(Frame1, QStringLiteral("Label_Tage"), QStringLiteral("Tage"), 176, 20, 40, 18);
    textLabel(Frame1, QStringLiteral("Label_Startkapital"), QStringLiteral("Start-Kapital:"), 8, 44, 100, 18);
    TXT_Startkapital = named(new QLineEdit(QStringLiteral("10000"), Frame1), QStringLiteral("TXT_Startkapital"));
    TXT_Startkapital->setGeometry(110, 44, 60, 20);
    textLabel(Frame1, QStringLiteral("Label_von"), QStringLiteral("von"), 8, 70, 30, 18);
    Combo_HS_Start = named(new QComboBox(Frame1), QStringLiteral("Combo_HS_Start"));
    Combo_HS_Start->setGeometry(40, 70, 100, 20);
    textLabel(Frame1, QStringLiteral("Label_bis"), QStringLiteral("bis"), 148, 70, 30, 18);
    Combo_HS_Ende = named(new QComboBox(Frame1), QStringLiteral("Combo_HS_Ende"));
    Combo_HS_Ende->setGeometry(180, 70, 100, 20);
    Label13 = textLabel(this, QStringLiteral("Label13"), QString(), 0, 0, 10, 10);
    Picture1 = textLabel(this, QStringLiteral("Picture1"), QString(), 0, 0, 10, 10);
    // The signal pictures, the parameter box and two placeholders stay hidden.
    for (QWidget* hidden :
         {static_cast<QWidget*>(IMG_KAUFEN), static_cast<QWidget*>(IMG_VERKAUFEN), static_cast<QWidget*>(IMG_HALTEN),
          static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label13), static_cast<QWidget*>(Picture1)})
        hidden->hide();
    for (QLabel* star : IMG_STAR) star->hide();
}

void Frm_OPTIMIERUNG::connectHandlers() {
    for (int n = 1; n <= 4; ++n) {
        OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
        // n is captured by value, so each button opens its own slot's history.
        connect(s.CMD_Historie, &QPushButton::clicked, this, [this, n] { CMD_Historie_Click(n); });
        connect(s.Chart, &AnalysisPicture::mouseMoved, this,
                [this](double x, double) { Show_Opt_Cursor_Values(static_cast<int>(platform::roundHalfEven(x))); });
    }
    connect(CMD_AUSWERTUNG, &QPushButton::clicked, this, [this] { CMD_AUSWERTUNG_Click(); });
    // Cancel only closes the window.
    connect(CMD_Cancel, &QPushButton::clicked, this, [this] { close(); });
    // Code never sets either slider, so a change is the user's.
    connect(Slider_HS1, &QSlider::valueChanged, this, [this] { Slider_HS1_Change(); });
    connect(Slider_HS1_old, &QSlider::valueChanged, this, [this] { Slider_HS1_old_Click(); });
}
