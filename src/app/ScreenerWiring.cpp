// The screener's wiring: its window, the main window's filter command that opens it with
// the current portfolio, and the main window's side of a saved result.
#include <QComboBox>
#include <QLabel>

#include "app/AppHosts.h"
#include "app/ScreenerModuleSet.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER.h"
#include "shell/gui/Frm_MAIN.h"

Frm_FILTER& AppContext::filter() {
    if (!filter_) {
        filter_ = std::make_unique<Frm_FILTER>(screenerModulesOf(*this), *filterHost_);
        // Closing it gives it up; it goes once its close is handled.
        Frm_FILTER* window = filter_.get();
        QObject::connect(window, &Frm_FILTER::unloaded, window, [this, window] {
            if (filter_.get() == window) filter_.release();
            window->deleteLater();
        });
    }
    return *filter_;
}

void AppContext::Wire_Screener_Steps(Frm_MAIN& window) {
    window.commands.Open_Frm_FILTER = [this](const QString& portfolioName) {
        Frm_FILTER& screener = filter();
        screener.Combo_Index->setEditText(portfolioName);
        Show_Form_Topmost(&screener, 1);
    };
}

void AppContext::FilterHost::Show_Result_Portfolio(const QString& portfolioName) {
    Frm_MAIN& main = app_.main();
    main.Label_PortfolioName->setText(portfolioName);
    main.Fill_TreeView_Portfolio();
}
