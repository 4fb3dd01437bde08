/*
 * Runs the position-sizing dialog: the constructor lays out a header, a description, an input
 * frame, a method frame and a result frame, then wires every control to a handler. Almost every
 * handler ends in Recalculate_For_User. It opens one user action on the shared message service,
 * reports a number box the calculation refuses, and otherwise runs Calculate and shows the
 * too-tight box when Calculate asks for it. Calculate turns the controls into depot::SizingInputs,
 * passes them with the indicator engine to the PositionSizing object held for the whole dialog,
 * and writes the returned texts into the result labels. Form_Load fills the symbol and pivot lists
 * and ends with one calculation for the chosen share.
 */
#include "depot/gui/FRM_POS_SIZE.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "depot/BoxRules.h"
#include "depot/ShareSymbol.h"
#include "depot/gui/DepotPictures.h"
#include "depot/gui/DepotWidgets.h"
#include "indicators/IndicatorEngine.h"
#include "platform/Services.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/WindowPlacement.h"

using namespace depotwidgets;

namespace {
constexpr int kWidth = 560, kHeight = 566;
}  // namespace

FRM_POS_SIZE::FRM_POS_SIZE(const DepotModules& modules, DepotWindowsHost& host)
    : DepotDialog(QStringLiteral("FRM_POS_SIZE"), QString::fromUtf8("Positionsgrößenbestimmung"), kWidth, kHeight),
      modules_(modules),
      host_(host),
      sizing_(modules.priceFiles) {
    IMG_Header = new QLabel(this);
    IMG_Header->setObjectName(QStringLiteral("IMG_Header"));
    IMG_Header->setGeometry(0, 0, kWidth, 64);
    IMG_Header->setPixmap(depotpictures::positionSizingHeader(kWidth, 64));
    Label_Beschreibung = label(
        this, QStringLiteral("Label_Beschreibung"),
        QString::fromUtf8("Wie viele Aktien kaufen? Die Positionsgröße wird so bestimmt, dass der Verlust beim "
                          "Erreichen des Stop-Loss genau dem Risiko-Einsatz (1 R) entspricht. Der Stop-Loss wird nach "
                          "der gewählten Methode aus den Kursen der letzten Tage ermittelt."),
        12, 70, kWidth - 24, 46);
    Label_Beschreibung->setWordWrap(true);
    // The builders run before connectHandlers, which connects to the controls they create.
    // numberBoxes also needs the captions built here, and Read_Inputs needs Label_STOP_LOSS from
    // buildResults.
    buildInputs();
    buildMethods();
    buildResults();
    // "Berechnen" only recalculates through CMD_OK_Click and leaves the dialog open; Abbruch is
    // the one button that unloads it.
    CMD_OK = button(this, QStringLiteral("CMD_OK"), QStringLiteral("Berechnen"), kWidth - 220, kHeight - 40, 100, 28);
    CMD_OK->setDefault(true);
    CMD_CANCEL = button(this, QStringLiteral("CMD_CANCEL"), QStringLiteral("Abbruch"), kWidth - 110, kHeight - 40, 100, 28);
    connectHandlers();
}

// Each row pairs a caption at x=10 with its field at x=142, and the rows sit 32 pixels apart from
// y=24.
void FRM_POS_SIZE::buildInputs() {
    Frame_Eingabe_Parameter =
        frame(this, QStringLiteral("Frame_Eingabe_Parameter"), QStringLiteral("Eingabe-Parameter"), 10, 122, 262, 154);
    QWidget* f = Frame_Eingabe_Parameter;
    auto caption = [f](const char* name, const char* text, int y) {
        return label(f, QString::fromUtf8(name), QString::fromUtf8(text), 10, y, 130, 22);
    };
    Label_DUM_Aktie = caption("Label_DUM_Aktie", "Aktie", 24);
    Combo_Symbol = new QComboBox(f);
    Combo_Symbol->setObjectName(QStringLiteral("Combo_Symbol"));
    Combo_Symbol->setEditable(true);
    // The user may type a symbol that is not in the list. NoInsert keeps the list unchanged, and
    // the typed text is picked up when the box loses focus.
    Combo_Symbol->setInsertPolicy(QComboBox::NoInsert);
    Combo_Symbol->setGeometry(142, 24, 110, 22);
    Label_DUM_GESAMTKAPITAL = caption("Label_DUM_GESAMTKAPITAL", "Gesamtkapital", 56);
    TXT_GESAMTKAPITAL = textBox(f, QStringLiteral("TXT_GESAMTKAPITAL"), QStringLiteral("20000"), 142, 56, 110, 22);
    Label_DUM_1R_PCT = caption("Label_DUM_1R_PCT", "Risiko-Einsatz in %", 88);
    TXT_1R_PCT = textBox(f, QStringLiteral("TXT_1R_PCT"), QStringLiteral("1"), 142, 88, 110, 22);
    Label_DUM_KAUFKURS = caption("Label_DUM_KAUFKURS", "Geplanter Kaufkurs", 120);
    // The price box starts at 0, but Combo_Symbol_Click overwrites it with the text Choose_Share
    // returns for the chosen share.
    TXT_KAUFKURS = textBox(f, QStringLiteral("TXT_KAUFKURS"), QStringLiteral("0"), 142, 120, 110, 22);
    for (QLineEdit* box : {TXT_GESAMTKAPITAL, TXT_1R_PCT, TXT_KAUFKURS}) box->setAlignment(Qt::AlignRight);
}

// The radio button's id in Option_Group is its index k, and Read_Inputs casts that id straight to
// depot::SizingMethod. The caption order must therefore follow that enum's order.
void FRM_POS_SIZE::buildMethods() {
    Frame_Methode = frame(this, QStringLiteral("Frame_Methode"),
                          QString::fromUtf8("Positionsgrößen-Berechnungs-Methode"), 282, 122, 268, 388);
    QWidget* f = Frame_Methode;
    const char* captions[] = {"2 x durchschnittlicher ATR",
                              "Highest ATR - Lowest ATR",
                              "Highest High - Lowest Low",
                              "Bollinger Volatilität (gemittelt)",
                              "Unteres Bollinger Band",
                              "Lowest Low",
                              "Pivot-Punkt (niedrigster)",
                              "Manuelle Eingabe (z.B. markante Punkte aus Chart)"};
    Option_Group = new QButtonGroup(this);
    for (int k = 0; k < 8; ++k) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[k]), f);
        option->setObjectName(arrayName(QStringLiteral("Option_POS_SIZING_METHODE"), k));
        option->setGeometry(10, 24 + k * 26, k == 6 ? 176 : 250, 22);
        Option_Group->addButton(option, k);
        Option_POS_SIZING_METHODE[static_cast<size_t>(k)] = option;
    }
    // The manual-entry option exists with id 7 but is hidden. Checking option 0 means a method is
    // chosen from the start.
    Option_POS_SIZING_METHODE[7]->hide();
    Option_POS_SIZING_METHODE[0]->setChecked(true);
    Combo_Pivot_Punkte = new QComboBox(f);
    Combo_Pivot_Punkte->setObjectName(QStringLiteral("Combo_Pivot_Punkte"));
    Combo_Pivot_Punkte->setGeometry(190, 24 + 6 * 26, 64, 22);

    Label_DUM_POS_PERIODE = label(f, QStringLiteral("Label_DUM_POS_PERIODE"),
                                  QStringLiteral("Berechnungsperiode in Tagen"), 10, 236, 200, 20);
    Slider_POS_Periode = new QSlider(Qt::Horizontal, f);
    Slider_POS_Periode->setObjectName(QStringLiteral("Slider_POS_Periode"));
    Slider_POS_Periode->setGeometry(10, 258, 200, 24);
    Slider_POS_Periode->setRange(2, 100);
    Slider_POS_Periode->setSingleStep(1);
    Slider_POS_Periode->setPageStep(5);
    Slider_POS_Periode->setValue(20);
    Slider_POS_Periode->setTickPosition(QSlider::TicksBelow);
    Slider_POS_Periode->setTickInterval(10);
    // The label starts at "20" because setValue ran before connectHandlers, so no valueChanged
    // handler has written it yet.
    Label_POS_PERIODE = valueLabel(f, QStringLiteral("Label_POS_PERIODE"), QStringLiteral("20"), 214, 258, 40, 24);

    // Designed and without effect on the result.
    Check_Risikoaufschlag_PCT = new QCheckBox(QStringLiteral("Risikoaufschlag in %"), f);
    Check_Risikoaufschlag_PCT->setObjectName(QStringLiteral("Check_Risikoaufschlag_PCT"));
    Check_Risikoaufschlag_PCT->setGeometry(10, 292, 200, 22);
    Slider_RISIKOAUFSCHLAG = new QSlider(Qt::Horizontal, f);
    Slider_RISIKOAUFSCHLAG->setObjectName(QStringLiteral("Slider_RISIKOAUFSCHLAG"));
    Slider_RISIKOAUFSCHLAG->setGeometry(10, 316, 200, 24);
    Slider_RISIKOAUFSCHLAG->setRange(5, 100);
    Slider_RISIKOAUFSCHLAG->setValue(30);
    Label_RISIKOAUFSCHLAG_PCT =
        valueLabel(f, QStringLiteral("Label_RISIKOAUFSCHLAG_PCT"), QStringLiteral("30"), 214, 316, 40, 24);
    Label_ERM_WERT_01 = label(f, QStringLiteral("Label_ERM_WERT_01"), QStringLiteral("Ermittelter 1. Wert:"), 10, 348, 120, 20);
    Label_ERM_WERT_02 = label(f, QStringLiteral("Label_ERM_WERT_02"), QStringLiteral("Ermittelter 2. Wert:"), 134, 348, 120, 20);
    // These widgets stay hidden but keep their connections. Calculate still writes the two
    // "Ermittelter Wert" labels whenever the results carry them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Check_Risikoaufschlag_PCT, Slider_RISIKOAUFSCHLAG,
                                                           Label_RISIKOAUFSCHLAG_PCT, Label_ERM_WERT_01,
                                                           Label_ERM_WERT_02})
        hidden->hide();
}

// The line lambda creates one caption/value pair at row y and then moves y down 24 pixels. Rows
// therefore appear in call order, starting at y=22.
void FRM_POS_SIZE::buildResults() {
    Frame_Ergebnis =
        frame(this, QStringLiteral("Frame_Ergebnis"), QStringLiteral("Berechnete Parameter"), 10, 284, 262, 226);
    QWidget* f = Frame_Ergebnis;
    int y = 22;
    auto line = [f, &y](QLabel** caption, const char* captionName, const char* text, QLabel** value,
                        const char* valueName) {
        *caption = label(f, QString::fromUtf8(captionName), QString::fromUtf8(text), 10, y, 150, 22);
        *value = valueLabel(f, QString::fromUtf8(valueName), QString(), 160, y, 90, 22);
        // The bold font is copied from the value label's own font, so only the weight changes.
        // Each value label starts empty until Calculate fills it.
        QFont bold = (*value)->font();
        bold.setBold(true);
        (*value)->setFont(bold);
        y += 24;
    };
    line(&Label_DUM_RISK_PER_TRADE, "Label_DUM_RISK_PER_TRADE", "Risiko pro Trade [1 R]", &Label_RISK_PER_TRADE,
         "Label_RISK_PER_TRADE");
    line(&Label_DUM_STOP_LOSS, "Label_DUM_STOP_LOSS", "Stop-Loss", &Label_STOP_LOSS, "Label_STOP_LOSS");
    line(&Label_DUM_KAUFKURS_MINUS_STOPLOSS, "Label_DUM_KAUFKURS_MINUS_STOPLOSS", "Kaufkurs - Stop-Loss",
         &Label_KAUFKURS_MINUS_STOPLOSS, "Label_KAUFKURS_MINUS_STOPLOSS");
    line(&Label_DUM_POSITIONEN_AMT, "Label_DUM_POSITIONEN_AMT", "Stückzahl (Positionen)", &Label_POSITIONEN_AMT,
         "Label_POSITIONEN_AMT");
    line(&Label_DUM_POSITIONEN_INVEST, "Label_DUM_POSITIONEN_INVEST", "Invest (Positionsgröße)",
         &Label_POSITIONEN_INVEST, "Label_POSITIONEN_INVEST");
    line(&Label_DUM_ZIEL_1R, "Label_DUM_ZIEL_1R", "Ziel [1 R]", &Label_ZIEL_1R, "Label_ZIEL_1R");
    line(&Label_DUM_ZIEL_2R, "Label_DUM_ZIEL_2R", "Ziel [2 R]", &Label_ZIEL_2R, "Label_ZIEL_2R");
    line(&Label_DUM_ZIEL_3R, "Label_DUM_ZIEL_3R", "Ziel [3 R]", &Label_ZIEL_3R, "Label_ZIEL_3R");
    line(&Label_DUM_Gesetz_der_Serie, "Label_DUM_Gesetz_der_Serie", "Gesetz der Serie in %", &Label_Gesetz_der_Serie,
         "Label_Gesetz_der_Serie");
    line(&Label_DUM_Statistischer_Nachteil, "Label_DUM_Statistischer_Nachteil", "Statistischer Nachteil",
         &Label_Statistischer_Nachteil, "Label_Statistischer_Nachteil");
    for (QLabel* hidden : {Label_DUM_Gesetz_der_Serie, Label_Gesetz_der_Serie, Label_DUM_Statistischer_Nachteil,
                           Label_Statistischer_Nachteil})
        hidden->hide();
}

void FRM_POS_SIZE::connectHandlers() {
    // activated fires only on a user's choice, not on setCurrentIndex in Form_Load. That is why
    // Form_Load calls Combo_Symbol_Click itself.
    connect(Combo_Symbol, &QComboBox::activated, this, [this] { Combo_Symbol_Click(); });
    // A typed symbol counts once the user leaves the box.
    onLostFocus(Combo_Symbol, [this] {
        // The symbol part of the text is compared with the share the sizing object last chose.
        // Tabbing through the box without changing the share leaves the price box as the user
        // typed it, because Combo_Symbol_Click would overwrite it.
        if (depot::symbolOf(Combo_Symbol->currentText()) != sizing_.symbol()) Combo_Symbol_Click();
    });
    connect(Option_Group, &QButtonGroup::idClicked, this, [this](int index) { Option_POS_SIZING_METHODE_Click(index); });
    connect(Combo_Pivot_Punkte, &QComboBox::activated, this, [this] { Combo_Pivot_Punkte_Click(); });
    connect(Check_Risikoaufschlag_PCT, &QCheckBox::clicked, this, [this] { Check_Risikoaufschlag_PCT_Click(); });
    // Index k here matches both refusalSaid_[k] and the order Read_Inputs reads the boxes in.
    const std::array<NumberBox, 3> boxes = numberBoxes();
    for (size_t k = 0; k < boxes.size(); ++k) {
        onLostFocus(boxes[k].box, [this] { Input_LostFocus(); });
        // Another text is another value to say about.
        connect(boxes[k].box, &QLineEdit::textChanged, this, [this, k] { refusalSaid_[k] = false; });
    }
    // valueChanged fires for drags, arrow keys, the wheel and clicks on the groove;
    // Slider_POS_Periode_Change tells drags apart by isSliderDown.
    connect(Slider_POS_Periode, &QSlider::valueChanged, this, [this] { Slider_POS_Periode_Change(); });
    // A drag is one action: the box waits until the slider is let go.
    connect(Slider_POS_Periode, &QSlider::sliderReleased, this, [this] { Recalculate_For_User(); });
    connect(Slider_RISIKOAUFSCHLAG, &QSlider::valueChanged, this, [this] { Slider_RISIKOAUFSCHLAG_Change(); });
    connect(CMD_OK, &QPushButton::clicked, this, [this] { CMD_OK_Click(); });
    connect(CMD_CANCEL, &QPushButton::clicked, this, [this] { CMD_CANCEL_Click(); });
}

void FRM_POS_SIZE::Form_Load() {
    platform::centreOnScreen(this);
    Combo_Symbol->clear();
    const QStringList symbols = depot::PositionSizing::Symbol_List(modules_.files);
    Combo_Symbol->addItems(symbols);
    const QString current = host_.Current_Share();
    // A current share is shown directly. Otherwise the second symbol is chosen when there are at
    // least two, so five symbols give index 1 and one symbol gives index 0. An empty list chooses
    // nothing.
    if (!current.isEmpty()) platform::showComboChoice(*Combo_Symbol, current);
    else if (!symbols.isEmpty()) Combo_Symbol->setCurrentIndex(symbols.size() > 1 ? 1 : 0);
    {
        // The blocker keeps the refill from emitting signals. Only Calculate reads the pivot
        // choice, starting with "S3" at index 0.
        const QSignalBlocker quiet(Combo_Pivot_Punkte);
        Combo_Pivot_Punkte->clear();
        Combo_Pivot_Punkte->addItems({QStringLiteral("S3"), QStringLiteral("S2"), QStringLiteral("S1")});
        Combo_Pivot_Punkte->setCurrentIndex(0);
    }
    // The load is one action: the share is chosen and calculated once.
    Combo_Symbol_Click();
}

void FRM_POS_SIZE::Combo_Symbol_Click() {
    // The price box is set before the recalculation, so the calculation already uses the new
    // share's proposed price.
    TXT_KAUFKURS->setText(sizing_.Choose_Share(Combo_Symbol->currentText()));
    Recalculate_For_User();
}

void FRM_POS_SIZE::CMD_OK_Click() { Recalculate_For_User(); }

void FRM_POS_SIZE::Option_POS_SIZING_METHODE_Click(int) { Recalculate_For_User(); }

void FRM_POS_SIZE::Combo_Pivot_Punkte_Click() { Recalculate_For_User(); }

void FRM_POS_SIZE::Check_Risikoaufschlag_PCT_Click() { Recalculate_For_User(); }

void FRM_POS_SIZE::Input_LostFocus() { Recalculate_For_User(); }

// The label shows the slider value first. Calculate may then replace it with the period actually
// used.
void FRM_POS_SIZE::Slider_POS_Periode_Change() {
    Label_POS_PERIODE->setText(QString::number(Slider_POS_Periode->value()));
    // During a drag only Calculate runs, so neither the refusal message nor the too-tight box can
    // appear mid-drag. The sliderReleased connection then runs the full user action once. Keyboard
    // or wheel steps are whole actions in themselves.
    if (Slider_POS_Periode->isSliderDown()) Calculate();
    else Recalculate_For_User();
}

void FRM_POS_SIZE::Slider_RISIKOAUFSCHLAG_Change() {
    // The surcharge slider is hidden, and its value is not among the inputs Read_Inputs collects.
    Label_RISIKOAUFSCHLAG_PCT->setText(QString::number(Slider_RISIKOAUFSCHLAG->value()));
    Recalculate_For_User();
}

void FRM_POS_SIZE::Recalculate_For_User() {
    // A user's action, which may bring up a box: never run again from inside a box's loop.
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    // Every calculation uses the three boxes: one whose text the calculation does not take
    // computes nothing (the results stay as they were), and is said once. Every leaving of
    // a box recalculates, so the user who clicks back into the box to mend it would get the
    // same box again, and the keys meant for that box would go to the message.
    if (Say_Refused_Box()) return;
    // Calculate returns true only for a too-tight stop-loss. Its false for unreadable inputs
    // cannot occur here, because Say_Refused_Box already stopped that case.
    if (Calculate()) Show_Too_Tight_Box();
}

std::array<FRM_POS_SIZE::NumberBox, 3> FRM_POS_SIZE::numberBoxes() const {
    // The order capital, risk, planned price sets numbers[0..2] in Read_Inputs and the slots of
    // refusalSaid_.
    return {{{TXT_GESAMTKAPITAL, Label_DUM_GESAMTKAPITAL, depot::kCapitalBox},
             {TXT_1R_PCT, Label_DUM_1R_PCT, depot::kRiskPctBox},
             {TXT_KAUFKURS, Label_DUM_KAUFKURS, depot::kPlannedPriceBox}}};
}

// The boxes are checked in order, and the first refused box ends the scan. For example, with
// capital "abc", the first call shows the message and sets refusalSaid_[0]; leaving the box again
// with "abc" returns true silently. Editing it to "abcd" clears the flag through textChanged, so
// the next leave reports it again. A second bad box is reported only once the first is accepted.
bool FRM_POS_SIZE::Say_Refused_Box() {
    const std::array<NumberBox, 3> boxes = numberBoxes();
    for (size_t k = 0; k < boxes.size(); ++k) {
        const NumberBox& b = boxes[k];
        if (depot::Box_Value(b.box->text(), b.rule)) continue;
        if (!refusalSaid_[k]) Box_Number(b.box->text(), b.rule, b.caption->text(), modules_.msg, modules_.texts);
        refusalSaid_[k] = true;
        return true;
    }
    return false;
}

// The same Box_Value rule as Say_Refused_Box is used here, so both agree on which text is refused.
std::optional<depot::SizingInputs> FRM_POS_SIZE::Read_Inputs() const {
    std::array<double, 3> numbers{};
    const std::array<NumberBox, 3> boxes = numberBoxes();
    for (size_t k = 0; k < boxes.size(); ++k) {
        const std::optional<double> number = depot::Box_Value(boxes[k].box->text(), boxes[k].rule);
        if (!number) return std::nullopt;
        numbers[k] = *number;
    }
    depot::SizingInputs inputs;
    inputs.TXT_GESAMTKAPITAL = numbers[0];
    inputs.TXT_1R_PCT = numbers[1];
    inputs.TXT_KAUFKURS = numbers[2];
    // checkedId is -1 when no button is checked; the max clamps that to 0, the first method.
    inputs.method = static_cast<depot::SizingMethod>(std::max(Option_Group->checkedId(), 0));
    inputs.Combo_Pivot_Punkte = Combo_Pivot_Punkte->currentText();
    inputs.Slider_POS_Periode = Slider_POS_Periode->value();
    // The stop-loss shown by the previous calculation is passed back in as an input.
    inputs.Label_STOP_LOSS = Label_STOP_LOSS->text();
    return inputs;
}

void FRM_POS_SIZE::Show_Too_Tight_Box() {
    modules_.msg.Show(depot::PositionSizing::Too_Tight_Title(), depot::PositionSizing::Too_Tight_Text(),
                      platform::MsgStyleInformation);
}

bool FRM_POS_SIZE::Calculate() {
    // A box whose text the calculation does not take computes nothing (a drag of the period
    // slider says nothing; the user action around it does).
    const std::optional<depot::SizingInputs> inputs = Read_Inputs();
    if (!inputs) return false;
    const depot::SizingResults r = sizing_.Calculate(*inputs, modules_.engine);
    // The period the stop-loss was computed on: on a short history less than the slider's.
    if (r.Prices_Available) Label_POS_PERIODE->setText(QString::number(r.Period_Used));
    // Every result label is overwritten from r on each successful calculation, so none keeps a
    // value from another share.
    Label_STOP_LOSS->setText(r.Label_STOP_LOSS);
    Label_KAUFKURS_MINUS_STOPLOSS->setText(r.Label_KAUFKURS_MINUS_STOPLOSS);
    Label_RISK_PER_TRADE->setText(r.Label_RISK_PER_TRADE);
    Label_POSITIONEN_AMT->setText(r.Label_POSITIONEN_AMT);
    Label_POSITIONEN_INVEST->setText(r.Label_POSITIONEN_INVEST);
    Label_ZIEL_1R->setText(r.Label_ZIEL_1R);
    Label_ZIEL_2R->setText(r.Label_ZIEL_2R);
    Label_ZIEL_3R->setText(r.Label_ZIEL_3R);
    // The two hidden value labels change only when the results carry a value; otherwise they keep
    // their earlier text.
    if (r.Label_ERM_WERT_01) Label_ERM_WERT_01->setText(*r.Label_ERM_WERT_01);
    if (r.Label_ERM_WERT_02) Label_ERM_WERT_02->setText(*r.Label_ERM_WERT_02);
    return r.Stop_Loss_Too_Tight;
}
