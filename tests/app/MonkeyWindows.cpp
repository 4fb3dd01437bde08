/*
 * Drives the program's other windows at random as a user would, one action per step. Each step
 * opens a window through a main-window, chart or indicator command, moves the mouse over the price
 * chart, or hands one visible worked window to work. work then chooses a kind of control and one
 * usable control of that kind. Every random choice goes through the injected pick function, and
 * every action is reported through note before it runs. A timer started in the constructor rejects
 * and counts file, colour and input dialogs that become the active modal widget. click compares
 * the fixture's count of shown boxes before and after the press, so a press that raises a box
 * sends no release.
 */
#include "MonkeyWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSlider>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <iterator>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"

namespace {

// The windows the walk works. The dashboard, the correlations and the report belong to
// another walk.
const QStringList kWorkedWindows = {
    "Frm_SIMULATION", "Frm_SIM_OPT",     "Frm_SIM_EQUITY_CHART", "Frm_DEPOT_LISTE", "Frm_DEPOT_ADD_AKTIE",
    "Frm_DEPOT_SUB_AKTIE", "Frm_WATCHLISTE", "Frm_WATCHLISTE_ADD_STOCK", "FRM_POS_SIZE", "Frm_FILTER",
    "Frm_FILTER_ERGEBNIS", "Frm_SETTINGS", "Frm_SUCHEN", "Frm_UPDATE_KVESKA", "Frm_PRGINFO",
    "FRM_WERTE", "Frm_MONTH", "FRM_CANDLESTICK", "Frm_3DFKT", "FRM_INDI_OPT",
    "Frm_OPTIMIERUNG", "FRM_TRADING_MAP", "FRM_MAPS", "Frm_PORTFOLIO_AUSWAHL", "Frm_PORTFOLIO_LISTE",
    "Frm_REALTIME", "Frm_RT_SINGLE_STOCK", "Frm_Portfolio_Heatmap"};

// Controls the walk leaves alone: printing goes to the machine's printer.
const QStringList kUntouched = {"IMG_PRINT"};

// What a user types into a box: nothing, letters, signs, a huge number, a name that is no
// share, a path.
const char* const kTexts[] = {"",    "abc", "-5",   "0",        "1e9",   "99999999999999999999",
                              "1.5", "1,5", "NOPE", "../AAPL", "  7  ", "MSFT"};

}  // namespace

// A null point lets QTest aim at the widget's centre, which is what the default argument gives.
void WindowMonkey::click(QWidget* widget, Qt::MouseButton button, QPoint at) {
    // A box that the press brings up (a box left by the focus) takes the release: the
    // control never gets it.
    const int before = program_.app->msg.Boxes_Shown();
    QTest::mousePress(widget, button, Qt::NoModifier, at);
    if (program_.app->msg.Boxes_Shown() == before) QTest::mouseRelease(widget, button, Qt::NoModifier, at);
}

// Indexes with pick_(size), which returns a number in 0..size-1, so an empty vector has nothing to
// return; every caller checks for empty first.
template <class T>
T* WindowMonkey::any(const std::vector<T*>& items) {
    return items[static_cast<std::size_t>(pick_(static_cast<int>(items.size())))];
}

// canceller_ has no parent and is owned here, so it is destroyed with the monkey and its lambda,
// which captures this, stops firing with it.
WindowMonkey::WindowMonkey(ProgramFixture& program, Pick pick, Note note)
    : program_(program), pick_(std::move(pick)), note_(std::move(note)), canceller_(std::make_unique<QTimer>()) {
    // A file, colour or input dialog is cancelled a moment after it comes up.
    canceller_->setInterval(30);
    QObject::connect(canceller_.get(), &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // Only these three dialog kinds are rejected; message boxes and other modal windows are
        // left open.
        if (auto* dialog = qobject_cast<QDialog*>(modal);
            dialog && (qobject_cast<QFileDialog*>(dialog) || qobject_cast<QColorDialog*>(dialog) ||
                       qobject_cast<QInputDialog*>(dialog))) {
            // Counted before reject so dialogsCancelled() includes every dialog this timer closed.
            ++dialogsCancelled_;
            dialog->reject();
        }
    });
    canceller_->start();
}

WindowMonkey::~WindowMonkey() = default;

void WindowMonkey::step() {
    const std::vector<QWidget*> windows = openWindows();
    // pick_(100) gives 0..99: rolls 0–29 (30%) open a window, 30–39 (10%) work the chart, 40–99
    // (60%) work an open window. With no window open every roll opens one, so any() never receives
    // an empty list.
    const int roll = pick_(100);
    if (roll < 30 || windows.empty())
        open();
    else if (roll < 40)
        chartMouse();
    else
        work(any(windows));
}

std::vector<QWidget*> WindowMonkey::openWindows() const {
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && kWorkedWindows.contains(window->objectName())) windows.push_back(window);
    return windows;
}

void WindowMonkey::open() {
    Frm_MAIN& main = program_.app->main();
    FRM_CHART& chart = program_.app->chart();
    Frm_INDIKATOR& indikator = program_.app->indikator();
    // The table is rebuilt on each call; the lambdas capture the three windows by reference and
    // run only inside this call.
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"the simulation window", [&] { main.IMG_SIMULATION_Click(); }},
        {"the screener", [&] { main.IMG_FILTER_Click(); }},
        {"the watchlist", [&] { main.IMG_WATCHLISTE_SHOW_Click(); }},
        {"the depot list", [&] { main.IMG_DEPOT_Click(); }},
        {"the buy dialog", [&] { main.Buy_Current_Stock_Into_Depot(); }},
        {"position sizing", [&] { main.IMG_POSITIONSIZING_Click(); }},
        {"the settings", [&] { main.MENU_Programm_Einstellungen_Click(); }},
        {"the search", [&] { main.CMD_SEARCH_Click(); }},
        {"the update dialog", [&] { main.MENU_PRG_aktualisieren_Click(); }},
        {"the about box", [&] { main.MENU_About_Click(); }},
        {"the optimizer", [&] { main.MENU_Analysen_Indikatoren_OPTIMIZER->trigger(); }},
        {"a trading system of the tree",
         [&] {
             std::vector<QTreeWidgetItem*> nodes;
             // The iterator visits every item, whether its branch is expanded or not.
             for (QTreeWidgetItemIterator it(main.TreeView_HS); *it; ++it) nodes.push_back(*it);
             if (nodes.empty()) return;
             QTreeWidgetItem* node = any(nodes);
             // Only the direct parent is expanded. A node under a collapsed grandparent keeps an
             // empty rectangle, and then no click is sent.
             if (node->parent()) main.TreeView_HS->expandItem(node->parent());
             main.TreeView_HS->scrollToItem(node);
             const QRect place = main.TreeView_HS->visualItemRect(node);
             if (!place.isEmpty()) click(main.TreeView_HS->viewport(), Qt::LeftButton, place.center());
         }},
        {"the daily values", [&] { click(chart.CMD_Tageskurse); }},
        {"the month view", [&] { click(chart.CMD_MONTHVIEW); }},
        {"the candlesticks", [&] { click(chart.CMD_Candlestick); }},
        {"the 3D view", [&] { click(chart.CMD_3D_FKT); }},
        {"the trading map", [&] { click(indikator.CMD_TRADING_MAP); }},
        {"the portfolio selection", [&] { main.MENU_PORTFOLIO_bearbeiten->trigger(); }},
        {"the portfolio table", [&] { main.MENU_PORTFOLIO_anzeigen->trigger(); }},
        {"the realtime board", [&] { click(main.CMD_REALTIME); }},
        {"the tile map", [&] { click(main.CMD_Portfolio_HeatMap); }},
        {"the single-share realtime window", [&] { click(chart.CMD_Realtime); }},
    };
    // Each opener has an equal chance. The note comes before the action, so a failing action is
    // the last one logged.
    const auto& [what, action] = openers[pick_(static_cast<int>(std::size(openers)))];
    note_(QString("open ") + what);
    action();
}

void WindowMonkey::chartMouse() {
    // The cross-hair follows the mouse; a right click sets a date marker, a left drag draws
    // a trend line, the marker button removes the markers.
    FRM_CHART& chart = program_.app->chart();
    PictureBox* box = chart.Aktien_Chart;
    // max(...,1) keeps pick_'s bound at least 1 for a chart of zero size; both points are then
    // (0,0).
    const QPoint from(pick_(std::max(box->width(), 1)), pick_(std::max(box->height(), 1)));
    const QPoint to(pick_(std::max(box->width(), 1)), pick_(std::max(box->height(), 1)));
    // The four cases are equally likely: moves, right click, left drag, marker removal.
    switch (pick_(4)) {
        case 0:
            note_("mouse moves over the chart");
            QTest::mouseMove(box, from);
            QTest::mouseMove(box, to);
            break;
        case 1:
            note_("right click on the chart");
            click(box, Qt::RightButton, from);
            break;
        case 2: {
            note_("trend line drawn on the chart");
            QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, from);
            // The move is built by hand with LeftButton in its buttons, so the chart sees a move
            // with the left button held between the press at from and the release at to.
            QMouseEvent move(QEvent::MouseMove, QPointF(to), box->mapToGlobal(QPointF(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &move);
            QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, to);
            break;
        }
        default:
            note_("date markers removed");
            click(chart.IMG_MARKER_LOESCHEN);
    }
}

template <class Control>
std::vector<Control*> WindowMonkey::usable(QWidget* window) const {
    std::vector<Control*> controls;
    // isVisibleTo(window) counts controls that show with the window even while it is not yet
    // visible, but controls on a hidden tab page or in a hidden frame fail it. Names in kUntouched
    // are dropped.
    for (Control* control : window->findChildren<Control*>())
        if (control->isVisibleTo(window) && control->isEnabled() && !kUntouched.contains(control->objectName()))
            controls.push_back(control);
    return controls;
}

void WindowMonkey::work(QWidget* window) {
    // The count grows before any action, even when the chosen action finds no control and returns.
    ++worked_[window->objectName()];
    window->activateWindow();
    // Activation and pending events are processed first, so key clicks and focus changes reach an
    // active window.
    QCoreApplication::processEvents();
    // Rolls map to buttons 0–35, labels 36–43, typing 44–59, list entries 60–71, slider keys
    // 72–77, menu entries 78–83, tabs 84–87, Escape 88–93 and the close box 94–99.
    const int roll = pick_(100);
    if (roll < 36)
        clickButton(window);
    else if (roll < 44)
        clickLabel(window);
    else if (roll < 60)
        typeText(window);
    else if (roll < 72)
        chooseEntry(window);
    else if (roll < 78)
        sliderKey(window);
    else if (roll < 84)
        menuEntry(window);
    else if (roll < 88) {
        const std::vector<QTabWidget*> tabs = usable<QTabWidget>(window);
        if (tabs.empty()) return;
        QTabWidget* tab = any(tabs);
        note_(window->objectName() + ": tab of " + tab->objectName());
        // max keeps the bound at least 1 for a tab widget with no pages.
        tab->setCurrentIndex(pick_(std::max(tab->count(), 1)));
    } else if (roll < 94) {
        note_(window->objectName() + ": Escape");
        QTest::keyClick(window, Qt::Key_Escape);
    } else {
        note_(window->objectName() + ": close box");
        // close() sends a close event, which the window may ignore and so stay open.
        window->close();
    }
}

void WindowMonkey::clickButton(QWidget* window) {
    // QAbstractButton also covers check boxes, radio buttons and tool buttons.
    const std::vector<QAbstractButton*> buttons = usable<QAbstractButton>(window);
    if (buttons.empty()) return;
    QAbstractButton* button = any(buttons);
    note_(window->objectName() + ": click on " + button->objectName() + " '" + button->text() + "'");
    click(button);
}

void WindowMonkey::clickLabel(QWidget* window) {
    // Some labels are buttons (a row's symbol, its delete or sell picture, a count).
    std::vector<QLabel*> labels;
    for (QLabel* label : usable<QLabel>(window))
        if (!label->text().isEmpty() || !label->pixmap().isNull()) labels.push_back(label);
    if (labels.empty()) return;
    QLabel* label = any(labels);
    note_(window->objectName() + ": click on the label " + label->objectName() + " '" + label->text() + "'");
    click(label);
}

void WindowMonkey::typeText(QWidget* window) {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : usable<QLineEdit>(window))
        if (!box->isReadOnly()) boxes.push_back(box);
    if (boxes.empty()) return;
    QLineEdit* box = any(boxes);
    const QString text = QString::fromLatin1(kTexts[pick_(static_cast<int>(std::size(kTexts)))]);
    // A nameless box, such as one built inside another control, is logged under its parent's name.
    const QString name = box->objectName().isEmpty() && box->parentWidget() ? box->parentWidget()->objectName()
                                                                              : box->objectName();
    note_(window->objectName() + ": '" + text + "' typed into " + name + " and the box left");
    box->setFocus(Qt::MouseFocusReason);
    // Select-all then Delete empties the box first, so the typed text replaces its content; the
    // empty text leaves the box empty.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    // The user leaves the box: the focus goes to the next control.
    QTest::keyClick(box, Qt::Key_Tab);
}

void WindowMonkey::chooseEntry(QWidget* window) {
    const std::vector<QComboBox*> combos = usable<QComboBox>(window);
    if (combos.empty()) return;
    QComboBox* combo = any(combos);
    // An editable list box can be usable yet hold no entries.
    if (combo->count() == 0) return;
    const int entry = pick_(combo->count());
    note_(window->objectName() + ": entry '" + combo->itemText(entry) + "' of " + combo->objectName());
    combo->setCurrentIndex(entry);
    // setCurrentIndex emits no activated signal, and it emits no change at all when the entry is
    // already current. Both activation signals are sent by hand so slots bound to a user's choice
    // run every time.
    emit combo->activated(entry);
    emit combo->textActivated(combo->itemText(entry));
}

void WindowMonkey::sliderKey(QWidget* window) {
    const std::vector<QSlider*> sliders = usable<QSlider>(window);
    if (sliders.empty()) return;
    QSlider* slider = any(sliders);
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                   Qt::Key_End};
    const Qt::Key key = keys[pick_(static_cast<int>(std::size(keys)))];
    note_(window->objectName() + ": key " + QKeySequence(key).toString() + " on " + slider->objectName());
    QTest::keyClick(slider, key);
}

void WindowMonkey::menuEntry(QWidget* window) {
    std::vector<QAction*> entries;
    // Only the window's own menu bars are searched. Actions that open a submenu, separators, and
    // hidden or disabled actions are skipped.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->findChildren<QAction*>())
            if (!action->menu() && !action->isSeparator() && action->isVisible() && action->isEnabled())
                entries.push_back(action);
    if (entries.empty()) return;
    QAction* entry = any(entries);
    note_(window->objectName() + ": menu " + entry->objectName() + " '" + entry->text() + "'");
    // trigger runs the action without opening the menu.
    entry->trigger();
}
