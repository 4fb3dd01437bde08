/*
 * Gives each screener criterion its switch, its count labels, its optional input label and the
 * member of FilterResults that holds the shares passing it. It does this with one constant table
 * whose rows follow the order of the Criterion enum. rowOf picks a row by the enum's integer
 * value, so a row's position must equal its criterion's value. Adding, removing or reordering a
 * criterion means changing the enum and this table together. Six rows carry an input label: market
 * capitalisation, ADX, MFI and the three volatility criteria.
 */
#include "screener/FilterCriteria.h"

namespace screener {

namespace {

using C = Criterion;
using R = FilterResults;

// Each row's first field repeats its own criterion, which lets a reader check that the row sits at
// the right index. The BB_Trends row points at the lower-trend list, BB_Trend_Lower_Pass, so that
// list is what this criterion hands on. Label strings must match the window's control names
// exactly, including letter case and umlauts, since nothing here checks them.
constexpr std::array<CriterionRow, kCriterionCount> kRows{{
    {C::Marktkapital, "Check_Marktkapitalisierung", "Label_EPS_Input", "Label_count_Marktkapital",
     "Label_Marktkapital_Input", &R::Marktkapital_Pass},
    {C::EPS, "Check_EPS", "Label_PE_Input", "Label_count_EPS", nullptr, &R::EPS_Pass},
    {C::KGV, "Check_PE", "Label_EBITA_INPUT", "Label_Count_PE", nullptr, &R::KGV_Pass},
    {C::EBITA, "Check_EBITA", "Label_EBITA_OUTPUT", "Label_Count_EBITA", nullptr, &R::EBITA_Pass},
    {C::ADX, "Check_ADX", "Label_ADX_OUTPUT", "Label_Count_ADX", "Label_ADX_INPUT", &R::ADX_Pass},
    {C::CCI, "Check_CCI", "Label_CCI_OUTPUT", "Label_Count_CCI", nullptr, &R::CCI_Pass},
    {C::DM_Plus_Minus, "Check_DM_PLUS_MINUS", "Label_DM_PLUS_MINUS_OUTPUT", "Label_Count_DM_PLUS_MINUS", nullptr,
     &R::DM_Plus_Minus_Pass},
    {C::DMI, "Check_DMI", "Label_DMI_OUTPUT", "Label_Count_DMI", nullptr, &R::DMI_Pass},
    {C::VELTRAKE, "Check_Veltrake", "Label_VELTRAKE_OUTPUT", "Label_Count_Veltrake", nullptr, &R::VELTRAKE_Pass},
    {C::KAMA, "Check_KAMA", "Label_KAMA_OUTPUT", "Label_Count_KAMA", nullptr, &R::KAMA_Pass},
    {C::K_PCT_D, "Check_K_PCT_D", "Label_K_PCT_D_OUTPUT", "Label_Count_K_PCT_D", nullptr, &R::K_PCT_D_Pass},
    {C::MFI, "Check_MFI", "Label_MFI_OUTPUT", "Label_count_MFI", "Label_MFI_INPUT", &R::MFI_Pass},
    {C::Momentum, "Check_Momentum", "Label_MOMENTUM_OUTPUT", "Label_Count_Momentum", nullptr, &R::Momentum_Pass},
    {C::ROC, "Check_ROC", "Label_ROC_OUTPUT", "Label_count_ROC", nullptr, &R::ROC_Pass},
    {C::RSI, "Check_RSI", "Label_RSI_OUTPUT", "Label_count_RSI", nullptr, &R::RSI_Pass},
    {C::RVI, "Check_RVI", "Label_RVI_OUTPUT", "Label_count_RVI", nullptr, &R::RVI_Pass},
    {C::TBI, "Check_TBI", "Label_TBI_OUTPUT", "Label_count_TBI", nullptr, &R::TBI_Pass},
    {C::Williams, "Check_Williams", "Label_WILLIAMS_OUTPUT", "Label_count_Williams", nullptr, &R::Williams_Pass},
    {C::BB_Volatility, "Check_Bollinger_VOLATILITÄT", "Label_BOLLINGER_OUTPUT", "Label_count_Bollinger", nullptr,
     &R::BB_Volatility_Pass},
    {C::BB_Ausreisser, "Check_Bollinger_Ausreisser", "Label_BOLLINGER_Ausreisser_OUTPUT",
     "Label_count_Bollinger_Ausreisser", nullptr, &R::BB_Ausreisser_Pass},
    {C::BB_Trends, "Check_Bollinger_Trends", "Label_BOLLINGER_Trends_OUTPUT", "Label_count_Bollinger_Trends", nullptr,
     &R::BB_Trend_Lower_Pass},
    {C::BB_Engpass, "Check_Bollinger_ENGPASS", "Label_BOLLINGER_Engpass_OUTPUT", "Label_count_Bollinger_Engpass",
     nullptr, &R::BB_Engpass_Pass},
    {C::BB_Indikator, "Check_Bollinger_Indikator", "Label_BOLLINGER_Indikator_OUTPUT",
     "Label_count_Bollinger_Indikator", nullptr, &R::BB_Indikator_Pass},
    {C::GD1, "Check_GD1", "Label_GD1_OUTPUT", "Label_count_GD1", nullptr, &R::GD1_Pass},
    {C::Kurs_Swing, "Check_Volatilität_Kurs", "Label_VOLATILITÄT_Kurs_Output", "Label_Count_VOLATILITÄT_KURS",
     "Label_Volatilität_Kurs_Input", &R::Kurs_Swing_Pass},
    {C::Kurs_Range, "Check_Volatilität_Kurs_Zeitraum", "Label_VOLATILITÄT_Kurs_Output2",
     "Label_Count_VOLATILITÄT_KURS_Zeitraum", "Label_Volatilität_Kurs_Input2", &R::Kurs_Range_Pass},
    {C::Volumen_Swing, "Check_Volatilität_Volumen", "Label_VOLATILITÄT_Volumen_Output",
     "Label_Count_VOLATILITÄT_Volumen", "Label_Volatilität_Volumen_Input", &R::Volumen_Swing_Pass},
}};

}  // namespace

// Returns a reference to the static constexpr table, so callers may keep references to its rows.
const std::array<CriterionRow, kCriterionCount>& Criterion_Rows() { return kRows; }

}  // namespace screener
