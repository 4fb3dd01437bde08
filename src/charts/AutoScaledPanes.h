#pragma once
// The indicator panes without a fixed scale: each is scaled by the scale value its
// calculation leaves beside the series (S), so its labels read in the indicator's own
// units. A value X is drawn as the display value D = X / S * 100: centred panes put D = 0
// on the midline and +-50 on the edges, and label the rows 0, 0.2 h, 0.3 h, 0.5 h,
// 0.7 h, 0.8 h and h with S/2, 0.3 S, 0.2 S, "0", -0.2 S, -0.3 S and -S/2. TDI stands on
// a scale from 0 at the bottom; the CG oscillator stretches its line between its minimum
// and maximum.
//
// A scale of 0 (a series that is 0 on every day) draws the frame and the labels and no
// values: there is nothing to scale by.
#include "charts/IndicatorPaneFrame.h"

namespace charts {

PaneTexts Draw_MACD_Pane(const PaneContext& pane, const PaneSeries& MACD, const PaneSeries& MACD_Signal,
                         float Scale_MACD, int MACD_Fast_User, int MACD_Slow_User, int MACD_Trigger_User);
PaneTexts Draw_PPO_Pane(const PaneContext& pane, const PaneSeries& PPO, const PaneSeries& PPO_Signal, float Scale_PPO,
                        int PPO_Fast_User, int PPO_Slow_User);
PaneTexts Draw_GAPO_Pane(const PaneContext& pane, const PaneSeries& GAPO, float Scale_GAPO, int GAPO_Period_User);
PaneTexts Draw_PFE_Pane(const PaneContext& pane, const PaneSeries& PFE, float Scale_PFE, int PFE_Period_User);
PaneTexts Draw_PAIN_Pane(const PaneContext& pane, const PaneSeries& PAIN, const PaneSeries& PAIN_Smooth,
                         float Scale_Max_PAIN, int PAIN_Period_User);
PaneTexts Draw_Awesome_Oscillator_Pane(const PaneContext& pane, const PaneSeries& AO, const PaneSeries& AO_Smooth,
                                       float Scale_Max_AO, int AO_Short_User, int AO_Long_User);
// The trigger is the correlation strength (0..100) on the fixed scale, not normalised.
PaneTexts Draw_Linear_Regression_Pane(const PaneContext& pane, const PaneSeries& LinReg_Slope,
                                      const PaneSeries& LinReg_R_Pct, float Scale_LinReg, int LinReg_Period_User);
PaneTexts Draw_TCF_Pane(const PaneContext& pane, const PaneSeries& TCF_Plus, const PaneSeries& TCF_Minus,
                        const PaneSeries& TCF, float Scale_Max_TCF, int TCF_Period_User);
// The Elder ray's series come already scaled (per cent of the larger power).
PaneTexts Draw_Elder_Ray_Pane(const PaneContext& pane, const PaneSeries& Bull, const PaneSeries& Bear,
                              const PaneSeries& Diff, float Scale_Max_Elder_Ray, int Elder_Ray_Period_User);
PaneTexts Draw_TDI_Pane(const PaneContext& pane, const PaneSeries& TDI, float Scale_Max_TDI, int TDI_Period_User);
PaneTexts Draw_CG_Oscillator_Pane(const PaneContext& pane, const PaneSeries& CG, float Scale_Max, float Scale_Min,
                                  float Scale_Mid, int CG_Period_User);

}  // namespace charts
