// The analyses part's reports in the program: the indicator dashboard (opened by the
// indicator window's button, which makes the share display refresh it, and by the main
// menu, which leaves that as it is; both bring it to the front with current values), the
// correlation dialog of the chart window, the main window's HTML report and portfolio
// analysis export, and what those ask of the chart windows.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "analyses/gui/ReportCommands.h"
#include "analyses/gui/WindowLifetime.h"
#include "app/AnalysesAppHost.h"
#include "app/ModuleSets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

// Brings the dashboard to the front, above the main window and kept there like the other
// windows the program opens. One that was open already shows the share of the price series
// now: while only the menu had opened it, share changes did not refresh it.
void Bring_Dashboard_Forward(AppContext& app) {
    const bool wasOpen = app.hasDashboard();
    Frm_INDICATOR_DASHBOARD& window = app.dashboard();
    if (wasOpen) window.Update_Indicator_Dashboard(false);
    Show_Form_Topmost(&window, 1);
}

}  // namespace

Frm_INDICATOR_DASHBOARD& AppContext::dashboard() {
    if (!dashboard_) {
        // Closed, it is refreshed no more; the next opening loads it anew.
        dashboard_ = std::make_unique<Frm_INDICATOR_DASHBOARD>(analysesModules(), *analysesHost_);
        QObject::connect(dashboard_.get(), &Frm_INDICATOR_DASHBOARD::unloaded, [this] {
            shareDisplay().Dashboard_Closed_Flag = 1;
            dashboard_.release()->deleteLater();
        });
        dashboard_->Form_Load();
    }
    return *dashboard_;
}

Frm_CORR_Auswahl& AppContext::corrAuswahl() {
    return loadedOnFirstUse(corrAuswahl_, analysesModules(), *analysesHost_);
}

void AppContext::Wire_Indicator_Window_Reports(Frm_INDIKATOR& window) {
    // The window sets the share display's flag itself once the dashboard is open.
    window.Open_Indicator_Dashboard_Step = [this] { Bring_Dashboard_Forward(*this); };
}

void AppContext::Wire_Main_Window_Reports(Frm_MAIN& window) {
    // The menu leaves the share display's flag as it is: share changes refresh it only
    // while the indicator window's button has opened it.
    window.commands.Open_Frm_INDICATOR_DASHBOARD = [this] { Bring_Dashboard_Forward(*this); };
    window.commands.Write_HTML_Report = [this](const QString& symbol) {
        // The share's key figures from the web first, into the chart window's labels; without
        // them the report shows those stored before.
        if (!symbol.trimmed().isEmpty()) Update_Chart_Fundamentals(symbol.trimmed(), false);
        ::Write_HTML_Report(analysesModules(), *analysesHost_);
    };
    window.commands.Export_Portfolio_Analysis_CSV = [this] {
        ::Export_Portfolio_Analysis_CSV(analysesModules(), *analysesHost_);
    };
}

void AppContext::Wire_Share_Display_Reports(ShareDisplay& display) {
    // A share change refreshes the open dashboard without messages.
    display.Update_Indicator_Dashboard_Step = [this] {
        if (dashboard_) dashboard_->Update_Indicator_Dashboard(false);
    };
}

void AppContext::Wire_Chart_Window_Reports(FRM_CHART& window) {
    window.commands.Open_Frm_CORR_Auswahl = [this] { Show_Form_Topmost(&corrAuswahl(), 1); };
}

QRect AppContext::AnalysesAppHost::Chart_Window_Frame() { return app_.chart().frameGeometry(); }

QRect AppContext::AnalysesAppHost::Main_Window_Frame() { return app_.main().frameGeometry(); }

QString AppContext::AnalysesAppHost::Current_Portfolio() const { return app_.main().Label_PortfolioName->text(); }

analyses::HtmlReportInputs AppContext::AnalysesAppHost::Report_Inputs() {
    FRM_CHART& chart = app_.chart();
    Frm_INDIKATOR& indicator = app_.indikator();
    analyses::HtmlReportInputs in;
    in.symbol = Current_Share();
    in.fundamentals = {chart.Label_Name->text(), chart.Label_Branche->text(),         chart.Label_EBITA->text(),
                       chart.Label_KGV->text(),  chart.Label_Kapitalisierung->text(), chart.Label_Ziel->text()};
    in.priceChart = chart.Aktien_Chart->surface().image();
    for (int i = 0; i < indicator.Combo_Indikatoren->count(); ++i)
        in.indicators << indicator.Combo_Indikatoren->itemText(i);
    in.period = indicator.Slider_Indikator_Periode->value();
    in.pane = indicator.Chart_Indikator->surface();
    in.showTrigger = indicator.Check_Show_Trigger->isChecked();
    return in;
}

QString AppContext::AnalysesAppHost::Download_Report_Template() {
    // An answer that holds none of the template's fields (the site's error page sent with
    // status 200) is an answer that could not be read, never a template to be stored.
    app_.quotes.Download_Report_Template(analyses::Is_Report_Template);
    // The user asked for the template: a report that cannot be written for want of it says
    // what the maker's site met (an error answer, none, an answer that could not be read, no
    // connection), never nothing.
    if (app_.quotes.Report_Template_Text.isEmpty())
        marketdata::Say_Request_Failure(app_.quotes.Last_Request_Failure(), app_.msg, app_.texts);
    return app_.quotes.Report_Template_Text;
}
