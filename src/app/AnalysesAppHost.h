#pragma once
// The application's side of the analyses windows' interface: the current share, the
// indicator window as they read and draw on it, the shared result list and progress
// windows, the save dialog and the analyses windows themselves.
#include "analyses/gui/AnalysesModules.h"
#include "app/AppContext.h"

class AppContext::AnalysesAppHost final : public AnalysesHost {
public:
    explicit AnalysesAppHost(AppContext& app) : app_(app) {}
    QString Current_Share() const override;
    QString Indicator_Window_Name() const override;
    int Indicator_Window_Period() const override;
    QRect Indicator_Window_Frame() override;
    charts::PixelSurface& Indicator_Pane() override;
    void Show_Result_List(const QString& caption, const QString& header, const QString& resultText) override;
    Frm_STATUS& status() override { return app_.status(); }
    QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& fileName,
                               const QString& filter) override;
    FRM_INDI_OPT& indiOpt() override { return app_.indiOpt(); }
    Frm_OPTIMIERUNG& optimierung() override { return app_.optimierung(); }
    FRM_TRADING_MAP& tradingMap() override { return app_.tradingMap(); }
    FRM_MAPS& maps() override { return app_.maps(); }

private:
    AppContext& app_;
};
