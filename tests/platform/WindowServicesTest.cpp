// The window services every window uses: the shared progress window (also as the progress
// of a batch run that can be cancelled) and keeping a window on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/BatchRun.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/GuiServices.h"
#include "support/SelfClosingBoxes.h"
#include "support/TestSupport.h"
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

TEST(Frm_STATUS, TheProgressWindowClosesWhenItsBatchEnds) {
    // The optimiser says its result at the end of the run, before its caller finishes the
    // batch: the box comes without the progress window and its last caption.
    Frm_STATUS status;
    platform::QtMessageBoxBackend backend;
    platform::MessageBoxService msg(backend);
    auto progress = status.Batch_Progress("Optimizer: HS1 (RSI)");
    const auto outcome = platform::BatchRun<int, int>::run(
        100, [] { return 0; }, [](int&, std::size_t i) { return static_cast<int>(i); }, progress, {2, 1});
    ASSERT_FALSE(outcome.cancelled);
    bool shownWithTheBox = true;
    QTimer looker;
    QObject::connect(&looker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        looker.stop();
        shownWithTheBox = status.isVisible();
        box->accept();
    });
    looker.start(20);
    msg.Show("KORVALIN-VESKA", "Optimierung beendet", 0);
    EXPECT_FALSE(shownWithTheBox);
    status.Finish_Batch();
    EXPECT_FALSE(status.isVisible());
    // The next batch shows it again with its own caption.
    auto next = status.Batch_Progress("Optimizer: HS2 (MACD)");
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.windowTitle(), "Optimizer: HS2 (MACD)");
    status.Finish_Batch();
}

TEST(Frm_STATUS, ARunOfSeveralBatchesKeepsTheWindowFromOneToTheNext) {
    // The batches of one run follow each other without a pause for events: the window stays
    // (no flicker), and goes when the run finishes.
    Frm_STATUS status;
    int hidden = 0;
    struct HideCounter : QObject {
        int& count;
        explicit HideCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide) ++count;
            return false;
        }
    } counter(hidden);
    auto progress = status.Batch_Progress("Filter");
    status.installEventFilter(&counter);
    for (int batch = 0; batch < 3; ++batch) {
        platform::BatchRun<int, int>::run(
            40, [] { return 0; },
            [](int&, std::size_t i) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                return static_cast<int>(i);
            },
            progress, {2, 1});
        EXPECT_TRUE(status.isVisible()) << batch;
    }
    EXPECT_EQ(hidden, 0);
    status.Finish_Batch();
    EXPECT_FALSE(status.isVisible());
}

// The quit confirmed from the events a run's report lets through stops that run as its
// "Abbrechen" does, and every batch its command starts after it; without a run nothing
// changes.
TEST(Frm_STATUS, AQuitDuringARunStopsItAndEveryBatchAfterIt) {
    Frm_STATUS status;
    EXPECT_FALSE(status.Stop_Run_For_Quit());
    const auto whole = platform::BatchRun<int, int>::run(
        20, [] { return 0; }, [](int&, std::size_t i) { return static_cast<int>(i); },
        status.Batch_Progress("Optimizer"), {2, 1});
    EXPECT_FALSE(whole.cancelled);
    status.Finish_Batch();

    // The quit comes from the events of the run's first report; every item goes on until the
    // run is stopped (or a minute has passed, so a run that is not stopped ends too).
    bool stopped = false;
    auto progress = status.Batch_Progress("Optimizer");
    QTimer::singleShot(0, &status, [&] { stopped = status.Stop_Run_For_Quit(); });
    const auto run = platform::BatchRun<int, int>::run(
        1000, [] { return 0; },
        [](int&, std::size_t i, const platform::BatchControl& control) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!control.cancelled() && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return static_cast<int>(i);
        },
        progress, {2, 1});
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(std::count_if(run.results.begin(), run.results.end(), [](const auto& r) { return r.has_value(); }), 0);
    // The command's next batch, of the same run or a new one, stops at its first report.
    EXPECT_FALSE(progress(0, 10));
    EXPECT_FALSE(status.Batch_Progress("Optimizer 2")(0, 10));
    status.Finish_Batch();
}

TEST(Show_Form_Topmost, OpensEveryWindowWithItsWholeFrameOnTheScreen) {
    // A window nobody placed (it was shown with its inside at the screen's corner, its
    // title bar above the screen), one placed partly beyond the screen, and one larger than
    // the screen (it is made smaller, to the screen's size with its frame).
    const QRect area = platform::availableScreenArea(nullptr);
    ASSERT_FALSE(area.isEmpty());
    const struct {
        const char* what;
        std::optional<QPoint> placed;
        QSize size;
    } cases[] = {
        {"never placed", std::nullopt, {300, 200}},
        {"beyond the bottom right", QPoint(area.right() - 100, area.bottom() - 50), {300, 200}},
        {"above and left of the screen", QPoint(area.left() - 60, area.top() - 40), {300, 200}},
        {"larger than the screen", QPoint(area.left() + 40, area.top() + 40), area.size() + QSize(100, 100)},
    };
    for (const auto& c : cases) {
        QWidget form;
        form.resize(c.size);
        if (c.placed) form.move(*c.placed);
        Show_Form_Topmost(&form, 1);
        testsupport::processEventsFor(100);
        const QRect frame = form.frameGeometry();
        EXPECT_GT(frame.width(), form.width()) << c.what << ": the platform gives windows a frame";
        EXPECT_TRUE(area.contains(frame)) << c.what;
        if (c.size.width() < area.width())
            EXPECT_EQ(form.size(), c.size) << c.what;
        else
            EXPECT_EQ(frame.size(), area.size()) << c.what;
    }
}

TEST(Show_Form_Topmost, AWindowTheUserOpensGetsTheFocus) {
    QWidget focused;
    focused.show();
    focused.activateWindow();
    testsupport::processEventsFor(50);
    ASSERT_EQ(QApplication::activeWindow(), &focused);
    QWidget form;
    Show_Form_Topmost(&form, 1);
    EXPECT_FALSE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    testsupport::processEventsFor(50);
    EXPECT_EQ(QApplication::activeWindow(), &form);
}

TEST(Show_Form_Topmost, ShowsAHiddenWindowInPlaceWithoutTakingTheFocus) {
    // A window the program brings up on its own.
    QWidget focused;
    focused.show();
    focused.activateWindow();
    QWidget form;
    form.setGeometry(120, 80, 300, 200);
    Show_Form_Topmost_Without_Focus(&form, 1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.geometry(), QRect(120, 80, 300, 200));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), &form);
    Show_Form_Topmost_Without_Focus(&form, 0);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.geometry(), QRect(120, 80, 300, 200));
}

TEST(Show_Form_Topmost, BringsAnOpenWindowToTheFront) {
    // A window already open behind another one (the buy dialog behind the depot list) is
    // put on top again; showing it alone would leave it hidden behind the other.
    struct Form : QWidget {
        int raised = 0;
        bool event(QEvent* event) override {
            if (event->type() == QEvent::ZOrderChange) ++raised;
            return QWidget::event(event);
        }
    } form;
    Show_Form_Topmost_Without_Focus(&form, 1);
    const int afterFirst = form.raised;
    Show_Form_Topmost_Without_Focus(&form, 1);
    EXPECT_GT(form.raised, afterFirst);
    EXPECT_NE(QApplication::activeWindow(), &form);
    Show_Form_Topmost(&form, 1);
    EXPECT_GT(form.raised, afterFirst + 1);
}

TEST(Show_Form_Topmost, BringsAMinimisedWindowBackWhereItWas) {
    // Minimised by the user, a window stays so through show, raise and activation; each
    // way of showing it brings it back at its place and size, in its band, with the focus
    // where that way gives it. A maximised window comes back maximised.
    const struct {
        const char* what;
        void (*showIt)(QWidget*);
        bool takesFocus;
        bool onTop;
        bool maximised;
    } cases[] = {
        {"opened by the user", [](QWidget* w) { Show_Form_Topmost(w, 1); }, true, true, false},
        {"brought up by the program", [](QWidget* w) { Show_Form_Topmost_Without_Focus(w, 1); }, false, true, false},
        {"opened in its band", [](QWidget* w) { Show_Form(w); }, true, false, false},
        {"maximised before", [](QWidget* w) { Show_Form_Topmost(w, 1); }, true, true, true},
    };
    for (const auto& c : cases) {
        QWidget focused;
        QWidget form;
        form.setGeometry(140, 90, 320, 210);
        c.showIt(&form);
        if (c.maximised) form.showMaximized();
        testsupport::processEventsFor(50);
        const QRect placed = form.geometry();
        form.setWindowState(form.windowState() | Qt::WindowMinimized);
        focused.show();
        focused.activateWindow();
        testsupport::processEventsFor(50);
        ASSERT_EQ(QApplication::activeWindow(), &focused) << c.what;
        ASSERT_TRUE(form.isMinimized()) << c.what;

        c.showIt(&form);
        testsupport::processEventsFor(50);
        EXPECT_TRUE(form.isVisible()) << c.what;
        EXPECT_FALSE(form.isMinimized()) << c.what;
        EXPECT_EQ(form.isMaximized(), c.maximised) << c.what;
        EXPECT_EQ(form.geometry(), placed) << c.what;
        EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop) << c.what;
        EXPECT_EQ(QApplication::activeWindow(), c.takesFocus ? &form : &focused) << c.what;
    }
}

TEST(QtMessageBoxBackend, APressThatBringsUpABoxEndsWithIt) {
    // The mouse button held on a slider's groove or an auto-repeating button brings up a
    // box; the release goes to the box, so the control never sees it. Its repeat must
    // not bring up the box again, inside the box's event loop or after it.
    platform::QtMessageBoxBackend backend;
    platform::MessageBoxService msg(backend);
    const struct {
        const char* name;
        std::function<QWidget*(QWidget* parent, std::function<void()> handler)> make;
        QPoint press;
    } cases[] = {
        {"slider groove",
         [](QWidget* parent, std::function<void()> handler) {
             auto* slider = new QSlider(Qt::Horizontal, parent);
             slider->setRange(2, 50);
             slider->setValue(14);
             slider->setGeometry(0, 0, 200, 20);
             QObject::connect(slider, &QSlider::valueChanged, slider, handler);
             return slider;
         },
         {195, 10}},
        {"auto-repeating button",
         [](QWidget* parent, std::function<void()> handler) {
             auto* button = new QPushButton(QStringLiteral("+"), parent);
             button->setAutoRepeat(true);
             button->setGeometry(0, 0, 40, 20);
             QObject::connect(button, &QPushButton::clicked, button, handler);
             return button;
         },
         {20, 10}},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(220, 40);
        int boxes = 0;
        QWidget* control = c.make(&window, [&] {
            ++boxes;
            msg.Show(QStringLiteral("kein Indikator"), QStringLiteral("text"), platform::MsgStyleInformation);
        });
        window.show();
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        closer.start(20);
        QMouseEvent press(QEvent::MouseButtonPress, c.press, control->mapToGlobal(c.press), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &press);
        // Longer than the delay before a held control starts repeating, and many repeats.
        testsupport::processEventsFor(1500);
        EXPECT_EQ(boxes, 1) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
}

// Return presses the box's default button: the first one, or the second where the style
// names it, as before a list or file is replaced or deleted; Escape is No or Cancel.
TEST(QtMessageBoxBackend, ReturnPressesTheDefaultButtonTheStyleNames) {
    using Reply = testsupport::SelfClosingBoxes::Reply;
    const struct {
        int style;
        Reply reply;
        int answer;
    } cases[] = {
        {platform::MsgStyleQuestionYesNo, Reply::Return, platform::MsgAnswerYes},
        {platform::MsgStyleQuestionDefaultNo, Reply::Return, platform::MsgAnswerNo},
        {platform::MsgStyleQuestionDefaultNo, Reply::Escape, platform::MsgAnswerNo},
        {platform::MsgStyleQuestionDefaultNo, Reply::Yes, platform::MsgAnswerYes},
        {32 + 3 + platform::MsgStyleDefaultButton2, Reply::Return, platform::MsgAnswerNo},
        {48 + 1 + platform::MsgStyleDefaultButton2, Reply::Return, platform::MsgAnswerCancel},
        {48 + 1, Reply::Return, platform::MsgAnswerOk},
        {platform::MsgStyleInformation, Reply::Return, platform::MsgAnswerOk},
    };
    for (const auto& c : cases) {
        testsupport::SelfClosingBoxes boxes;
        boxes.replies = {c.reply};
        EXPECT_EQ(boxes.show("Portfolio vorhanden", "Ersetzen?", c.style), c.answer) << c.style;
        EXPECT_EQ(boxes.unanswerable, 0) << c.style;
    }
}

TEST(QtMessageBoxBackend, ATextTallerThanTheScreenScrollsAndTheButtonsStayOnIt) {
    // A download's end names up to twenty failed and twenty changed shares, a line each:
    // taller than a laptop screen. The box keeps its buttons on the screen and scrolls its
    // text; a short text is shown as Qt shows it.
    platform::QtMessageBoxBackend backend;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QString longText;
    for (int k = 0; k < 120; ++k) longText += QStringLiteral("SYM%1: die Antwort änderte 5402 Tage\r\n").arg(k);
    longText += QStringLiteral("Ende");
    for (const QString& text : {longText, QStringLiteral("Kurz")}) {
        // What the box shows, seen from inside its loop; it is closed before anything is
        // asserted, so a failure cannot leave it open.
        struct Seen {
            bool looked = false, okOnTheBox = false, scrolls = false, wholeText = false;
            int height = 0;
        } seen;
        QTimer looker;
        QObject::connect(&looker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            looker.stop();
            seen.looked = true;
            seen.height = box->height();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen.okOnTheBox = QRect(QPoint(), box->size()).contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
            if (auto* scroll = box->findChild<QScrollArea*>(QStringLiteral("MessageTextScroll"))) {
                seen.scrolls = scroll->verticalScrollBar()->maximum() > 0;
                // The whole text is there to scroll to, its last line too.
                auto* label = qobject_cast<QLabel*>(scroll->widget());
                seen.wholeText = label && label->text() == platform::boxLines(longText) &&
                                 label->height() >= label->heightForWidth(label->width());
            }
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        looker.start(20);
        EXPECT_EQ(backend.show(QStringLiteral("Download beendet"), text, platform::MsgStyleInformation),
                  platform::MsgAnswerOk);
        ASSERT_TRUE(seen.looked);
        EXPECT_LE(seen.height, screen.height());
        EXPECT_TRUE(seen.okOnTheBox);
        EXPECT_EQ(seen.scrolls, text == longText);
        EXPECT_EQ(seen.wholeText, text == longText);
    }
}

TEST(QtMessageBoxBackend, TheBoxShowsEachSentenceOnALineOfItsOwnWithoutACarriageReturn) {
    // Sentences joined with CR LF (the program's texts) or with a lone CR (a text from a
    // file or an answer) stand on lines of their own, and the text shown holds no CR.
    platform::QtMessageBoxBackend backend;
    const struct {
        const char* joined;
        QString prompt;
    } cases[] = {
        {"CR LF", QStringLiteral("Erster Satz.\r\nZweiter Satz.")},
        {"CR alone", QStringLiteral("Erster Satz.\rZweiter Satz.")},
        {"LF alone", QStringLiteral("Erster Satz.\nZweiter Satz.")},
    };
    for (const auto& c : cases) {
        QString shown;
        int lines = 0;
        QTimer looker;
        QObject::connect(&looker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            looker.stop();
            shown = box->text();
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == shown) lines = label->sizeHint().height() / label->fontMetrics().lineSpacing();
            box->accept();
        });
        looker.start(20);
        backend.show(QStringLiteral("KORVALIN-VESKA"), c.prompt, 64);
        EXPECT_EQ(shown, QStringLiteral("Erster Satz.\nZweiter Satz.")) << c.joined;
        EXPECT_EQ(lines, 2) << c.joined;
    }
}
