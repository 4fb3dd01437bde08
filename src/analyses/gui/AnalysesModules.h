#pragma once
// What the windows of the analyses part (the optimiser result panel FRM_INDI_OPT, the
// optimizer window Frm_OPTIMIERUNG, the trading map FRM_TRADING_MAP, the map display
// window FRM_MAPS, the indicator dashboard Frm_INDICATOR_DASHBOARD and the correlation
// dialog Frm_CORR_Auswahl) and the report commands use: the modules they read and write, by reference, and the interface
// through which they reach the rest of the program. The application owns the modules and
// the windows and implements the interface; a test builds its own of both.
#include <QRect>
#include <QString>

#include "analyses/HtmlReport.h"

class ChartSettings;
class FileServices;
class IndicatorEngine;
class LanguageTexts;
class PortfolioLists;
class PriceFiles;
class ProgramSettings;
struct PriceSeries;
struct ShellState;
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform
namespace analyses {
class AnalysisWorkers;
class Optimierung_Berechnung;
}
namespace charts {
class PixelSurface;
}

class FRM_INDI_OPT;
class FRM_MAPS;
class Frm_CORR_Auswahl;
class Frm_INDICATOR_DASHBOARD;
class FRM_TRADING_MAP;
class Frm_OPTIMIERUNG;
class Frm_STATUS;
class QWidget;

struct AnalysesModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    LanguageTexts& texts;
    PriceSeries& prices;
    PriceFiles& priceFiles;
    IndicatorEngine& engine;
    ChartSettings& chartSettings;  // the threshold colour of the optimizer charts
    ShellState& shell;             // FRM_INDI_OPT_Closed_Flag
    analyses::Optimierung_Berechnung& optimiser;
    ProgramSettings& settings;     // the dashboard's slots
    PortfolioLists& portfolios;    // the portfolio lists of the correlations and the export
    analyses::AnalysisWorkers& analysisWorkers;  // the correlations' and the export's workers
};

// The picture the shared result list window shows beside its header.
enum class ResultPicture { Finance, Find };

// What the analyses windows need from the program around them. The windows of the part
// are made on first use by their owner and reach each other through it.
class AnalysesHost {
public:
    virtual ~AnalysesHost() = default;
    // The current share: the symbol the main window holds as the current selection.
    virtual QString Current_Share() const = 0;
    // The indicator window: its indicator text, its period slider's value, where it stands
    // on the screen (its frame) and its indicator pane's drawing surface. The pane shows
    // what is drawn on the surface at its next repaint.
    virtual QString Indicator_Window_Name() const = 0;
    virtual int Indicator_Window_Period() const = 0;
    virtual QRect Indicator_Window_Frame() = 0;
    virtual charts::PixelSurface& Indicator_Pane() = 0;
    // The shared result list window, shown on top with the picture beside the header,
    // filled from the result text (lines ended by CR LF, the first naming the columns).
    // Results of one share name it (`share`, empty for others): the list is emptied when
    // another share is drawn while it still holds them.
    virtual void Show_Result_List(const QString& caption, const QString& header, const QString& resultText,
                                  ResultPicture picture, const QString& share) = 0;
    // The shared progress window.
    virtual Frm_STATUS& status() = 0;
    // Asks for the name of a picture file to save (the save dialog); empty when the user
    // cancelled.
    virtual QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& fileName,
                                       const QString& filter) = 0;
    // Where the chart window and the main window stand on the screen (their frames, in
    // pixels): the dashboard is placed beside them.
    virtual QRect Chart_Window_Frame() = 0;
    virtual QRect Main_Window_Frame() = 0;
    // The current portfolio: the main window's portfolio label.
    virtual QString Current_Portfolio() const = 0;
    // What the HTML report takes of the chart windows: the current share, the chart
    // window's fundamentals labels and price chart as shown, the indicator window's list,
    // period, pane (size and background) and trigger box.
    virtual analyses::HtmlReportInputs Report_Inputs() = 0;
    // The report template from the maker's site: "" when none came or the answer is no
    // template (analyses::Is_Report_Template), what the request met said in one box.
    virtual QString Download_Report_Template() = 0;
    // The part's own windows, each made (and loaded) on first use.
    virtual FRM_INDI_OPT& indiOpt() = 0;
    virtual Frm_OPTIMIERUNG& optimierung() = 0;
    virtual FRM_TRADING_MAP& tradingMap() = 0;
    virtual FRM_MAPS& maps() = 0;
    virtual Frm_INDICATOR_DASHBOARD& dashboard() = 0;
    virtual Frm_CORR_Auswahl& corrAuswahl() = 0;
};
