// Start-up and quit. The program starts by creating the main window; its load runs the
// whole start sequence in a fixed order, and the quit command (or closing the window)
// asks, saves the per-run settings and ends the process.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

#include "indicators/PriceSeries.h"
#include "marketdata/PortfolioLists.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"
#include "shell/NumberFormatCheck.h"
#include "shell/StartAndQuit.h"
#include "shell/gui/Frm_MAIN.h"

namespace {
// The chart window's top at start-up, before its saved place is applied.
constexpr int kChartStartTopTwips = 2140;
}  // namespace

bool Frm_MAIN::Form_Load() {
    // 1. The program settings, among them the language and the update check.
    modules_.settings.Load_Program_Settings();
    // 2. The language: window texts, message texts and other texts.
    modules_.texts.Load_Language_For_Name(modules_.settings.Language_Name);
    // 3. The main window, then the chart window at the function bar's left edge and the
    //    indicator window below it, both kept above the others.
    Show_Main_Window();
    Show_Chart_Windows();
    // 4.
    if (!Init_Application()) return false;
    // 5. The start sound.
    Play_Program_Sound(modules_.settings.Sound_Start_File);
    // 6. One analysed day per pixel of the chart's drawing width.
    modules_.prices.Analysis_Days = host_.Chart_Drawing_Width();
    // 7. No share counts as loaded but the one the chart shows: the chart settings' load
    //    has drawn the share chosen last (or refused it), and a drawn share answers the
    //    mouse (cross-hair, date markers) and takes the trades of a backtest.
    // 8.
    host_.Layout_Chart_Scale_Labels();
    // 9. The portfolio lists of the selection and simulation windows.
    modules_.portfolios.Fill_Portfolio_Combos();
    // 10. The stored portfolio and share become the current selection; nothing is drawn.
    modules_.settings.Load_Portfolio_Selection();
    // 11. The favourite indicator and the period slider; the pane is drawn for them, so it
    //     shows the indicator the list names (not the one step 8 chose).
    host_.Set_Favourite_Indicator(Favourite_Indicator_Text(modules_.chartSettings.Fav_Indicator_Name), 14);
    // 12. The version check against the maker's site, when the settings ask for it.
    commands.Run_Version_Check();
    return true;
}

bool Frm_MAIN::Init_Application() {
    // 1. Paths, default target, closed flags.
    modules_.shell.Set_Start_Values(modules_.files.App_Path());
    modules_.portfolios.Indices_List_File = modules_.shell.Data_Folder + QStringLiteral("Indices.List");
    host_.Set_Companion_Windows_Closed();
    // 2. All settings groups.
    modules_.settings.Load_All_Settings();
    //    The depot a buy from the main window writes to is the one the depot list last
    //    used, from the start on: a purchase never lands in the default depot while the
    //    user keeps another (the list would not show it).
    const QString depotPath =
        modules_.settings.Setting(QStringLiteral("_Programm"), QStringLiteral("Dateiname_Depot")).trimmed();
    if (!depotPath.isEmpty()) modules_.shell.Depot_File_Path = depotPath;
    // 3.
    host_.Reset_Trendline_Counts();
    // 4. The number format; a refusal ends the program here, with nothing saved.
    if (!Check_Number_Format(*modules_.platform.regional, modules_.msg, modules_.texts)) return false;
    // 5. No date markers.
    host_.Reset_Date_Markers();
    // 6. The caption.
    setWindowTitle(Program_Caption());
    // 7. The year box's years and the chart's trademark.
    host_.Set_Chart_Start_Texts(modules_.platform.clock->today().year());
    // 8. The indicator list, its second entry ("AROON") chosen; choosing it runs the
    //    window's selection handling (period slider to AROON's period, pane redrawn), as
    //    a choice in the list does.
    host_.Fill_Indicator_List(Indicator_Combo_Entries(), 1);
    // 9. The indicator pane's colours are green at every start, whatever the settings hold.
    modules_.chartSettings.Indicator_Line_Color = 0x008000;
    modules_.chartSettings.Indicator_Threshold_Color = 0x008000;
    // 10. The trees.
    Fill_TreeView_Portfolio();
    commands.Fill_TreeView_HS();
    commands.Fill_TreeView_WATCHLIST();
    // 11. The initial price download question, while _Programm/Stocks_initial_Update is "No".
    commands.Run_Initial_Stock_Download();
    return true;
}

void Frm_MAIN::Show_Main_Window() {
    // Maximised and without frame; the geometry is set as well, for desktops without a
    // window manager that would maximise it.
    setWindowFlag(Qt::FramelessWindowHint, true);
    if (QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
}

void Frm_MAIN::Show_Chart_Windows() {
    // The windows are placed by their frames, as the saved places are.
    const int left = platform::pixelsToTwips(IMG_BOX_Funktionen->mapToGlobal(QPoint(0, 0)).x());
    host_.Show_Chart_Windows(left, kChartStartTopTwips);
}

void Frm_MAIN::Hide_Chart_Crosshair() { host_.Hide_Chart_Crosshair(); }

void Frm_MAIN::Play_Program_Sound(const QString& soundFile) {
    if (Sound_Wanted(modules_.files.File_Exists(soundFile), modules_.settings.Mute_Flag)) modules_.platform.sound->play(soundFile);
}

bool Frm_MAIN::Run_Quit_Sequence() {
    modules_.msg.Show(modules_.texts.Msg_Program_End_Header, modules_.texts.Msg_Program_End_Text,
                  platform::MsgStyleQuestionYesNo);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (modules_.msg.MsgBox_Answer != platform::MsgAnswerYes) return false;
    // Confirmed while a run is under way (its progress window lets the events through): the
    // run stops at its next report, and its command, which returns before the program can
    // end, says and writes nothing more, so the settings saved here are the last thing
    // written.
    const bool inRun = commands.Stop_Run_For_Quit();
    Play_Program_Sound(modules_.settings.Sound_End_File);
    Save_Settings_On_Exit();
    if (inRun) {
        modules_.settings.Write_Last_Settings();
        modules_.msg.Quit_Under_Way();
    }
    End_Program();
    return true;
}

void Frm_MAIN::MENU_prog_quit_Click() { Run_Quit_Sequence(); }

void Frm_MAIN::closeEvent(QCloseEvent* event) {
    if (Run_Quit_Sequence()) event->accept();
    else event->ignore();
}

void Frm_MAIN::Save_Settings_On_Exit() {
    ProgramSettings::SaveBatch oneWrite(modules_.settings);
    modules_.indicatorSettings.Save_Indicator_Settings();
    const ChartWindowsQuitState chartWindows = host_.Chart_Quit_State();
    modules_.chartSettings.Save_Chart_Quit_Settings(chartWindows.indicatorName, modules_.chartSettings.Chart_Type,
                                                    chartWindows.showTrigger, chartWindows.rects);
    modules_.settings.Save_Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Last_Stock_Show"),
                               Label_AktienSymbol->text().trimmed());
}
