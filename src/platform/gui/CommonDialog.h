#pragma once
// The common file and colour dialog of a window (CommonDialog1): one object that several
// commands share, whose file name, filter, start folder and colour stay from one use to
// the next. The filter is written as "Description (*.EXT)|*.EXT"; patterns match in any
// letter case.
//
// A cancelled dialog returns false and leaves the file name (or the colour) as it was, so
// the caller can do nothing. Tests put their own chooser in place of the dialog.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

class CommonDialog : public QObject {
    Q_OBJECT
public:
    explicit CommonDialog(QWidget* owner);

    QString FileName;
    QString Filter;
    QString InitDir;

    enum class Mode { Open, Save };
    // Shows the dialog; true when the user chose a file (then FileName holds its path).
    bool ShowOpen() { return show(Mode::Open); }
    bool ShowSave() { return show(Mode::Save); }

    // Replaces the file dialog: gets the mode and the dialog (its file name, filter and
    // start folder) and returns the chosen path, nullopt for a cancel.
    std::function<std::optional<QString>(Mode, const CommonDialog&)> chooser;

    // The colour dialog, starting from Color (red + 256 green + 65536 blue); true when the
    // user chose a colour (then Color holds it).
    int Color = 0;
    bool ShowColor();
    // Replaces the colour dialog: gets the dialog and returns the chosen colour, nullopt
    // for a cancel.
    std::function<std::optional<int>(const CommonDialog&)> colorChooser;

    // The filter as the Qt file dialog takes it: "Simulation (*.SIM *.sim)".
    QString Qt_Filter() const;

private:
    bool show(Mode mode);
    QWidget* owner_;
};
