/*
 * Builds the program's modules over a temporary program folder and hands the depot windows to
 * tests on demand, acting itself as their host. Each window accessor goes through made(), which
 * creates and loads the window once and keeps it in the shared Windows holder until the window
 * signals that it unloaded, when its slot is emptied. loaded() and saleLoaded() read that holder
 * to tell whether a window still exists. activate() and typeOver() drive a window through real
 * focus, mouse and key events, so tests see the same handlers a user would trigger.
 */
#include "depot/DepotWindowBench.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "app/ModuleSets.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "shell/LanguageTexts.h"

struct DepotWindowBench::Windows {
    std::unique_ptr<Frm_DEPOT_LISTE> liste;
    std::unique_ptr<Frm_DEPOT_ADD_AKTIE> add;
    std::unique_ptr<Frm_DEPOT_SUB_AKTIE> sub;
    std::unique_ptr<Frm_WATCHLISTE> watch;
    std::unique_ptr<Frm_WATCHLISTE_ADD_STOCK> watchAdd;
    std::unique_ptr<FRM_POS_SIZE> sizing;
};

namespace {

// Made and loaded on first use; an unloaded window is destroyed at once (the tests call
// its handlers directly, not from its own events).
template <class Window, class... Args>
Window& made(std::unique_ptr<Window>& window, Args&&... args) {
    if (!window) {
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        // The slot releases the pointer before deferring deletion, so the holder's slot is null at
        // once and the window is deleted only after the signal returns; the next accessor call
        // then makes a fresh window.
        QObject::connect(window.get(), &DepotDialog::unloaded, window.get(),
                         [&window] { window.release()->deleteLater(); });
        // Loading comes after the connection, so an unload raised during loading still empties the
        // slot.
        window->Form_Load();
    }
    return *window;
}

}  // namespace

DepotWindowBench::DepotWindowBench()
    : ProgramModules(std::move(fixture.services.services), fixture.folder.programPath(), fixture.folder.configPath()),
      windows_(std::make_unique<Windows>()) {
    // The start values need the modules' files, which exist only once the base classes are built.
    shell.Set_Start_Values(files.App_Path());
}

DepotWindowBench::~DepotWindowBench() = default;

void DepotWindowBench::nameTextsByTheirKeys() {
    // Each key holds a pointer to a member of texts, so this sets that text to the key's own name.
    for (const LanguageTextKey& key : messageTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
    for (const LanguageTextKey& key : otherTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
}

void DepotWindowBench::useDepotFile(const QString& relative) {
    settings.Save_Setting("_Programm", "Dateiname_Depot", files.App_Path() + "/" + relative);
}

DepotModules DepotWindowBench::modules() { return depotModulesOf(*this, printer); }
Frm_DEPOT_LISTE& DepotWindowBench::depotListe() { return made(windows_->liste, modules(), *this); }
Frm_WATCHLISTE& DepotWindowBench::watchliste() { return made(windows_->watch, modules(), *this); }
FRM_POS_SIZE& DepotWindowBench::posSize() { return made(windows_->sizing, modules(), *this); }
Frm_DEPOT_ADD_AKTIE& DepotWindowBench::depotAddAktie() { return made(windows_->add, modules(), *this); }
// Unlike the other windows, the sale dialog is given no host.
Frm_DEPOT_SUB_AKTIE& DepotWindowBench::depotSubAktie() { return made(windows_->sub, modules()); }
Frm_WATCHLISTE_ADD_STOCK& DepotWindowBench::watchlisteAddStock() { return made(windows_->watchAdd, modules(), *this); }

bool DepotWindowBench::loaded(const QWidget* window) const {
    const QWidget* all[] = {windows_->liste.get(), windows_->add.get(),   windows_->sub.get(),
                            windows_->watch.get(), windows_->watchAdd.get(), windows_->sizing.get()};
    // A window that unloaded has a null slot, so it never matches; a null argument is never
    // loaded.
    return window && std::find(std::begin(all), std::end(all), window) != std::end(all);
}

bool DepotWindowBench::saleLoaded() const { return windows_->sub != nullptr; }

bool DepotWindowBench::activate(QWidget* window) {
    // The offscreen platform keeps a window it hid as its focus window, so showing it again
    // is no activation; another window activated in between makes it one.
    if (window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle() &&
        QApplication::activeWindow() != window) {
        // The throwaway widget is destroyed on return; it only has to take activation away from
        // the target.
        QWidget between;
        between.show();
        between.activateWindow();
        if (!QTest::qWaitForWindowActive(&between)) return false;
    }
    window->show();
    window->activateWindow();
    // Polls events until the window is active, or returns false when the wait times out.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

bool DepotWindowBench::typeOver(QLineEdit* box, const QString& text, bool paste) {
    QTest::mouseClick(box, Qt::LeftButton);
    // Returns before any key is sent, so a failed click leaves the text as it was.
    if (QApplication::focusWidget() != box) return false;
    // Selecting all first makes the paste or the typed keys replace the old text.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // The typed keys go to whatever widget holds the focus, even if the Delete key moved it.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    return true;
}
