#pragma once
// The frame every window of the depot part shares: a dialog of fixed size without minimise
// and maximise buttons, shown modeless. Unloading it (its close button, its close box, the
// Escape key) hides it and tells its owner, which destroys it, so the next use creates it
// anew and its load runs again.
#include <QDialog>

class DepotDialog : public QDialog {
    Q_OBJECT
public:
    DepotDialog(const QString& name, const QString& caption, int width, int height);
    ~DepotDialog() override;

    void Unload();
    // The light grey background of the watchlist windows and the sale dialog.
    void setGreyBackground();
    bool isUnloaded() const { return unloaded_; }

signals:
    void unloaded();

protected:
    // A window that is a module's view lets go of it here, when it is unloaded (its
    // owner may destroy it only later, after the modules) and when it is destroyed.
    virtual void Detach_From_Modules() {}
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool unloaded_ = false;
};
