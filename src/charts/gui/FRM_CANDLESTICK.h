#pragma once
// The candlestick window "Candlestick-Formationen": 69 check boxes, the bullish patterns
// in the left frame and the bearish ones in the right, are the choice of patterns to look
// for in the share on the price chart. "Muster finden" computes the candle geometry, runs
// the finders of the checked boxes, shows their hits in the shared result window and marks
// them on the price chart. Each frame has an all and a none button; three buttons choose
// ready-made selections. Nothing is kept: the boxes start unchecked at every load.
#include <QString>
#include <array>
#include <string>

#include "charts/gui/ChartModules.h"
#include "charts/gui/CompanionWindow.h"
#include "indicators/Indikatoren_CDL.h"
#include "platform/Steps.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class FRM_CANDLESTICK : public CompanionWindow {
    Q_OBJECT
public:
    FRM_CANDLESTICK(const ChartModules& modules, ChartWindowsHost& host);

    QLabel* IMG_Header;
    QLabel* Label_Header;
    QGroupBox* Frame_BULL;
    QGroupBox* Frame_BEAR;
    // The 69 boxes in the order of the boxes' table (the 34 bullish ones, then the 35
    // bearish ones), each named as its control (Check_BULL_Abandoned_Baby ...).
    std::array<QCheckBox*, kCandlestickBoxCount> Check_Boxes{};
    QToolButton* CMD_BULLS_NO;
    QToolButton* CMD_BULLS_ALL;
    QToolButton* CMD_BEARS_NO;
    QToolButton* CMD_BEARS_ALL;
    QToolButton* Picture_CS_INFO;
    QPushButton* CMD_Top10_Reversal;
    QPushButton* CMD_Top10_Continuation;
    QPushButton* CMD_Best_Performing;
    QPushButton* CMD_Calc;
    QPushButton* CMD_Close;

    // A box by its control name; nullptr for an unknown name.
    QCheckBox* checkBox(const QString& name) const;
    // The boxes' values in the table's order.
    CandlestickBoxValues Box_Values() const;

    // The result list goes to the shared result window of the screener part, with the
    // share it was found in.
    platform::StepList steps{"FRM_CANDLESTICK"};
    platform::Step<void(const std::string& resultText, const QString& share)> Show_CDL_Scan_Result{
        steps, "Show_CDL_Scan_Result"};

    // The load: texts; every box unchecked.
    void Form_Load();
    // The chart's button: loads the window unless it is loaded (centred on the screen),
    // shows it and floats it.
    void Open();

    void CMD_BULLS_ALL_Click();
    void CMD_BULLS_NO_Click();
    void CMD_BEARS_ALL_Click();
    void CMD_BEARS_NO_Click();
    void CMD_Top10_Continuation_Click();
    void CMD_Top10_Reversal_Click();
    void CMD_Best_Performing_Click();
    // "Muster finden": geometry, scan, result list, markers over what the chart shows;
    // with no share on the chart only the message that none is chosen.
    void CMD_Calc_Click();
    void Picture_CS_INFO_Click();

private:
    void build();
    void buildFrame(QGroupBox* frame, int first, int count);
    void setBoxes(int first, int count, bool checked);
    void preset(std::initializer_list<const char*> names);

    ChartModules modules_;
    ChartWindowsHost& host_;
};
