#pragma once
// What the windows of the analyses part (the optimiser result panel FRM_INDI_OPT, the
// optimizer window Frm_OPTIMIERUNG, the trading map FRM_TRADING_MAP and the map display
// window FRM_MAPS) use: the modules they read and write, by reference, and the interface
// through which they reach the rest of the program. The application owns the modules and
// the windows and implements the interface; a test builds its own of both.
#include <QRect>
#include <QString>

class ChartSettings;
class FileServices;
class IndicatorEngine;
class LanguageTexts;
class PriceFiles;
struct PriceSeries;
struct ShellState;
namespace platform {
struct PlatformServices;
class MessageBoxService;
}  // namespace platform
namespace analyses {
class Optimierung_Berechnung;
}
namespace charts {
class PixelSurface;
}

class FRM_INDI_OPT;
class FRM_MAPS;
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
};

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
    // The shared result list window, shown on top with the finance picture beside the
    // header, filled from the result text (lines ended by CR LF, the first naming the
    // columns).
    virtual void Show_Result_List(const QString& caption, const QString& header, const QString& resultText) = 0;
    // The shared progress window.
    virtual Frm_STATUS& status() = 0;
    // Asks for the name of a picture file to save (the save dialog); empty when the user
    // cancelled.
    virtual QString Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& fileName,
                                       const QString& filter) = 0;
    // The part's own windows, each made (and loaded) on first use.
    virtual FRM_INDI_OPT& indiOpt() = 0;
    virtual Frm_OPTIMIERUNG& optimierung() = 0;
    virtual FRM_TRADING_MAP& tradingMap() = 0;
    virtual FRM_MAPS& maps() = 0;
};
