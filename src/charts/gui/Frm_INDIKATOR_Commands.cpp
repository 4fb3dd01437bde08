// The indicator window's commands: the pane's drawing with its labels, the central
// redraw with the best-trades search, the period animation, the values export, the help
// page and the buttons of the analyses part.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "charts/gui/ChartModules.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "marketdata/PriceFiles.h"
#include "platform/Services.h"
#include "shell/ChartSettings.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "charts/CrosshairReadout.h"
#include "charts/IndicatorPaneDispatcher.h"
#include "charts/IndicatorValuesExport.h"
#include "charts/gui/ChartMessages.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/InputBlocker.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NameValidator.h"
#include "platform/NumberText.h"
#include "platform/PathResolver.h"
#include "platform/QtNumberText.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/MakerSite.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/Frm_STATUS.h"

namespace {

QString signedLevel(int level) { return platform::Plain_Number_Text(level); }

bool isPaneName(const QString& name) {
    const std::vector<QString> names = charts::Indicator_Pane_Names();
    return std::find(names.begin(), names.end(), name.toUpper()) != names.end();
}

}  // namespace

void Frm_INDIKATOR::Draw_Indicator_By_Name(const QString& name, int period) {
    const ChartSettings& colours = modules_.chartSettings;
    const charts::PaneContext pane{Chart_Indikator->surface(),
                                   {charts::colourFromNumber(colours.Indicator_Threshold_Color),
                                    charts::colourFromNumber(colours.Indicator_Line_Color),
                                    charts::colourFromNumber(colours.Trigger_Line_Color)},
                                   Check_Show_Trigger->isChecked()};
    const charts::IndicatorDrawing drawing = charts::Draw_Indicator_By_Name(
        modules_.engine, pane, name, period, [this](int length) { loadFourierTable(length); });
    Chart_Indikator->refreshSurface();
    lastDrawKnown_ = drawing.known;
    if (drawing.known) takenName_ = name.trimmed();

    Label_Indikator_Bezeichnung->setText(drawing.caption);
    if (drawing.scaleLabels) {
        QLabel* const labels[] = {Label_INDIKATOR_100, Label_INDIKATOR_80, Label_INDIKATOR_70, Label_INDIKATOR_50,
                                  Label_INDIKATOR_30,  Label_INDIKATOR_20, Label_INDIKATOR_0};
        for (int i = 0; i < 7; ++i) {
            labels[i]->setText((*drawing.scaleLabels)[i]);
            chartwidgets::setTextColour(labels[i], pane.colours.threshold);
        }
    }
    if (drawing.lastValue) Label_Indikator_LastValue->setText(*drawing.lastValue);
    if (!drawing.known) {
        // An unknown name: no value to show, and the period goes to 0.
        Label_Indikator_LastValue->clear();
        Show_No_Valid_Indicator_Message();
        setSliderQuietly(0);
        period = 0;
    }
    // The period the pane was drawn with (the slider holds it within its range).
    Label_Indikator_Periode->setText(platform::Plain_Number_Text(period));
    // The search's levels and range were found for one share, indicator and period; beside
    // another drawing they would be read as its own.
    if (bestTradesFor_ != drawingOf(name, period)) clearBestTrades();
    // The readout of the cross-hair's day is the drawn indicator's, not the one before.
    if (crosshairDay_ >= 1 && crosshairDay_ <= modules_.prices.Days_Loaded) {
        const std::optional<QString> value =
            charts::Crosshair_Indicator_Text(modules_.engine, Combo_Indikatoren->currentText(), crosshairDay_);
        if (value) Show_Crosshair_Value(crosshairDay_, value);
        else Label_Indikator_Wert->clear();
    }
    emit indicatorDrawn(name, period);
}

void Frm_INDIKATOR::Show_Crosshair_Value(int day, const std::optional<QString>& text) {
    crosshairDay_ = day;
    if (!text) return;
    // As wide as its text: two values with their names are longer than the designed box.
    Label_Indikator_Wert->setText(*text);
    const int width = Label_Indikator_Wert->sizeHint().width();
    if (width > Label_Indikator_Wert->width()) Label_Indikator_Wert->resize(width, Label_Indikator_Wert->height());
}

Frm_INDIKATOR::Drawing Frm_INDIKATOR::drawingOf(const QString& name, int period) const {
    return {host_.shareDisplay().Shown_Share(), name.trimmed().toUpper(), period};
}

void Frm_INDIKATOR::clearBestTrades() {
    bestTradesFor_.reset();
    for (QLabel* l : {Label_Indikator_KAUF, Label_Indikator_VERKAUF, Label_Indikator_MAX, Label_Indikator_MIN})
        l->clear();
}

void Frm_INDIKATOR::Clear_Pane() {
    crosshairDay_ = 0;
    bestTradesFor_.reset();
    Chart_Indikator->Cls();
    Chart_Indikator->refreshSurface();
    for (QLabel* l : {Label_Indikator_Bezeichnung, Label_INDIKATOR_100, Label_INDIKATOR_80, Label_INDIKATOR_70,
                      Label_INDIKATOR_50, Label_INDIKATOR_30, Label_INDIKATOR_20, Label_INDIKATOR_0,
                      Label_Indikator_Wert, Label_Indikator_Periode, Label_Indikator_LastValue, Label_Indikator_KAUF,
                      Label_Indikator_VERKAUF, Label_Indikator_MAX, Label_Indikator_MIN})
        l->clear();
}

void Frm_INDIKATOR::loadFourierTable(int length) {
    const QString path = modules_.files.App_Path() + QStringLiteral("/DATA/bit_reve.fft");
    std::string text;
    const bool exists = modules_.files.File_Exists(path);
    if (exists) text = modules_.files.Read_Whole_File(path).toStdString();
    // A table without the section for the length counts as missing as well.
    if (modules_.engine.Load_FFT_Bit_Reversal_Table(length, exists ? &text : nullptr) != FourierTableStatus::Loaded)
        modules_.msg.Show(modules_.texts.Msg_Brs_File_Not_Available_Header,
                      modules_.texts.Msg_Brs_File_Not_Available_Text_01 + path, platform::MsgStyleInformation);
}

void Frm_INDIKATOR::Slider_Indikator_Periode_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const QString name = Combo_Indikatoren->currentText().trimmed();
    if (name.isEmpty()) {
        showNoIndicatorChosen();
        return;
    }
    if (host_.shareDisplay().Shown_Share().isEmpty()) {
        // No share on display (none chosen yet, or refused): the series hold nothing to
        // show, so the pane stays cleared; a name the program does not know is still said.
        if (isPaneName(name)) takenName_ = name;
        else Show_No_Valid_Indicator_Message();
        return;
    }
    Draw_Indicator_With_Best_Trades(name, Slider_Indikator_Periode->value());
}

void Frm_INDIKATOR::Draw_Indicator_With_Best_Trades(const QString& name, int period) {
    Draw_Indicator_By_Name(name, period);
    if (Check_Finde_Optimum->isChecked() && lastDrawKnown_) showBestTrades(name, period);
}

void Frm_INDIKATOR::showBestTrades(const QString& name, int period) {
    if (!Find_Best_Trades_Step) return;
    const std::optional<BestTradesResult> best = Find_Best_Trades_Step(name, period);
    if (!best) return;
    // Once shown the panel stays, with the last values, also after the box is unticked.
    Picture_Chart_Details->show();
    Label_Indikator_MAX->setText(QString::fromStdString(platform::formatPattern(best->Opt_Indicator_Max, "###0.00")));
    Label_Indikator_MIN->setText(QString::fromStdString(platform::formatPattern(best->Opt_Indicator_Min, "###0.00")));
    Label_Indikator_KAUF->setText(signedLevel(best->Thr_Best_Buy_Level));
    Label_Indikator_VERKAUF->setText(signedLevel(best->Thr_Best_Sell_Level));
    bestTradesFor_ = drawingOf(name, period);
    Chart_Indikator->refreshSurface();
}

void Frm_INDIKATOR::Combo_Indikatoren_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    // An empty list text names no indicator to look up: the redraw says so, once.
    const QString name = Combo_Indikatoren->currentText().trimmed().toUpper();
    if (!name.isEmpty()) modules_.engine.Set_Indicator_Period_Slider(name.toStdString());
    Slider_Indikator_Periode_Click();
}

void Frm_INDIKATOR::showNoIndicatorChosen() {
    modules_.msg.Show(modules_.texts.Msg_No_Indicator_Chosen_Header, modules_.texts.Msg_No_Indicator_Chosen_Text,
                      platform::MsgStyleInformation);
}

void Frm_INDIKATOR::Combo_Indikatoren_Return() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const QString text = Combo_Indikatoren->currentText().trimmed();
    const int entry = text.isEmpty() ? -1 : Combo_Indikatoren->findText(text, Qt::MatchFixedString);
    if (entry >= 0 || (!text.isEmpty() && text.compare(takenName_, Qt::CaseInsensitive) == 0)) {
        // In the list's spelling, as a pick from the list shows it.
        if (entry >= 0) platform::showComboChoice(*Combo_Indikatoren, Combo_Indikatoren->itemText(entry));
        Combo_Indikatoren_Click();
        return;
    }
    // Any other text is no choice: left in the box it would stand under the pane's
    // indicator as its name, and the next redraw would draw it as an empty pane.
    if (text.isEmpty()) showNoIndicatorChosen();
    else Show_No_Valid_Indicator_Message();
    if (!takenName_.isEmpty()) platform::showComboChoice(*Combo_Indikatoren, takenName_);
}

void Frm_INDIKATOR::Show_Favourite_Indicator(const QString& text, int startPeriod) {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    {
        // The list marks the favourite its text shows, not the entry chosen before it.
        const QSignalBlocker comboQuiet(Combo_Indikatoren);
        platform::showComboChoice(*Combo_Indikatoren, text);
    }
    setSliderQuietly(startPeriod);
    IndicatorEngine& engine = modules_.engine;
    engine.Indicator_Period_Selected = static_cast<std::int16_t>(startPeriod);
    // The configured period before anything is drawn: the caption names it, and every
    // later full redraw draws it. A name the period service does not know keeps the start
    // value without its box; the drawing says whether the pane knows it.
    const QString name = Combo_Indikatoren->currentText().trimmed().toUpper();
    const IndicatorName* entry = findIndicatorName(name.toStdString());
    if (entry && entry->slider != PeriodSlider::Unknown) engine.Set_Indicator_Period_Slider(name.toStdString());
    if (name.isEmpty() || host_.shareDisplay().Shown_Share().isEmpty()) {
        Slider_Indikator_Periode_Click();
        return;
    }
    Draw_Indicator_With_Best_Trades(name, engine.Indicator_Period_Selected);
}

void Frm_INDIKATOR::Check_Finde_Optimum_Click() { Slider_Indikator_Periode_Click(); }

void Frm_INDIKATOR::CMD_ANIMATE_INDI_Click() {
    // One run at a time; the input that arrives while it runs is dropped. The whole run
    // is one action: a message of its redraws comes once.
    if (animating_) return;
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    if (Combo_Indikatoren->currentText().trimmed().isEmpty()) {
        Slider_Indikator_Periode_Click();  // its message, once
        return;
    }
    animating_ = true;
    {
        InputBlocker blocker;
        const bool optimum = Check_Finde_Optimum->isChecked();
        Check_Finde_Optimum->setChecked(false);  // a change redraws once, without the optimum
        for (int p = 2; p <= 48; p += 2) {
            setSliderQuietly(p);
            Slider_Indikator_Periode_Click();
            Chart_Indikator->repaint();
            blocker.letPaintThrough();
            if (!lastDrawKnown_) break;  // an unknown name: its message once, not 24 times
        }
        Check_Finde_Optimum->setChecked(optimum);  // a change redraws once more, with it
    }
    animating_ = false;
}

void Frm_INDIKATOR::CMD_TRADING_MAP_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    if (!Open_Trading_Map_Step) return;
    const QString path = modules_.priceFiles.Price_File_Path_For(currentShare());
    if (path.isEmpty() || !modules_.files.File_Exists(path)) {
        Show_No_Stock_Chosen(modules_);
        return;
    }
    Open_Trading_Map_Step();
}

void Frm_INDIKATOR::CMD_INDI_DASHBOARD_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    if (!Open_Indicator_Dashboard_Step) return;
    chartwidgets::WaitCursor wait;
    Open_Indicator_Dashboard_Step();
    // Every full redraw refreshes it from now on.
    host_.shareDisplay().Dashboard_Closed_Flag = 0;
}

void Frm_INDIKATOR::CMD_Optimiere_Indikator_Werte_Click() {
    if (Optimize_Indicator_Step) Optimize_Indicator_Step(Combo_Indikatoren->currentText());
}

void Frm_INDIKATOR::MENU_INDI_EXPORT_EXCEL_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const std::optional<QString> name = charts::Export_Indicator_Name(Combo_Indikatoren->currentText());
    if (!name || !platform::isSafeName(*name)) {
        Show_No_Valid_Indicator_Message();
        return;
    }
    // Without a share on display (none chosen yet, or refused) the series still hold an
    // earlier share's values, which a file of "the shown days" must not pass off as its own.
    if (host_.shareDisplay().Shown_Share().isEmpty()) {
        Show_No_Stock_Chosen(modules_);
        return;
    }
    const QString folder = platform::ensureFolder(modules_.files.App_Path() + QStringLiteral("/Auswertungen/Indikator_Werte"));
    const QString exportFolder =
        folder.isEmpty() ? modules_.files.App_Path() + QStringLiteral("/Auswertungen/Indikator_Werte") : folder;
    const QString path =
        exportFolder + u'/' +
        charts::Indicator_Export_File_Name(
            *name, host_.shareDisplay().Shown_Share(), modules_.platform.clock->today(),
            [&](const QString& file) { return modules_.files.File_Exists(exportFolder + u'/' + file); });
    const int days = Chart_Indikator->ScaleWidth();

    bool written = false;
    {
        chartwidgets::WaitCursor wait;
        Frm_STATUS& status = host_.status();
        Show_Form_Topmost(&status, 1);
        const QString text = charts::Indicator_Export_Text(modules_.engine, *name, days, [&](int day) {
            status.Show_Progress(days + 1, day + 1,
                                 modules_.texts.Txt_Save_Indi_Value + platform::Plain_Number_Text(day) +
                                     QStringLiteral(" / ") + platform::Plain_Number_Text(days));
        });
        // A CSV export in the code page of the files other installations read.
        written = !folder.isEmpty() && modules_.files.Write_Text_File(path, platform::windows1252Letters(text),
                                                                      platform::TextEncoding::Windows1252);
        status.hide();
    }
    if (!written) {
        Show_File_Not_Written(modules_.msg, modules_.texts, modules_.files, path);
        return;
    }
    modules_.platform.opener->open(path);
}

void Frm_INDIKATOR::Picture_INFO_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    if (!Require_Internet_Connection(modules_)) return;
    modules_.platform.opener->open(Maker_Site_Page(modules_.settings, charts::Indicator_Help_Path(Combo_Indikatoren->currentText())));
}
