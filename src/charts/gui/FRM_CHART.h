#pragma once
// The price chart window "Schlusskurse und Volumina": the price chart with its overlays,
// the volume pane below it, the price scale and month labels, the share's key figures
// above it and the information boxes at its right edge. Most of its state is its own
// controls: the check marks of the chart menu are the overlay, band, chart-type and
// compression settings the share display reads. Its handlers change a check mark, save
// one CHART key and redraw the current share.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "charts/gui/ChartModules.h"
#include "charts/gui/TrendLinePen.h"
#include "charts/CrosshairReadout.h"
#include "platform/Steps.h"
#include "charts/VolumePane.h"
#include "shell/ChartSettings.h"
#include "shell/IndicatorSettings.h"

class PictureBox;
class OverlayLine;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

// The companion windows and web commands of the chart window's buttons. Each is plugged in
// by the part of the program that builds its window or web request; an empty one does
// nothing.
struct ChartWindowCommands {
    platform::StepList steps{"FRM_CHART"};
    platform::Step<void()> Open_FRM_WERTE{steps, "Open_FRM_WERTE"};
    platform::Step<void()> Open_Frm_MONTH{steps, "Open_Frm_MONTH"};
    platform::Step<void(const QString& monthText)> Open_Frm_MONTH_For{steps, "Open_Frm_MONTH_For"};  // "Mar24"
    platform::Step<void()> Open_FRM_CANDLESTICK{steps, "Open_FRM_CANDLESTICK"};
    platform::Step<void()> Open_Frm_CORR_Auswahl{steps, "Open_Frm_CORR_Auswahl"};
    platform::Step<void()> Open_Frm_RT_SINGLE_STOCK{steps, "Open_Frm_RT_SINGLE_STOCK"};
    // The web refresh of the key figures, then the labels.
    platform::Step<void(const QString& symbol)> Update_Fundamentals{steps, "Update_Fundamentals"};
    platform::Step<void(const QString& symbol)> Show_Company_Profile{steps, "Show_Company_Profile"};
    // The price downloader for one share (temp.list, form A); false when nothing started
    // (its message is shown).
    platform::Step<bool(const QString& symbol)> Start_Single_Share_Download{steps, "Start_Single_Share_Download"};
    platform::Step<void()> Open_Frm_3DFKT{steps, "Open_Frm_3DFKT"};
    platform::Step<void()> Run_Stock_Matcher{steps, "Run_Stock_Matcher"};
    platform::Step<void()> Draw_VELTRAKE_Band{steps, "Draw_VELTRAKE_Band"};  // calculation and drawing
};

class FRM_CHART : public QWidget, public ChartSettingsView, public IndicatorSettingsView {
    Q_OBJECT
public:
    FRM_CHART(const ChartModules& modules, ChartWindowsHost& host);
    ~FRM_CHART() override;

    // --- Drawing surfaces and their line shapes -------------------------------------
    PictureBox* Aktien_Chart;
    PictureBox* Chart_Volume;
    std::array<OverlayLine*, 16> Line_Trend{};
    OverlayLine* Line_Kurs;
    OverlayLine* Line_horizont;
    OverlayLine* Line_Marker_Links;
    OverlayLine* Line_Marker_Rechts;
    OverlayLine* Line_Volumen;
    QLabel* Label_Trademark;
    QLabel* Label_Stock;
    QLabel* Label_Chart_Moving_Y_Value;
    QLabel* Label_Volumen_Header;
    QLabel* Img_Arrow_Up;
    QLabel* Img_Arrow_Down;
    QLabel* Img_Arrow_No_change;

    // --- Scale, volume and month labels ---------------------------------------------
    QLabel* Label_Maximum;
    QLabel* Label_Mittelwert;
    QLabel* Label_Minimum;
    std::array<QLabel*, 4> obere_Hälfte{};
    std::array<QLabel*, 4> untere_Hälfte{};
    QLabel* Label_Volume_Max;
    QLabel* Label_Volume_Durchschnitt;
    std::array<QLabel*, 51> Label_Monatswechsel{};

    // --- Key figures above the chart ------------------------------------------------
    QFrame* Shape_Fundamental_Data;
    QLabel* Label_DUM_STOCK;
    QLabel* Label_Name;
    QLabel* Label_DUM_KGV;
    QLabel* Label_KGV;
    QLabel* Label_DUM_TARGET;
    QLabel* Label_Ziel;
    QLabel* Label_DUM_EBITA;
    QLabel* Label_EBITA;
    QLabel* Label_DUM_KAPITALISIERUNG;
    QLabel* Label_Kapitalisierung;
    QLabel* Label_DUM_BRANCHE;
    QLabel* Label_Branche;

    // --- Year box -------------------------------------------------------------------
    QFrame* Picture_YEAR_HIGH_LOW;
    QLabel* Label_Jahr;
    QLabel* Label_Vor_Jahr;
    QLabel* Label_Jahr_UP_DOWN;
    QLabel* Label_MIN_CURRENT;
    QLabel* Label_MAX_CURRENT;
    QLabel* Label_Vor_Jahr_UP_DOWN;
    QLabel* Label_MIN_Last;
    QLabel* Label_MAX_Last;

    // --- Newest-day box -------------------------------------------------------------
    QFrame* Picture_Last_Trade;
    QLabel* Label_DUM_DATE;
    QLabel* Label_DUM_CLOSE;
    QLabel* Label_DUM_HIGH;
    QLabel* Label_DUM_LOW;
    QLabel* Label_DUM_OPEN;
    QLabel* Label_DUM_VOLUME;
    QLabel* Label_last_Date;
    QLabel* Label_LAST_VALUE;
    QLabel* Label_Tages_Hoch;
    QLabel* Label_Tages_Tief;
    QLabel* Label_Tages_Open;
    QLabel* Label_Tages_Volumen;
    QLabel* Label_LAST_CHG;
    QLabel* Label_Last_PCT;
    QLabel* Image_Last;
    QLabel* Image_Up;
    QLabel* Image_down;

    // --- Cross-hair readout ---------------------------------------------------------
    QFrame* Picture_Chart_Details;
    QLabel* Label_DUM_DATE2;
    QLabel* Label_DUM_CLOSE2;
    QLabel* Label_DUM_HIGH2;
    QLabel* Label_DUM_LOW2;
    QLabel* Label_DUM_OPEN2;
    QLabel* Label_DUM_VOLUME2;
    QLabel* Label_Chart_Kurs;
    QLabel* Label_Chart_Kurs_date;
    QLabel* Label_Chart_Kurs_Volumen;
    QLabel* Label_Chart_Kurs_Dayhigh;
    QLabel* Label_Chart_Kurs_DayOpen;
    QLabel* Label_Chart_Kurs_Daylow;
    QLabel* Label_Chart_Kurs_diff;
    QLabel* Label_Chart_Kurs_pct;
    QLabel* Img_Arrow_Status;

    // --- Levels table ---------------------------------------------------------------
    QFrame* Picture_Resistances;
    QLabel* Label_DUM_OBEN;
    QLabel* Label_DUM_UNTEN;
    QLabel* Label_DON_OBEN;
    QLabel* Label_DON_MITTE;
    QLabel* Label_DON_UNTEN;
    QLabel* Label_DON_STAND;
    QLabel* Label_DONCHIAN_Volatility;
    QLabel* Label_R2;
    QLabel* Label_R1;
    QLabel* Label_S1;
    QLabel* Label_S2;
    QLabel* Label_PIVOT_STAND;
    QLabel* Label_PIVOT_Volatility;
    QLabel* Label_BOL_2S_M;
    QLabel* Label_BOL_1S_M;
    QLabel* Label_BOL_1S_P;
    QLabel* Label_BOL_2S_P;
    QLabel* Label_BOL_STAND;
    QLabel* Label_Bollinger_Volatility;

    // --- Date markers ---------------------------------------------------------------
    QFrame* Picture_Marker;
    QLabel* Label_M1;
    QLabel* Label_M2;
    QLabel* Label_Marker_Result;
    QToolButton* IMG_MARKER_LOESCHEN;

    // --- Buttons --------------------------------------------------------------------
    QFrame* Picture_CHART_Functions;
    QToolButton* CMD_STOCK_MAIN;
    QToolButton* CMD_Tageskurse;
    QToolButton* CMD_MONTHVIEW;
    QToolButton* CMD_Candlestick;
    QToolButton* CMD_CORRELATION;
    QToolButton* CMD_Realtime;
    QToolButton* CMD_GOOGLE;
    QToolButton* CMD_YAHOO;
    QToolButton* IMG_WEB_Update;
    QToolButton* CMD_Update_ONE_STOCK;
    QToolButton* IMG_FUNDAMENTAL_UPDATE;
    QToolButton* IMG_SHOW_BUSINESS_DATA;
    QToolButton* CMD_VELTRAKE_BAND;
    QToolButton* CMD_3D_FKT;
    QToolButton* CMD_STOCKMATCHER;
    QCheckBox* Check_PLUS_Another_Stock;
    QComboBox* Combo_Add_Stock;
    QToolButton* CMD_RESIZE_FORMS_BIGGER;
    QToolButton* CMD_RESIZE_FORMS_SMALLER;

    // --- The chart menu (popped up by CMD_STOCK_MAIN) -------------------------------
    QMenu* MENU_ChartEinstellungen;
    QAction* MENU_GRID_SHOW;
    QMenu* MENU_CHART_TYP;
    QAction* MENU_CHART_TYP_LINIEN;
    QAction* MENU_CHART_TYP_FLÄCHE;
    QAction* MENU_CHART_TYP_FLÄCHE_ROT_GRÜN;
    QAction* MENU_CHART_TYP_BAR;
    QAction* MENU_CHART_TYP_HOCHTIEF_BAND;
    QMenu* MENU_CHART_STAUCHUNG;
    QAction* MENU_CHART_STAUCHUNG_DAY;
    QAction* MENU_CHART_STAUCHUNG_WEEK;
    QAction* MENU_CHART_STAUCHUNG_2WEEKS;
    QAction* MENU_CHART_STAUCHUNG_ALL;
    QMenu* MENU_GD_DUMMY;
    QMenu* MENU_SMA_DUMMY;
    QMenu* MENU_WMA_DUMMY;
    QMenu* MENU_EMA_DUMMY;
    QMenu* MENU_HMA_DUMMY;
    std::array<QAction*, 4> MENU_ADD_GD_SMA{};  // MENU_ADD_GD_SMA1 .. MENU_ADD_GD_SMA4
    std::array<QAction*, 4> MENU_ADD_GD_WMA{};
    std::array<QAction*, 4> MENU_ADD_GD_EMA{};
    std::array<QAction*, 4> MENU_ADD_GD_HMA{};
    QMenu* MENU_ADD_INDIKATOR;
    QAction* MENU_ADD_EHLERS;
    QAction* MENU_ADD_KAMA;
    QAction* MENU_ADD_VIDYA;
    QAction* MENU_ADD_ZIGZAG;
    QMenu* MENU_BANDS_DUMMY;
    QAction* MENU_ADD_ATR;
    QAction* MENU_ADD_BOLLINGER;
    QAction* MENU_ADD_DONCHIAN;
    QAction* MENU_ADD_ENVELOPES;
    QAction* MENU_ADD_KELTNER;
    QAction* MENU_ADD_KIRSHENBAUM;
    QAction* MENU_ADD_STARC;
    QAction* MENU_ADD_PIVOT_PUNKTE;
    QAction* MENU_ADD_HH_LL;
    QAction* MENU_PLP_SHOW;

    // A menu entry by its name (MENU_ADD_GD_SMA1 ...); nullptr for an unknown name.
    QAction* menuEntry(const QString& name) const;
    bool isChecked(const QString& menuName) const;

    ChartWindowCommands commands;

    // --- The window's routines --------------------------------------------------------
    // Form load: the comparison box lists every price file's symbol, text "^DJI".
    void Form_Load();
    // The resize handling: lays the chart, the panes, the labels and the indicator window
    // out for the window's size, sets Analysis_Days and redraws the current share.
    void Form_Resize();
    // Copies the loaded fundamentals into the key-figure labels.
    void Show_Fundamentals_On_Chart(const QString& name, const QString& kgv, const QString& target,
                                    const QString& ebita, const QString& capitalisation, const QString& industry);
    // Places the price scale labels beside the chart (the argument is not used).
    void Layout_Chart_Scale_Labels(int unused);
    // The drawing routines of the window (QtGui work in the charts core, placed here).
    // Draws the price chart of the loaded series for the symbol in the chart type.
    void Draw_Price_Chart(const QString& symbol, int chartType);
    // The grid (gridSwitch 1) and the month labels under the chart; the step is always 20.
    void Draw_Chart_Grid_And_Month_Labels(int step, int gridSwitch);
    // The scale, newest-day and year labels from the price statistics (argument not used).
    void Update_Chart_Info_Labels(int dayCount);
    void Draw_Volume_Chart(const charts::VolumeStatistics& statistics);
    // Takes away what the drawing routines wrote for a share: the chart's title, the
    // price scale, the month labels, the newest-day, year and levels boxes, the cross-hair
    // values, the volume pane and, with keyFigures, the key figures. What is left on the
    // window after a refusal then belongs to no share.
    void Clear_Share_Texts(bool keyFigures);

    // The captions of the 16 moving-average entries ("SMA(34)" ...), by entry name.
    void Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& captions) override;

    // The chart menu's handlers (also reached by tests).
    void Overlay_Entry_Click(QAction* entry, const QString& key);
    void Band_Entry_Click(QAction* entry, const QString& name);
    void Chart_Type_Entry_Click(QAction* entry, int type);
    void Compression_Entry_Click(QAction* entry, int factor);
    void CMD_RESIZE_FORMS_BIGGER_Click();
    void CMD_RESIZE_FORMS_SMALLER_Click();

    // The mouse on the price chart and the volume pane (the indicator pane's handlers call
    // Show_Crosshair_Values too): the cross-hair follows every move, a left press sets a
    // date marker and starts a trend line, a left drag draws it, a release shows the
    // markers' readout, another button removes the markers.
    // Shows the cross-hair at (x, y) of the pane under the mouse: moves the line shapes on
    // the three panes and fills the day box; draws nothing on any surface.
    void Show_Crosshair_Values(int x, int y);
    // The cross-hair and its readout go (its lines on the three panes, the price at the
    // mouse, the day box's values, the indicator value), until the next move reads out
    // the share then drawn: a readout belongs to the share it was read from.
    void Clear_Crosshair_Readout();
    void Aktien_Chart_MouseDown(Qt::MouseButton button, double x, double y);
    void Aktien_Chart_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Aktien_Chart_MouseUp(Qt::MouseButton button, double x, double y);
    void Chart_Volume_MouseMove(double x, double y);
    // The markers and their readout go; the trend lines stay.
    void Remove_Date_Markers();

    // ChartSettingsView
    void Set_Menu_Checked(const QString& menu, bool checked) override;
    void Set_Add_Stock(int value, const QString& symbol) override;
    void Set_Favourite_Indicator(const QString& name) override;
    bool Set_Background_Picture(const QString& path) override;
    void Set_Show_Trigger(int value) override;
    void Set_Window_Rects(const ChartWindowRects& rects) override;

    // Window position and outer size in twips, as the program placed the window last
    // (platform::placedFramePosition, placedSize).
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void setWidthTwips(int twips);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The resize buttons' designed top (pixels).
    static constexpr int kResizeButtonsTop = 460;
    void buildChartArea();
    void buildKeyFigures();
    void buildInfoBoxes();
    void buildButtons();
    void buildMenu();
    void connectHandlers();
    void connectMouse();
    void showMarkerReadout();
    // The current share: the caption of the main window's Label_AktienSymbol.
    QString currentShare() const;
    void redraw();
    bool requireShare();
    void openWebPage(const QString& base, const QString& path, const QString& key);
    void IMG_WEB_Update_Click();
    void CMD_Update_ONE_STOCK_Click();
    void Label_Branche_Click();
    void Label_Monatswechsel_Click(int index);

    ChartModules modules_;
    ChartWindowsHost& host_;
    TrendLinePen trendLines_{Line_Trend};
    std::optional<charts::DayChange> crosshairChange_;  // the direction the day box shows
    bool laying_ = false;                               // inside Form_Resize: nested resizes do not redraw again
};
