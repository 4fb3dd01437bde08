#pragma once
// The indicators' user parameters: 78 whole-number periods and percentages, two
// single-precision band factors and two on/off switches of the moving-average overlays.
// They start at 0; the indicator settings loader fills them from the settings store
// (section "Indikatoren") before any calculation runs, and every period it produces is at
// least 1. Calculations take their periods as arguments; callers pass these values.
#include <cstdint>

struct IndicatorParameters {
    std::int16_t ADX_Period_User = 0;
    std::int16_t AO_Long_User = 0;
    std::int16_t AO_Short_User = 0;
    std::int16_t Aroon_Period_User = 0;
    std::int16_t ATR_Period_User = 0;
    float Bollinger_SD_Factor_User = 0.0f;
    std::int16_t Bollinger_Period_User = 0;
    std::int16_t BOP_Period_User = 0;
    std::int16_t CCI_Period_User = 0;
    std::int16_t CG_Period_User = 0;
    std::int16_t Chaikin_Volatility_Period_User = 0;
    std::int16_t CMF_Period_User = 0;
    std::int16_t CMO_Period_User = 0;
    std::int16_t Coppock_ROC1_User = 0;
    std::int16_t Coppock_ROC2_User = 0;
    std::int16_t Coppock_WMA_User = 0;
    std::int16_t DEM_Period_User = 0;
    std::int16_t Donchian_Period_User = 0;
    std::int16_t DSS_Bressert_Period_User = 0;
    std::int16_t Ehlers_Period_User = 0;
    std::int16_t Elder_Ray_Period_User = 0;
    std::int16_t FFT_Size_User = 0;
    std::int16_t Fisher_Invers_Period_User = 0;
    std::int16_t Fisher_Period_User = 0;
    std::int16_t GAPO_Period_User = 0;
    std::int16_t GD1_Period_User = 0;
    std::int16_t GD2_Period_User = 0;
    std::int16_t GD3_Period_User = 0;
    std::int16_t GD4_Period_User = 0;
    std::int16_t GD_Envelopes_Flag = 0;  // 1: envelopes around the moving averages
    std::int16_t Envelopes_Pct_User = 0;
    std::int16_t GD_Area_Flag = 0;  // 1: area between moving average and close filled
    std::int16_t Highest_High_Period_User = 0;
    std::int16_t IBSI_Period_User = 0;
    std::int16_t IMI_Period_User = 0;
    std::int16_t KAMA_Period_User = 0;
    float Kirshenbaum_Factor_User = 0.0f;
    std::int16_t Kirshenbaum_Period_User = 0;
    std::int16_t Keltner_Band_Factor_User = 0;
    std::int16_t Keltner_Period_User = 0;
    std::int16_t LinReg_Period_User = 0;
    std::int16_t Lowest_Low_Period_User = 0;
    std::int16_t MACD_Fast_User = 0;
    std::int16_t MACD_Slow_User = 0;
    std::int16_t MACD_Trigger_User = 0;
    std::int16_t Mass_Long_User = 0;
    std::int16_t Mass_Short_User = 0;
    std::int16_t MFI_Period_User = 0;
    std::int16_t Momentum_Period_User = 0;
    std::int16_t PAIN_Period_User = 0;
    std::int16_t PFE_Period_User = 0;
    std::int16_t Pivot_Period_User = 0;
    std::int16_t PPO_Fast_User = 0;
    std::int16_t PPO_Slow_User = 0;
    std::int16_t QStick_Period_User = 0;
    std::int16_t RAVI_Long_User = 0;
    std::int16_t RAVI_Short_User = 0;
    std::int16_t ROC_Period_User = 0;
    std::int16_t RSI_Period_User = 0;
    std::int16_t RVI_Period_User = 0;
    std::int16_t SHO_Period_User = 0;
    std::int16_t STARC_ATR_Factor_User = 0;
    std::int16_t STARC_Period_User = 0;
    std::int16_t STC_Cycle_User = 0;
    std::int16_t STC_Long_User = 0;
    std::int16_t STC_Short_User = 0;
    std::int16_t Stoch_Fast_User = 0;
    std::int16_t Stoch_Slow_User = 0;
    std::int16_t TBI_Long_User = 0;
    std::int16_t TBI_Short_User = 0;
    std::int16_t TCF_Period_User = 0;
    std::int16_t TDI_Period_User = 0;
    std::int16_t TII_Long_User = 0;
    std::int16_t TII_Short_User = 0;
    std::int16_t TRIX_Trigger_User = 0;
    std::int16_t TRIX_Period_User = 0;
    std::int16_t TSI_Long_User = 0;
    std::int16_t TSI_Short_User = 0;
    std::int16_t VELTRAKE_Period_User = 0;
    std::int16_t VIDYA_Period_User = 0;
    std::int16_t Williams_Period_User = 0;
    std::int16_t ZigZag_Pct_User = 0;
};
