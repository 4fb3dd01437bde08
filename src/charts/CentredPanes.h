#pragma once
// The indicator panes on other fixed scales, drawn on the same frame and grid as the
// 0..100 panes, whose scale labels say which values the grid rows stand for:
// - centred on 0, -50 .. +50 (CMF, TSI, COPPOCK, BOP, CMO, CHAIKIN VOLATILITÄT, ROC, TRIX,
//   VELTRAKE), shaded green above and red below the midline with per-pane fade factors;
// - offset around 100, 50 .. 150 (TBI, MOMENTUM);
// - CCI on -200 .. +200, the column above its line tinted green;
// - WILLIAMS%R on 0 .. 100 upside down (0 at the top).
#include "charts/IndicatorPaneFrame.h"

namespace charts {

PaneTexts Draw_CMF_Pane(const PaneContext& pane, const PaneSeries& CMF, int CMF_Period_User);
PaneTexts Draw_TSI_Pane(const PaneContext& pane, const PaneSeries& TSI, int TSI_Short_User, int TSI_Long_User);
PaneTexts Draw_Coppock_Pane(const PaneContext& pane, const PaneSeries& Coppock, int Coppock_ROC1_User,
                            int Coppock_ROC2_User, int Coppock_WMA_User);
PaneTexts Draw_BOP_Pane(const PaneContext& pane, const PaneSeries& BOP, const PaneSeries& BOP_Smooth,
                        int BOP_Period_User);
PaneTexts Draw_CMO_Pane(const PaneContext& pane, const PaneSeries& CMO, const PaneSeries& CMO_Smooth,
                        int CMO_Period_User);
PaneTexts Draw_Chaikin_Volatility_Pane(const PaneContext& pane, const PaneSeries& Chaikin_Volatility,
                                       const PaneSeries& Chaikin_Volatility_Smooth,
                                       int Chaikin_Volatility_Period_User);
PaneTexts Draw_ROC_Pane(const PaneContext& pane, const PaneSeries& ROC, const PaneSeries& ROC_Smooth,
                        int ROC_Period_User);
PaneTexts Draw_TRIX_Pane(const PaneContext& pane, const PaneSeries& TRIX, const PaneSeries& TRIX_Trigger,
                         int TRIX_Period_User, int TRIX_Trigger_User);
// The shading's hue follows the signs of the day's volume and price change.
PaneTexts Draw_VELTRAKE_Pane(const PaneContext& pane, const PaneSeries& VELTRAKE, const PaneSeries& VELTRAKE_Signal,
                             const PaneSeries& Volume_ROC, const PaneSeries& Price_ROC, int VELTRAKE_Period_User);
PaneTexts Draw_TBI_Pane(const PaneContext& pane, const PaneSeries& TBI, int TBI_Short_User, int TBI_Long_User);
PaneTexts Draw_Momentum_Pane(const PaneContext& pane, const PaneSeries& Momentum, const PaneSeries& Momentum_Smooth,
                             int Momentum_Period_User);
PaneTexts Draw_CCI_Pane(const PaneContext& pane, const PaneSeries& CCI, const PaneSeries& CCI_Smooth,
                        int CCI_Period_User);
PaneTexts Draw_Williams_R_Pane(const PaneContext& pane, const PaneSeries& Williams_R,
                               const PaneSeries& Williams_R_Smooth, int Williams_Period_User);

}  // namespace charts
