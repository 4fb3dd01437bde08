// What the chart windows show after the share display refuses a share (no price file,
// too few days) or is given no share: nothing of the share shown before.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <functional>
#include <utility>

#include "charts/ChartBench.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "support/TestSupport.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

bool blank(const charts::PixelSurface& surface) {
    for (int y = 0; y < surface.ScaleHeight(); ++y)
        for (int x = 0; x < surface.ScaleWidth(); ++x)
            if (surface.pixel(x, y) != surface.pixel(0, 0)) return false;
    return true;
}

struct RefusedShareTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    std::unique_ptr<ChartBench> app;
    int drawings = 0;

    RefusedShareTest() {
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        aapl.open(QIODevice::ReadOnly);
        folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        folder.writeFile("DATA/Kurse/SHORT.csv", testsupport::priceFileOf(120));
        app = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        app->indicatorSettings.Load_Indicator_Settings();
        app->chart().Aktien_Chart->resize(400, 200);
        app->chart().Chart_Volume->resize(400, 72);
        app->indikator().Chart_Indikator->resize(400, 100);
        app->indikator().Combo_Indikatoren->setEditText("RSI");
        app->shareDisplay().Load_Fundamental_File_Step = [](const QString& symbol) {
            return FundamentalTexts{symbol + " Inc.", "30", "5", "190", "100B", "2T", symbol + " industry"};
        };
        QObject::connect(&app->indikator(), &Frm_INDIKATOR::indicatorDrawn, [this] { ++drawings; });
    }
    FRM_CHART& chart() { return app->chart(); }
    Frm_INDIKATOR& indikator() { return app->indikator(); }
    void show(const QString& symbol) {
        app->currentShare = symbol;
        app->shareDisplay().Show_Stock(symbol);
    }
    // The texts the display writes for a share, by control name.
    QStringList shareTexts() {
        QStringList texts;
        FRM_CHART& c = chart();
        QLabel* const labels[] = {c.Label_Maximum,
                                  c.Label_Mittelwert,
                                  c.Label_Minimum,
                                  c.obere_Hälfte[0],
                                  c.untere_Hälfte[3],
                                  c.Label_last_Date,
                                  c.Label_LAST_VALUE,
                                  c.Label_Last_PCT,
                                  c.Label_Tages_Volumen,
                                  c.Label_Jahr_UP_DOWN,
                                  c.Label_MAX_CURRENT,
                                  c.Label_MIN_Last,
                                  c.Label_R1,
                                  c.Label_DON_OBEN,
                                  c.Label_BOL_STAND,
                                  indikator().Label_Indikator_Bezeichnung,
                                  indikator().Label_INDIKATOR_100,
                                  indikator().Label_INDIKATOR_0,
                                  indikator().Label_Indikator_LastValue,
                                  indikator().Label_Indikator_Periode};
        for (QLabel* l : labels)
            if (!l->text().isEmpty()) texts << l->objectName() + "=" + l->text();
        if (c.Label_Maximum->toolTip().size()) texts << "Label_Maximum tool tip";
        for (QLabel* l : c.Label_Monatswechsel)
            if (!l->isHidden()) texts << l->objectName() + " shown";
        if (!c.Label_Stock->isHidden()) texts << "Label_Stock=" + c.Label_Stock->text();
        if (c.Label_Volume_Max->text() != "Max Vol.") texts << "Label_Volume_Max=" + c.Label_Volume_Max->text();
        return texts;
    }
};

}  // namespace

TEST_F(RefusedShareTest, NothingOfTheShareBeforeStaysAfterARefusal) {
    const struct {
        const char* symbol;
        const char* keyFigures;  // Label_Name afterwards
        int messages;
    } cases[] = {
        {"VTRS", " VTRS Inc.", 0},    // no price file: the chosen share's own key figures stay
        {"SHORT", " SHORT Inc.", 1},  // 120 days on a 400-pixel chart
        {"", "", 0},                  // no share at all
    };
    for (const auto& c : cases) {
        show("AAPL");
        ASSERT_EQ(app->shareDisplay().Shown_Share(), "AAPL");
        ASSERT_GE(shareTexts().size(), 20) << "AAPL's texts";
        ASSERT_FALSE(blank(indikator().Chart_Indikator->surface()));
        services.boxes->boxes.clear();

        show(c.symbol);
        EXPECT_EQ(static_cast<int>(services.boxes->boxes.size()), c.messages) << c.symbol;
        EXPECT_EQ(app->shareDisplay().Shown_Share(), "") << c.symbol;
        EXPECT_EQ(shareTexts(), QStringList()) << c.symbol;
        EXPECT_EQ(chart().Label_Name->text(), c.keyFigures) << c.symbol;
        EXPECT_TRUE(blank(chart().Aktien_Chart->surface())) << c.symbol;
        EXPECT_TRUE(blank(chart().Chart_Volume->surface())) << c.symbol;
        EXPECT_TRUE(blank(indikator().Chart_Indikator->surface())) << c.symbol;

        // Moving the period slider draws nothing from the series the refusal left.
        drawings = 0;
        indikator().Slider_Indikator_Periode->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(drawings, 0) << c.symbol;
        EXPECT_TRUE(blank(indikator().Chart_Indikator->surface())) << c.symbol;
        EXPECT_EQ(shareTexts(), QStringList()) << c.symbol;
    }
}

namespace {

// Records the boxes and runs what the test puts into a box's event loop.
class BoxWithALoop final : public platform::MessageBoxBackend {
public:
    int show(const QString& title, const QString&, int) override {
        titles << title;
        if (insideLoop) std::exchange(insideLoop, nullptr)();
        return platform::MsgAnswerOk;
    }
    QStringList titles;
    std::function<void()> insideLoop;
};

}  // namespace

// A share of 300 days in a chart window on the screen; the boxes recorded.
struct RefusedShareRedraw : ::testing::Test {
    testsupport::TempProgramFolder folder;
    BoxWithALoop* boxes = nullptr;
    std::unique_ptr<ChartBench> bench;

    RefusedShareRedraw() {
        testsupport::TestServices services = testsupport::makeTestServices();
        auto recorded = std::make_unique<BoxWithALoop>();
        boxes = recorded.get();
        services.services.messageBoxes = std::move(recorded);
        folder.writeFile("DATA/Kurse/SHORT.csv", testsupport::priceFileOf(300));
        bench = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        bench->currentShare = "SHORT";
        bench->chart().show();
    }
};

TEST_F(RefusedShareRedraw, AResizeWhileTheRefusalIsOpenRedrawsOnceTheBoxIsGone) {
    // The window is made narrow enough for the share while the "too few days" box is
    // open: the redraw for the new size is not lost, it comes after the box.
    ChartBench& app = *bench;
    BoxWithALoop& shown = *boxes;
    FRM_CHART& chart = app.chart();
    chart.resize(800, 487);  // a chart of 625 days
    ASSERT_EQ(shown.titles.size(), 1u);
    ASSERT_EQ(app.shareDisplay().Shown_Share(), "");

    shown.insideLoop = [&] { chart.resize(450, 487); };  // 275 days
    app.shareDisplay().Show_Stock("SHORT");
    EXPECT_EQ(shown.titles.size(), 2u);
    EXPECT_EQ(chart.Aktien_Chart->width(), 275);
    EXPECT_EQ(app.shareDisplay().Shown_Share(), "SHORT");
    EXPECT_FALSE(chart.Label_Stock->isHidden());
}

TEST_F(RefusedShareRedraw, AShareRefusedForTooFewDaysIsSaidOncePerDisplay) {
    // While the box is open the windows are placed anew (at a start the window manager
    // frames them then), still too narrow for the share: the redraw after the box refuses
    // it again without a second box. A redraw refuses quietly as long as the share has the
    // days said; a day more, or the user's next ask for it, says it again.
    ChartBench& app = *bench;
    BoxWithALoop& shown = *boxes;
    FRM_CHART& chart = app.chart();
    chart.resize(700, 487);  // a chart of 525 days
    ASSERT_EQ(shown.titles.size(), 1u);

    shown.insideLoop = [&] { chart.resize(800, 487); };  // 625 days
    app.shareDisplay().Show_Stock("SHORT");
    EXPECT_EQ(shown.titles.size(), 2u);
    EXPECT_EQ(chart.Aktien_Chart->width(), 625);
    EXPECT_EQ(app.shareDisplay().Shown_Share(), "");

    chart.resize(750, 487);
    EXPECT_EQ(shown.titles.size(), 2u);
    folder.writeFile("DATA/Kurse/SHORT.csv", testsupport::priceFileOf(301));
    chart.resize(700, 487);
    EXPECT_EQ(shown.titles.size(), 3u);
    app.shareDisplay().Show_Stock("SHORT");
    EXPECT_EQ(shown.titles.size(), 4u);

    // Drawn once it fits; too wide again, it is said again.
    chart.resize(400, 487);
    ASSERT_EQ(app.shareDisplay().Shown_Share(), "SHORT");
    chart.resize(700, 487);
    EXPECT_EQ(shown.titles.size(), 5u);
    EXPECT_EQ(app.shareDisplay().Shown_Share(), "");
    for (const QString& title : shown.titles) EXPECT_EQ(title, app.texts.Msg_Not_Enough_Stockquotes_Header);
}
