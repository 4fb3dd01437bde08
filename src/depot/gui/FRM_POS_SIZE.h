#pragma once
// The position-sizing window "Positionsgrößenbestimmung": how many pieces of a share to
// buy so that the loss at the stop-loss is one "R" of the capital. The user picks the
// share, the capital, the risk per trade and the planned buy price, and one of the methods
// that derive the stop-loss from the share's recent prices over a period of 2 to 100 days;
// every change recalculates at once. Its texts are not taken from the language file.
#include <array>
#include <optional>

#include "depot/PositionSizing.h"
#include "shell/NumberBoxReading.h"
#include "depot/gui/DepotDialog.h"
#include "depot/gui/DepotModules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

class FRM_POS_SIZE : public DepotDialog {
    Q_OBJECT
public:
    FRM_POS_SIZE(const DepotModules& modules, DepotWindowsHost& host);

    // The symbol list, the current share (or the second symbol), the pivot supports with
    // "S3", and the calculation for the chosen share.
    void Form_Load();

    // --- Handlers: each is one user action, so the too-tight box shows at most once ---
    void Combo_Symbol_Click();
    void CMD_OK_Click();
    void CMD_CANCEL_Click() { Unload(); }
    void Option_POS_SIZING_METHODE_Click(int index);
    void Combo_Pivot_Punkte_Click();
    void Check_Risikoaufschlag_PCT_Click();
    void Input_LostFocus();  // TXT_GESAMTKAPITAL, TXT_1R_PCT, TXT_KAUFKURS
    void Slider_POS_Periode_Change();
    void Slider_RISIKOAUFSCHLAG_Change();

    // The calculation with what the controls hold, the three number boxes read with the one
    // reading (depot/BoxRules.h); shows the results and tells whether the stop-loss is too
    // tight (the caller shows the box once per action). While a box holds no number the
    // calculation takes (empty, no number, a number above its box's bound in depot/BoxRules.h)
    // it computes nothing and the results stay.
    bool Calculate();

    // --- Controls ---
    QLabel* IMG_Header;
    QLabel* Label_Beschreibung;
    QGroupBox* Frame_Eingabe_Parameter;
    QLabel* Label_DUM_Aktie;
    QComboBox* Combo_Symbol;
    QLabel* Label_DUM_GESAMTKAPITAL;
    QLineEdit* TXT_GESAMTKAPITAL;
    QLabel* Label_DUM_1R_PCT;
    QLineEdit* TXT_1R_PCT;
    QLabel* Label_DUM_KAUFKURS;
    QLineEdit* TXT_KAUFKURS;
    QGroupBox* Frame_Methode;
    std::array<QRadioButton*, 8> Option_POS_SIZING_METHODE{};
    QButtonGroup* Option_Group;
    QComboBox* Combo_Pivot_Punkte;
    QLabel* Label_DUM_POS_PERIODE;
    QSlider* Slider_POS_Periode;
    QLabel* Label_POS_PERIODE;
    QCheckBox* Check_Risikoaufschlag_PCT;
    QSlider* Slider_RISIKOAUFSCHLAG;
    QLabel* Label_RISIKOAUFSCHLAG_PCT;
    QLabel* Label_ERM_WERT_01;
    QLabel* Label_ERM_WERT_02;
    QGroupBox* Frame_Ergebnis;
    QLabel *Label_DUM_RISK_PER_TRADE, *Label_RISK_PER_TRADE;
    QLabel *Label_DUM_STOP_LOSS, *Label_STOP_LOSS;
    QLabel *Label_DUM_KAUFKURS_MINUS_STOPLOSS, *Label_KAUFKURS_MINUS_STOPLOSS;
    QLabel *Label_DUM_POSITIONEN_AMT, *Label_POSITIONEN_AMT;
    QLabel *Label_DUM_POSITIONEN_INVEST, *Label_POSITIONEN_INVEST;
    QLabel *Label_DUM_ZIEL_1R, *Label_ZIEL_1R;
    QLabel *Label_DUM_ZIEL_2R, *Label_ZIEL_2R;
    QLabel *Label_DUM_ZIEL_3R, *Label_ZIEL_3R;
    // Designed and never filled.
    QLabel *Label_DUM_Gesetz_der_Serie, *Label_Gesetz_der_Serie;
    QLabel *Label_DUM_Statistischer_Nachteil, *Label_Statistischer_Nachteil;
    QPushButton* CMD_OK;
    QPushButton* CMD_CANCEL;

private:
    void buildInputs();
    void buildMethods();
    void buildResults();
    void connectHandlers();
    // Runs the calculation of one user action and shows the box when the stop-loss is too
    // tight; a number box whose text the calculation does not take is refused instead, with
    // the message naming the box, once for each text the box holds.
    void Recalculate_For_User();
    void Show_Too_Tight_Box();
    // The inputs of the calculation, or nullopt while a number box is refused.
    std::optional<depot::SizingInputs> Read_Inputs() const;
    // Says the refusal of the first number box the calculation does not take, unless it was
    // said for the text that box holds; true when a box is refused.
    bool Say_Refused_Box();
    // The capital, risk and buy-price boxes in the order they are read, each with the
    // caption that names it and its rule.
    struct NumberBox {
        QLineEdit* box;
        const QLabel* caption;
        NumberBoxRule rule;
    };
    std::array<NumberBox, 3> numberBoxes() const;

    DepotModules modules_;
    DepotWindowsHost& host_;
    depot::PositionSizing sizing_;
    // Per number box: its refusal was said for the text it holds now.
    std::array<bool, 3> refusalSaid_{};
};
