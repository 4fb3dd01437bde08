// Pictures of the running program for looking at it: the screen after start-up, the
// indicator window as start-up leaves it, and the quit question (German interface) with
// the real message box. Runs only with KV_SCREENSHOT_DIR set, best under xvfb-run with the
// xcb platform, so the screen pictures hold every window (one command line):
//   xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb KV_SCREENSHOT_DIR=/tmp/shots
//   build/tests/app_gui_tests --gtest_filter='ProgramScreenshots*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "ProgramFixture.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "platform/gui/GuiServices.h"

namespace {

// The real message box; once it is up, the screen and the box are saved and the box is
// answered No.
class PhotographedBoxes final : public platform::MessageBoxBackend {
public:
    explicit PhotographedBoxes(QString folder) : folder_(std::move(folder)) {}
    int show(const QString& title, const QString& prompt, int style) override {
        QTimer camera;
        camera.setInterval(300);
        QObject::connect(&camera, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            camera.stop();
            const QString name = QStringLiteral("message_box_%1").arg(++count_);
            QApplication::primaryScreen()->grabWindow(0).save(folder_ + "/" + name + "_screen.png");
            box->grab().save(folder_ + "/" + name + ".png");
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        });
        camera.start();
        return real_.show(title, prompt, style);
    }

private:
    QString folder_;
    int count_ = 0;
    platform::QtMessageBoxBackend real_;
};

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct ProgramScreenshots : ::testing::Test, ProgramFixture {};

}  // namespace

TEST_F(ProgramScreenshots, StartUpAndTheQuitQuestion) {
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    copyTestData("monkey");
    // AAPL's whole history, for the chart at its designed size.
    QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
    ASSERT_TRUE(aapl.open(QIODevice::ReadOnly));
    folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
    services.services.messageBoxes = std::make_unique<PhotographedBoxes>(out);
    context().settings.Save_Setting("Portfolio", "Portfolio_Name", "^_MEINE_FAVORITEN");
    context().settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "AAPL");
    ASSERT_TRUE(main().Form_Load());
    settle(800);
    QApplication::primaryScreen()->grabWindow(0).save(out + "/start_screen.png");
    app->indikator().grab().save(out + "/start_indicator_window.png");
    main().grab().save(out + "/start_main_window.png");
    main().MENU_prog_quit->trigger();
    EXPECT_EQ(programEnds, 0);
}
