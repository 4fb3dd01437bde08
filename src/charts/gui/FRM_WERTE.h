#pragma once
// The daily values window "Tageskurse": the current share's days newest first in the list
// ListView1 (date, close, change, change in percent, volume, open, low, high). Its menu
// chooses how far back the list goes, a click on a column header sorts by that column, a
// click on a row opens the month view. While it is open, every display of a share loads it
// anew.
#include <QRect>
#include <array>
#include <vector>

#include "charts/DailyValuesTable.h"
#include "charts/gui/ChartModules.h"
#include "charts/gui/CompanionWindow.h"
#include "platform/Steps.h"

class QAction;
class QMenu;
class QMenuBar;
class QTreeWidget;

class FRM_WERTE : public CompanionWindow {
    Q_OBJECT
public:
    FRM_WERTE(const ChartModules& modules, ChartWindowsHost& host);

    QMenuBar* Menu_Bar;
    QMenu* MENU_DAYSHOW_SETTINGS;
    QAction* MENU_SHOW_2_YEARS;
    QAction* MENU_SHOW_5_YEARS;
    QAction* MENU_SHOW_10_YEARS;
    QAction* MENU_SHOW_MAX_YEARS;
    QTreeWidget* ListView1;

    // The month view (another window of the chart part, owned by the application): a row
    // click opens it, and this window opens right below it (where it stands, or where it
    // opens when it is not open).
    platform::StepList steps{"FRM_WERTE"};
    platform::Step<void()> Open_Frm_MONTH{steps, "Open_Frm_MONTH"};
    platform::Step<QRect()> Month_View_Frame{steps, "Month_View_Frame"};

    // The load: texts, open flag, columns in the language's titles, the span of the setting
    // with its check mark, the rows of the loaded share, each column as wide as its values
    // need, and the place below the month view.
    void Form_Load();
    // The chart's button: loads the window unless it is loaded, shows it and floats it.
    void Open();
    // The share display: loads the window anew for the share just shown and floats it.
    void Reload();

    // The handlers (the controls' user signals run them).
    void MENU_SHOW_Click(int span);  // 0: 2 years .. 3: all days
    void ListView1_ColumnClick(int column);
    void ListView1_Click();
    void Form_Resize();

    // The rows as the list shows them.
    const std::vector<charts::DailyValuesRow>& rows() const { return rows_; }

protected:
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* spanEntry(int span) const;
    void fillList();
    void fitColumns();

    ChartModules modules_;
    ChartWindowsHost& host_;
    std::vector<charts::DailyValuesRow> rows_;
    bool ascending_ = false;  // the direction of the last sort; the first click sorts ascending
};
