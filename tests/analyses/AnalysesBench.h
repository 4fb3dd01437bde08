#pragma once
// The analyses part assembled without the rest of the program: the program's modules over
// a program folder with the shipped files (language files, real shares), the part's
// windows made on first use and wired as the application wires them, and a host that
// records what the windows ask of the program (result lists, save dialogs) and stands in
// for the indicator window (its indicator, period, place and pane).
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "analyses/gui/AnalysesModules.h"
#include "app/ProgramModules.h"
#include "charts/PixelSurface.h"
#include "support/ProgramFolderFixture.h"

class AnalysesBench : public ProgramModules, public AnalysesHost {
public:
    AnalysesBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~AnalysesBench() override;

    AnalysesModules modules();

    // AnalysesHost
    QString Current_Share() const override { return currentShare; }
    QString Indicator_Window_Name() const override { return indicatorName; }
    int Indicator_Window_Period() const override { return indicatorPeriod; }
    QRect Indicator_Window_Frame() override { return indicatorFrame; }
    charts::PixelSurface& Indicator_Pane() override { return pane; }
    void Show_Result_List(const QString& caption, const QString& header, const QString& resultText,
                          ResultPicture picture, const QString& share) override;
    Frm_STATUS& status() override;
    QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& fileName,
                               const QString& filter) override;
    QRect Chart_Window_Frame() override { return chartFrame; }
    QRect Main_Window_Frame() override { return mainFrame; }
    QString Current_Portfolio() const override { return currentPortfolio; }
    analyses::HtmlReportInputs Report_Inputs() override;
    QString Download_Report_Template() override {
        ++templateDownloads;
        return templateAnswer;
    }
    FRM_INDI_OPT& indiOpt() override;
    Frm_OPTIMIERUNG& optimierung() override;
    FRM_TRADING_MAP& tradingMap() override;
    FRM_MAPS& maps() override;
    Frm_INDICATOR_DASHBOARD& dashboard() override;
    Frm_CORR_Auswahl& corrAuswahl() override;
    bool hasDashboard() const { return static_cast<bool>(dashboard_); }
    bool hasCorrAuswahl() const { return static_cast<bool>(corrAuswahl_); }
    bool hasIndiOpt() const { return static_cast<bool>(indiOpt_); }
    bool hasOptimierung() const { return static_cast<bool>(optimierung_); }
    bool hasTradingMap() const { return static_cast<bool>(tradingMap_); }

    QString currentShare;
    QString indicatorName = QStringLiteral("RSI");
    int indicatorPeriod = 14;
    QRect indicatorFrame{100, 300, 820, 180};
    charts::PixelSurface pane{400, 100};
    QRect chartFrame{0, 0, 1000, 600};
    QRect mainFrame{0, 0, 1200, 900};
    QString currentPortfolio;
    // What the report takes of the chart windows.
    QImage priceChart{600, 300, QImage::Format_RGB32};
    QStringList indicatorItems;
    analyses::ReportFundamentals fundamentals;
    QString templateAnswer;  // what the template download brings
    int templateDownloads = 0;
    struct ResultList {
        QString caption, header, text;
        ResultPicture picture = ResultPicture::Finance;
        QString share;
    };
    std::vector<ResultList> resultLists;
    struct SaveQuestion {
        QString folder, fileName, filter;
    };
    std::vector<SaveQuestion> saveQuestions;
    QString saveAnswer;  // what the save dialog answers ("" = cancelled)

    // The next batch run is cancelled at its first progress report; it runs on one thread
    // and reports every millisecond, so it is cancelled long before its end.
    void cancelNextBatch();

private:
    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<FRM_INDI_OPT> indiOpt_;
    std::unique_ptr<Frm_OPTIMIERUNG> optimierung_;
    std::unique_ptr<FRM_TRADING_MAP> tradingMap_;
    std::unique_ptr<FRM_MAPS> maps_;
    std::unique_ptr<Frm_INDICATOR_DASHBOARD> dashboard_;
    std::unique_ptr<Frm_CORR_Auswahl> corrAuswahl_;
};

// A bench with the German texts and a real share (NVDA) loaded as the chart leaves it:
// the newest 520 days analysed.
struct AnalysesBenchFixture : testsupport::ProgramFolderFixture {
    std::unique_ptr<AnalysesBench> bench;
    AnalysesBenchFixture();
    // Loads the share into the display's series and analyses `days` days (all when 0).
    void showShare(const QString& symbol, int days = 520);
};
