#pragma once
// The application's side of the analyses windows' interface: the current share and
// portfolio, the chart windows as they read and draw on them, the shared result list and
// progress windows, the save dialog, the report template's download and the analyses
// windows themselves.
#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>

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
    void Show_Result_List(const QString& caption, const QString& header, const QString& resultText,
                          ResultPicture picture, const QString& share) override;
    Frm_STATUS& status() override { return app_.status(); }
    QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& fileName,
                               const QString& filter) override;
    QRect Chart_Window_Frame() override;
    QRect Main_Window_Frame() override;
    QString Current_Portfolio() const override;
    analyses::HtmlReportInputs Report_Inputs() override;
    QString Download_Report_Template() override;
    FRM_INDI_OPT& indiOpt() override { return app_.indiOpt(); }
    Frm_OPTIMIERUNG& optimierung() override { return app_.optimierung(); }
    FRM_TRADING_MAP& tradingMap() override { return app_.tradingMap(); }
    FRM_MAPS& maps() override { return app_.maps(); }
    Frm_INDICATOR_DASHBOARD& dashboard() override { return app_.dashboard(); }
    Frm_CORR_Auswahl& corrAuswahl() override { return app_.corrAuswahl(); }

    // Another share is drawn: a result list of one share's results that the window still
    // holds (nothing filled it since) is emptied, as the window that made it clears them.
    void Share_Shown(const QString& symbol);

private:
    AppContext& app_;
    // The shared result list while it holds results of one share (null once the window
    // is given up), that share, and the watch that forgets them once anything fills the
    // list anew.
    QPointer<QTreeWidget> shareList_;
    QString listShare_;
    QMetaObject::Connection listRefilled_;
};
