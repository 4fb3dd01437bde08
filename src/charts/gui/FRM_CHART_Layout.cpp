// The chart window's layout for its size, its place and size in twips, and the layout of
// the indicator window below it.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

#include "charts/gui/ChartModules.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFiles.h"
#include "charts/ChartLayout.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NumberText.h"
#include "platform/gui/WindowPlacement.h"

void FRM_CHART::Layout_Chart_Scale_Labels(int) {
    const charts::ScaleLabelTops tops = charts::Scale_Label_Tops(Aktien_Chart->y(), Aktien_Chart->height());
    Label_Maximum->move(Label_Maximum->x(), tops.Label_Maximum);
    Label_Mittelwert->move(Label_Mittelwert->x(), tops.Label_Mittelwert);
    Label_Minimum->move(Label_Minimum->x(), tops.Label_Minimum);
    for (int k = 0; k < 4; ++k) {
        obere_Hälfte[k]->move(obere_Hälfte[k]->x(), tops.obere_Hälfte[k]);
        untere_Hälfte[k]->move(untere_Hälfte[k]->x(), tops.untere_Hälfte[k]);
    }
}

void FRM_CHART::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FRM_CHART::Form_Resize() {
    ShareDisplay& display = host_.shareDisplay();
    display.beginLayout();
    const int w = width(), h = height();

    // 1.-3. The chart, its scale labels and the volume pane below it.
    const charts::ChartSize size =
        charts::Price_Chart_Size(w, h, {Aktien_Chart->width(), Aktien_Chart->height()});
    Aktien_Chart->resize(size.width, size.height);
    Layout_Chart_Scale_Labels(20);
    Chart_Volume->setGeometry(Chart_Volume->x(), Aktien_Chart->y() + Aktien_Chart->height() + 25,
                              Aktien_Chart->width(), Chart_Volume->height());
    Label_Volume_Max->move(Label_Volume_Max->x(), Chart_Volume->y());
    Label_Volume_Durchschnitt->move(Label_Volume_Durchschnitt->x(), Chart_Volume->y() + 40);

    // 4. Every calculation covers the days the chart shows.
    modules_.prices.Analysis_Days = Aktien_Chart->width();
    modules_.priceFiles.chart.Chart_Surface_Width = Aktien_Chart->width();

    // 5.-6. The title line, and the vertical lines reaching below the chart's bottom.
    Label_Trademark->move(Label_Trademark->x(), 0);
    const int below = platform::pixelsToTwips(Picture_Chart_Details->width());
    for (OverlayLine* line : {Line_Kurs, Line_Marker_Links, Line_Marker_Rechts}) line->setY2(below);

    // 7. The right-hand column, flush with the window's right edge.
    for (QFrame* box : {Picture_YEAR_HIGH_LOW, Picture_Marker, Picture_Last_Trade, Picture_Chart_Details,
                        Picture_Resistances})
        box->move(w - box->width(), box->y());
    Picture_CHART_Functions->move(Picture_Marker->x(), Picture_CHART_Functions->y());

    // 8.-10. The key-figure frame over the chart's width; KGV and target end at its right
    // edge, or disappear when the window is too narrow for them. The other key figures
    // end at the next column or at the frame, whichever comes first, and go the same
    // way; a caption goes with its value.
    Shape_Fundamental_Data->resize(Aktien_Chart->width(), Shape_Fundamental_Data->height());
    // They keep their designed top where the window holds it; in a lower window (a low
    // screen) they stand on its bottom edge.
    const int buttonTop = std::min(kResizeButtonsTop, h - CMD_RESIZE_FORMS_BIGGER->height());
    CMD_RESIZE_FORMS_BIGGER->move(w - CMD_RESIZE_FORMS_BIGGER->width(), buttonTop);
    CMD_RESIZE_FORMS_SMALLER->move(CMD_RESIZE_FORMS_BIGGER->x() - CMD_RESIZE_FORMS_SMALLER->width(), buttonTop);
    const int frameRight = Shape_Fundamental_Data->x() + Shape_Fundamental_Data->width();
    const struct {
        QLabel* caption;
        QLabel* value;
        int end;  // where the value ends at most
    } keyFigures[] = {
        {Label_DUM_STOCK, Label_Name, Label_DUM_EBITA->x() - 4},
        {Label_DUM_BRANCHE, Label_Branche, Label_DUM_KAPITALISIERUNG->x() - 4},
        {Label_DUM_EBITA, Label_EBITA, Label_DUM_KGV->x() - 4},
        {Label_DUM_KAPITALISIERUNG, Label_Kapitalisierung, Label_DUM_TARGET->x() - 4},
        {Label_DUM_KGV, Label_KGV, frameRight},
        {Label_DUM_TARGET, Label_Ziel, frameRight},
    };
    for (const auto& k : keyFigures) {
        const int e = std::min(k.end, frameRight) - k.value->x();
        k.value->setVisible(e > 0);
        k.caption->setVisible(e > 0);
        if (e > 0) k.value->resize(e, k.value->height());
    }

    // 11. The titles inside the panes.
    Label_Volumen_Header->resize(Chart_Volume->width(), Label_Volumen_Header->height());
    Label_Trademark->resize(Chart_Volume->width(), Label_Trademark->height());
    for (QLabel* l : Label_Monatswechsel) l->move(l->x(), Aktien_Chart->y() + Aktien_Chart->height() + 3);

    // 12. The indicator window: same left edge and width. Its pane, caption line, check
    // boxes and details panel follow the indicator window's own layout, which gives the
    // pane the chart's width; where the two rules would place a control differently, the
    // indicator window's holds.
    Frm_INDIKATOR& indikator = host_.indikator();
    indikator.setRectTwips(leftTwips(), indikator.topTwips(), widthTwips(), indikator.heightTwips());
    indikator.Form_Resize(false);

    // 13. One redraw at the new size.
    display.endLayout();
    if (!display.inLayout()) display.Redraw_Stock(currentShare());
}

void FRM_CHART::CMD_RESIZE_FORMS_BIGGER_Click() {
    if (widthTwips() < 15000) {
        setWidthTwips(widthTwips() + 2500);
        Form_Resize();
    }
}

void FRM_CHART::CMD_RESIZE_FORMS_SMALLER_Click() {
    if (widthTwips() > 9000) {
        setWidthTwips(widthTwips() - 2500);
        Form_Resize();
    }
}

// Where the program placed the window, not where the window manager last reported it: while
// it still answers earlier requests, layout step 12 would put the indicator window back at
// an earlier place or height, and that request, answered last, would stay.
int FRM_CHART::leftTwips() const { return platform::pixelsToTwips(platform::placedFramePosition(this).x()); }
int FRM_CHART::topTwips() const { return platform::pixelsToTwips(platform::placedFramePosition(this).y()); }
int FRM_CHART::widthTwips() const { return platform::pixelsToTwips(platform::placedSize(this).width()); }
int FRM_CHART::heightTwips() const { return platform::pixelsToTwips(platform::placedSize(this).height()); }

void FRM_CHART::setWidthTwips(int twips) {
    // The resize itself is laid out by the caller (the resize buttons), not a second time.
    host_.shareDisplay().beginLayout();
    // Twips to whole pixels, rounded, so 2500 twips more after a width of 13995 give 16500.
    resize(static_cast<int>(platform::roundHalfEven(twips / static_cast<double>(platform::kTwipsPerPixel))),
           platform::placedSize(this).height());
    host_.shareDisplay().endLayout();
}

void FRM_CHART::Set_Window_Rects(const ChartWindowRects& rects) {
    // The stored places are those of the frames (as x() and y() read them at the quit); the
    // size comes first, so the frame is kept on the screen at its new size.
    resize(platform::twipsToPixels(rects.chartWidth), platform::twipsToPixels(rects.chartHeight));
    platform::moveFrame(this, {platform::twipsToPixels(rects.chartLeft), platform::twipsToPixels(rects.chartTop)});
    host_.indikator().setRectTwips(rects.indicatorLeft, rects.indicatorTop, rects.indicatorWidth,
                                  rects.indicatorHeight);
}

QString FRM_CHART::currentShare() const { return host_.Current_Share(); }

// A changed chart setting draws the share again; the web is asked only by a new choice of
// a share or an update.
void FRM_CHART::redraw() { host_.shareDisplay().Redraw_Stock(currentShare()); }
