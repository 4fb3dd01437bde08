/*
 * Backs the shared file and colour dialog. ShowOpen and ShowSave both go through show, which asks
 * the test chooser when one is set, and otherwise the Qt file dialog started at InitDir joined
 * with FileName and filtered by Qt_Filter. Only a non-blank answer replaces FileName. ShowColor
 * does the same with Color through colorChooser or QColorDialog.
 */
#include "platform/gui/CommonDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <QWidget>

CommonDialog::CommonDialog(QWidget* owner) : QObject(owner), owner_(owner) {
    setObjectName(QStringLiteral("CommonDialog1"));
}

QString CommonDialog::Qt_Filter() const {
    // "Description|pattern;pattern|Description|pattern ..." in pairs.
    const QStringList parts = Filter.split(u'|');
    QStringList filters;
    // Pairs are read two parts at a time, so a description with no pattern after it is dropped.
    // For example "Simulation (*.SIM)|*.SIM" becomes "Simulation (*.SIM *.sim)", because the
    // upper-case spelling repeats one already listed.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            for (const QString& spelling : {trimmed, trimmed.toLower(), trimmed.toUpper()})
                if (!patterns.contains(spelling)) patterns.append(spelling);
        }
        QString description = parts[i];
        const qsizetype bracket = description.indexOf(u'(');
        // The description's own bracketed patterns are cut off so the list does not appear twice.
        if (bracket >= 0) description = description.left(bracket).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

bool CommonDialog::show(Mode mode) {
    std::optional<QString> chosen;
    if (chooser) {
        chosen = chooser(mode, *this);
    } else {
        const QString start = QDir(InitDir).filePath(FileName);
        const QString path = mode == Mode::Open
                                 ? QFileDialog::getOpenFileName(owner_, QString(), start, Qt_Filter())
                                 : QFileDialog::getSaveFileName(owner_, QString(), start, Qt_Filter(), nullptr,
                                                                QFileDialog::DontConfirmOverwrite);
        if (!path.isEmpty()) chosen = path;
    }
    // A chooser that answers only blanks counts as a cancel, so FileName keeps its value.
    if (!chosen || chosen->trimmed().isEmpty()) return false;
    FileName = *chosen;
    return true;
}

bool CommonDialog::ShowColor() {
    std::optional<int> chosen;
    if (colorChooser) {
        chosen = colorChooser(*this);
    } else {
        // Red sits in the low byte: 255 is pure red, and 65536 * 255 is pure blue.
        const QColor start(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
        const QColor colour = QColorDialog::getColor(start, owner_);
        if (colour.isValid()) chosen = colour.red() + 256 * colour.green() + 65536 * colour.blue();
    }
    if (!chosen) return false;
    Color = *chosen & 0xFFFFFF;
    return true;
}
