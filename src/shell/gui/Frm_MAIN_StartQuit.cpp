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

#include "app/AppContext.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/NumberFormatCheck.h"
#include "shell/StartAndQuit.h"
#include "shell/gui/Frm_MAIN.h"

namespace {
// The chart window's top at start-up, before its saved place is applied.
constexpr int kChartStartTopTwips = 2140;
}  // namespace

bool Frm_MAIN::Form_Load() {
    // 1. The program settings, among them the language and the update check.
    app_.settings.Load_Program_Settings();
    // 2. The language: window texts, message texts and other texts.
    app_.texts.Load_Language_For_Name(app_.settings.Language_Name);
    // 3. The main window, then the chart window at the function bar's left edge and the
    //    indicator window below it, both kept above the others.
    Show_Main_Window();
    Show_Chart_Windows();
    // 4.
    if (!Init_Application()) return false;
    // 5. The start sound.
    Play_Program_Sound(app_.settings.Sound_Start_File);
    // 6. One analysed day per pixel of the chart's drawing width.
    app_.prices.Analysis_Days = app_.chart().Aktien_Chart->ScaleWidth();
    // 7. After start-up no share counts as loaded.
    app_.prices.Stock_Loaded_Flag = 0;
    // 8.
    app_.chart().Layout_Chart_Scale_Labels(20);
    // 9. The portfolio lists of the selection and simulation windows.
    app_.portfolios.Fill_Portfolio_Combos();
    // 10. The stored portfolio and share become the current selection; nothing is drawn.
    app_.settings.Load_Portfolio_Selection();
    // 11. The favourite indicator and the period slider; neither redraws the pane.
    Frm_INDIKATOR& indikator = app_.indikator();
    {
        const QSignalBlocker comboQuiet(indikator.Combo_Indikatoren);
        const QSignalBlocker sliderQuiet(indikator.Slider_Indikator_Periode);
        indikator.Combo_Indikatoren->setEditText(Favourite_Indicator_Text(app_.chartSettings.Fav_Indicator_Name));
        indikator.Slider_Indikator_Periode->setValue(14);
    }
    // 12. The version check (Update_Check_Wanted, Fetch_Server_Version, Is_Program_Up_To_Date,
    //     Frm_UPDATE_KVESKA) comes with the web requests and the update dialog.
    return true;
}

bool Frm_MAIN::Init_Application() {
    ShareDisplay& display = app_.shareDisplay();
    // 1. Paths, default target, closed flags.
    app_.shell.Set_Start_Values(app_.files.App_Path());
    app_.portfolios.Indices_List_File = app_.shell.Data_Folder + QStringLiteral("Indices.List");
    display.FRM_WERTE_Closed_Flag = 1;
    display.Frm_MONTH_Closed_Flag = 1;
    display.Dashboard_Closed_Flag = 1;
    // 2. All settings groups.
    app_.settings.Load_All_Settings();
    // 3.
    display.Chart_Trendline_Count = 0;
    display.Indicator_Trendline_Count = 0;
    // 4. The number format; a refusal ends the program here, with nothing saved.
    if (!Check_Number_Format(*app_.platform.regional, app_.msg, app_.texts)) return false;
    // 5. No date markers.
    display.Chart_Marker_Left_X = 0;
    display.Chart_Marker_Right_X = 0;
    // 6. The caption.
    setWindowTitle(Program_Caption());
    // 7. The year box's years and the chart's trademark.
    FRM_CHART& chart = app_.chart();
    const int year = app_.platform.clock->today().year();
    chart.Label_Jahr->setText(QString::number(year));
    chart.Label_Vor_Jahr->setText(QString::number(year - 1));
    chart.Label_Trademark->setText(QStringLiteral("KORVALIN-VESKA"));
    // 8. The indicator list, its second entry ("AROON") chosen; choosing it runs the
    //    window's selection handling (period slider to AROON's period, pane redrawn), as
    //    a choice in the list does.
    Frm_INDIKATOR& indikator = app_.indikator();
    indikator.Combo_Indikatoren->addItems(Indicator_Combo_Entries());
    indikator.Combo_Indikatoren->setCurrentIndex(1);
    indikator.Combo_Indikatoren_Click();
    // 9. The indicator pane's colours are green at every start, whatever the settings hold.
    app_.chartSettings.Indicator_Line_Color = 0x008000;
    app_.chartSettings.Indicator_Threshold_Color = 0x008000;
    // 10. The trees. The trading-system and watchlist trees come with their own fills.
    Fill_TreeView_Portfolio();
    // 11. The initial price download question (Initial_Download_Wanted on
    //     _Programm/Stocks_initial_Update) comes with the outside downloader.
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
    // Each window is placed once it is shown, so its place is that of its frame, as the
    // saved places are.
    FRM_CHART& chart = app_.chart();
    const int left = platform::pixelsToTwips(IMG_BOX_Funktionen->mapToGlobal(QPoint(0, 0)).x());
    Show_Form_Topmost(&chart, 1);
    chart.move(platform::twipsToPixels(left), platform::twipsToPixels(kChartStartTopTwips));
    Frm_INDIKATOR& indikator = app_.indikator();
    Show_Form_Topmost(&indikator, 1);
    indikator.setRectTwips(left, chart.topTwips() + chart.heightTwips(), platform::pixelsToTwips(indikator.width()),
                           indikator.heightTwips());
}

void Frm_MAIN::Hide_Chart_Crosshair() {
    // Only windows that exist have a cross-hair to hide.
    if (app_.hasChart()) {
        FRM_CHART& chart = app_.chart();
        chart.Line_Kurs->hide();
        chart.Line_horizont->hide();
        chart.Line_Volumen->hide();
        chart.Label_Chart_Moving_Y_Value->hide();
        chart.Picture_Chart_Details->hide();
    }
    if (app_.hasIndikator()) app_.indikator().Line_Indikator->hide();
}

void Frm_MAIN::Play_Program_Sound(const QString& soundFile) {
    if (Sound_Wanted(app_.files.File_Exists(soundFile), app_.settings.Mute_Flag)) app_.platform.sound->play(soundFile);
}

bool Frm_MAIN::Run_Quit_Sequence() {
    app_.msg.Show(app_.texts.Msg_Program_End_Header, app_.texts.Msg_Program_End_Text,
                  platform::MsgStyleQuestionYesNo);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (app_.msg.MsgBox_Answer != platform::MsgAnswerYes) return false;
    Play_Program_Sound(app_.settings.Sound_End_File);
    Save_Settings_On_Exit();
    End_Program();
    return true;
}

void Frm_MAIN::MENU_prog_quit_Click() { Run_Quit_Sequence(); }

void Frm_MAIN::closeEvent(QCloseEvent* event) {
    if (Run_Quit_Sequence()) event->accept();
    else event->ignore();
}

void Frm_MAIN::Save_Settings_On_Exit() {
    ProgramSettings::SaveBatch oneWrite(app_.settings);
    app_.indicatorSettings.Save_Indicator_Settings();
    const FRM_CHART& chart = app_.chart();
    const Frm_INDIKATOR& indikator = app_.indikator();
    ChartWindowRects rects;
    rects.chartLeft = chart.leftTwips();
    rects.chartTop = chart.topTwips();
    rects.chartWidth = chart.widthTwips();
    rects.chartHeight = chart.heightTwips();
    rects.indicatorLeft = platform::pixelsToTwips(indikator.x());
    rects.indicatorTop = indikator.topTwips();
    rects.indicatorWidth = platform::pixelsToTwips(indikator.width());
    rects.indicatorHeight = indikator.heightTwips();
    app_.chartSettings.Save_Chart_Quit_Settings(indikator.Combo_Indikatoren->currentText(),
                                                app_.chartSettings.Chart_Type,
                                                indikator.Check_Show_Trigger->isChecked() ? 1 : 0, rects);
    app_.settings.Save_Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Last_Stock_Show"),
                               Label_AktienSymbol->text().trimmed());
}
