#pragma once
// The criteria that narrow the working list, in the order a run tests them, with their
// switches, their count labels and the lists they fill.
//
// Count labels: every criterion has a passed label (how many shares passed it) and a
// not-passed label (the previous passed label's number minus its own). Switched off, the
// passed label repeats the previous passed label and the not-passed label shows "0".
// Some criteria have an input label right before them, a copy of the previous passed label
// that is set whether the criterion is on or not.
#include <array>

#include "screener/FilterResults.h"

namespace screener {

enum class Criterion {
    Marktkapital,
    EPS,
    KGV,
    EBITA,
    ADX,
    CCI,
    DM_Plus_Minus,
    DMI,
    VELTRAKE,
    KAMA,
    K_PCT_D,
    MFI,
    Momentum,
    ROC,
    RSI,
    RVI,
    TBI,
    Williams,
    BB_Volatility,
    BB_Ausreisser,
    BB_Trends,
    BB_Engpass,
    BB_Indikator,
    GD1,
    Kurs_Swing,
    Kurs_Range,
    Volumen_Swing,
};
inline constexpr int kCriterionCount = static_cast<int>(Criterion::Volumen_Swing) + 1;
inline constexpr int kFirstIndicatorCriterion = static_cast<int>(Criterion::ADX);
inline constexpr int kFirstVolatilityCriterion = static_cast<int>(Criterion::Kurs_Swing);

struct CriterionRow {
    Criterion criterion;
    const char* check;           // its switch
    const char* passedLabel;
    const char* notPassedLabel;
    const char* inputLabel;      // the copy of the previous passed label set before it, or nullptr
    PassList FilterResults::*list;  // the shares that passed it and are handed on
};

const std::array<CriterionRow, kCriterionCount>& Criterion_Rows();
inline const CriterionRow& rowOf(Criterion c) { return Criterion_Rows()[static_cast<std::size_t>(c)]; }

// The age stage's labels and the candlestick stage's.
inline constexpr const char* kLabelAlterInput = "Label_Alter_INPUT";
inline constexpr const char* kLabelAlterOutput = "Label_ALTER_OUTPUT";
inline constexpr const char* kLabelCountAlter = "Label_Count_Alter";
inline constexpr const char* kLabelCountAktienAlter = "Label_Count_Aktien_Alter";
inline constexpr const char* kLabelCsPassed = "Label_CS_Output_passed";
inline constexpr const char* kLabelCsNotPassed = "Label_CS_Output_not_passed";

}  // namespace screener
