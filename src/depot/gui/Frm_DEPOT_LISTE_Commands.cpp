// The depot list's commands: scrolling, a row's share, removing and selling a row, buying,
// printing, loading and saving depot files, closing.
#include <QLabel>
#include <QScrollBar>

#include "depot/DepotList.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "platform/Services.h"
#include "platform/gui/TextPrinter.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

namespace {

// The error number the log gives a print that could not be started.
constexpr int kPrinterError = 482;

QString depotFolderOf(const FileServices& files) { return files.App_Path() + QStringLiteral("/DATA/DEPOT/"); }

}  // namespace

void Frm_DEPOT_LISTE::VScroll1_Change() { modules_.depot.Load_Depot_File(modules_.depot.Depot_File_Path()); }

void Frm_DEPOT_LISTE::Label_SYMBOL_Click(int row) {
    const QString symbol = Label_SYMBOL[row]->text();
    if (!symbol.isEmpty()) host_.Show_Share(symbol);
}

void Frm_DEPOT_LISTE::IMG_Löschen_Click(int row) { modules_.depot.Remove_Position(positionOfRow(row)); }

void Frm_DEPOT_LISTE::IMG_VERKAUFEN_Click(int row) {
    const int position = positionOfRow(row);
    // A sold position is reported and opens nothing.
    if (!modules_.depot.Sale_Heading(position)) return;
    host_.depotSubAktie().Open_Sale_Of(position);
}

void Frm_DEPOT_LISTE::IMG_ADD_STOCK_TO_DEPOT_Click() {
    Show_Form_Topmost(&host_.depotAddAktie(), 1);
    modules_.depot.Load_Depot_File(modules_.depot.Depot_File_Path());
}

void Frm_DEPOT_LISTE::IMG_PRINT_Click() {
    std::vector<platform::PrintLine> lines;
    for (const depot::DepotPrintLine& line : depot::Depot_Print_Lines(modules_.depot))
        lines.push_back({line.text, QStringLiteral("Times New Roman"), line.pointSize, line.bold, line.endPointSize});
    if (modules_.printer.Print_Lines(QStringLiteral("KORVALIN-VESKA Depot-Liste"), lines)) return;
    modules_.files.Log_Error(kPrinterError, QStringLiteral("Printer error: the depot list was not printed"));
    modules_.msg.Show(modules_.texts.Msg_Print_Failed_Header, modules_.texts.Msg_Print_Failed_Text_01,
                      platform::MsgStyleExclamation);
}

void Frm_DEPOT_LISTE::MENU_DEPOT_LADEN_Click() {
    const QString chosen = Choose_Depot_To_Load(depotFolderOf(modules_.files));
    if (const std::optional<QString> caption = modules_.depot.Load_Chosen_Depot(chosen)) setWindowTitle(*caption);
}

void Frm_DEPOT_LISTE::MENU_DEPOT_SPEICHERN_Click() {
    const QString chosen = Choose_Depot_To_Save(depotFolderOf(modules_.files));
    // A cancelled dialog saves nothing and says nothing.
    if (chosen.isEmpty()) return;
    modules_.depot.Save_Depot_As(chosen);
}

void Frm_DEPOT_LISTE::CMD_SCHLIESSEN_Click() {
    modules_.depot.Store_Depot_Setting();
    Unload();
}
