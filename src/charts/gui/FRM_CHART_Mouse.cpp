// The mouse on the price chart and the volume pane: the cross-hair, the two date markers
// with their readout and the trend lines.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <algorithm>

#include "charts/CrosshairReadout.h"
#include "charts/DateMarkers.h"
#include "charts/gui/ChartMessages.h"
#include "charts/gui/ChartModules.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"

namespace {

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

// The text colour through the palette: cheap enough for every mouse move, where a style
// sheet would restyle the label.
void setTextPalette(QLabel* label, charts::Colour colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(charts::Red(colour), charts::Green(colour), charts::Blue(colour)));
    label->setPalette(palette);
}

// A vertical line shape at x from the pane's top down to where the layout lets it end (at
// least the pane's bottom).
void placeVertical(OverlayLine* line, double x, int paneHeight) {
    line->setPoints(x, 0, x, std::max(line->Y2(), static_cast<double>(paneHeight)));
}

}  // namespace

void FRM_CHART::connectMouse() {
    // Grey cross-hair lines and amber date markers stand out on a dark and on a light chart.
    for (OverlayLine* line : {Line_Kurs, Line_horizont, Line_Volumen}) line->setBorderColor(charts::RGB(128, 128, 128));
    for (OverlayLine* line : {Line_Marker_Links, Line_Marker_Rechts}) line->setBorderColor(charts::RGB(255, 160, 0));
    // The moving price label follows the mouse and must not catch its moves.
    Label_Chart_Moving_Y_Value->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The day box's values change with every move: each label paints its own background,
    // so the box behind it is not painted again.
    for (QLabel* l : {Label_Chart_Kurs, Label_Chart_Kurs_date, Label_Chart_Kurs_Volumen, Label_Chart_Kurs_Dayhigh,
                      Label_Chart_Kurs_DayOpen, Label_Chart_Kurs_Daylow, Label_Chart_Kurs_diff, Label_Chart_Kurs_pct,
                      Img_Arrow_Status})
        l->setAutoFillBackground(true);
    // The result line of the date markers takes the box's width, the remove button sits in
    // the corner above it.
    Label_Marker_Result->setGeometry(2, 19, Picture_Marker->width() - 4, Label_Marker_Result->height());
    IMG_MARKER_LOESCHEN->setGeometry(Picture_Marker->width() - 18, 1, 16, 16);
    connect(Aktien_Chart, &PictureBox::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { Aktien_Chart_MouseDown(b, x, y); });
    connect(Aktien_Chart, &PictureBox::mouseMove, this,
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers, double x, double y) { Aktien_Chart_MouseMove(b, x, y); });
    connect(Aktien_Chart, &PictureBox::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { Aktien_Chart_MouseUp(b, x, y); });
    connect(Chart_Volume, &PictureBox::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { Chart_Volume_MouseMove(x, y); });
    connect(IMG_MARKER_LOESCHEN, &QToolButton::clicked, this, [this] { Remove_Date_Markers(); });
}

void FRM_CHART::Show_Crosshair_Values(int x, int y) {
    Frm_INDIKATOR& indikator = host_.indikator();
    const auto readout =
        charts::Crosshair_Readout({Aktien_Chart->ScaleWidth(), Aktien_Chart->ScaleHeight(), x, y, Label_Minimum->text(),
                                   Label_Maximum->text(), indikator.Combo_Indikatoren->currentText()},
                                  modules_.prices, modules_.priceStatistics, modules_.engine);
    if (!readout) return;

    for (OverlayLine* line : {Line_horizont, Line_Kurs, Line_Volumen, indikator.Line_Indikator}) line->show();
    Picture_Chart_Details->show();
    Label_Chart_Moving_Y_Value->show();
    placeVertical(Line_Kurs, x, Aktien_Chart->height());
    placeVertical(Line_Volumen, x, Chart_Volume->height());
    placeVertical(indikator.Line_Indikator, x, indikator.Chart_Indikator->height());
    Line_horizont->setPoints(0, y, x, y);
    Label_Chart_Moving_Y_Value->move(Label_Chart_Moving_Y_Value->x(), y);
    Label_Chart_Moving_Y_Value->setText(readout->Label_Chart_Moving_Y_Value);

    if (!readout->day) return;
    const charts::CrosshairDay& d = *readout->day;
    Label_Chart_Kurs_pct->setText(d.Label_Chart_Kurs_pct);
    Label_Chart_Kurs_diff->setText(d.Label_Chart_Kurs_diff);
    // Colour and arrow change with the direction of the day only: restyling a label on
    // every move would cost more than the whole readout.
    if (!crosshairChange_ || *crosshairChange_ != d.arrow) {
        crosshairChange_ = d.arrow;
        for (QLabel* l : {Label_Chart_Kurs_pct, Label_Chart_Kurs_diff}) setTextPalette(l, d.changeColour);
        const QLabel* arrow = d.arrow == charts::DayChange::Down ? Img_Arrow_Down
                              : d.arrow == charts::DayChange::Up ? Img_Arrow_Up
                                                                 : Img_Arrow_No_change;
        Img_Arrow_Status->setPixmap(arrow->pixmap());
    }
    Label_Chart_Kurs->setText(d.Label_Chart_Kurs);
    Label_Chart_Kurs_Dayhigh->setText(d.Label_Chart_Kurs_Dayhigh);
    Label_Chart_Kurs_DayOpen->setText(d.Label_Chart_Kurs_DayOpen);
    Label_Chart_Kurs_Daylow->setText(d.Label_Chart_Kurs_Daylow);
    Label_Chart_Kurs_date->setText(d.Label_Chart_Kurs_date);
    Label_Chart_Kurs_Volumen->setText(d.Label_Chart_Kurs_Volumen);
    indikator.Show_Crosshair_Value(d.day, d.Label_Indikator_Wert);
}

void FRM_CHART::Clear_Crosshair_Readout() {
    Frm_INDIKATOR& indikator = host_.indikator();
    for (OverlayLine* line : {Line_horizont, Line_Kurs, Line_Volumen, indikator.Line_Indikator}) line->hide();
    Label_Chart_Moving_Y_Value->hide();
    Label_Chart_Moving_Y_Value->clear();
    for (QLabel* l :
         {Label_Chart_Kurs_date, Label_Chart_Kurs, Label_Chart_Kurs_diff, Label_Chart_Kurs_pct,
          Label_Chart_Kurs_Dayhigh, Label_Chart_Kurs_Daylow, Label_Chart_Kurs_DayOpen, Label_Chart_Kurs_Volumen})
        l->clear();
    crosshairChange_.reset();
    Img_Arrow_Status->setPixmap(Img_Arrow_No_change->pixmap());
    // The indicator window reads its value out again for the cross-hair's day after every
    // drawing of its pane: there is no such day now.
    indikator.Show_Crosshair_Value(0, std::nullopt);
    indikator.Label_Indikator_Wert->clear();
}

void FRM_CHART::Remove_Date_Markers() {
    ShareDisplay& display = host_.shareDisplay();
    Label_M1->clear();
    Label_M2->clear();
    Label_Marker_Result->clear();
    Picture_Marker->hide();
    display.Chart_Marker_Left_X = 0;
    display.Chart_Marker_Right_X = 0;
    Line_Marker_Links->hide();
    Line_Marker_Rechts->hide();
}

void FRM_CHART::Aktien_Chart_MouseDown(Qt::MouseButton button, double x, double y) {
    if (button != Qt::LeftButton) {
        Remove_Date_Markers();
        return;
    }
    ShareDisplay& display = host_.shareDisplay();
    if (!trendLines_.start(display.Chart_Trendline_Count, x, y)) {
        Show_Max_Trendlines(modules_);
        return;
    }
    const bool first = display.Chart_Marker_Left_X == 0;
    charts::Set_Date_Marker(display.Chart_Marker_Left_X, display.Chart_Marker_Right_X, whole(x));
    if (first) {
        placeVertical(Line_Marker_Links, x, Aktien_Chart->height());
        Line_Marker_Links->show();
    }
}

void FRM_CHART::Aktien_Chart_MouseMove(Qt::MouseButtons buttons, double x, double y) {
    Show_Crosshair_Values(whole(x), whole(y));
    if (buttons == Qt::LeftButton) trendLines_.drag(x, y);
}

void FRM_CHART::Aktien_Chart_MouseUp(Qt::MouseButton button, double, double) {
    ShareDisplay& display = host_.shareDisplay();
    display.Chart_Trendline_Count = trendLines_.release(display.Chart_Trendline_Count);
    if (button != Qt::LeftButton) {
        Remove_Date_Markers();
        return;
    }
    showMarkerReadout();
}

// The readout of both marked days, and both marker lines; the readout needs a share on the
// chart (none after a refused one).
void FRM_CHART::showMarkerReadout() {
    const ShareDisplay& display = host_.shareDisplay();
    if (modules_.prices.Stock_Loaded_Flag == 1) {
        const charts::MarkerReadout r = charts::Marker_Readout(
            modules_.prices, Aktien_Chart->ScaleWidth(), display.Chart_Marker_Left_X, display.Chart_Marker_Right_X);
        Label_M1->setText(r.Label_M1);
        Label_M2->setText(r.Label_M2);
        Label_Marker_Result->setText(r.Label_Marker_Result);
        Picture_Marker->show();
    }
    placeVertical(Line_Marker_Links, display.Chart_Marker_Left_X, Aktien_Chart->height());
    placeVertical(Line_Marker_Rechts, display.Chart_Marker_Right_X, Aktien_Chart->height());
    Line_Marker_Links->show();
    Line_Marker_Rechts->show();
}

void FRM_CHART::Chart_Volume_MouseMove(double x, double y) { Show_Crosshair_Values(whole(x), whole(y)); }
