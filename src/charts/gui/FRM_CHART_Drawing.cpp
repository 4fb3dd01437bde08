// The chart window's drawing routines: each draws with the charts core onto the window's
// surfaces and writes the labels that go with the drawing.
#include <QLabel>
#include <algorithm>

#include "charts/gui/ChartModules.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceFiles.h"
#include "shell/ChartSettings.h"
#include "charts/ChartGrid.h"
#include "charts/ChartInfoLabels.h"
#include "charts/PriceChart.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/PictureBox.h"

// Draws the price curve onto the chart's surface, scaled vertically by the lowest close and the
// close range from the price statistics. The surface is refreshed only after drawing, so the
// widget shows the finished picture.
void FRM_CHART::Draw_Price_Chart(const QString& symbol, int chartType) {
    charts::Draw_Price_Chart(Aktien_Chart->surface(), modules_.prices, modules_.priceStatistics.Close_Min,
                             modules_.priceStatistics.Close_Range, symbol, chartType);
    Aktien_Chart->refreshSurface();
}

// The first argument is ignored. Only a gridSwitch of 1 draws the grid; any other value leaves it
// off. The returned GridLabels carry the captions and day offsets of the month or year changes for
// the labels below.
void FRM_CHART::Draw_Chart_Grid_And_Month_Labels(int, int gridSwitch) {
    const charts::GridLabels grid = charts::Draw_Chart_Grid_And_Month_Labels(
        Aktien_Chart->surface(), modules_.prices, modules_.priceFiles.Chart_Compression_Factor, gridSwitch == 1,
        charts::colourFromNumber(modules_.chartSettings.Chart_Grid_Color),
        charts::colourFromNumber(modules_.chartSettings.Odd_Month_Color));
    Aktien_Chart->refreshSurface();
    // All change labels sit 3 pixels below the chart's bottom edge.
    const int top = Aktien_Chart->y() + Aktien_Chart->height() + 3;
    // Every label is hidden first, so labels left over from an earlier drawing that are not reused
    // below stay hidden.
    for (QLabel* l : Label_Monatswechsel) {
        l->hide();
        l->move(l->x(), top);
    }
    // Each label as wide as its caption, centred under its change (year labels 8 pixels
    // further right) and kept under the chart, clear of the price scale at its left and
    // the boxes at its right. The changes run from the newest day leftwards; a label that
    // would cover the one placed before it is left out.
    const int shift = grid.years ? 8 : 0;
    const int chartLeft = Aktien_Chart->x(), chartRight = Aktien_Chart->x() + Aktien_Chart->width();
    int freeRight = chartRight;
    std::size_t shown = 0;
    for (const charts::ChangeLabel& change : grid.labels) {
        // Labels are taken from index 1 upwards, so index 0 is never shown here. The index
        // advances only for a placed label, so a caption that is left out passes its label on to
        // the next change.
        QLabel* l = Label_Monatswechsel[shown + 1];
        l->setText(change.caption);
        l->resize(l->fontMetrics().horizontalAdvance(change.caption) + 2, l->height());
        // change.day counts pixels leftwards from the chart's right edge. For example, with
        // chartRight 700, day 100 and a width of 40: 700 - 100 - 20 = 580, which lies inside the
        // clamp range [chartLeft, 660]. For year labels the result is 588.
        const int left = std::clamp(shift + chartRight - change.day - l->width() / 2, chartLeft, chartRight - l->width());
        // The check is made against freeRight, the left edge of the label placed last. Because
        // changes run leftwards, only that neighbour can be covered.
        if (left + l->width() > freeRight) continue;
        l->move(left, top);
        l->show();
        // The next label must end at or left of this one's start.
        freeRight = left;
        ++shown;
    }
}

// The integer argument is ignored. All texts, tool tips, the arrow choice and the change colour
// come from a single Chart_Info_Texts call over the current prices and statistics.
void FRM_CHART::Update_Chart_Info_Labels(int) {
    const charts::ChartInfoTexts t = charts::Chart_Info_Texts(modules_.prices, modules_.priceStatistics);
    Label_Maximum->setText(t.Label_Maximum);
    Label_Maximum->setToolTip(t.Label_Maximum_ToolTip);
    Label_Minimum->setText(t.Label_Minimum);
    Label_Minimum->setToolTip(t.Label_Minimum_ToolTip);
    Label_Mittelwert->setText(t.Label_Mittelwert);
    // There are four scale lines in each half, matching the four entries of each array in
    // ChartInfoTexts.
    for (int i = 0; i < 4; ++i) {
        obere_Hälfte[i]->setText(t.obere_Hälfte[i]);
        untere_Hälfte[i]->setText(t.untere_Hälfte[i]);
    }
    Label_last_Date->setText(t.Label_last_Date);
    Label_LAST_VALUE->setText(t.Label_LAST_VALUE);
    Label_Tages_Hoch->setText(t.Label_Tages_Hoch);
    Label_Tages_Tief->setText(t.Label_Tages_Tief);
    Label_Tages_Open->setText(t.Label_Tages_Open);
    Label_Tages_Volumen->setText(t.Label_Tages_Volumen);
    Label_LAST_CHG->setText(t.Label_LAST_CHG);
    Label_Last_PCT->setText(t.Label_Last_PCT);
    // The arrow shows Image_Up's picture when t.rising is true, otherwise Image_down's.
    Image_Last->setPixmap((t.rising ? Image_Up : Image_down)->pixmap());
    // The absolute and percentage change share one colour.
    chartwidgets::setTextColour(Label_Last_PCT, t.changeColour);
    chartwidgets::setTextColour(Label_LAST_CHG, t.changeColour);
    Label_Jahr_UP_DOWN->setText(t.Label_Jahr_UP_DOWN);
    Label_Vor_Jahr_UP_DOWN->setText(t.Label_Vor_Jahr_UP_DOWN);
    Label_MIN_Last->setText(t.Label_MIN_Last);
    Label_MAX_Last->setText(t.Label_MAX_Last);
    Label_MIN_CURRENT->setText(t.Label_MIN_CURRENT);
    Label_MAX_CURRENT->setText(t.Label_MAX_CURRENT);
    Label_MIN_CURRENT->setToolTip(t.Label_MIN_CURRENT_ToolTip);
    Label_MAX_CURRENT->setToolTip(t.Label_MAX_CURRENT_ToolTip);
    Label_MIN_Last->setToolTip(t.Label_MIN_Last_ToolTip);
    Label_MAX_Last->setToolTip(t.Label_MAX_Last_ToolTip);
}

// Draw_Volume_Chart paints the volume bars and returns the caption of the maximum volume, which
// goes into Label_Volume_Max. The average label stays hidden.
void FRM_CHART::Draw_Volume_Chart(const charts::VolumeStatistics& statistics) {
    Label_Volume_Max->setText(charts::Draw_Volume_Chart(Chart_Volume->surface(), statistics, modules_.prices));
    Label_Volume_Durchschnitt->hide();
    Chart_Volume->refreshSurface();
}

// keyFigures decides whether the company's key figures are cleared too. Everything else is emptied
// on every call.
void FRM_CHART::Clear_Share_Texts(bool keyFigures) {
    Label_Stock->hide();
    Label_Stock->clear();
    for (QLabel* l : Label_Monatswechsel) l->hide();
    QLabel* const values[] = {
        // The price scale.
        Label_Maximum, Label_Mittelwert, Label_Minimum, obere_Hälfte[0], obere_Hälfte[1], obere_Hälfte[2],
        obere_Hälfte[3], untere_Hälfte[0], untere_Hälfte[1], untere_Hälfte[2], untere_Hälfte[3],
        // The newest day.
        Label_last_Date, Label_LAST_VALUE, Label_LAST_CHG, Label_Last_PCT, Label_Tages_Hoch, Label_Tages_Tief,
        Label_Tages_Open, Label_Tages_Volumen,
        // This year and last year.
        Label_Jahr_UP_DOWN, Label_MIN_CURRENT, Label_MAX_CURRENT, Label_Vor_Jahr_UP_DOWN, Label_MIN_Last,
        Label_MAX_Last,
        // The levels table.
        Label_DON_OBEN, Label_DON_MITTE, Label_DON_UNTEN, Label_DON_STAND, Label_DONCHIAN_Volatility, Label_R2,
        Label_R1, Label_S1, Label_S2, Label_PIVOT_STAND, Label_PIVOT_Volatility, Label_BOL_2S_M, Label_BOL_1S_M,
        Label_BOL_1S_P, Label_BOL_2S_P, Label_BOL_STAND, Label_Bollinger_Volatility};
    // Both text and tool tip are emptied, so no date of an old extreme remains visible on hover.
    for (QLabel* l : values) {
        l->clear();
        // Only the dates of the extremes are tool tips of these labels.
        l->setToolTip(QString());
    }
    Clear_Crosshair_Readout();
    // Name, KGV, target, EBITA, capitalisation and sector are cleared only on request.
    if (keyFigures)
        for (QLabel* l : {Label_Name, Label_KGV, Label_Ziel, Label_EBITA, Label_Kapitalisierung, Label_Branche})
            l->clear();
    for (QLabel* l : {Label_Chart_Kurs, Label_Chart_Kurs_pct, Label_Chart_Kurs_date}) l->hide();
    // A flat arrow stands in for the up or down arrow while no share is shown.
    Image_Last->setPixmap(chartwidgets::arrowPixmap(chartwidgets::Arrow::Flat));
    // The volume pane is wiped and shown empty, and its maximum label returns to its caption.
    Chart_Volume->Cls();
    Chart_Volume->refreshSurface();
    Label_Volume_Max->setText(QStringLiteral("Max Vol."));
    Label_Volume_Durchschnitt->clear();
}
