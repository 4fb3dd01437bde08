// The commands of the main window: its menu entries, picture commands and buttons. To open
// a window means to create it when it does not exist and show it above the others with
// Show_Form_Topmost. A command whose window is not part of the program yet does nothing;
// the checks and messages that come before the opening run already.
#include <QElapsedTimer>
#include <QLabel>

#include "app/AppContext.h"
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
    app_.msg.Show(app_.texts.Msg_No_Stock_Chosen_Header,
                  app_.texts.Msg_No_Stock_Chosen_Text_01 + separator + app_.texts.Msg_Please_Verify_Selection_Text_01,
                  platform::MsgStyleInformation);
}

void Frm_MAIN::Edit_Current_Portfolio() {
    const QString name = Label_PortfolioName->text().trimmed();
    const QString path = app_.portfolios.Portfolio_File_Path(name);
    if (!app_.files.File_Exists(path)) return;
    app_.portfolios.Portfolio_List_Relative_Path = QStringLiteral("PORTFOLIOS\\") + name + QStringLiteral(".List");
    app_.portfolios.Load_Portfolio_File(path);
    // Then the portfolio selection window: its Combo_Index text = the name, the window
    // opened, Show_Portfolio_In_Selection with that text.
}

void Frm_MAIN::IMG_PORTFOLIO_SHOW_Click() { app_.portfolios.Open_Portfolio_List_Window(Label_PortfolioName->text()); }

void Frm_MAIN::CMD_SEARCH_Click() {
    // Opens the search dialog Frm_SUCHEN with the focus in its text box Suchtext.
}

void Frm_MAIN::MENU_Aktienkurse_anzeigen_Click() {
    if (Current_Symbol().isEmpty()) {
        Show_No_Stock_Chosen(QStringLiteral(" "));
        return;
    }
    // Opens the month view Frm_MONTH of the current share.
}

void Frm_MAIN::IMG_FILTER_Click() {
    // Opens the screener Frm_FILTER with the current portfolio (Label_PortfolioName) as
    // Chosen_List_Name and as the text of its Combo_Index.
}

void Frm_MAIN::IMG_WATCHLISTE_SHOW_Click() {
    // Opens the watchlist window Frm_WATCHLISTE.
}

void Frm_MAIN::IMG_DEPOT_Click() {
    // Opens the depot list Frm_DEPOT_LISTE.
}

void Frm_MAIN::IMG_POSITIONSIZING_Click() {
    // Opens the position-sizing window FRM_POS_SIZE.
}

void Frm_MAIN::Buy_Current_Stock_Into_Depot() {
    const QString symbol = Current_Symbol();
    if (symbol.isEmpty() || symbol.startsWith(u'^')) {
        app_.msg.Show(app_.texts.Msg_No_Stock_Chosen_Header,
                      symbol.isEmpty() ? app_.texts.Msg_No_Stock_Chosen_Text_01
                                       : app_.texts.Msg_Index_Chosen_Instead_Of_Stock_Text_01,
                      platform::MsgStyleInformation);
        return;
    }
    if (!app_.files.File_Exists(app_.shell.Depot_File_Path)) {
        app_.msg.Show(app_.texts.Msg_No_Depot_Available_Header, app_.texts.Msg_No_Depot_Available_Text,
                      platform::MsgStyleInformation);
        // The new depot is a copy of the installed template; without the template it
        // starts empty, which is what the template holds.
        app_.files.Copy_File(app_.shell.Data_Folder + QStringLiteral("DEPOT/Depot_Dummy.KVE"),
                             app_.shell.Depot_File_Path, true);
    }
    // Opens the depot buy window Frm_DEPOT_ADD_AKTIE for the current share.
}

void Frm_MAIN::IMG_SIMULATION_Click() {
    // Opens the trading-system window Frm_SIMULATION, captioned "Trading-Simulation (" &
    // the selected system & ".SIM)" when a system of TreeView_HS is selected and
    // Selected_HS_Name is not empty.
}

void Frm_MAIN::MENU_Analysen_Indikatoren_DASHBOARD_Click() {
    // Shows the indicator dashboard Frm_INDICATOR_DASHBOARD as an ordinary window.
}

void Frm_MAIN::Open_Trading_Map(bool fromMenu) {
    if (!app_.files.File_Exists(app_.priceFiles.Price_File_Path_For(Current_Symbol()))) {
        Show_No_Stock_Chosen(fromMenu ? QStringLiteral(" ") : kCrLf);
        return;
    }
    // Opens the trading map FRM_TRADING_MAP of the current share.
}

void Frm_MAIN::MENU_Analysen_HTML_REPORT_WITH_CHARTS_Click() {
    // Saved_Indicator_Name = the indicator window's Combo_Indikatoren text; the share's
    // fundamentals refreshed, loaded and shown on the chart; then Write_HTML_Report.
}

void Frm_MAIN::MENU_PRG_aktualisieren_Click() {
    // Opens the update dialog Frm_UPDATE_KVESKA.
}

void Frm_MAIN::MENU_Update_ALL_Fundamentaldaten_Click() {
    // Updates the key figures of every share of the current portfolio.
}

void Frm_MAIN::CMD_UPDATE_ALL_Click() {
    // Writes the list of every price file and starts the outside downloader with it.
}

void Frm_MAIN::CMD_Update_PORTFOLIO_Click() {
    // Writes the list of the current portfolio or sector selection and starts the outside
    // downloader with it.
}

void Frm_MAIN::MENU_Programm_Einstellungen_Click() {
    // Opens the settings dialog Frm_SETTINGS.
}

void Frm_MAIN::MENU_Homepage_Click() { app_.platform.opener->open(Maker_Home_Page(app_.settings)); }

void Frm_MAIN::MENU_HOMEPAGE_Indikatoren_Click() {
    app_.platform.opener->open(
        Maker_Site_Page(app_.settings, QStringLiteral("/index.php/de/indikatoren/indikatoren-liste.html")));
}

void Frm_MAIN::MENU_About_Click() {
    // Opens the about box Frm_PRGINFO.
}

void Frm_MAIN::CMD_Portfolio_HeatMap_Click() {
    // Opens the portfolio tile map Frm_Portfolio_Heatmap.
}

void Frm_MAIN::CMD_REALTIME_Click() {
    // Opens the realtime quote board Frm_REALTIME.
}

void Frm_MAIN::Command1_Click() {
    // A hidden stopwatch of the price loader: the price file of AMD loaded 100 times.
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < 100; ++run) app_.priceFiles.Load_Kurse_File(QStringLiteral("AMD"));
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    app_.msg.Show(QStringLiteral("Zeitmesser"), QString::fromStdString(platform::formatPattern(seconds, "0.000")),
                  platform::MsgStyleInformation);
}
