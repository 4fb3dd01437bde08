// The mouse on the indicator pane: the cross-hair and the pane's own trend lines.
#include "charts/gui/ChartMessages.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NumberText.h"

void Frm_INDIKATOR::connectMouse() {
    connect(
        Chart_Indikator, &PictureBox::mouseDown, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { Chart_Indikator_MouseDown(b, x, y); });
    connect(
        Chart_Indikator, &PictureBox::mouseMove, this,
        [this](Qt::MouseButtons b, Qt::KeyboardModifiers, double x, double y) { Chart_Indikator_MouseMove(b, x, y); });
    connect(Chart_Indikator, &PictureBox::mouseUp, this, [this] { Chart_Indikator_MouseUp(); });
}

void Frm_INDIKATOR::Chart_Indikator_MouseDown(Qt::MouseButton button, double x, double y) {
    if (button != Qt::LeftButton) return;
    // When start refuses a new line, given the display's current line count, the message about the
    // maximum number of trend lines is shown instead.
    if (!trendLines_.start(host_.shareDisplay().Indicator_Trendline_Count, x, y)) Show_Max_Trendlines(modules_);
}

void Frm_INDIKATOR::Chart_Indikator_MouseMove(Qt::MouseButtons buttons, double x, double y) {
    // The cross-hair values are read at the pointer's position rounded to whole pixels.
    host_.chart().Show_Crosshair_Values(static_cast<int>(platform::roundHalfEven(x)),
                                        static_cast<int>(platform::roundHalfEven(y)));
    // The test is an exact equality, so a drag happens only while the left button alone is held.
    if (buttons == Qt::LeftButton) trendLines_.drag(x, y);
}

void Frm_INDIKATOR::Chart_Indikator_MouseUp() {
    ShareDisplay& display = host_.shareDisplay();
    // The count release returns is written back to the display, and the next mouse-down passes it
    // to start.
    display.Indicator_Trendline_Count = trendLines_.release(display.Indicator_Trendline_Count);
}
