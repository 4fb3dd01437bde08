#pragma once
// Setting applied texts on a window's widgets: captions of labels, buttons, frames, check
// boxes, option buttons and menu items, tool tips, accessible names, tab captions and the
// window caption, each control found by its objectName among the window's descendants.
#include <QStringList>
#include <functional>

#include "localisation/WindowTexts.h"

class QWidget;

namespace localisation {

class WidgetTextSink final : public TextSink {
public:
    explicit WidgetTextSink(QWidget& window) : window_(window) {}
    void setText(const TextTarget& target, const QString& value) override;

private:
    QWidget& window_;
};

// One applier call on a window; 'window' is asked for only when the first control text
// is set (a window accessor that creates the window hidden on first use fits here).
ApplyResult applyWindowTexts(const FileServices& files, const QString& path, const WindowTextTable& table,
                             const std::function<QWidget&()>& window);
// The same for a window that exists already.
ApplyResult applyWindowTexts(const FileServices& files, const QString& path, const WindowTextTable& table,
                             QWidget& window);

// The control names of the table that the window lacks or that cannot take their kind of
// text; empty when every target exists. For the tests of each window's table.
QStringList missingTextTargets(QWidget& window, const WindowTextTable& table);

}  // namespace localisation
