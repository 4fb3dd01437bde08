#pragma once
// The depot part's windows without the rest of the program: the program's modules over a
// program folder with the shipped shares, the windows (made on first use, gone when
// unloaded), a printer that writes a PDF file, and a stand-in for the main window that
// records what the windows ask of it.
#include <QStringList>
#include <memory>

#include "app/ProgramModules.h"
#include "depot/gui/DepotModules.h"
#include "platform/gui/TextPrinter.h"
#include "support/ProgramFolderFixture.h"

class QLineEdit;
class Frm_DEPOT_LISTE;
class FRM_POS_SIZE;
class Frm_WATCHLISTE;

// The program folder comes first, so the modules are built over it.
struct DepotBenchFolder {
    testsupport::ProgramFolderFixture fixture;
};

class DepotWindowBench : public DepotBenchFolder, public ProgramModules, public DepotWindowsHost {
public:
    testsupport::TempProgramFolder& temp = fixture.folder;
    testsupport::RecordingMessageBoxes* boxes = fixture.boxes;

    DepotWindowBench();
    ~DepotWindowBench() override;

    DepotModules modules();
    Frm_DEPOT_LISTE& depotListe();
    Frm_WATCHLISTE& watchliste();
    FRM_POS_SIZE& posSize();
    Frm_DEPOT_ADD_AKTIE& depotAddAktie() override;
    Frm_DEPOT_SUB_AKTIE& depotSubAktie() override;
    Frm_WATCHLISTE_ADD_STOCK& watchlisteAddStock() override;
    // Every message and window text is its key's name, so a test sees which box was shown.
    void nameTextsByTheirKeys();
    // The depot file the windows open: 'relative' in the program folder.
    void useDepotFile(const QString& relative);
    // Whether a window exists (an unloaded one is gone).
    bool loaded(const QWidget* window) const;
    bool saleLoaded() const;

    // The window shown and active, as after the user's click into it.
    static bool activate(QWidget* window);
    // The user clicks into the box, selects its text and types over it with the keys (to the
    // widget that has the focus), or pastes the text with Ctrl+V. False when the click did
    // not give the box the focus.
    static bool typeOver(QLineEdit* box, const QString& text, bool paste = false);

    QString Current_Share() const override { return currentShare; }
    void Show_Share(const QString& symbol) override { calls << "Show_Share " + symbol; }
    void Fill_TreeView_Watchlist() override { calls << "Fill_TreeView_Watchlist"; }

    QString currentShare;
    QStringList calls;
    platform::QtTextPrinter printer;

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
};
