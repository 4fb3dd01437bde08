// The indicator window's messages: one user action gives one message, and no repeat of a
// held control brings a message back from inside the box's event loop.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <functional>

#include "charts/ChartBench.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "support/SelfClosingBoxes.h"
#include "support/TestSupport.h"

namespace {

// The chart part over AAPL's prices with the message box backend the test chooses.
struct MessagesBench {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    std::unique_ptr<ChartBench> app;

    explicit MessagesBench(std::unique_ptr<platform::MessageBoxBackend> boxes = nullptr) {
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        aapl.open(QIODevice::ReadOnly);
        folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        if (boxes) services.services.messageBoxes = std::move(boxes);
        app = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        app->indicatorSettings.Load_Indicator_Settings();
        app->texts.Msg_No_Vaild_Indicator_Header = "unbekannt";
        app->texts.Msg_No_Indicator_Chosen_Header = "kein Indikator";
        app->chart().Aktien_Chart->resize(300, 200);
        w().Chart_Indikator->resize(300, 100);
        w().Combo_Indikatoren->addItems({"CCI", "RSI"});
        app->currentShare = "AAPL";
        app->shareDisplay().Show_Stock("AAPL");
    }
    Frm_INDIKATOR& w() { return app->indikator(); }
    void setText(const QString& text) {
        const QSignalBlocker quiet(w().Combo_Indikatoren);
        w().Combo_Indikatoren->setEditText(text);
    }
};

}  // namespace

TEST(IndicatorMessages, OneUserActionGivesOneMessage) {
    const struct {
        const char* action;
        const char* text;
        std::function<void(MessagesBench&)> act;
        QStringList titles;
    } cases[] = {
        {"a name the program does not know, taken from the list",
         "XYZ",
         [](MessagesBench& b) { b.w().Combo_Indikatoren_Click(); },
         {"unbekannt"}},
        {"an emptied list text taken with Return",
         "",
         [](MessagesBench& b) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QCoreApplication::sendEvent(b.w().Combo_Indikatoren, &press);
         },
         {"kein Indikator"}},
        {"the share redrawn with an unknown name",
         "XYZ",
         [](MessagesBench& b) { b.app->shareDisplay().Show_Stock("AAPL"); },
         {"unbekannt"}},
        {"the animation of an unknown name with best trades ticked",
         "XYZ",
         [](MessagesBench& b) {
             {
                 const QSignalBlocker quiet(b.w().Check_Finde_Optimum);
                 b.w().Check_Finde_Optimum->setChecked(true);
             }
             b.w().CMD_ANIMATE_INDI->click();
         },
         {"unbekannt"}},
        {"a click on the slider with an empty list",
         " ",
         [](MessagesBench& b) { b.w().Slider_Indikator_Periode->triggerAction(QAbstractSlider::SliderPageStepAdd); },
         {"kein Indikator"}},
    };
    for (const auto& c : cases) {
        MessagesBench bench;
        bench.setText(c.text);
        bench.services.boxes->boxes.clear();
        c.act(bench);
        QStringList titles;
        for (const auto& box : bench.services.boxes->boxes) titles << box.title;
        EXPECT_EQ(titles, c.titles) << c.action;
    }
}

TEST(IndicatorMessages, ASliderHeldOnItsGrooveBringsUpItsMessageOnce) {
    // The fault: the slider's auto-repeat fired inside the box's event loop and called the
    // redraw again, so the box came back every time it was closed.
    const struct {
        const char* text;
        const char* title;
        int sliderAfter;
    } cases[] = {
        {"XYZ", "unbekannt", 2},     // an unknown name puts the slider to its lowest value
        {"", "kein Indikator", 24},  // one page step from 14
    };
    for (const auto& c : cases) {
        auto boxes = std::make_unique<testsupport::SelfClosingBoxes>();
        testsupport::SelfClosingBoxes* shown = boxes.get();
        MessagesBench bench(std::move(boxes));
        bench.w().show();
        bench.setText(c.text);
        QSlider* slider = bench.w().Slider_Indikator_Periode;
        bench.w().Set_Slider_Value(14);
        ASSERT_TRUE(shown->boxes.empty());
        const QPoint groove(slider->width() - 3, slider->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, groove, slider->mapToGlobal(groove), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        // The release goes to the box, never to the slider. Wait well past the slider's
        // repeat delay.
        testsupport::processEventsFor(1200);
        ASSERT_EQ(shown->boxes.size(), 1u) << c.text;
        EXPECT_EQ(shown->boxes[0].title, c.title);
        EXPECT_EQ(shown->deepest, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(slider->value(), c.sliderAfter) << c.text;
    }
}

TEST(IndicatorMessages, AMessageOfTheAnimationTakesItsAnswer) {
    // The fault: the animation keeps the user's input away while it runs, the close of
    // its "indicator unknown" box included, so the box could never be closed.
    auto boxes = std::make_unique<testsupport::SelfClosingBoxes>();
    testsupport::SelfClosingBoxes* shown = boxes.get();
    MessagesBench bench(std::move(boxes));
    bench.w().show();
    bench.setText("XYZ");
    {
        const QSignalBlocker quiet(bench.w().Check_Finde_Optimum);
        bench.w().Check_Finde_Optimum->setChecked(true);
    }
    bench.w().CMD_ANIMATE_INDI->click();
    EXPECT_EQ(shown->unanswerable, 0);
    ASSERT_EQ(shown->boxes.size(), 1u);
    EXPECT_EQ(shown->boxes[0].title, "unbekannt");
    EXPECT_FALSE(bench.w().isAnimating());
    EXPECT_TRUE(bench.w().Check_Finde_Optimum->isChecked());
}
