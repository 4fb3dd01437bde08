#pragma once
// The portfolio windows of the application and what they need from the rest of the program
// (PortfolioWindowsHost): the main window's labels and tree, the chart, the progress
// window and the sibling windows. Each window is made and loaded on first use; closing
// one gives it up (it goes once its handler has ended), so the next use loads a new one.
#include <QList>
#include <QPointer>
#include <memory>

#include "app/AppContext.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "marketdata/gui/Frm_PORTFOLIO_LISTE.h"
#include "marketdata/gui/Frm_Portfolio_Heatmap.h"
#include "marketdata/gui/Frm_REALTIME.h"
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"

class AppContext::PortfolioWindows final : public PortfolioWindowsHost {
public:
    explicit PortfolioWindows(AppContext& app) : app_(app) {}
    // Windows given up whose deletion has not come yet go with the application.
    ~PortfolioWindows() override;

    QString Label_AktienSymbol() override;
    void Set_Label_AktienSymbol(const QString& symbol) override;
    QString Label_PortfolioName() override;
    void Set_Label_PortfolioName(const QString& name) override;
    QString Selected_Portfolio_Node_Path() override;
    void Show_Main_Window() override;
    void Fill_TreeView_Portfolio() override;
    void Show_Stock(const QString& symbol) override;
    Frm_STATUS& status() override;
    Frm_PORTFOLIO_AUSWAHL& portfolioAuswahl() override { return window(auswahl); }
    Frm_RT_SINGLE_STOCK& rtSingleStock() override { return window(rtSingle); }

    // The window, made, wired to its unloading and loaded when it does not exist.
    template <class Window>
    Window& window(std::unique_ptr<Window>& held);

    std::unique_ptr<Frm_PORTFOLIO_AUSWAHL> auswahl;
    std::unique_ptr<Frm_PORTFOLIO_LISTE> liste;
    std::unique_ptr<Frm_REALTIME> board;
    std::unique_ptr<Frm_RT_SINGLE_STOCK> rtSingle;
    std::unique_ptr<Frm_Portfolio_Heatmap> heatmap;

private:
    AppContext& app_;
    QList<QPointer<QWidget>> givenUp_;
};
