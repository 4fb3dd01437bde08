// A monkey: a random walk (fixed seed) of user actions over the whole program on a
// program folder of a few dozen real shares: the main window's portfolio and sector tree
// (clicks and keys), the chart menus (overlays, bands, chart type, compression), the
// resize buttons, the indicator list (entries, typed names, unknown and empty names), the
// period slider (clicks, a held button, keys), the period animation, the check boxes, the
// indicator dashboard (its openers, its slots, its close) and the quit question. The message boxes are the program's real ones, each answered by
// itself from inside its event loop.
//
// It fails on a crash or a sanitizer report (the process ends), and after any step on: a
// message box still open, a box opened inside another or not taking its answer, the same
// message twice in one step, a box that comes up after the step's action is over (a timer
// or a repeat), a slider left repeating, a quit question that changes the share, a chart
// that shows another share than the one chosen, or a chart whose series hold another
// share's prices than the one it shows.
//
// KV_MONKEY_STEPS sets the number of steps (default: a run that ends well within a minute
// under the sanitizers), KV_MONKEY_SEED the seed.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <utility>

#include "MonkeyWindows.h"
#include "ProgramFixture.h"
#include "analyses/DashboardTable.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileParser.h"
#include "marketdata/PriceFiles.h"
#include "support/SelfClosingBoxes.h"

namespace {

using Reply = testsupport::SelfClosingBoxes::Reply;

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

class Monkey {
public:
    Monkey(ProgramFixture& program, testsupport::SelfClosingBoxes& boxes, std::uint32_t seed)
        : program_(program),
          boxes_(boxes),
          random_(seed),
          narrowWidth_(program.app->chart().width()),
          windows_(
              program, [this](int n) { return pick(n); }, [this](const QString& action) { note(action); }) {
        // The program is told to end: its event loop ends there unless a loop under it (a
        // box, a wait) goes on and holds the program.
        program.app->main().End_Program = [this] {
            ++program_.programEnds;
            const platform::MessageBoxService& msg = program_.app->msg;
            if (QApplication::activeModalWidget() || msg.Box_Open() || msg.Waiting())
                quitFault_ = "the program was told to end inside a box or a wait, which would hold it";
        };
    }

    // One step: a random user action; "" when it went well, else what went wrong.
    QString step() {
        const std::size_t boxesBefore = boxes_.boxes.size();
        const int roll = pick(100);
        if (pick(100) < kWindowSteps)
            windows_.step();
        else if (roll < 22)
            clickTreeNode();
        else if (roll < 30)
            treeKey();
        else if (roll < 44)
            chartMenuEntry();
        else if (roll < 58)
            indicatorList();
        else if (roll < 74)
            periodSlider();
        else if (roll < 77)
            animate();
        else if (roll < 83)
            checkBox();
        else if (roll < 87)
            resizeButton();
        else if (roll < 91)
            comparisonShare();
        else if (roll < 94)
            quitQuestion();
        else if (roll < 97)
            dashboard();
        else
            selectWithoutOpening();
        const std::size_t afterAction = boxes_.boxes.size();
        QCoreApplication::processEvents();
        // The program's event loop deletes what was given up with deleteLater; the test has
        // no such loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!program_.app->shareDisplay().Shown_Share().isEmpty()) ++stepsWithShare_;
        return check(boxesBefore, afterAction);
    }
    const std::deque<QString>& lastActions() const { return actions_; }
    int stepsWithShare() const { return stepsWithShare_; }
    const WindowMonkey& windows() const { return windows_; }

private:
    Frm_MAIN& main() { return program_.app->main(); }
    FRM_CHART& chart() { return program_.app->chart(); }
    Frm_INDIKATOR& indikator() { return program_.app->indikator(); }
    int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    void note(const QString& action) {
        actions_.push_back(action);
        if (actions_.size() > 12) actions_.pop_front();
    }

    QString check(std::size_t boxesBefore, std::size_t afterAction) {
        if (QApplication::activeModalWidget()) return "a message box is still open";
        if (!sliderFault_.isEmpty()) return std::exchange(sliderFault_, QString());
        if (!quitFault_.isEmpty()) return std::exchange(quitFault_, QString());
        if (boxes_.deepest > 1) return "a message box came up inside another one";
        if (boxes_.unanswerable > 0) return "a message box did not take its answer";
        if (boxes_.boxes.size() != afterAction)
            return "a message box came up after the action: " + boxes_.boxes.back().title;
        for (std::size_t a = boxesBefore; a < afterAction; ++a)
            for (std::size_t b = a + 1; b < afterAction; ++b)
                if (boxes_.boxes[a].title == boxes_.boxes[b].title && boxes_.boxes[a].prompt == boxes_.boxes[b].prompt)
                    return "the same message twice in one action: " + boxes_.boxes[a].title;
        // What the chart shows belongs to the share chosen, or nothing is shown.
        const QString shown = program_.app->shareDisplay().Shown_Share();
        if (!shown.isEmpty() && shown != main().Label_AktienSymbol->text())
            return "the chart shows " + shown + " while " + main().Label_AktienSymbol->text() + " is chosen";
        if (!shown.isEmpty() && (chart().Label_Stock->isHidden() || chart().Label_Stock->text() != shown))
            return "the chart's title is not the share shown";
        if (shown.isEmpty() && (!chart().Label_Stock->isHidden() || !chart().Label_Maximum->text().isEmpty() ||
                                !chart().Label_Monatswechsel[1]->isHidden()))
            return "no share is shown but the chart keeps another share's title, scale or month labels";
        // The display's series hold the shown share: the cross-hair, the levels and every
        // later drawing read them.
        if (!shown.isEmpty() && program_.app->prices.Close_Series[1] != newestClose(shown))
            return "the chart shows " + shown + " but its series hold another share's prices";
        return QString();
    }
    // The newest close of a share as its price file holds it.
    double newestClose(const QString& symbol) {
        if (!closes_.contains(symbol)) {
            if (!history_) history_ = std::make_unique<PriceSeries>();
            marketdata::PriceFileBytes bytes;
            marketdata::loadWholeHistory(program_.app->priceFiles.Price_File_Path_For(symbol), *history_, bytes);
            closes_.insert(symbol, history_->Close_Series[1]);
        }
        return closes_.value(symbol);
    }

    // --- The portfolio tree --------------------------------------------------------
    QTreeWidgetItem* randomNode() {
        std::vector<QTreeWidgetItem*> nodes;
        for (QTreeWidgetItemIterator it(main().TreeView_Portfolio); *it; ++it) nodes.push_back(*it);
        return nodes.empty() ? nullptr : nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
    }
    void clickTreeNode() {
        QTreeWidget* tree = main().TreeView_Portfolio;
        QTreeWidgetItem* node = randomNode();
        if (!node) return;
        // The user opens the branches down to it and clicks it.
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) tree->expandItem(up);
        tree->scrollToItem(node);
        const QRect place = tree->visualItemRect(node);
        note("click on the tree node " + Frm_MAIN::Node_Full_Path(node));
        if (place.isEmpty()) return;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }
    void treeKey() {
        static const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Home, Qt::Key_End,  Qt::Key_Shift};
        const Qt::Key key = keys[pick(std::size(keys))];
        note("key " + QKeySequence(key).toString() + " in the tree");
        QTest::keyClick(main().TreeView_Portfolio, key);
    }
    void selectWithoutOpening() {
        // The tree's current row changes without a click (as when it gets the focus).
        QTreeWidget* tree = main().TreeView_Portfolio;
        QTreeWidgetItem* node = randomNode();
        if (!node) return;
        note("tree row made current without a choice");
        tree->clearSelection();
        tree->selectionModel()->setCurrentIndex(tree->indexFromItem(node), QItemSelectionModel::NoUpdate);
    }

    // --- The chart window ----------------------------------------------------------
    void chartMenuEntry() {
        // Mostly the overlays and bands; the chart type and the compression now and then,
        // and a compression mostly back to single days (weeks leave these shares too few
        // columns: refused).
        QAction* entry = nullptr;
        const int kind = pick(10);
        if (kind < 7) {
            std::vector<QAction*> toggles;
            for (QAction* action : chart().MENU_ChartEinstellungen->findChildren<QAction*>())
                if (action->isCheckable() && action->parent() != chart().MENU_CHART_TYP &&
                    action->parent() != chart().MENU_CHART_STAUCHUNG)
                    toggles.push_back(action);
            entry = toggles[static_cast<std::size_t>(pick(static_cast<int>(toggles.size())))];
        } else if (kind < 9) {
            const QList<QAction*> types = chart().MENU_CHART_TYP->actions();
            entry = types[pick(static_cast<int>(types.size()))];
        } else {
            const QList<QAction*> compressions = chart().MENU_CHART_STAUCHUNG->actions();
            entry =
                pick(2) ? chart().MENU_CHART_STAUCHUNG_DAY : compressions[pick(static_cast<int>(compressions.size()))];
        }
        note("chart menu " + entry->objectName());
        entry->trigger();
    }
    void resizeButton() {
        // A wider window refuses these shares: the walk widens it now and then and comes
        // back at the next resize.
        const bool wide = chart().width() > narrowWidth_;
        if (!wide && pick(10) >= 3) {
            note("no resize");
            return;
        }
        QToolButton* button = wide ? chart().CMD_RESIZE_FORMS_SMALLER : chart().CMD_RESIZE_FORMS_BIGGER;
        note("button " + button->objectName());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void comparisonShare() {
        static const char* const others[] = {"MSFT", "XOM", "AAPL", "HPE", "NOPE", ""};
        const char* other = others[pick(std::size(others))];
        note(QString("comparison share ") + other);
        chart().Combo_Add_Stock->setEditText(QString::fromLatin1(other));
        QTest::mouseClick(chart().Check_PLUS_Another_Stock, Qt::LeftButton);
    }

    // --- The indicator window ------------------------------------------------------
    void indicatorList() {
        QComboBox* combo = indikator().Combo_Indikatoren;
        if (pick(3) && combo->count() > 0) {
            const int entry = pick(combo->count());
            note("indicator list entry " + combo->itemText(entry));
            combo->setCurrentIndex(entry);
            emit combo->textActivated(combo->itemText(entry));
            return;
        }
        static const char* const typed[] = {"rsi",     "Macd",   "XYZ",  "",    "   ",
                                            "FOURIER", "PVI",    "GAPO", "tsi", "INVERS FISHER TRANSFORMATION",
                                            "K%D",     "  cci  "};
        const QString text = QString::fromLatin1(typed[pick(std::size(typed))]);
        note("typed indicator name '" + text + "' and Return");
        combo->setEditText(text);
        QTest::keyClick(combo, Qt::Key_Return);
    }
    void periodSlider() {
        QSlider* slider = indikator().Slider_Indikator_Periode;
        const int kind = pick(40);
        if (kind < 16) {
            static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            const Qt::Key key = keys[pick(std::size(keys))];
            note("key " + QKeySequence(key).toString() + " on the period slider");
            QTest::keyClick(slider, key);
            return;
        }
        // A press on the groove: one page step, and more while the button is held. A box
        // that the press brings up takes the release: the slider never gets it.
        const bool hold = kind == 39;
        const QPoint at(pick(std::max(slider->width(), 1)), slider->height() / 2);
        note(QString(hold ? "held" : "click") + " on the period slider at " + QString::number(at.x()));
        const std::size_t before = boxes_.boxes.size();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
        if (boxes_.boxes.size() != before) {
            // The box took the release: the slider must not go on stepping.
            QCoreApplication::processEvents();
            if (sliderRepeats(slider)) sliderFault_ = "the slider goes on stepping after its message";
            if (hold) testsupport::processEventsFor(560);
            return;
        }
        if (hold) testsupport::processEventsFor(560);  // long enough for the slider to repeat its step
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    }
    // QAbstractSlider tells its repeat to its subclasses only.
    struct SliderRepeat : QAbstractSlider {
        static constexpr auto repeat = &SliderRepeat::repeatAction;
    };
    static bool sliderRepeats(QSlider* slider) {
        return (slider->*SliderRepeat::repeat)() != QAbstractSlider::SliderNoAction;
    }
    void animate() {
        note("animation");
        QTest::mouseClick(indikator().CMD_ANIMATE_INDI, Qt::LeftButton);
    }
    void checkBox() {
        QCheckBox* box = pick(2) ? indikator().Check_Finde_Optimum : indikator().Check_Show_Trigger;
        note("check box " + box->objectName());
        QTest::mouseClick(box, Qt::LeftButton);
    }

    // --- The indicator dashboard -----------------------------------------------------
    void dashboard() {
        AppContext& app = *program_.app;
        if (!app.hasDashboard() || pick(6) == 0) {
            const bool button = pick(2) == 0;
            note(button ? "dashboard button" : "dashboard menu entry");
            if (button)
                QTest::mouseClick(indikator().CMD_INDI_DASHBOARD, Qt::LeftButton);
            else
                main().MENU_Analysen_Indikatoren_DASHBOARD->trigger();
            return;
        }
        Frm_INDICATOR_DASHBOARD& window = app.dashboard();
        if (pick(8) == 0) {
            note("dashboard closed");
            window.close();
            return;
        }
        // A slot's name (one its group may not know, or none) and a click on its box.
        static const char* const names[] = {"RSI", "ADX", "BOLLINGER", "SMA", "PIVOT", "", "macd", "NOPE"};
        const std::vector<analyses::DashboardGroupRow>& groups = analyses::Dashboard_Groups();
        const analyses::DashboardGroupRow& row = groups[static_cast<std::size_t>(pick(static_cast<int>(groups.size())))];
        const int slot = pick(row.shownSlots);
        const QString name = QString::fromLatin1(names[pick(std::size(names))]);
        note("dashboard slot " + row.stem + " " + QString::number(slot) + " '" + name + "' clicked");
        const Frm_INDICATOR_DASHBOARD::Slot s = window.slot(row.group, slot);
        s.combo->setEditText(name);
        QTest::mouseClick(s.check, Qt::LeftButton);
    }

    // --- Quitting ------------------------------------------------------------------
    void quitQuestion() {
        // Control held in the tree, the quit command, the question answered: mostly No
        // or Escape, whose releases reach the tree once the box is gone.
        QTreeWidget* tree = main().TreeView_Portfolio;
        const int answer = pick(10);
        const Reply reply = answer < 5 ? Reply::No : answer < 9 ? Reply::Escape : Reply::Yes;
        note(QString("quit question answered ") + (reply == Reply::No       ? "No"
                                                   : reply == Reply::Escape ? "Escape"
                                                                            : "Yes"));
        const QString chosen = main().Label_AktienSymbol->text();
        const QString shown = program_.app->shareDisplay().Shown_Share();
        const int endsBefore = program_.programEnds;
        QTest::keyPress(tree, Qt::Key_Control);
        boxes_.replies.push_back(reply);
        main().MENU_prog_quit->trigger();
        boxes_.replies.clear();
        if ((program_.programEnds > endsBefore) != (reply == Reply::Yes))
            quitFault_ = reply == Reply::Yes ? "the quit answered Yes did not end the program"
                                             : "the quit not answered Yes ended the program";
        if (reply == Reply::Escape) QTest::keyRelease(tree, Qt::Key_Escape);
        QTest::keyRelease(tree, Qt::Key_Control);
        if (main().Label_AktienSymbol->text() != chosen || program_.app->shareDisplay().Shown_Share() != shown)
            quitFault_ = "the quit question changed the share chosen or shown";
    }

    ProgramFixture& program_;
    testsupport::SelfClosingBoxes& boxes_;
    std::mt19937 random_;
    int narrowWidth_;
    // The share of the steps that go to the other windows, in percent.
    static constexpr int kWindowSteps = 40;
    WindowMonkey windows_;
    std::deque<QString> actions_;
    std::unique_ptr<PriceSeries> history_;
    QMap<QString, double> closes_;
    QString sliderFault_;
    QString quitFault_;
    int stepsWithShare_ = 0;
};

struct MonkeyTest : ::testing::Test, ProgramFixture {};

}  // namespace

TEST_F(MonkeyTest, ARandomWalkOverTheWholeProgramKeepsItSound) {
    const int steps = environmentNumber("KV_MONKEY_STEPS", 2000);
    const auto seed = static_cast<std::uint32_t>(environmentNumber("KV_MONKEY_SEED", 20261213));
    // The program folder: the shipped files, and the fixture's shares, portfolios and
    // sector lists (a share or two listed without prices, three with too few days).
    copyTestData("monkey");
    auto ownBoxes = std::make_unique<testsupport::SelfClosingBoxes>();
    testsupport::SelfClosingBoxes& boxes = *ownBoxes;
    services.services.messageBoxes = std::move(ownBoxes);
    context().settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "AAPL");
    // A chart 405 pixels wide: the shares' 420 days fill it; the wider window of the
    // resize button refuses them.
    context().settings.Save_Setting("CHART", "Chart_FormSize_X", "8700");
    ASSERT_TRUE(main().Form_Load());
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "AAPL");

    Monkey monkey(*this, boxes, seed);
    QElapsedTimer clock;
    clock.start();
    for (int k = 1; k <= steps; ++k) {
        const QString fault = monkey.step();
        if (!fault.isEmpty()) {
            QStringList last(monkey.lastActions().begin(), monkey.lastActions().end());
            QStringList lastBoxes;
            for (std::size_t b = boxes.boxes.size() > 3 ? boxes.boxes.size() - 3 : 0; b < boxes.boxes.size(); ++b)
                lastBoxes << boxes.boxes[b].title + ": " + boxes.boxes[b].prompt;
            FAIL() << "step " << k << " of seed " << seed << ": " << qPrintable(fault) << "\nthe last actions:\n  "
                   << qPrintable(last.join("\n  ")) << "\nthe last message boxes:\n  "
                   << qPrintable(lastBoxes.join("\n  "));
        }
        if (k % 1000 == 0)
            fprintf(stderr, "monkey: %d steps, %lld s, %zu message boxes\n", k,
                    static_cast<long long>(clock.elapsed() / 1000), boxes.boxes.size());
    }
    fprintf(stderr, "monkey: %d steps in %.1f s, a share on display after %d of them, %zu message boxes, %d quit Yes\n",
            steps, clock.elapsed() / 1000.0, monkey.stepsWithShare(), boxes.boxes.size(), programEnds);
    QMap<QString, int> titles;
    for (const auto& b : boxes.boxes) ++titles[b.title];
    for (auto it = titles.begin(); it != titles.end(); ++it)
        fprintf(stderr, "  %d x %s\n", it.value(), qPrintable(it.key()));
    fprintf(stderr, "monkey: %d file, colour or input dialogs cancelled; steps in the other windows:\n",
            monkey.windows().dialogsCancelled());
    const QMap<QString, int>& worked = monkey.windows().worked();
    for (auto it = worked.begin(); it != worked.end(); ++it)
        fprintf(stderr, "  %d x %s\n", it.value(), qPrintable(it.key()));

    // The walk ends as a user ends the program, whatever it left open: the quit answered Yes
    // in the program's event loop, whose end is the program's. A loop still running under
    // it (a box that takes no answer, a wait) would keep the program; the deadline says so.
    Frm_MAIN& window = app->main();
    window.End_Program = [] { QCoreApplication::exit(0); };
    boxes.replies.assign({Reply::Yes});
    QTimer::singleShot(0, &window, [&window] { window.MENU_prog_quit->trigger(); });
    bool stuck = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    deadline.start(60000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(stuck) << "the quit did not end the program's event loop; last actions:\n  "
                        << qPrintable(QStringList(monkey.lastActions().begin(), monkey.lastActions().end()).join("\n  "));
    EXPECT_EQ(boxes.boxes.back().title, context().texts.Msg_Program_End_Header);
}
