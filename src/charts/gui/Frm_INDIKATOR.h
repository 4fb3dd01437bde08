#pragma once
// The indicator window "Indikator", below the chart window with the same left edge and
// width: its pane shows one indicator of the current share in the price chart's day
// columns. The user picks the indicator in Combo_Indikatoren (its text can also be typed)
// and its period with Slider_Indikator_Periode (2..50); the pane is redrawn at once. The
// window animates the periods, exports the shown values as a CSV file, opens the
// indicator's help page and opens the best-trades search, the trading map and the
// indicator dashboard of the analyses part of the program (plugged in as steps).
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "charts/gui/ChartModules.h"
#include "charts/gui/TrendLinePen.h"
#include "platform/Steps.h"
#include "indicators/IndicatorPeriodSlider.h"

class PictureBox;
class OverlayLine;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QToolButton;

// What the best-trades search leaves for the details panel.
struct BestTradesResult {
    int Thr_Best_Buy_Level = 0;
    int Thr_Best_Sell_Level = 0;
    double Opt_Indicator_Max = 0;
    double Opt_Indicator_Min = 0;
};

class Frm_INDIKATOR : public QWidget, public IndicatorPeriodSlider {
    Q_OBJECT
public:
    Frm_INDIKATOR(const ChartModules& modules, ChartWindowsHost& host);
    ~Frm_INDIKATOR() override;

    PictureBox* Chart_Indikator;
    std::array<OverlayLine*, 16> Line_Trend{};
    OverlayLine* Line_Indikator;
    QLabel* Label_Indikator_Bezeichnung;
    QLabel* Label_Indikator_Wert;
    QLabel* Label_INDIKATOR_100;
    QLabel* Label_INDIKATOR_80;
    QLabel* Label_INDIKATOR_70;
    QLabel* Label_INDIKATOR_50;
    QLabel* Label_INDIKATOR_30;
    QLabel* Label_INDIKATOR_20;
    QLabel* Label_INDIKATOR_0;
    QComboBox* Combo_Indikatoren;
    QSlider* Slider_Indikator_Periode;
    QLabel* Label_DUM_Periode;
    QCheckBox* Check_Show_Trigger;
    QCheckBox* Check_Finde_Optimum;
    QFrame* Picture_Chart_Details;
    QLabel* Label_Indikator_Periode;
    QLabel* Label_Indikator_LastValue;
    QLabel* Label_DUM_BEST_PERIODE;
    QLabel* Label_DUM_BEST_LAST;
    QLabel* Label_DUM_BEST_BUY;
    QLabel* Label_DUM_BEST_SELL;
    QLabel* Label_DUM_MAX;
    QLabel* Label_DUM_MIN;
    QLabel* Label_Indikator_KAUF;
    QLabel* Label_Indikator_VERKAUF;
    QLabel* Label_Indikator_MAX;
    QLabel* Label_Indikator_MIN;
    QToolButton* Picture_INFO;
    QPushButton* CMD_ANIMATE_INDI;
    QPushButton* CMD_TRADING_MAP;
    QPushButton* CMD_INDI_DASHBOARD;
    // Hidden, never shown.
    QPushButton* CMD_Optimiere_Indikator_Werte;
    QPushButton* CMD_Backtesting;
    QPushButton* CMD_WHAT_IF;
    QMenuBar* Menu_Bar;
    QMenu* MENU_FILE;
    QAction* MENU_INDI_EXPORT_EXCEL;

    // The analyses part's commands (empty: the control does nothing yet).
    // Optimize_Thresholds with mode 1, Backtest_Threshold_System with the best pair and
    // Draw_Opt_Trades_Frm_INDIKATOR for the name and period.
    platform::StepList steps{"Frm_INDIKATOR"};
    platform::Step<std::optional<BestTradesResult>(const QString& name, int period)> Find_Best_Trades_Step{
        steps, "Find_Best_Trades_Step"};
    platform::Step<void()> Open_Trading_Map_Step{steps, "Open_Trading_Map_Step"};  // FRM_TRADING_MAP, kept on top
    // Frm_INDICATOR_DASHBOARD, kept on top
    platform::Step<void()> Open_Indicator_Dashboard_Step{steps, "Open_Indicator_Dashboard_Step"};
    // The hidden optimiser button.
    platform::Step<void(const QString& name)> Optimize_Indicator_Step{steps, "Optimize_Indicator_Step"};

    // The layout of the window's inside; redraws the current share when redraw is set.
    void Form_Resize(bool redraw = true);

    // Clears the pane, computes the named indicator with the period and draws it; the
    // caption, scale and value labels follow. An unknown name gets the message, an empty
    // caption and the period 0.
    void Draw_Indicator_By_Name(const QString& name, int period);

    // The pane as every redraw draws it (the central redraw and a full redraw of the
    // share): the indicator at the period, then, with "Beste Transaktionen" ticked, the
    // best-trades search at that period. So the details panel and the trade marks are
    // always the drawn share's, indicator's and period's.
    void Draw_Indicator_With_Best_Trades(const QString& name, int period);

    // Clears the pane and the labels a drawing wrote (caption, scale, values, the
    // best-trades values): nothing of a share is left on it.
    void Clear_Pane();

    // The handlers (the controls' user signals run them).
    void Slider_Indikator_Periode_Click();  // the central redraw of the pane
    void Combo_Indikatoren_Click();
    // Return in the list's box: only a name of the list (or the indicator drawn) is taken,
    // as a choice from the list; any other text, an empty one too, goes back to the
    // indicator drawn and is said once ("no indicator chosen" or "unknown indicator").
    void Combo_Indikatoren_Return();

    // The start's favourite indicator: the list's text and the slider's start value, then
    // the indicator's configured period (a name without one keeps the start value), and
    // the pane drawn at that period as a full redraw of the share draws it, so the pane
    // at start is the one the next share click draws. Without a shown share the pane
    // stays cleared (the central redraw's rule).
    void Show_Favourite_Indicator(const QString& text, int startPeriod);
    void Check_Finde_Optimum_Click();
    void CMD_ANIMATE_INDI_Click();
    void CMD_TRADING_MAP_Click();
    void CMD_INDI_DASHBOARD_Click();
    void CMD_Optimiere_Indikator_Werte_Click();
    void MENU_INDI_EXPORT_EXCEL_Click();
    void Picture_INFO_Click();
    bool isAnimating() const { return animating_; }

    // The cross-hair's readout in the pane's corner (Label_Indikator_Wert): the value text
    // of the cross-hair's day; none keeps the label's text. Every drawing of the pane
    // shows the drawn indicator's value of that day again, so the readout follows a
    // switch of the indicator or its period without a mouse move.
    void Show_Crosshair_Value(int day, const std::optional<QString>& text);

    // The mouse on the pane: the cross-hair of the chart window follows it; a left drag draws
    // a trend line (no date markers here).
    void Chart_Indikator_MouseDown(Qt::MouseButton button, double x, double y);
    void Chart_Indikator_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Chart_Indikator_MouseUp();

    // IndicatorPeriodSlider: the slider shows the period (held within 2..50); setting it
    // from code draws nothing.
    void Set_Slider_Value(int value) override;
    void Show_No_Valid_Indicator_Message() override;

    // Window position and outer size in twips, as the program placed the window last
    // (platform::placedFramePosition, placedSize).
    void setRectTwips(int left, int top, int width, int height);
    int topTwips() const;
    int heightTwips() const;

signals:
    // A drawing of the pane by Draw_Indicator_By_Name (the name as passed).
    void indicatorDrawn(const QString& name, int period);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPane();
    void buildControlRow();
    void buildDetailsPanel();
    void buildMenu();
    void connectHandlers();
    void connectMouse();
    void setSliderQuietly(int value);
    void showBestTrades(const QString& name, int period);
    void showNoIndicatorChosen();
    // The drawing a best-trades search was made for: the share shown, the indicator and
    // the period. Its values are shown only beside that drawing.
    struct Drawing {
        QString share;
        QString name;
        int period = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing drawingOf(const QString& name, int period) const;
    void clearBestTrades();
    void loadFourierTable(int length);
    QString currentShare() const;

    ChartModules modules_;
    ChartWindowsHost& host_;
    TrendLinePen trendLines_{Line_Trend};
    bool sliderFromCode_ = false;
    bool animating_ = false;
    bool lastDrawKnown_ = true;
    // The indicator the list's box took last: the name of the last drawing that knew it,
    // or one chosen while no share is shown. A text the box does not take goes back to it.
    QString takenName_;
    int crosshairDay_ = 0;  // the day the readout shows; 0: none yet
    std::optional<Drawing> bestTradesFor_;  // the drawing the panel's search values belong to
};
