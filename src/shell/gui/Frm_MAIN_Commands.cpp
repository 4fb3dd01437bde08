// The commands of the main window: its menu entries, picture commands and buttons. To open
// a window means to create it when it does not exist and show it above the others with
// Show_Form_Topmost; the windows of other parts of the program are opened through the
// main window's command steps. The checks and messages that come before an opening are
// the main window's own.
#include <QElapsedTimer>
#include <QLabel>

#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"
#include "platform/AtomicFile.h"
#include "platform/NumberText.h"
#include "platform/PathResolver.h"
#include "shell/MakerSite.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QString Frm_MAIN::Current_Symbol() const { return Label_AktienSymbol->text(); }

void Frm_MAIN::Show_No_Stock_Chosen(const QString& separator) {
    modules_.msg.Show(modules_.texts.Msg_No_Stock_Chosen_Header,
                  modules_.texts.Msg_No_Stock_Chosen_Text_01 + separator + modules_.texts.Msg_Please_Verify_Selection_Text_01,
                  platform::MsgStyleInformation);
}

void Frm_MAIN::Edit_Current_Portfolio() {
    const QString name = Label_PortfolioName->text().trimmed();
    const QString path = modules_.portfolios.Portfolio_File_Path(name);
    if (!modules_.files.File_Exists(path)) {
        const LanguageTexts& t = modules_.texts;
        modules_.msg.Show(
            t.Msg_Portfolio_Does_Not_Exist_Header,
            name.isEmpty() ? t.Msg_Portfolio_Does_Not_Exist_Text_02 : t.Msg_Portfolio_Does_Not_Exist_Text_01 + name,
            platform::MsgStyleInformation);
        return;
    }
    modules_.portfolios.Portfolio_List_Relative_Path = QStringLiteral("PORTFOLIOS\\") + name + QStringLiteral(".List");
    modules_.portfolios.Load_Portfolio_File(path);
    // Then the portfolio selection window shows that portfolio.
    commands.Open_Frm_PORTFOLIO_AUSWAHL(name);
}

void Frm_MAIN::IMG_PORTFOLIO_SHOW_Click() {
    // Before any portfolio is chosen there is no list to show, and nothing happens. The
    // empty name would name the template ".List", which no portfolio routine takes for a
    // portfolio, and the message that it is missing would name a file that is there.
    if (Label_PortfolioName->text().trimmed().isEmpty()) return;
    modules_.portfolios.Open_Portfolio_List_Window(Label_PortfolioName->text());
}

void Frm_MAIN::CMD_SEARCH_Click() { commands.Open_Frm_SUCHEN(); }

void Frm_MAIN::MENU_Aktienkurse_anzeigen_Click() {
    if (Current_Symbol().isEmpty()) {
        Show_No_Stock_Chosen(QStringLiteral(" "));
        return;
    }
    commands.Open_Frm_MONTH(Current_Symbol());
}

// The screener works on the current portfolio.
void Frm_MAIN::IMG_FILTER_Click() { commands.Open_Frm_FILTER(Label_PortfolioName->text()); }

void Frm_MAIN::IMG_WATCHLISTE_SHOW_Click() { commands.Open_Frm_WATCHLISTE(); }

void Frm_MAIN::IMG_DEPOT_Click() { commands.Open_Frm_DEPOT_LISTE(); }

void Frm_MAIN::IMG_POSITIONSIZING_Click() { commands.Open_FRM_POS_SIZE(); }

void Frm_MAIN::Buy_Current_Stock_Into_Depot() {
    const QString symbol = Current_Symbol();
    if (symbol.isEmpty() || symbol.startsWith(u'^')) {
        modules_.msg.Show(modules_.texts.Msg_No_Stock_Chosen_Header,
                      symbol.isEmpty() ? modules_.texts.Msg_No_Stock_Chosen_Text_01
                                       : modules_.texts.Msg_Index_Chosen_Instead_Of_Stock_Text_01,
                      platform::MsgStyleInformation);
        return;
    }
    if (!modules_.files.File_Exists(modules_.shell.Depot_File_Path)) {
        modules_.msg.Show(modules_.texts.Msg_No_Depot_Available_Header, modules_.texts.Msg_No_Depot_Available_Text,
                      platform::MsgStyleInformation);
        // The new depot is a copy of the installed template; without the template it
        // starts empty, which is what the template holds.
        modules_.files.Copy_File(modules_.shell.Data_Folder + QStringLiteral("DEPOT/Depot_Dummy.KVE"),
                             modules_.shell.Depot_File_Path, true);
    }
    commands.Open_Frm_DEPOT_ADD_AKTIE(symbol);
}

// The trading-system window, named after the stored system it holds.
void Frm_MAIN::IMG_SIMULATION_Click() { commands.Open_Frm_SIMULATION(); }

void Frm_MAIN::MENU_Analysen_Indikatoren_DASHBOARD_Click() { commands.Open_Frm_INDICATOR_DASHBOARD(); }

void Frm_MAIN::Open_Trading_Map(bool fromMenu) {
    if (!modules_.files.File_Exists(modules_.priceFiles.Price_File_Path_For(Current_Symbol()))) {
        Show_No_Stock_Chosen(fromMenu ? QStringLiteral(" ") : kCrLf);
        return;
    }
    commands.Open_FRM_TRADING_MAP(Current_Symbol());
}

// The report of the current share with the indicator window's indicator.
void Frm_MAIN::MENU_Analysen_HTML_REPORT_WITH_CHARTS_Click() { commands.Write_HTML_Report(Current_Symbol()); }

void Frm_MAIN::MENU_PRG_aktualisieren_Click() { commands.Open_Frm_UPDATE_KVESKA(); }

// The key figures of every share of the current portfolio.
void Frm_MAIN::MENU_Update_ALL_Fundamentaldaten_Click() { commands.Update_All_Fundamentals(); }

// The list of every price file, then the outside downloader with it.
void Frm_MAIN::CMD_UPDATE_ALL_Click() { commands.Update_All_Prices(); }

// The list of the current portfolio or sector selection, then the downloader with it.
void Frm_MAIN::CMD_Update_PORTFOLIO_Click() { commands.Update_Portfolio_Prices(); }

void Frm_MAIN::MENU_Programm_Einstellungen_Click() { commands.Open_Frm_SETTINGS(); }

void Frm_MAIN::MENU_Homepage_Click() { modules_.platform.opener->open(Maker_Home_Page(modules_.settings)); }

void Frm_MAIN::MENU_HOMEPAGE_Indikatoren_Click() {
    modules_.platform.opener->open(
        Maker_Site_Page(modules_.settings, QStringLiteral("/index.php/de/indikatoren/indikatoren-liste.html")));
}

void Frm_MAIN::MENU_About_Click() { commands.Open_Frm_PRGINFO(); }

void Frm_MAIN::CMD_Portfolio_HeatMap_Click() { commands.Open_Frm_Portfolio_Heatmap(); }

void Frm_MAIN::CMD_REALTIME_Click() { commands.Open_Frm_REALTIME(); }

void Frm_MAIN::Command1_Click() {
    // A hidden stopwatch of the price loader: the price file of AMD loaded 100 times.
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < 100; ++run) modules_.priceFiles.Load_Kurse_File(QStringLiteral("AMD"));
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    modules_.msg.Show(QStringLiteral("Zeitmesser"), QString::fromStdString(platform::formatPattern(seconds, "0.000")),
                  platform::MsgStyleInformation);
}
