// The window services every window uses: the shared progress window (also as the progress
// of a batch run that can be cancelled) and keeping a window on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/BatchRun.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"

TEST(Frm_STATUS, HasItsControlsAndShowsProgress) {
    Frm_STATUS status;
    EXPECT_EQ(status.windowTitle(), "Status");
    EXPECT_EQ(status.size(), QSize(324, 96));
    ASSERT_NE(status.findChild<QProgressBar*>("ProgressBar1"), nullptr);
    ASSERT_NE(status.findChild<QLabel*>("Label_Statustext"), nullptr);
    status.Show_Progress(11, 4, "Analyse RSI 40 / 250");
    EXPECT_EQ(status.ProgressBar1->maximum(), 11);
    EXPECT_EQ(status.ProgressBar1->value(), 4);
    EXPECT_EQ(status.windowTitle(), "Analyse RSI 40 / 250");
}

TEST(Frm_STATUS, ABatchRunShowsItsProgressAndStopsWhenCancelled) {
    Frm_STATUS status;
    EXPECT_TRUE(status.CMD_Abbrechen->isHidden());
    std::atomic<int> started{0};
    auto progress = status.Batch_Progress("Analyse");
    EXPECT_TRUE(status.isVisible());
    EXPECT_FALSE(status.CMD_Abbrechen->isHidden());
    const auto outcome = platform::BatchRun<int, int>::run(
        100000, [] { return 0; },
        [&](int&, std::size_t i) {
            if (++started == 20) QMetaObject::invokeMethod(status.CMD_Abbrechen, "click", Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return static_cast<int>(i);
        },
        progress, {2, 1});
    status.Finish_Batch();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_LT(started.load(), 100000);
    EXPECT_FALSE(status.isVisible());
    EXPECT_GT(status.ProgressBar1->value(), 0);
}

TEST(Show_Form_Topmost, ShowsAHiddenWindowInPlaceWithoutTakingTheFocus) {
    QWidget focused;
    focused.show();
    focused.activateWindow();
    QWidget form;
    form.setGeometry(120, 80, 300, 200);
    Show_Form_Topmost(&form, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.geometry(), QRect(120, 80, 300, 200));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), &form);
    Show_Form_Topmost(&form, 0);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.geometry(), QRect(120, 80, 300, 200));
}
