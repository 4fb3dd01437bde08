// The mouse on the offscreen chart: the cross-hair over the three panes (and what it leaves
// alone), the date markers and the trend lines, driven by QTest mouse events.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "ShownShareFixture.h"
#include "indicators/IndicatorNames.h"
#include "charts/CrosshairReadout.h"
#include "charts/DateMarkers.h"
#include "platform/NumberText.h"

using charts::RGB;

namespace {

QString closeOf(const PriceSeries& p, int day) {
    return QString::fromStdString(platform::formatPattern(p.Close_Series[day], "##0.00"));
}
QString dateOf(const PriceSeries& p, int day) { return QString::fromStdString(p.Date_Series[day]); }

// A move of the mouse without a button held, as the window system delivers it.
void hover(QWidget* pane, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane, &move);
}

// A left drag from one point to another.
void drag(QWidget* pane, QPoint from, QPoint to) {
    QTest::mousePress(pane, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(pane, to);
    QTest::mouseRelease(pane, Qt::LeftButton, Qt::NoModifier, to);
}

// The region repainted on a widget.
struct PaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

struct ChartMouseTest : ShownShareFixture {
    ChartMouseTest() : ShownShareFixture(700) {}
    PictureBox* price() { return chart().Aktien_Chart; }
};

}  // namespace

TEST_F(ChartMouseTest, TheCrossHairShowsTheDayUnderTheMouseOnAllThreePanes) {
    indikator().Combo_Indikatoren->setEditText("RSI");
    display().Show_Stock("AAPL");
    hover(price(), {200, 50});
    // Column 200 of a chart 700 wide is day 500.
    EXPECT_TRUE(chart().Line_Kurs->isVisible());
    EXPECT_EQ(chart().Line_Kurs->X1(), 200);
    EXPECT_EQ(chart().Line_Kurs->X2(), 200);
    EXPECT_EQ(chart().Line_Volumen->X1(), 200);
    EXPECT_EQ(indikator().Line_Indikator->X1(), 200);
    EXPECT_EQ(chart().Line_horizont->Y1(), 50);
    EXPECT_EQ(chart().Line_horizont->X2(), 200);
    EXPECT_EQ(chart().Label_Chart_Kurs_date->text(), dateOf(prices(), 500));
    EXPECT_EQ(chart().Label_Chart_Kurs->text(), closeOf(prices(), 500));
    EXPECT_EQ(chart().Label_Chart_Kurs_Volumen->text(),
              QString::fromStdString(platform::numberToText(prices().Volume_Series[500])));
    EXPECT_TRUE(indikator().Label_Indikator_Wert->text().startsWith("RSI="));
    EXPECT_TRUE(indikator().Label_Indikator_Wert->text().contains(" SRSI="));
    // The price at the mouse's height from the scale labels.
    const double low = chart().Label_Minimum->text().toDouble(), high = chart().Label_Maximum->text().toDouble();
    EXPECT_EQ(chart().Label_Chart_Moving_Y_Value->text(),
              QString::fromStdString(platform::formatPattern(low + (300 - 50) * (high - low) / 300, "##0.00")));
    EXPECT_EQ(chart().Label_Chart_Moving_Y_Value->y(), 50);

    // Over the indicator pane 30 pixels below its top: the same row of the price chart.
    hover(indikator().Chart_Indikator, {650, 30});
    EXPECT_EQ(chart().Line_Kurs->X1(), 650);
    EXPECT_EQ(chart().Line_horizont->Y1(), 30);
    EXPECT_EQ(chart().Label_Chart_Kurs_date->text(), dateOf(prices(), 50));
    // And over the volume pane.
    hover(chart().Chart_Volume, {699, 10});
    EXPECT_EQ(chart().Label_Chart_Kurs_date->text(), dateOf(prices(), 1));
    EXPECT_EQ(chart().Line_Volumen->X1(), 699);
}

TEST_F(ChartMouseTest, TheCornerReadoutFollowsTheIndicatorChosenWithoutAMouseMove) {
    // The list as the program fills it: Return takes only its names.
    for (const std::string& name : Indicator_List_Names())
        indikator().Combo_Indikatoren->addItem(QString::fromStdString(name));
    indikator().Combo_Indikatoren->setEditText("RSI");
    display().Show_Stock("AAPL");
    // Day 50 under the mouse on the indicator pane.
    hover(indikator().Chart_Indikator, {650, 30});
    const QLabel* readout = indikator().Label_Indikator_Wert;
    EXPECT_TRUE(readout->text().startsWith("RSI=")) << readout->text().toStdString();

    // The user types another indicator into the list's box and takes it with Return.
    QComboBox* combo = indikator().Combo_Indikatoren;
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "CCI");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(indikator().Label_Indikator_Bezeichnung->text().isEmpty(), false);
    const std::optional<QString> cci = charts::Crosshair_Indicator_Text(app->engine, "CCI", 50);
    ASSERT_TRUE(cci.has_value());
    EXPECT_TRUE(cci->startsWith("CCI="));
    EXPECT_EQ(readout->text(), *cci);

    // An indicator without a value text (a favourite the list does not hold, drawn as the
    // start draws it) leaves no other indicator's value behind.
    indikator().Show_Favourite_Indicator("FOURIER", 14);
    EXPECT_TRUE(indikator().Label_Indikator_Bezeichnung->text().startsWith("FFT("));
    EXPECT_FALSE(readout->text().startsWith("CCI=")) << readout->text().toStdString();
}

TEST_F(ChartMouseTest, TheCrossHairReadsNoDayOutsideTheChartAndNothingAfterARefusedShare) {
    hover(price(), {650, 40});
    const QString shown = chart().Label_Chart_Kurs_date->text();
    // Dragged right of the chart: day 0 and below are no days; the box keeps its values.
    QTest::mousePress(price(), Qt::LeftButton, Qt::NoModifier, {650, 40});
    QTest::mouseMove(price(), {760, 40});
    QTest::mouseRelease(price(), Qt::LeftButton, Qt::NoModifier, {760, 40});
    EXPECT_EQ(chart().Label_Chart_Kurs_date->text(), shown);
    EXPECT_EQ(chart().Line_Kurs->X1(), 760);
    // The leftmost column shows nothing.
    hover(price(), {0, 40});
    EXPECT_EQ(chart().Line_Kurs->X1(), 760);

    writeShortShare("FEW", 20);
    app->currentShare = "FEW";
    display().Show_Stock("FEW");  // too few days for the chart: refused
    ASSERT_EQ(prices().Stock_Loaded_Flag, 0);
    // The refusal cleared the readout of the share that went; the hover reads nothing.
    hover(price(), {690, 40});
    EXPECT_EQ(chart().Line_Kurs->X1(), 760);
    EXPECT_TRUE(chart().Label_Chart_Kurs_date->text().isEmpty());
}

TEST_F(ChartMouseTest, AMouseMoveRepaintsOnlyTheLineLayerNeverTheChart) {
    hover(price(), {100, 100});
    QCoreApplication::processEvents();
    const qint64 drawing = price()->surface().image().cacheKey();
    PaintRecorder recorder;
    price()->installEventFilter(&recorder);
    for (int x = 101; x <= 140; ++x) {
        hover(price(), {x, 100 + x % 7});
        QCoreApplication::processEvents();
    }
    price()->removeEventFilter(&recorder);
    // Nothing was drawn on the picture, and what was repainted is a small part of it.
    EXPECT_EQ(price()->surface().image().cacheKey(), drawing);
    ASSERT_FALSE(recorder.painted.isEmpty());
    qint64 area = 0;
    for (const QRect& r : recorder.painted) area += qint64(r.width()) * r.height();
    EXPECT_LT(area, qint64(700) * 300 / 4);
    EXPECT_FALSE(recorder.painted.contains(QRect(400, 0, 300, 300)));
}

TEST_F(ChartMouseTest, DateMarkersMeasureBetweenTwoClickedDays) {
    QTest::mouseClick(price(), Qt::LeftButton, Qt::NoModifier, {300, 150});
    // M1 is day 400; an unset M2 stands for day 700 at the chart's left edge.
    EXPECT_EQ(display().Chart_Marker_Left_X, 300);
    EXPECT_TRUE(chart().Picture_Marker->isVisibleTo(&chart()));
    EXPECT_EQ(chart().Label_M1->text(), closeOf(prices(), 400) + "   " + dateOf(prices(), 400));
    EXPECT_EQ(chart().Label_M2->text(), closeOf(prices(), 700) + "  " + dateOf(prices(), 700));
    EXPECT_EQ(chart().Line_Marker_Rechts->X1(), 0);

    QTest::mouseClick(price(), Qt::LeftButton, Qt::NoModifier, {200, 150});  // the two swap
    EXPECT_EQ(display().Chart_Marker_Left_X, 200);
    EXPECT_EQ(display().Chart_Marker_Right_X, 300);
    const charts::MarkerReadout r = charts::Marker_Readout(prices(), 700, 200, 300);
    EXPECT_EQ(chart().Label_M1->text(), closeOf(prices(), 500) + "   " + dateOf(prices(), 500));
    EXPECT_EQ(chart().Label_Marker_Result->text(), r.Label_Marker_Result);
    EXPECT_GT(r.Day_Diff, 0);
    EXPECT_EQ(chart().Line_Marker_Links->X1(), 200);
    EXPECT_EQ(chart().Line_Marker_Rechts->X1(), 300);

    QTest::mouseClick(price(), Qt::LeftButton, Qt::NoModifier, {650, 150});  // right of M2 moves M2
    EXPECT_EQ(display().Chart_Marker_Right_X, 650);

    // A right click removes the markers; the lines the clicks left stay.
    QTest::mouseClick(price(), Qt::RightButton, Qt::NoModifier, {100, 100});
    EXPECT_EQ(display().Chart_Marker_Left_X, 0);
    EXPECT_EQ(display().Chart_Marker_Right_X, 0);
    EXPECT_FALSE(chart().Picture_Marker->isVisibleTo(&chart()));
    EXPECT_FALSE(chart().Line_Marker_Links->isVisible());
    EXPECT_EQ(chart().Label_M1->text(), "");
    EXPECT_TRUE(chart().Line_Trend[0]->isVisible());
    EXPECT_EQ(display().Chart_Trendline_Count, 4);
}

TEST_F(ChartMouseTest, TrendLinesAreDraggedInTheirSlotsUpToTheLastOne) {
    drag(price(), {10, 10}, {50, 80});
    EXPECT_TRUE(chart().Line_Trend[0]->isVisible());
    EXPECT_EQ(chart().Line_Trend[0]->BorderColor(), RGB(255, 0, 0));
    EXPECT_EQ(chart().Line_Trend[0]->X2(), 50);
    EXPECT_EQ(chart().Line_Trend[0]->Y2(), 80);
    drag(price(), {10, 10}, {50, 5});
    EXPECT_EQ(chart().Line_Trend[1]->BorderColor(), RGB(0, 192, 0));
    drag(price(), {10, 10}, {5, 80});
    EXPECT_EQ(chart().Line_Trend[2]->BorderColor(), RGB(0, 192, 0));
    EXPECT_EQ(display().Chart_Trendline_Count, 3);

    // Right clicks count too; the count stops at 15.
    for (int k = 0; k < 20; ++k) QTest::mouseClick(price(), Qt::RightButton, Qt::NoModifier, {20, 20});
    EXPECT_EQ(display().Chart_Trendline_Count, charts::kMaxTrendLines);
    ASSERT_TRUE(boxes->boxes.empty());
    // A further press shows the message and draws nothing; its drag moves no line.
    const double end = chart().Line_Trend[2]->X2();
    drag(price(), {300, 100}, {400, 200});
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].style, 64);
    for (int slot = 3; slot < 16; ++slot) EXPECT_FALSE(chart().Line_Trend[slot]->isVisible()) << slot;
    EXPECT_EQ(chart().Line_Trend[2]->X2(), end);
    EXPECT_EQ(display().Chart_Trendline_Count, charts::kMaxTrendLines);

    // A new display takes every line away and starts again at the first slot.
    display().Show_Stock("AAPL");
    EXPECT_FALSE(chart().Line_Trend[0]->isVisible());
    drag(price(), {10, 10}, {20, 20});
    EXPECT_TRUE(chart().Line_Trend[0]->isVisible());
}

TEST_F(ChartMouseTest, TheIndicatorPaneDrawsItsOwnLinesWithoutMarkers) {
    PictureBox* pane = indikator().Chart_Indikator;
    drag(pane, {100, 20}, {150, 60});
    EXPECT_TRUE(indikator().Line_Trend[0]->isVisible());
    EXPECT_EQ(indikator().Line_Trend[0]->BorderColor(), RGB(255, 0, 0));
    EXPECT_EQ(display().Indicator_Trendline_Count, 1);
    EXPECT_EQ(display().Chart_Trendline_Count, 0);
    EXPECT_EQ(display().Chart_Marker_Left_X, 0);
    EXPECT_FALSE(chart().Line_Trend[0]->isVisible());
    // Another button only counts.
    QTest::mouseClick(pane, Qt::RightButton, Qt::NoModifier, {10, 10});
    EXPECT_EQ(display().Indicator_Trendline_Count, 2);
    EXPECT_FALSE(indikator().Line_Trend[1]->isVisible());
}

TEST_F(ChartMouseTest, TheScreenShowsTheLinesWhereTheyAreAndThePictureWhereTheyWere) {
    QCoreApplication::processEvents();
    hover(price(), {100, 50});
    QCoreApplication::processEvents();
    hover(price(), {300, 60});
    QCoreApplication::processEvents();
    // What the window system shows of the window, as the repaints left it.
    const QImage screen = chart().screen()->grabWindow(chart().winId()).toImage();
    ASSERT_FALSE(screen.isNull());
    const auto shown = [&](int x, int y) {
        const QPoint at = price()->mapTo(&chart(), QPoint(x, y));
        return screen.pixel(at) & 0xffffff;
    };
    const auto drawn = [&](int x, int y) {
        const charts::Colour c = price()->surface().pixel(x, y);
        return qRgb(charts::Red(c), charts::Green(c), charts::Blue(c)) & 0xffffff;
    };
    const charts::Colour line = chart().Line_Kurs->BorderColor();
    ASSERT_NE(drawn(100, 200), qRgb(charts::Red(line), charts::Green(line), charts::Blue(line)) & 0xffffff);
    for (int y : {120, 200, 280}) {
        EXPECT_EQ(shown(100, y), drawn(100, y)) << y;  // the old place shows the picture again
        EXPECT_EQ(shown(300, y), qRgb(charts::Red(line), charts::Green(line), charts::Blue(line)) & 0xffffff) << y;
    }
    EXPECT_EQ(shown(200, 50), drawn(200, 50));  // the old horizontal line is gone
}
