// The optimiser window: its controls (placed in twips as designed), the load, the reading of
// the range boxes, the start of an optimisation with the progress window, and cancel.
#include "tradingsystems/gui/Frm_SIM_OPT.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "indicators/DaySeries.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberLimits.h"
#include "tradingsystems/NumberTexts.h"
#include "tradingsystems/OptimiserChart.h"
#include "tradingsystems/SimulationModule.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/TradingSystemSetup.h"
#include "tradingsystems/gui/OptimiserResultModel.h"
#include "tradingsystems/gui/OptimiserWindowTexts.h"
#include "tradingsystems/gui/SimulationWidgets.h"
#include "tradingsystems/gui/SurfaceBox.h"

using tradingsystems::OptParameter;

namespace {

// Background colour of the whole window, handed to simwidgets::setBackColour in the constructor.
constexpr int kWindowColour = 0xC0C0C0;
// Converts a design measure in twips to pixels. Every geometry below goes through it, except a few
// plain pixel values such as the range boxes' height of 22.
int px(int twips) { return platform::twipsToPixels(twips); }

// The preset choices of the range boxes, as text. Periods have their own lower and upper lists,
// while parameters share one list. Form_Load picks index 1 of a lower list and index 1 (periods)
// or 2 (parameters) of an upper list, so a period starts as 15 to 20 and a parameter as 25 to 50.
const QStringList kLowerPeriods{"10", "15", "20", "28", "40"};
const QStringList kUpperPeriods{"15", "20", "28", "40", "60"};
const QStringList kParameters{"0", "25", "50", "75", "100"};

// Where the progress window comes up: a run that ends sooner shows none.
constexpr qint64 kProgressDelayMs = 250;

}  // namespace

// Builds every control at its designed place, with German texts until Form_Load applies the
// language file. host_ is kept as a reference, so the host must outlive the window.
Frm_SIM_OPT::Frm_SIM_OPT(const SimulationWindowModules& modules, SimulationWindowHost& host)
    : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_SIM_OPT"));
    setWindowTitle(QStringLiteral("Handelssystem-Optimierung"));
    // caption_ is the text drawn into the banner. Form_Load replaces it with the translated title
    // and draws the banner again.
    caption_ = windowTitle();
    // Fixed size, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(15345), px(12765));
    simwidgets::setBackColour(this, kWindowColour);
    // The design's measures are those of an 8 point font (11 pixels).
    QFont designFont = font();
    designFont.setPixelSize(11);
    setFont(designFont);

    // The header label spans the full width and shows a picture drawn with the caption, not text.
    IMG_Header = simwidgets::label(this, QStringLiteral("IMG_Header"), QString(), 0, 0, px(15360), px(1635));
    IMG_Header->setPixmap(simwidgets::bannerPicture(px(15360), px(1635), caption_));
    LABEL_DUM_Description = simwidgets::label(
        this, QStringLiteral("LABEL_DUM_Description"),
        QStringLiteral("Die Handelssystem-Optimierung zeigt Ihnen die Ergebnisse der Simulation an. Optimale "
                       "Handelssystem-Einstellungen können somit gefunden werden. Bitte wählen Sie für die Simulation "
                       "die Parameter und deren Simulationsbereiche aus. Danach werden Ihnen die Optimierungs-"
                       "Ergebnisse (Werte und Chart) angezeigt aus denen die Eigenschaften des Handelssystems "
                       "abgeleitet werden können."),
        px(360), px(1680), px(14640), px(660));
    simwidgets::makeBold(LABEL_DUM_Description);
    LABEL_DUM_Description->setAlignment(Qt::AlignCenter);
    LABEL_DUM_Description->setWordWrap(true);

    buildInputFrame();
    buildOutputFrame();

    // Makes one button of the row at top 5520, with the lefts 1200 twips apart. autoDefault is off
    // for each, so a focused button does not take over the default; only CMD_START is made the
    // default.
    auto button = [this](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(px(left), px(5520), px(855), px(375));
        b->setAutoDefault(false);
        return b;
    };
    CMD_START = button("CMD_START", QStringLiteral("Start"), 6360);
    CMD_START->setDefault(true);
    CMD_CANCEL = button("CMD_CANCEL", QStringLiteral("Abbruch"), 7560);
    CMD_LOAD_TRADER_PROFIL = button("CMD_LOAD_TRADER_PROFIL", QStringLiteral("Trader-Profil laden"), 8760);
    // The trader-profile and 3D buttons are created hidden; CMD_3D_VIEWER still gets its click
    // handler.
    CMD_LOAD_TRADER_PROFIL->hide();
    CMD_3D_VIEWER = button("CMD_3D_VIEWER", QStringLiteral("3D Chart Viewer"), 9960);
    CMD_3D_VIEWER->hide();

    // buildResults comes before connectHandlers, which connects ListView1's header as well as the
    // buttons and the series boxes of buildOutputFrame; connecting earlier would reach controls
    // not yet made.
    buildResults();
    connectHandlers();
}

Frm_SIM_OPT::~Frm_SIM_OPT() = default;

// Makes an editable bound box inside Frame_OPT_INPUT, so buildInputFrame must create that frame
// first. NoInsert keeps typed bounds out of the list, so the preset choices stay as Form_Load sets
// them.
QComboBox* Frm_SIM_OPT::rangeBox(const QString& name, int leftTwips, int topTwips) {
    auto* box = new QComboBox(Frame_OPT_INPUT);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // A typed bound stays as typed: nothing completes "2" to the list's "20".
    box->setCompleter(nullptr);
    box->setGeometry(px(leftTwips), px(topTwips), px(1095), 22);
    return box;
}

// Lays out the four range rows from one table of member pointers, so each row's check box, both
// bound boxes and current-value label get their members, object names and places in one loop.
void Frm_SIM_OPT::buildInputFrame() {
    using simwidgets::label;
    Frame_OPT_INPUT = simwidgets::frame(this, QStringLiteral("Frame_OPT_INPUT"), QStringLiteral("Eingangs-Variablen"),
                                        px(360), px(2400), px(6825), px(3015));
    QGroupBox* f = Frame_OPT_INPUT;
    Label_DUM_INPUT_DESCRIPTION =
        label(f, QStringLiteral("Label_DUM_INPUT_DESCRIPTION"),
              QStringLiteral("Bitte wählen Sie die Eingangsparameter der Handelssystem-Simulation aus."), px(120),
              px(270), px(6585), px(390));
    Label_DUM_INPUT_DESCRIPTION->setWordWrap(true);
    Label_DUM_SIM_RANGE = label(f, QStringLiteral("Label_DUM_SIM_RANGE"), QStringLiteral("Simulationsbereiche"),
                                px(2640), px(660), px(2295));
    Label_DUM_SIM_RANGE->setAlignment(Qt::AlignCenter);
    Label_DUM_UNTEN = label(f, QStringLiteral("Label_DUM_UNTEN"), QStringLiteral("unten"), px(2640), px(900), px(1095));
    Label_DUM_OBEN = label(f, QStringLiteral("Label_DUM_OBEN"), QStringLiteral("oben"), px(3840), px(900), px(1095));
    Label_DUM_LAST_VALUE = label(f, QStringLiteral("Label_DUM_LAST_VALUE"), QStringLiteral("Momentaner Wert"), px(5160),
                                 px(900), px(1545));
    for (QLabel* head : {Label_DUM_UNTEN, Label_DUM_OBEN, Label_DUM_LAST_VALUE}) head->setAlignment(Qt::AlignCenter);

    struct Row {
        QCheckBox** check;
        const char* checkName;
        const char* caption;
        QComboBox** lower;
        const char* lowerName;
        QComboBox** upper;
        const char* upperName;
        QLabel** current;
        const char* currentName;
    };
    const Row rows[] = {
        {&CHECK_1KAUF_PER, "CHECK_1KAUF_PER", "1te Kaufperiode", &TXT_1KAUF_PER_UNTEN, "TXT_1KAUF_PER_UNTEN",
         &TXT_1KAUF_PER_OBEN, "TXT_1KAUF_PER_OBEN", &Label_Current_KPER, "Label_Current_KPER"},
        {&CHECK_1KAUF_PAR, "CHECK_1KAUF_PAR", "1ter Kaufparameter", &TXT_1KAUF_PAR_UNTEN, "TXT_1KAUF_PAR_UNTEN",
         &TXT_1KAUF_PAR_OBEN, "TXT_1KAUF_PAR_OBEN", &Label_Current_KPAR, "Label_Current_KPAR"},
        {&CHECK_1VERKAUF_PER, "CHECK_1VERKAUF_PER", "1te Verkaufperiode", &TXT_1VERKAUF_PER_UNTEN,
         "TXT_1VERKAUF_PER_UNTEN", &TXT_1VERKAUF_PER_OBEN, "TXT_1VERKAUF_PER_OBEN", &Label_Current_VKPER,
         "Label_Current_VKPER"},
        {&CHECK_1VERKAUF_PAR, "CHECK_1VERKAUF_PAR", "1ter Verkaufparameter", &TXT_1VERKAUF_PAR_UNTEN,
         "TXT_1VERKAUF_PAR_UNTEN", &TXT_1VERKAUF_PAR_OBEN, "TXT_1VERKAUF_PAR_OBEN", &Label_Current_VKPAR,
         "Label_Current_VKPAR"},
    };
    // Rows start at 1200 twips and step 420, giving tops 1200, 1620, 2040 and 2460, all above the
    // hidden Check_Gleiche_Perioden at 2880.
    int top = 1200;
    for (const Row& row : rows) {
        *row.check = simwidgets::checkBox(f, QString::fromLatin1(row.checkName), QString::fromUtf8(row.caption),
                                          px(120), px(top) + 1, px(2400));
        *row.lower = rangeBox(QString::fromLatin1(row.lowerName), 2640, top);
        *row.upper = rangeBox(QString::fromLatin1(row.upperName), 3840, top);
        *row.current = label(f, QString::fromLatin1(row.currentName), QString(), px(5160), px(top), px(1545), 22);
        (*row.current)->setAlignment(Qt::AlignCenter);
        (*row.current)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        top += 420;
    }
    // Of the four rows, only the first buy parameter is ticked by design.
    CHECK_1KAUF_PAR->setChecked(true);
    Check_Gleiche_Perioden = simwidgets::checkBox(f, QStringLiteral("Check_Gleiche_Perioden"),
                                                  QStringLiteral("Gleiche Perioden"), px(120), px(2880), px(2400));
    Check_Gleiche_Perioden->hide();
}

// Lays out one legend line and one check box per entry of Opt_Chart_Series, in columns of four.
// Each entry's colour, object names, caption and default tick come from that list. The list may
// hold no more than eight entries, the size of boxes and lines.
void Frm_SIM_OPT::buildOutputFrame() {
    using simwidgets::label;
    Frame_OPT_OUTPUT = simwidgets::frame(this, QStringLiteral("Frame_OPT_OUTPUT"), QStringLiteral("Ausgangs-Variablen"),
                                         px(7560), px(2400), px(7455), px(3015));
    QGroupBox* f = Frame_OPT_OUTPUT;
    Label_DUM_OUTPUT_PARAMETER = label(f, QStringLiteral("Label_DUM_OUTPUT_PARAMETER"),
                                       QStringLiteral("Ausgabe-Parameter"), px(120), px(300), px(7215));
    simwidgets::makeBold(Label_DUM_OUTPUT_PARAMETER);
    Label_DUM_OUTPUT_DESCRIPTION =
        label(f, QStringLiteral("Label_DUM_OUTPUT_DESCRIPTION"),
              QStringLiteral("Bitte wählen Sie aus welche Optimierungs-Parameter angezeigt werden sollen."), px(120),
              px(570), px(7215), px(390));
    Label_DUM_OUTPUT_DESCRIPTION->setWordWrap(true);

    // boxes and lines name the members in the order of Opt_Chart_Series, so entry i of both
    // belongs to series i.
    QCheckBox** boxes[] = {&Check_GEW_ERG_PRO_TAG,     &Check_GEW_GESAMTGEWINN, &Check_GEW_Profitfaktor,
                           &Check_GEW_TRADEDAUER,      &Check_GEW_DRAWDOWN,     &Check_GEW_GESAMTGEWINN_ZUM_DRAWDOWN,
                           &Check_GEW_GEWINNERWARTUNG, &Check_GEW_OPPFAKTOR};
    QFrame** lines[] = {&Line_Ergebnis_Pro_Tag, &Line_Ergebnis,           &Line_Profitfaktor,    &Line_Tradedauer,
                        &Line_Drawdown,         &Line_ERG_Drawdown_Ratio, &Line_GEWINNERWARTUNG, &Line_OPPFAKTOR};
    const auto& series = tradingsystems::Opt_Chart_Series();
    // Worked: i = 5 gives column 1, top 1080 + 1·420 = 1500 and left 120 + 3600 = 3720. Entries 0
    // to 3 fill the left column from the top.
    for (std::size_t i = 0; i < series.size(); ++i) {
        const int column = static_cast<int>(i) / 4;
        const int top = 1080 + (static_cast<int>(i) % 4) * 420;
        const int left = 120 + column * 3600;
        auto* line = new QFrame(f);
        line->setObjectName(QString::fromLatin1(series[i].legendLine));
        // The legend line is 180 twips long, 2 pixels thick and 9 pixels below the row's top, left
        // of its check box, which starts 300 twips further right.
        line->setGeometry(px(left), px(top) + 9, px(180), 2);
        simwidgets::setBackColour(line, static_cast<int>(series[i].colour));
        *lines[i] = line;
        *boxes[i] = simwidgets::checkBox(f, QString::fromLatin1(series[i].checkBox),
                                         QString::fromUtf8(series[i].caption), px(left + 300), px(top), px(3200));
        (*boxes[i])->setChecked(series[i].tickedByDesign);
        // seriesBoxes_ keeps the boxes for connectHandlers, which connects each one to a redraw of
        // the chart.
        seriesBoxes_[i] = *boxes[i];
    }
}

void Frm_SIM_OPT::connectHandlers() {
    connect(CMD_START, &QPushButton::clicked, this, [this] { CMD_START_Click(); });
    connect(CMD_CANCEL, &QPushButton::clicked, this, [this] { CMD_CANCEL_Click(); });
    connect(CMD_3D_VIEWER, &QPushButton::clicked, this, [this] { CMD_3D_VIEWER_Click(); });
    // Each series box redraws from the last optimisation's run count, so a change of the ticked
    // series shows without a new run.
    for (QCheckBox* box : seriesBoxes_) connect(box, &QCheckBox::clicked, this, [this] { Check_GEW_Click(); });
    // A click on a column heading of ListView1 goes to ListView1_ColumnClick with that section's
    // index.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &Frm_SIM_OPT::ListView1_ColumnClick);
}

// The four accessors pick a row by OptParameter's underlying value. Their arrays list the rows in
// one order (buy period, buy parameter, sell period, sell parameter), so one p names the check,
// both bounds and the label of the same row.
QCheckBox* Frm_SIM_OPT::rangeCheck(OptParameter p) const {
    const std::array<QCheckBox*, 4> boxes{CHECK_1KAUF_PER, CHECK_1KAUF_PAR, CHECK_1VERKAUF_PER, CHECK_1VERKAUF_PAR};
    return boxes[static_cast<std::size_t>(p)];
}

QComboBox* Frm_SIM_OPT::lowerBox(OptParameter p) const {
    const std::array<QComboBox*, 4> boxes{TXT_1KAUF_PER_UNTEN, TXT_1KAUF_PAR_UNTEN, TXT_1VERKAUF_PER_UNTEN,
                                          TXT_1VERKAUF_PAR_UNTEN};
    return boxes[static_cast<std::size_t>(p)];
}

QComboBox* Frm_SIM_OPT::upperBox(OptParameter p) const {
    const std::array<QComboBox*, 4> boxes{TXT_1KAUF_PER_OBEN, TXT_1KAUF_PAR_OBEN, TXT_1VERKAUF_PER_OBEN,
                                          TXT_1VERKAUF_PAR_OBEN};
    return boxes[static_cast<std::size_t>(p)];
}

QLabel* Frm_SIM_OPT::currentLabel(OptParameter p) const {
    const std::array<QLabel*, 4> labels{Label_Current_KPER, Label_Current_KPAR, Label_Current_VKPER,
                                        Label_Current_VKPAR};
    return labels[static_cast<std::size_t>(p)];
}

// Writes each row's current value from the simulation record into its label. Form_Load reads these
// texts back, so it calls this before using them.
void Frm_SIM_OPT::showCurrentValues() {
    for (std::size_t i = 0; i < tradingsystems::kOptParameterCount; ++i) {
        const auto p = static_cast<OptParameter>(i);
        // A long operand name ("CHAIKIN VOLATILITÄT-TRIGGER") is shown whole in a smaller
        // font, not cut at both ends of the centred label.
        simwidgets::setFittingText(currentLabel(p),
                                   tradingsystems::Opt_Parameter_Text(modules_.simulation.record, p).trimmed());
    }
}

// Order matters here. The texts come first, because they replace the title that caption_ and the
// banner take. The preset lists come next, then the current values, which both the period ranges
// and the disabling of non-number rows read.
void Frm_SIM_OPT::Form_Load() {
    Apply_Language_Texts_Frm_SIM_OPT(modules_.files, modules_.texts.Language_File_Path, *this);
    caption_ = windowTitle();
    // The banner under the window's caption in the language of the interface.
    IMG_Header->setPixmap(simwidgets::bannerPicture(IMG_Header->width(), IMG_Header->height(), caption_));
    for (std::size_t i = 0; i < tradingsystems::kOptParameterCount; ++i) {
        const auto p = static_cast<OptParameter>(i);
        const bool period = p == OptParameter::BuyPeriod || p == OptParameter::SellPeriod;
        // clear() before addItems keeps a second load from doubling the lists.
        lowerBox(p)->clear();
        lowerBox(p)->addItems(period ? kLowerPeriods : kParameters);
        lowerBox(p)->setCurrentIndex(1);
        upperBox(p)->clear();
        upperBox(p)->addItems(period ? kUpperPeriods : kParameters);
        upperBox(p)->setCurrentIndex(period ? 1 : 2);
    }
    // The result rows of an earlier optimisation are dropped at each load.
    ListView1_Rows->Clear();
    // Every row is enabled again before the check below, so a row disabled at an earlier load
    // whose value is now a number can be chosen again; its tick is not restored.
    for (std::size_t i = 0; i < tradingsystems::kOptParameterCount; ++i)
        rangeCheck(static_cast<OptParameter>(i))->setEnabled(true);
    showCurrentValues();
    // The period ranges lie around the current periods, within the periods a range box
    // takes (a period that is no whole number leaves the lists' first choices).
    for (OptParameter p : {OptParameter::BuyPeriod, OptParameter::SellPeriod}) {
        const platform::BoxNumber current = platform::readBoxNumber(currentLabel(p)->text(), rangeForm(p));
        if (!current.isNumber()) continue;
        const double largest = rangeRule(p).largest;
        // Worked: a current period of 14 gives 9 to 34, and one of 3 gives 1 (from −2) to 23. Both
        // bounds stay between 1 and kMaxDays, the largest from rangeRule for a period.
        lowerBox(p)->setEditText(platform::numberText(std::clamp(current.value - 5.0, 1.0, largest)));
        upperBox(p)->setEditText(platform::numberText(std::clamp(current.value + 20.0, 1.0, largest)));
    }
    // A value that is no number (an operand such as CLOSE) cannot be stepped.
    for (std::size_t i = 0; i < tradingsystems::kOptParameterCount; ++i) {
        const auto p = static_cast<OptParameter>(i);
        // This check covers parameters too. A row whose text is not a number is unticked and
        // disabled, so Ranges never reads its boxes.
        if (tradingsystems::Is_Number_Text(currentLabel(p)->text())) continue;
        rangeCheck(p)->setChecked(false);
        rangeCheck(p)->setEnabled(false);
    }
}

// Also tells periods from parameters for rangeRule.
platform::BoxNumberForm Frm_SIM_OPT::rangeForm(OptParameter p) {
    // Periods count days; a parameter is a threshold, which may lie below 0.
    return p == OptParameter::BuyPeriod || p == OptParameter::SellPeriod ? platform::BoxNumberForm::Whole
                                                                         : platform::BoxNumberForm::SignedWhole;
}

// The kind is taken from rangeForm, so the form and the largest value of a rule always agree.
NumberBoxRule Frm_SIM_OPT::rangeRule(OptParameter p) {
    // A period longer than the days a share can hold reads nothing more; a parameter is
    // compared with indicator values, on the scale of prices.
    const bool period = rangeForm(p) == platform::BoxNumberForm::Whole;
    return NumberBoxRule{rangeForm(p), period ? static_cast<double>(kMaxDays) : numberlimits::kLargestPrice};
}

// Reads the bounds of every ticked row in row order; an unticked row keeps its default entry of
// OptimiserRanges. The first bound Box_Number does not accept, or the first upside-down range,
// ends the read with nullopt, so no later row is read and the caller runs nothing.
std::optional<tradingsystems::OptimiserRanges> Frm_SIM_OPT::Ranges() {
    tradingsystems::OptimiserRanges ranges;
    for (std::size_t i = 0; i < tradingsystems::kOptParameterCount; ++i) {
        const auto p = static_cast<OptParameter>(i);
        if (!rangeCheck(p)->isChecked()) continue;
        // A bound is named by its row and its column: "1te Kaufperiode unten".
        const auto bound = [&](QComboBox* box, const QLabel* column) {
            return Box_Number(box->currentText(), rangeRule(p),
                              rangeCheck(p)->text().trimmed() + u' ' + column->text().trimmed(), modules_.msg,
                              modules_.texts);
        };
        // The lower bound is read before the upper, so of two bad bounds only the lower is
        // reported.
        const std::optional<double> lower = bound(lowerBox(p), Label_DUM_UNTEN);
        if (!lower) return std::nullopt;
        const std::optional<double> upper = bound(upperBox(p), Label_DUM_OBEN);
        if (!upper) return std::nullopt;
        // A range upside down has no value to step through: it is said naming the range,
        // where it would run nothing under the message that no range is chosen.
        if (*lower > *upper) {
            const LanguageTexts& t = modules_.texts;
            modules_.msg.Show(t.Msg_Invalid_Entry_Header,
                              t.Msg_Range_Upside_Down_Text_01 + rangeCheck(p)->text().trimmed() +
                                  t.Msg_Range_Upside_Down_Text_02 + platform::numberText(*lower) +
                                  t.Msg_Range_Upside_Down_Text_03 + platform::numberText(*upper) +
                                  t.Msg_Range_Upside_Down_Text_04,
                              platform::MsgStyleInformation);
            // Focus goes to the lower box with its text selected, ready to be typed over.
            lowerBox(p)->setFocus();
            lowerBox(p)->lineEdit()->selectAll();
            return std::nullopt;
        }
        // Equal bounds pass and give a range of one value. Worked: bounds 15 and 20 on the
        // buy-period row store {true, 15, 20} at index 0.
        ranges[i] = {true, static_cast<int>(*lower), static_cast<int>(*upper)};
    }
    return ranges;
}

// Returns the optimiser's progress callback and opens the progress window lazily. Calls within
// kProgressDelayMs of this call return true and show nothing. The first later call opens
// Batch_Progress with the caption taken now and sets shown. From then on, each call writes done
// and total to the status label and returns the bar's answer. shown is held by reference, so the
// caller's flag must outlive the run.
tradingsystems::ParameterOptimiser::Progress Frm_SIM_OPT::progress(bool& shown) {
    QElapsedTimer started;
    started.start();
    const QString caption = windowTitle();
    // The timer, the caption and the still empty bar are captured by value, and bar is assigned
    // inside, hence mutable.
    return [this, &shown, started, caption, bar = std::function<bool(std::size_t, std::size_t)>()](
               std::size_t done, std::size_t total) mutable {
        if (!bar) {
            if (started.elapsed() < kProgressDelayMs) return true;
            bar = host_.status().Batch_Progress(caption);
            shown = true;
        }
        host_.status().Label_Statustext->setText(
            QStringLiteral("Backtests:") + tradingsystems::Signed_Text(static_cast<long long>(done)) +
            QStringLiteral(" /") + tradingsystems::Signed_Text(static_cast<long long>(total)));
        // Worked: a call 300 ms after the start with done 12 and total 40 opens the window if it
        // is not yet open, writes 12 and 40 into the status text and hands both to the bar.
        return bar(done, total);
    };
}

// Runs the optimiser on the host's current share with the ranges read from the boxes and returns
// how the run ended. A failed read returns Refused without starting a run.
tradingsystems::OptimisationOutcome Frm_SIM_OPT::CMD_START_Click() {
    using tradingsystems::OptimisationEnd;
    tradingsystems::ParameterOptimiser& optimiser = modules_.simulation.optimiser;
    const std::optional<tradingsystems::OptimiserRanges> ranges = Ranges();
    if (!ranges) return tradingsystems::OptimisationOutcome{OptimisationEnd::Refused};
    bool shown = false;
    const tradingsystems::OptimisationOutcome outcome = optimiser.Run_HS_Optimization(
        modules_.simulation.record, host_.Current_Share(), modules_.parameters, *ranges, progress(shown));
    // The progress window is finished only if it was opened, which a run shorter than the delay
    // never does.
    if (shown) host_.status().Finish_Batch();
    // NothingChosen and TooManyRuns leave the list, the labels and the chart as they were.
    if (outcome.end == OptimisationEnd::NothingChosen || outcome.end == OptimisationEnd::TooManyRuns) return outcome;
    // The labels show the values the optimisation started from.
    showCurrentValues();
    // Any other end fills the list through Fill_ListView_From_CSV_Opt. Only Cancelled and Finished
    // also draw the chart and the summary.
    Fill_ListView_From_CSV_Opt();
    if (outcome.end == OptimisationEnd::Cancelled || outcome.end == OptimisationEnd::Finished) {
        Draw_HS_Opt_Result_Chart(optimiser.results.HS_Opt_Run_Count);
        showSummary();
    }
    return outcome;
}

// Emits unloaded, the same signal the close box sends.
void Frm_SIM_OPT::CMD_CANCEL_Click() { emit unloaded(); }

void Frm_SIM_OPT::CMD_3D_VIEWER_Click() { commands.Open_Frm_3DFKT(); }

// Redraws with the run count that results holds from the last optimisation.
void Frm_SIM_OPT::Check_GEW_Click() {
    Draw_HS_Opt_Result_Chart(modules_.simulation.optimiser.results.HS_Opt_Run_Count);
}

// The close is accepted and unloaded is emitted, so the close box and Abbruch end the same way.
void Frm_SIM_OPT::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}

// An empty override keeps QDialog's own reject, which would hide the window, from running on
// Escape.
void Frm_SIM_OPT::reject() {
    // Escape closes nothing: the window has no cancel key.
}
