#pragma once
// The indicator window "Indikator", below the chart window with the same left edge and
// width: its pane shows one indicator of the current share in the price chart's day
// columns. This part holds the pane, the indicator list and period slider, the two check
// boxes, the scale and caption labels and the window's layout; the indicator drawing, the
// best-transactions search, the animation, the export and the help are added to it by the
// indicator pane's part of the program.
#include <QWidget>
#include <array>

#include "indicators/IndicatorPeriodSlider.h"

class AppContext;
class PictureBox;
class OverlayLine;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QSlider;

class Frm_INDIKATOR : public QWidget, public IndicatorPeriodSlider {
    Q_OBJECT
public:
    explicit Frm_INDIKATOR(AppContext& app);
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

    // The layout of the window's inside; redraws the current share when redraw is set.
    void Form_Resize(bool redraw = true);

    // IndicatorPeriodSlider
    void Set_Slider_Value(int value) override;
    void Show_No_Valid_Indicator_Message() override;

    // Window position and outer size in twips.
    void setRectTwips(int left, int top, int width, int height);
    int topTwips() const;
    int heightTwips() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AppContext& app_;
};
