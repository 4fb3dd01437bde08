#pragma once
// The position-sizing window FRM_POS_SIZE without its widgets: how many pieces of a share
// to buy so that the loss at the stop-loss is one "R" (a part of the capital), with the
// stop-loss derived from the share's recent prices by one of the window's methods.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "depot/ShareWorkspace.h"

class FileServices;
class PriceFiles;

namespace depot {

// The option buttons Option_POS_SIZING_METHODE(0..7).
enum class SizingMethod {
    TwiceAverageAtr = 0,     // "2 x durchschnittlicher ATR"
    AtrRange = 1,            // "Highest ATR - Lowest ATR"
    HighLowRange = 2,        // "Highest High - Lowest Low"
    BollingerWidth = 3,      // "Bollinger Volatilität (gemittelt)"
    LowerBollinger = 4,      // "Unteres Bollinger Band"
    LowestLow = 5,           // "Lowest Low"
    LowestPivotSupport = 6,  // "Pivot-Punkt (niedrigster)" with Combo_Pivot_Punkte
    Manual = 7,              // "Manuelle Eingabe ..." (not shown)
};

// What the window's controls hold; the three number boxes as the numbers they read as
// (depot/BoxRules.h: the window reads them, and calculates nothing while one is refused).
struct SizingInputs {
    double TXT_GESAMTKAPITAL = 20000;
    double TXT_1R_PCT = 1;
    double TXT_KAUFKURS = 0;
    SizingMethod method = SizingMethod::TwiceAverageAtr;
    QString Combo_Pivot_Punkte = QStringLiteral("S3");  // "S1", "S2" or "S3"
    int Slider_POS_Periode = 20;                        // 2..100
    QString Label_STOP_LOSS;                            // the stop-loss shown; the manual method keeps it
};

// The labels of "Berechnete Parameter" in "##0.00", and the hidden found values.
struct SizingResults {
    QString Label_STOP_LOSS, Label_KAUFKURS_MINUS_STOPLOSS, Label_RISK_PER_TRADE, Label_POSITIONEN_AMT,
        Label_POSITIONEN_INVEST, Label_ZIEL_1R, Label_ZIEL_2R, Label_ZIEL_3R;
    // Label_ERM_WERT_01 and _02; nullopt: unchanged (the manual method).
    std::optional<QString> Label_ERM_WERT_01, Label_ERM_WERT_02;
    // The slider's period, shortened for a short history until the method reads only days
    // of the share (a band of period n reads about 2n days).
    int Period_Used = 0;
    bool Prices_Available = false;     // false: every result reads "NA"
    bool Stop_Loss_Too_Tight = false;  // the window shows the box (once per user action)
};

class PositionSizing {
public:
    explicit PositionSizing(const PriceFiles& priceFiles);
    ~PositionSizing();

    // The box shown when the stop-loss is not below the buy price.
    static QString Too_Tight_Title();
    static QString Too_Tight_Text();

    // Combo_Symbol's list: every price file of DATA/Kurse without ".csv", index symbols
    // included.
    static QStringList Symbol_List(FileServices& files);

    // Combo_Symbol Click (and a typed symbol): the symbol is upper-cased and checked, its
    // prices read into the window's own series. Gives TXT_KAUFKURS: the newest close as
    // plain number text that the box reads as that close (plainNumberBoxText), or "0.01"
    // without a price file.
    QString Choose_Share(const QString& typedSymbol);
    QString symbol() const { return symbol_; }
    bool hasPrices() const;

    // CMD_OK Click: the calculation with the user's indicator parameters. Every step after
    // the stop-loss works with the results as shown (two decimals); the pieces keep their
    // fraction ("66.67"), as the window has always shown them.
    SizingResults Calculate(const SizingInputs& inputs, const IndicatorParameters& parameters);

private:
    const PriceFiles& priceFiles_;
    std::unique_ptr<ShareWorkspace> share_;
    QString symbol_;
};

}  // namespace depot
