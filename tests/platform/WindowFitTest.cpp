// A window fitted into a smaller area: every control of its design goes into the scroll
// area, where the user finds it (scrolled into view, it is the widget under the pointer at
// its centre) and works it. The menu bar stays above the scroll area; a model or another
// child that is no control stays with the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gui/WindowFit.h"

static void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }

namespace {

// A designed window of 640 x 480: a menu bar and a list model made first, as the
// program's windows make them, then a list and a grid of buttons, boxes and check boxes
// reaching into every corner; placed by hand in a window of a fixed size, or in a layout
// whose least size is the design's.
struct DesignedWindow {
    QWidget window;
    QMenuBar* menu = new QMenuBar(&window);
    QStringListModel* rows = new QStringListModel({"AAPL", "MSFT", "NVDA"}, &window);
    QListView* list = new QListView(&window);
    std::vector<QWidget*> controls;
    int clicks = 0;
    QString lastClicked;

    enum class Kind { Placed, LaidOut };
    explicit DesignedWindow(Kind kind = Kind::Placed) {
        menu->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Laden"));
        list->setObjectName(QStringLiteral("List"));
        list->setModel(rows);
        controls.push_back(list);
        QGridLayout* grid = kind == Kind::LaidOut ? new QGridLayout(&window) : nullptr;
        if (grid) {
            grid->setMenuBar(menu);
            list->setMinimumSize(150, 120);
            grid->addWidget(list, 0, 0, 3, 1, Qt::AlignTop);
        } else {
            window.setFixedSize(640, 480);
            menu->setGeometry(0, 0, 640, 22);
            list->setGeometry(10, 30, 150, 120);
        }
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 3; ++column) {
                const QString name = QStringLiteral("R%1C%2").arg(row).arg(column);
                QWidget* control = nullptr;
                if (column == 0) {
                    auto* button = new QPushButton(name, &window);
                    QObject::connect(button, &QPushButton::clicked, [this, name] {
                        ++clicks;
                        lastClicked = name;
                    });
                    control = button;
                } else if (column == 1) {
                    control = new QLineEdit(&window);
                } else {
                    control = new QCheckBox(name, &window);
                }
                control->setObjectName(name);
                if (grid) {
                    control->setMinimumSize(130, 60);
                    grid->addWidget(control, row, column + 1);
                } else {
                    control->setGeometry(180 + column * 150, 40 + row * 72, 130, 26);
                }
                controls.push_back(control);
            }
    }
    QScrollArea* scroll() const { return window.findChild<QScrollArea*>(QStringLiteral("ScreenFit_Scroll")); }
    // Brings the whole control into view as the user scrolls to it (a text box's own wish
    // shows only its cursor); the point `at` of the control in the window, by default its
    // centre.
    QPoint scrolledTo(QWidget* control, std::optional<QPoint> at = std::nullopt) const {
        const QPoint centre = scroll()->widget()->mapFrom(&window, control->mapTo(&window, control->rect().center()));
        scroll()->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
        QApplication::processEvents();
        return control->mapTo(&window, at.value_or(control->rect().center()));
    }
    // The widget the user hits at that point of the window (a control's own part counts as
    // the control).
    QWidget* hitAt(const QPoint& point) const { return window.childAt(point); }
    static bool isOrHolds(const QWidget* control, const QWidget* hit) {
        return hit && (hit == control || control->isAncestorOf(hit));
    }
};

}  // namespace

// Placed: the controls go into the content one by one, in a loop over the window's children
// that each move takes out of that list. LaidOut: the window gives its layout, with the
// controls it holds, to the content at once; it never runs that loop, so it cannot see a fault
// of it (walking the window's own list instead of a copy leaves every second control of a
// placed window behind the scroll area: Placed fails then, LaidOut passes).
class WindowFitOfEveryKind : public ::testing::TestWithParam<DesignedWindow::Kind> {};

TEST_P(WindowFitOfEveryKind, EveryControlIsFoundAndWorkedInTheScrollArea) {
    DesignedWindow w(GetParam());
    platform::fitFrameToArea(&w.window, QMargins(), QRect(0, 0, 400, 300));
    w.window.show();
    QApplication::processEvents();
    ASSERT_NE(w.scroll(), nullptr);
    EXPECT_EQ(w.window.size(), QSize(400, 300));
    // The menu bar stays above the scroll area, the model with the window.
    EXPECT_EQ(w.menu->parentWidget(), &w.window);
    EXPECT_EQ(w.hitAt(QPoint(200, 10)), w.menu);
    EXPECT_EQ(w.rows->parent(), &w.window);
    EXPECT_EQ(w.list->model(), w.rows);

    for (QWidget* control : w.controls) {
        if (!w.scroll()->widget()->isAncestorOf(control)) {
            ADD_FAILURE() << control->objectName().toStdString() << " stayed on the window, under the scroll area";
            continue;
        }
        const QPoint centre = w.scrolledTo(control);
        EXPECT_TRUE(DesignedWindow::isOrHolds(control, w.hitAt(centre)))
            << control->objectName().toStdString() << " at " << centre.x() << "," << centre.y();
    }

    // Clicks and keys reach the control under the pointer, wherever the scroll area stands.
    for (const char* name : {"R0C0", "R5C0"}) {
        auto* button = w.window.findChild<QPushButton*>(name);
        const QPoint centre = w.scrolledTo(button);
        QWidget* hit = w.hitAt(centre);
        ASSERT_NE(hit, nullptr) << name;
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&w.window, centre));
        EXPECT_EQ(w.lastClicked, name);
    }
    EXPECT_EQ(w.clicks, 2);
    auto* box = w.window.findChild<QLineEdit*>("R5C1");
    QWidget* hit = w.hitAt(w.scrolledTo(box));
    ASSERT_EQ(hit, box);
    QTest::mouseClick(hit, Qt::LeftButton);
    QTest::keyClicks(hit, "50000");
    EXPECT_EQ(box->text(), "50000");
    auto* check = w.window.findChild<QCheckBox*>("R4C2");
    // On its box, as a user clicks a check box.
    const QPoint checkAt = w.scrolledTo(check, QPoint(8, check->height() / 2));
    hit = w.hitAt(checkAt);
    ASSERT_EQ(hit, check);
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&w.window, checkAt));
    EXPECT_TRUE(check->isChecked());
    const QModelIndex msft = w.rows->index(1);
    w.scrolledTo(w.list);
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, Qt::NoModifier, w.list->visualRect(msft).center());
    EXPECT_EQ(w.list->currentIndex(), msft);
}

INSTANTIATE_TEST_SUITE_P(WindowFit, WindowFitOfEveryKind,
                         ::testing::Values(DesignedWindow::Kind::Placed, DesignedWindow::Kind::LaidOut),
                         [](const auto& info) {
                             return std::string(info.param == DesignedWindow::Kind::Placed ? "Placed" : "LaidOut");
                         });

// Scrolled to its end, a placed window moves every control alike: the designed distances between
// them hold, so a value stays beside its caption.
TEST(WindowFit, ScrollingMovesEveryControlAlike) {
    DesignedWindow w;
    std::vector<QPoint> designed;
    for (QWidget* control : w.controls) designed.push_back(control->mapTo(&w.window, QPoint()));
    platform::fitFrameToArea(&w.window, QMargins(), QRect(0, 0, 400, 300));
    w.window.show();
    QApplication::processEvents();
    ASSERT_NE(w.scroll(), nullptr);
    w.scroll()->verticalScrollBar()->setValue(w.scroll()->verticalScrollBar()->maximum());
    w.scroll()->horizontalScrollBar()->setValue(w.scroll()->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QPoint shift = w.controls[0]->mapTo(&w.window, QPoint()) - designed[0];
    EXPECT_LT(shift.x(), 0);
    EXPECT_LT(shift.y(), 0);
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        EXPECT_EQ(w.controls[i]->mapTo(&w.window, QPoint()) - designed[i], shift)
            << w.controls[i]->objectName().toStdString();
}
