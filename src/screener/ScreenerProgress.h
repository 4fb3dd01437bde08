#pragma once
// What a screener run shows while its shares are tested. Each share goes through every
// stage in turn on a worker thread, so at any moment several shares stand at different
// stages: the progress shows the step a worker began last, with its stage, its criterion
// and its share. A worker notes every step it begins in one atomic word (one store per
// switched-on criterion of a share); the caller's thread reads it at each progress report,
// about every 50 ms, so a step and its share always belong together and the workers never
// wait for the window.
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "screener/FilterCriteria.h"

class LanguageTexts;

namespace screener {

// The steps of a share: the criteria (their Criterion), the age and the candlestick stage.
inline constexpr int kAgeStep = kCriterionCount;
inline constexpr int kCandlestickStep = kCriterionCount + 1;

class ScreeningActivity {
public:
    struct Step {
        std::size_t share = 0;  // the share's position in the run's list
        int step = 0;
    };
    void Began(std::size_t share, int step) {
        latest_.store(((static_cast<std::uint64_t>(share) + 1) << kStepBits) | static_cast<std::uint64_t>(step),
                      std::memory_order_relaxed);
    }
    // The step begun last, or nothing before the first.
    std::optional<Step> Latest() const;

private:
    static constexpr int kStepBits = 6;
    static_assert(kCandlestickStep < (1 << kStepBits));
    std::atomic<std::uint64_t> latest_{0};
};

// The caption of a step's stage (Txt_Analyse_Stock_Age, _Fundamental_Data, _Indicators,
// _Volatility or _Candlestick).
QString Stage_Caption(const LanguageTexts& texts, int step);

// The progress text of an indicator criterion ("Analyse RSI "); "" for the other criteria.
QString Criterion_Progress_Text(Criterion criterion);

// One progress report.
struct RunProgressTexts {
    QString stageCaption;     // the screener window's caption; "" before the first step
    QString progressCaption;  // the progress window's caption: what is tested, "done / total"
    QString symbol;           // the share of that step
};
// An indicator criterion shows its progress text ("Analyse RSI 40 / 250"), the other steps
// their stage's caption before the count; before the first step "Filter 0 / 250".
RunProgressTexts Run_Progress_Texts(const LanguageTexts& texts, const std::optional<ScreeningActivity::Step>& latest,
                                    const QStringList& shares, std::size_t done, std::size_t total);

}  // namespace screener
