// The screener window: its frame (the filter menu, the criterion frames in three columns, or
// in two on a screen too narrow for three, the buttons) and its end.
#include "screener/gui/Frm_FILTER.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/gui/WindowFit.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/gui/FilterPictures.h"
#include "screener/gui/FilterWidgets.h"

using namespace filterwidgets;

Frm_FILTER::Frm_FILTER(const screener::ScreenerModules& modules, FilterWindowHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_FILTER"));
    setWindowTitle(QStringLiteral("Filter"));

    IMG_GREEN = statePicture(this, "IMG_GREEN");
    IMG_GREEN->setPixmap(drawStatePicture(true));
    IMG_GREY = statePicture(this, "IMG_GREY");
    IMG_GREY->setPixmap(drawStatePicture(false));
    IMG_GREEN->hide();
    IMG_GREY->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    Create_Menu();
    layout->setMenuBar(menuBar);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Create_Input_And_Age());
    left->addWidget(Create_Fundamentals());
    left->addWidget(Create_Price_Value());
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(Create_Indicators());
    middle->addWidget(Create_Volatility());
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addWidget(Create_Candlesticks());
    layout->addLayout(columns, 1);

    CMD_FILTER = new QPushButton(QStringLiteral("Filter anwenden"), this);
    CMD_FILTER->setObjectName(QStringLiteral("CMD_FILTER"));
    CMD_ERGEBNIS_UEBERNEHMEN = new QPushButton(QStringLiteral("Ergebnis übernehmen"), this);
    CMD_ERGEBNIS_UEBERNEHMEN->setObjectName(QStringLiteral("CMD_ERGEBNIS_UEBERNEHMEN"));
    CMD_ERGEBNIS_UEBERNEHMEN->setToolTip(
        QStringLiteral("Klicken Sie hier, um die gefilterten Aktien in das Haupt-Programm zu übernehmen"));
    CMD_CLOSE = new QPushButton(QStringLiteral("Schliessen"), this);
    CMD_CLOSE->setObjectName(QStringLiteral("CMD_CLOSE"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {CMD_FILTER, CMD_ERGEBNIS_UEBERNEHMEN, CMD_CLOSE}) {
        button->setMinimumWidth(150);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    Connect_Handlers();
    Form_Load();
    // With its texts and items, as wide as it is shown.
    Fit_Columns_To_Screen(columns, left, middle);
}

// Where the screen holds the three columns side by side, the window keeps them. On a narrower
// screen (a laptop's 1366 pixels) the candlestick frame goes below the left column, so that
// the window fits across and its inside scrolls down only (platform::fitFrameToArea): a
// control reached only by the horizontal scroll bar is as good as out of reach.
void Frm_FILTER::Fit_Columns_To_Screen(QHBoxLayout* columns, QVBoxLayout* left, QVBoxLayout* middle) {
    const QRect area = platform::availableScreenArea(this);
    if (area.isEmpty()) return;
    const QSize frame = platform::frameExtent(platform::expectedFrameMargins(this));
    const QSize least = minimumSizeHint();
    const bool scrollsDown = least.height() + frame.height() > area.height();
    const int scrollBar = scrollsDown ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    if (least.width() + frame.width() + scrollBar <= area.width()) return;
    columns->removeWidget(Frame_Candlestick);
    // Before the left column's stretch; the middle column keeps its frames together at the top.
    left->insertWidget(left->count() - 1, Frame_Candlestick);
    middle->addStretch(1);
}

Frm_FILTER::~Frm_FILTER() = default;

void Frm_FILTER::Create_Menu() {
    menuBar = new QMenuBar(this);
    MENU_FILTER = menuBar->addMenu(QStringLiteral("Filter"));
    MENU_FILTER->setObjectName(QStringLiteral("MENU_FILTER"));
    MENU_LOAD_FILTER = MENU_FILTER->addAction(QStringLiteral("...laden"));
    MENU_LOAD_FILTER->setObjectName(QStringLiteral("MENU_LOAD_FILTER"));
    MENU_SAVE_FILTER = MENU_FILTER->addAction(QStringLiteral("...speichern unter"));
    MENU_SAVE_FILTER->setObjectName(QStringLiteral("MENU_SAVE_FILTER"));
}

void Frm_FILTER::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}
