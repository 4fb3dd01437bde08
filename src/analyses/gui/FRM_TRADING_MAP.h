#pragma once
// The trading map "Trading-Map": for one share, one indicator and one period, the result
// of every pair of buy and sell level 0..99 as a 100 x 100 picture coloured relative to the
// best result, with the best pair and the indicator's newest value marked. "Akkumulieren"
// shows the mean map of a range of periods (computed on the worker pool; the progress
// window can cancel it). The map can be saved as a BMP picture and shown in the 3-D
// window. Drawing a map loads the chosen share into the display's price series, as the
// program always did; the chart keeps showing its own share.
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "analyses/TradingMap.h"
#include "analyses/gui/AnalysesModules.h"
#include "platform/Steps.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
namespace analysesgui {
class AnalysisPicture;
}  // namespace analysesgui

class FRM_TRADING_MAP : public QWidget {
    Q_OBJECT
public:
    FRM_TRADING_MAP(const AnalysesModules& modules, AnalysesHost& host);

    // The 3-D window with the colour values of the last single map: cells[r * 101 + c]
    // for r, c = 0..100 (Surface_3D_Grid), row and column 0 holding 0.
    platform::StepList steps{"FRM_TRADING_MAP"};
    platform::Step<void(const std::vector<float>& cells)> Open_3D_View_Step{steps, "Open_3D_View_Step"};

    // Texts from the language file, the share and indicator lists and the period from the
    // program's current share and the indicator window, then the map.
    void Form_Load();
    // Loads the share of Combo_Stocks, runs the grid and draws the map; a share without
    // prices (or whose name is no file name) shows the no-quotes message and no map. A
    // share too short for the indicator at the period ("=N/A") is said with its days.
    void Draw_Trading_Heatmap(int period, const QString& name);
    // The mean map over the periods of the two bound boxes, each read as every number box is
    // (shell/NumberBoxReading.h): a box that holds no whole number, or none of the map's
    // periods 1..100, is named and nothing runs. A range with a period the share is too
    // short for draws nothing and says so.
    void CMD_AKKUMULIEREN_Click();
    void CMD_3DVIEW_Click();
    void MENU_SAVE_HEATMAP_Click();
    void Picture_HEATMAP_MouseMove(double x, double y);

    QMenuBar* Menu_Bar;
    QMenu* MENU_FILE;
    QAction* MENU_SAVE_HEATMAP;
    QLabel* Label_BESCHREIBUNG;
    QLabel* Label_DUM_STOCK;
    QComboBox* Combo_Stocks;
    QLabel* Label_DUM_INDICATOR;
    QComboBox* Combo_Indikatoren;
    QLabel* Label_DUM_PERIODE;
    QSlider* Slider_Indikator_Periode;
    QLabel* Label_Indikator_Periode;
    analysesgui::AnalysisPicture* Picture_HEATMAP;
    QLabel* Label_DUM_KAUF;
    QLabel* Label_KAUF_UNTEN;
    QLabel* Label_KAUF_OBEN;
    QLabel* Label_VK_UNTEN;
    QLabel* Label_VK_OBEN;
    QLabel* Image2;
    QLabel* Label_DUM_ERG_PCT;
    std::array<QLabel*, 4> Shape_Bereich{};       // Shape_Bereich_01 .. _04
    std::array<QLabel*, 4> Label_HEAT_BEREICH{};  // Label_HEAT_BEREICH_01 .. _04
    QLabel* Shape_CIRCLE_BEST;
    QLabel* Label_DUM_Bestes_Ergebnis;
    QLabel* Label_Bestes_Ergebnis;
    QLabel* Shape_CIRCLE_CURRENT;
    QLabel* Label_DUM_Last_Indikator_Value;
    QLabel* Label_Last_Indikator_Value;
    QLabel* Label_DUM_Beste_Zeile_Spalte;  // hidden
    QLabel* Label_Beste_Zeile_Spalte;      // hidden
    QGroupBox* Frame_Robustheit;
    QLabel* Label_STABILITY_Description;
    QLabel* Label_DUM_UNTERE_GRENZE;
    QLineEdit* Text_untere_Grenze;
    QLabel* Label_DUM_OBERE_GRENZE;
    QLineEdit* Text_obere_Grenze;
    QPushButton* CMD_AKKUMULIEREN;
    QPushButton* CMD_3DVIEW;
    QPushButton* CMD_CLOSE;
    // Hidden, without a function.
    QCheckBox* Check_Save_BITMAPS;
    QLabel* Label_DUM_DRAWDOWN;
    QLabel* Label_DUM_SAVEST_TRANSAKTION;

signals:
    // The window was closed (its unload); its owner gives it up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildChoice();
    void buildMap();
    void buildLegend();
    void buildRobustness();
    void connectHandlers();
    void redrawForChoice();
    bool loadShare();
    // A bound box's whole number; a refusal names the box and leaves the focus in it.
    std::optional<double> readBound(QLineEdit* box, const QLabel* caption);
    void focusBox(QLineEdit* box);
    // The message of a share too short for the indicator ("=N/A", or a period without a
    // value in the accumulation), with a further line when given.
    void sayTooFewDays(const QString& what, const QString& more = QString());
    void showLegend(const analyses::TradingHeatmap& map);
    void showMarks(const QString& best, const QString& bestRow, const QString& current);

    AnalysesModules modules_;
    AnalysesHost& host_;
    // The last single-period map; the 3-D view shows its colour values.
    analyses::TradingHeatmap lastMap_;
};
