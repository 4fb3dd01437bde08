#include "depot/PositionSizing.h"

#include <algorithm>
#include <limits>

#include "depot/NumberForms.h"
#include "depot/ShareQuotes.h"
#include "depot/ShareSymbol.h"
#include "platform/QtNumberText.h"

namespace depot {
namespace {

const char* const kShown = "##0.00";
const QString kNoValue = QStringLiteral("NA");
const QString kZero = QStringLiteral("0.00");

QString shown(double value) { return patternText(value, kShown); }
double numberOf(const QString& text) { return platform::lenientNumberOf(text); }

// Sum, highest and lowest of a series over days 1..n. The extremes start at minus and
// plus infinity, so no price level is too high or too low to be found.
struct Window {
    double sum = 0;
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
};
template <class Series>
Window windowOf(const Series& series, int n) {
    Window w;
    for (int d = 1; d <= n; ++d) {
        const double v = series[static_cast<size_t>(d)];
        w.sum += v;
        w.highest = std::max(w.highest, v);
        w.lowest = std::min(w.lowest, v);
    }
    return w;
}
template <class Upper, class Lower>
double averageWidth(const Upper& upper, const Lower& lower, int n) {
    double sum = 0;
    for (int d = 1; d <= n; ++d)
        sum += static_cast<double>(upper[static_cast<size_t>(d)]) - lower[static_cast<size_t>(d)];
    return sum / n;
}

// How many days back from the newest a method reads for the period n: the band methods
// read n band values, each an average over the n days before it (the true range also
// reads the close of the day before its own); the pivot supports are averages over the
// pivot period. A period is used only while every day read holds a price of the share.
int daysRead(SizingMethod method, int n, int pivotPeriod) {
    switch (method) {
        case SizingMethod::TwiceAverageAtr:
        case SizingMethod::AtrRange:
            return 2 * n;
        case SizingMethod::BollingerWidth:
        case SizingMethod::LowerBollinger:
            return 2 * n - 1;
        case SizingMethod::LowestPivotSupport:
            return n + std::max(pivotPeriod, 1) - 1;
        default:
            return n;
    }
}

// The slider's period, shortened until the method reads no day before the share's first.
int usablePeriod(SizingMethod method, int slider, int daysLoaded, int pivotPeriod) {
    int n = std::clamp(slider, 1, daysLoaded);
    while (n > 1 && daysRead(method, n, pivotPeriod) > daysLoaded) --n;
    return n;
}

}  // namespace

PositionSizing::PositionSizing(const PriceFiles& priceFiles) : priceFiles_(priceFiles) {}

PositionSizing::~PositionSizing() = default;

QString PositionSizing::Too_Tight_Title() { return QStringLiteral("Der Stop-Loss ist zu eng!"); }

QString PositionSizing::Too_Tight_Text() {
    return QStringLiteral(
        "Die Stop-Loss Bedingung ist zu nah am Kurs oder ist kleiner Null.\r\n"
        "Bitte wählen Sie eine andere Stop-Loss Berechnungs-Methode, damit der Stop-Loss UNTER dem "
        "Kaufkurs liegt.");
}

QStringList PositionSizing::Symbol_List(FileServices& files) { return priceFileSymbols(files); }

QString PositionSizing::Choose_Share(const QString& typedSymbol) {
    symbol_ = symbolOf(typedSymbol);
    // The workspace (some twenty megabytes of day series) comes with the first share.
    if (!share_) share_ = std::make_unique<ShareWorkspace>();
    if (!loadShareHistory(priceFiles_, symbol_, share_->prices, share_->bytes)) return QStringLiteral("0.01");
    return plainNumberBoxText(share_->prices.Close_Series[1]);
}

bool PositionSizing::hasPrices() const { return share_ && share_->prices.Days_Loaded > 0; }

SizingResults PositionSizing::Calculate(const SizingInputs& in, const IndicatorParameters& parameters) {
    SizingResults r;
    if (!hasPrices()) {
        r.Label_STOP_LOSS = r.Label_KAUFKURS_MINUS_STOPLOSS = r.Label_RISK_PER_TRADE = kNoValue;
        r.Label_POSITIONEN_AMT = r.Label_POSITIONEN_INVEST = kNoValue;
        r.Label_ZIEL_1R = r.Label_ZIEL_2R = r.Label_ZIEL_3R = kNoValue;
        r.Label_ERM_WERT_01 = r.Label_ERM_WERT_02 = kNoValue;
        return r;
    }
    r.Prices_Available = true;
    PriceSeries& prices = share_->prices;
    IndicatorEngine& engine = share_->engine;
    static_cast<IndicatorParameters&>(engine) = parameters;
    const int n = usablePeriod(in.method, in.Slider_POS_Periode, prices.Days_Loaded, parameters.Pivot_Period_User);
    r.Period_Used = n;
    prices.Analysis_Days = n;
    const double close = prices.Close_Series[1];

    std::optional<double> stop;
    switch (in.method) {
        case SizingMethod::TwiceAverageAtr:
            engine.Calc_ATR_Bands(n);
            stop = close - 2.0 * averageWidth(engine.ATR_Upper_Series, engine.ATR_Lower_Series, n);
            r.Label_ERM_WERT_02 = r.Label_ERM_WERT_01 = kZero;
            break;
        case SizingMethod::AtrRange: {
            engine.Calc_ATR_Bands(n);
            const Window upper = windowOf(engine.ATR_Upper_Series, n), lower = windowOf(engine.ATR_Lower_Series, n);
            stop = close - (upper.highest - lower.lowest);
            r.Label_ERM_WERT_02 = shown(upper.highest);
            r.Label_ERM_WERT_01 = shown(lower.lowest);
            break;
        }
        case SizingMethod::HighLowRange: {
            const Window high = windowOf(prices.High_Series, n), low = windowOf(prices.Low_Series, n);
            stop = close - (high.highest - low.lowest);
            r.Label_ERM_WERT_02 = shown(high.highest);
            r.Label_ERM_WERT_01 = shown(low.lowest);
            break;
        }
        case SizingMethod::BollingerWidth:
            engine.Calc_Bollinger(n);
            stop = close - averageWidth(engine.Bollinger_Upper_Series, engine.Bollinger_Lower_Series, n);
            r.Label_ERM_WERT_02 = r.Label_ERM_WERT_01 = kZero;
            break;
        case SizingMethod::LowerBollinger: {
            engine.Calc_Bollinger(n);
            const Window upper = windowOf(engine.Bollinger_Upper_Series, n);
            const Window lower = windowOf(engine.Bollinger_Lower_Series, n);
            stop = lower.lowest;
            r.Label_ERM_WERT_02 = shown(upper.highest);
            r.Label_ERM_WERT_01 = shown(lower.lowest);
            break;
        }
        case SizingMethod::LowestLow: {
            const Window high = windowOf(prices.High_Series, n), low = windowOf(prices.Low_Series, n);
            stop = low.lowest;
            r.Label_ERM_WERT_02 = shown(high.highest);
            r.Label_ERM_WERT_01 = shown(low.lowest);
            break;
        }
        case SizingMethod::LowestPivotSupport: {
            // The pivot points of this share and period, computed here, never what an earlier
            // calculation left in the series.
            engine.Calc_Pivot_Points(engine.Pivot_Period_User);
            const QString support = in.Combo_Pivot_Punkte.trimmed().toUpper();
            const SingleSeries& series = support == QStringLiteral("S1")   ? engine.Pivot_S1_Series
                                         : support == QStringLiteral("S2") ? engine.Pivot_S2_Series
                                                                           : engine.Pivot_S3_Series;
            stop = windowOf(series, n).lowest;
            r.Label_ERM_WERT_02 = kZero;
            r.Label_ERM_WERT_01 = shown(*stop);
            break;
        }
        case SizingMethod::Manual:
            break;
    }
    r.Label_STOP_LOSS = stop ? shown(*stop) : in.Label_STOP_LOSS;

    // From here on the shown (rounded) results are read back, as the window always did.
    const double buy = in.TXT_KAUFKURS;
    r.Label_KAUFKURS_MINUS_STOPLOSS = shown(buy - numberOf(r.Label_STOP_LOSS));
    r.Label_RISK_PER_TRADE = shown(in.TXT_1R_PCT * in.TXT_GESAMTKAPITAL / 100.0);
    const double distance = numberOf(r.Label_KAUFKURS_MINUS_STOPLOSS);
    if (distance > 0) {
        const double pieces = numberOf(r.Label_RISK_PER_TRADE) / distance;
        r.Label_POSITIONEN_AMT = shown(pieces);
        r.Label_POSITIONEN_INVEST = shown(buy * pieces);
    } else {
        r.Label_POSITIONEN_AMT = r.Label_POSITIONEN_INVEST = kZero;
        r.Stop_Loss_Too_Tight = true;
    }
    r.Label_ZIEL_1R = shown(buy + 1.0 * distance);
    r.Label_ZIEL_2R = shown(buy + 2.0 * distance);
    r.Label_ZIEL_3R = shown(buy + 3.0 * distance);
    return r;
}

}  // namespace depot
