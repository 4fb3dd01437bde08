#pragma once
// The indicator panes on the fixed scale 0..100 (scale labels "100" ... "0"): each clears
// the pane, draws the frame and, day by day from the newest, its shading, lines, tints and
// (when the trigger box is ticked) its trigger line, and returns the label captions. The
// captions show the configured periods, never the period the series were computed with.
//
// Two shadings between the line and the midline occur: distance shading (RSI, IMI, MASS:
// green fading with the distance above the midline, red by the row below it) and row
// shading (TII, IBSI, MFI, DMI, STC, RVI, BOLLINGER%B: green by the row above the
// midline, red fading with the distance below it). Several panes tint the column under a
// line instead, adding to what is there, so grid and earlier lines show through.
#include "charts/IndicatorPaneFrame.h"

namespace charts {

PaneTexts Draw_RSI_Pane(const PaneContext& pane, const PaneSeries& RSI, const PaneSeries& SRSI, int RSI_Period_User);
PaneTexts Draw_DSS_Pane(const PaneContext& pane, const PaneSeries& DSS, int DSS_Bressert_Period_User);
// Not scaled: one pixel per unit of the Fisher transform.
PaneTexts Draw_Fisher_Transform_Pane(const PaneContext& pane, const PaneSeries& Fisher, int Fisher_Period_User);
PaneTexts Draw_TII_Pane(const PaneContext& pane, const PaneSeries& TII, int TII_Short_User, int TII_Long_User);
PaneTexts Draw_MASS_Pane(const PaneContext& pane, const PaneSeries& Mass_Index, int Mass_Short_User,
                         int Mass_Long_User);
PaneTexts Draw_RAVI_Pane(const PaneContext& pane, const PaneSeries& RAVI, const PaneSeries& RAVI_Smooth,
                         int RAVI_Short_User, int RAVI_Long_User);
PaneTexts Draw_IMI_Pane(const PaneContext& pane, const PaneSeries& IMI, const PaneSeries& IMI_Smooth,
                        int IMI_Period_User);
PaneTexts Draw_IBSI_Pane(const PaneContext& pane, const PaneSeries& IBSI, const PaneSeries& IBSI_Smooth,
                         int IBSI_Period_User);
PaneTexts Draw_MFI_Pane(const PaneContext& pane, const PaneSeries& MFI, const PaneSeries& MFI_Smooth,
                        int MFI_Period_User);
PaneTexts Draw_DMI_Pane(const PaneContext& pane, const PaneSeries& DMI, const PaneSeries& ADX, int ADX_Period_User);
PaneTexts Draw_Stochastic_KD_Pane(const PaneContext& pane, const PaneSeries& Stoch_K, const PaneSeries& Stoch_D,
                                  const PaneSeries& Stoch_K_Smooth, int Stoch_Fast_User, int Stoch_Slow_User);
PaneTexts Draw_STC_Pane(const PaneContext& pane, const PaneSeries& ST, const PaneSeries& STC, int STC_Short_User,
                        int STC_Long_User, int STC_Cycle_User);
// The trigger is the pane's own 1-2-2-1 smoothing of the RVI.
PaneTexts Draw_RVI_Pane(const PaneContext& pane, const PaneSeries& RVI, int RVI_Period_User);
PaneTexts Draw_Aroon_Pane(const PaneContext& pane, const PaneSeries& Aroon_Up, const PaneSeries& Aroon_Down,
                          const PaneSeries& Aroon_Oscillator, int Aroon_Period_User);
PaneTexts Draw_SHO_Pane(const PaneContext& pane, const PaneSeries& Lower_Shadow_Avg,
                        const PaneSeries& Upper_Shadow_Avg, const PaneSeries& SHO, int SHO_Period_User);
PaneTexts Draw_QStick_Pane(const PaneContext& pane, const PaneSeries& White_Body_Avg, const PaneSeries& Black_Body_Avg,
                           const PaneSeries& QStick, int QStick_Period_User);
PaneTexts Draw_ADX_ADXR_Pane(const PaneContext& pane, const PaneSeries& ADX, const PaneSeries& ADXR,
                             const PaneSeries& DM_Plus, const PaneSeries& DM_Minus, int ADX_Period_User);
PaneTexts Draw_DM_Plus_Minus_Pane(const PaneContext& pane, const PaneSeries& DM_Plus, const PaneSeries& DM_Minus,
                                  const PaneSeries& ADX, const PaneSeries& ADXR, int ADX_Period_User);
// The band volatility at two pixels per unit and a cyan mark at the squeeze day.
PaneTexts Draw_Bollinger_PctB_Pane(const PaneContext& pane, const PaneSeries& PctB, const PaneSeries& PctB_Trigger,
                                   const PaneSeries& Volatility, int Bollinger_Squeeze_Day, int Bollinger_Period_User);
// A column per day rising from the bottom to the DeMarker value, bright green at the
// bottom fading to black 128 pixels up; no line of its own.
PaneTexts Draw_DEM_Pane(const PaneContext& pane, const PaneSeries& DEM, const PaneSeries& DEM_Smooth,
                        int DEM_Period_User);

}  // namespace charts
