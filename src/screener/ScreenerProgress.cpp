/*
 * Turns the step a worker began last into the texts of one progress report. ScreeningActivity
 * packs the share position plus one and the step into a single 64-bit word, so one load reads both
 * together, and zero means nothing has begun yet. Stage_Caption and Criterion_Progress_Text map a
 * step to its captions, and Run_Progress_Texts adds the done/total count and the share's symbol.
 */
#include "screener/ScreenerProgress.h"

#include <iterator>

#include "shell/LanguageTexts.h"

namespace screener {

namespace {

// In the order of the indicator criteria, from ADX to 1. GD.
constexpr const char* kIndicatorProgressTexts[] = {
    "Analyse ADX ",
    "Analyse CCI ",
    "Analyse DM_PLUS_MINUS ",
    "Analyse DMI ",
    "Analyse VELTRAKE ",
    "Analyse KAMA ",
    "Analyse K%D ",
    "Analyse MFI ",
    "Analyse MOMENTUM ",
    "Analyse ROC ",
    "Analyse RSI ",
    "Analyse RVI ",
    "Analyse TBI ",
    "Analyse WILLIAMS ",
    "Analyse BOLLINGER Volatilität ",
    "Analyse BOLLINGER Ausreisser ",
    "Analyse BOLLINGER TRENDS ",
    "Analyse BOLLINGER Engpass ",
    "Analyse BOLLINGER Indikator ",
    "Analyse GD1 ",
};
// Ties the table's length to the range of indicator criteria, so a criterion added without its
// text fails to compile.
static_assert(std::size(kIndicatorProgressTexts) == kFirstVolatilityCriterion - kFirstIndicatorCriterion);

QString count(std::size_t done, std::size_t total) {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total);
}

}  // namespace

std::optional<ScreeningActivity::Step> ScreeningActivity::Latest() const {
    const std::uint64_t word = latest_.load(std::memory_order_relaxed);
    if (word == 0) return std::nullopt;
    // The upper bits hold the share plus one and the lower kStepBits bits hold the step: the word
    // (4 << 6) | 9 gives share 3, step 9.
    return Step{static_cast<std::size_t>((word >> kStepBits) - 1), static_cast<int>(word & ((1u << kStepBits) - 1))};
}

QString Stage_Caption(const LanguageTexts& texts, int step) {
    // Age and candlestick are checked first because their step numbers lie above every criterion
    // and would otherwise get the volatility caption.
    if (step == kAgeStep) return texts.Txt_Analyse_Stock_Age;
    if (step == kCandlestickStep) return texts.Txt_Analyse_Candlestick;
    if (step < kFirstIndicatorCriterion) return texts.Txt_Analyse_Fundamental_Data;
    if (step < kFirstVolatilityCriterion) return texts.Txt_Analyse_Indicators;
    return texts.Txt_Analyse_Volatility;
}

QString Criterion_Progress_Text(Criterion criterion) {
    const int c = static_cast<int>(criterion);
    if (c < kFirstIndicatorCriterion || c >= kFirstVolatilityCriterion) return QString();
    return QString::fromUtf8(kIndicatorProgressTexts[c - kFirstIndicatorCriterion]);
}

RunProgressTexts Run_Progress_Texts(const LanguageTexts& texts, const std::optional<ScreeningActivity::Step>& latest,
                                    const QStringList& shares, std::size_t done, std::size_t total) {
    RunProgressTexts shown;
    if (!latest) {
        shown.progressCaption = QStringLiteral("Filter ") + count(done, total);
        return shown;
    }
    shown.stageCaption = Stage_Caption(texts, latest->step);
    const QString criterion =
        latest->step < kCriterionCount ? Criterion_Progress_Text(static_cast<Criterion>(latest->step)) : QString();
    // Indicator texts already end in a space, and other steps add one after the stage caption
    // before "done / total".
    shown.progressCaption = (criterion.isEmpty() ? shown.stageCaption + u' ' : criterion) + count(done, total);
    if (latest->share < static_cast<std::size_t>(shares.size()))
        shown.symbol = shares[static_cast<qsizetype>(latest->share)];
    return shown;
}

}  // namespace screener
