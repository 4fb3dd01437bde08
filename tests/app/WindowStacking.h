#pragma once
// The windows on the screen as the window manager stacks them, bottom to top (its
// _NET_CLIENT_LIST_STACKING), each with the process that shows it: the windows of other
// processes of the program (a running copy, a second start) are seen as well.
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <vector>

struct StackedWindow {
    unsigned long id = 0;
    qint64 pid = 0;
    QString title;
    bool keptOnTop = false;  // in the band of windows kept on top (_NET_WM_STATE_ABOVE)
    QSize size;
};

// Empty without an X display or a window manager that lists its windows.
std::vector<StackedWindow> stackedWindows();

// The windows of one process of the program, bottom to top.
std::vector<StackedWindow> windowsOf(qint64 pid);

// The window that has the focus, as the window manager says (_NET_ACTIVE_WINDOW; 0 for none).
unsigned long activeWindow();

// The stack as a line for a failure message: "title (pid) < title (pid) ...".
QString describeStack(const std::vector<StackedWindow>& windows);
