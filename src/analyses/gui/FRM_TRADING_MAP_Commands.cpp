// The trading map's commands: its load, the map of the chosen share, indicator and period,
// the accumulation over periods, the 3-D view, the BMP save and the mouse read-out.
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "analyses/Optimierung_Berechnung.h"
#include "analyses/TooFewDaysTexts.h"
#include "analyses/TradingMapShare.h"
#include "analyses/gui/AnalysisPictures.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/TradingMapTexts.h"
#include "indicators/PriceSeries.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"

using analysesgui::waitCursor;

namespace {

// The map is computed on the chart's series (the display's prices and engine): a map of
// another share than the chart's loads that share into them. Once the map is done, the
// chart's share goes back, with its loaded flag, so the cross-hair, the levels and every
// later drawing read the share the chart shows.
class ChartShareKept {
public:
    ChartShareKept(const AnalysesModules& modules, const QString& chartShare, const QString& mapShare)
        : modules_(modules),
          chartShare_(chartShare.trimmed()),
          flag_(modules.prices.Stock_Loaded_Flag),
          other_(chartShare_.compare(mapShare.trimmed(), Qt::CaseInsensitive) != 0) {}
    ~ChartShareKept() {
        if (!other_) return;
        analyses::Load_Trading_Map_Share(modules_.priceFiles, modules_.files, chartShare_);
        modules_.prices.Stock_Loaded_Flag = flag_;
    }
    ChartShareKept(const ChartShareKept&) = delete;
    ChartShareKept& operator=(const ChartShareKept&) = delete;

private:
    const AnalysesModules& modules_;
    QString chartShare_;
    int flag_;
    bool other_;
};

}  // namespace

void FRM_TRADING_MAP::Form_Load() {
    Apply_Language_Texts_FRM_TRADING_MAP(modules_.files, modules_.texts.Language_File_Path,
                                         [this]() -> QWidget& { return *this; });
    // The axis title is a picture: it takes the language's word here.
    if (!modules_.texts.Txt_Sell_Axis.isEmpty())
        Image2->setPixmap(analysesgui::sellAxisPicture(modules_.texts.Txt_Sell_Axis));
    FileServices& files = modules_.files;
    files.List_Files_In_Folder(files.App_Path() + QStringLiteral("/DATA/Kurse"));
    const QSignalBlocker stocksQuiet(Combo_Stocks);
    const QSignalBlocker namesQuiet(Combo_Indikatoren);
    const QSignalBlocker sliderQuiet(Slider_Indikator_Periode);
    Combo_Stocks->clear();
    QStringList shares = analyses::Trading_Map_Share_Names(files.Dir_File_Names);
    shares.sort(Qt::CaseInsensitive);
    Combo_Stocks->addItems(shares);
    platform::showComboChoice(*Combo_Stocks, host_.Current_Share());
    Combo_Indikatoren->clear();
    Combo_Indikatoren->addItems(analyses::Trading_Map_Indicator_Names());
    platform::showComboChoice(*Combo_Indikatoren, host_.Indicator_Window_Name());
    Slider_Indikator_Periode->setValue(host_.Indicator_Window_Period());
    Label_Indikator_Periode->setText(QString::number(Slider_Indikator_Periode->value()));
    Draw_Trading_Heatmap(Slider_Indikator_Periode->value(), Combo_Indikatoren->currentText().trimmed());
}

void FRM_TRADING_MAP::redrawForChoice() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    Draw_Trading_Heatmap(Slider_Indikator_Periode->value(), Combo_Indikatoren->currentText().trimmed());
}

bool FRM_TRADING_MAP::loadShare() {
    if (analyses::Load_Trading_Map_Share(modules_.priceFiles, modules_.files, Combo_Stocks->currentText())) return true;
    // No map for a share without prices; an older map would be taken for this share's.
    Picture_HEATMAP->Cls();
    modules_.msg.Show(modules_.texts.Msg_No_Stockquotes_Available_Header,
                      modules_.texts.Msg_No_Stockquotes_Available_Text, platform::MsgStyleInformation);
    return false;
}

void FRM_TRADING_MAP::Draw_Trading_Heatmap(int period, const QString& name) {
    const auto wait = waitCursor();
    const ChartShareKept kept(modules_, host_.Current_Share(), Combo_Stocks->currentText());
    if (!loadShare()) return;
    analyses::Optimierung_Berechnung& opt = modules_.optimiser;
    const bool known =
        opt.Optimize_Thresholds(0, name.toStdString(), period, 0, analyses::kMapSteps, 0, analyses::kMapSteps);
    lastMap_ = analyses::Trading_Heatmap(opt.Opt_Profit_Matrix, opt.Opt_Newest_Indicator_Value);
    analyses::Draw_Trading_Heatmap_Picture(Picture_HEATMAP->surface(), lastMap_);
    Picture_HEATMAP->refresh();
    showMarks(lastMap_.Label_Bestes_Ergebnis, lastMap_.Label_Beste_Zeile_Spalte, lastMap_.Label_Last_Indikator_Value);
    showLegend(lastMap_);
    // "=N/A" and a map without a result: the user is told why, as the chart window tells it.
    if (known && !opt.Opt_Newest_Indicator_Value) sayTooFewDays(analyses::Indicator_At_Period(name, period));
}

void FRM_TRADING_MAP::sayTooFewDays(const QString& what, const QString& more) {
    const LanguageTexts& t = modules_.texts;
    QString prompt = analyses::Too_Few_Days_Prompt(t, modules_.prices.Days_Loaded, what);
    if (!more.isEmpty()) prompt += QStringLiteral("\r\n") + more;
    modules_.msg.Show(t.Msg_Not_Enough_Stockquotes_Header, prompt, platform::MsgStyleInformation);
}

void FRM_TRADING_MAP::showMarks(const QString& best, const QString& bestRow, const QString& current) {
    Label_Bestes_Ergebnis->setText(best);
    Label_Beste_Zeile_Spalte->setText(bestRow);
    Label_Last_Indikator_Value->setText(current);
}

void FRM_TRADING_MAP::showLegend(const analyses::TradingHeatmap& map) {
    const QString* texts[] = {&map.Label_HEAT_BEREICH_01, &map.Label_HEAT_BEREICH_02, &map.Label_HEAT_BEREICH_03,
                              &map.Label_HEAT_BEREICH_04};
    for (std::size_t i = 0; i < Label_HEAT_BEREICH.size(); ++i) Label_HEAT_BEREICH[i]->setText(*texts[i]);
}

void FRM_TRADING_MAP::focusBox(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

std::optional<double> FRM_TRADING_MAP::readBound(QLineEdit* box, const QLabel* caption) {
    // A period is a whole number: "10,5" is refused by name, never run as 105 or 10. And it
    // is one of the map's periods: "0" never runs as period 1 under the name of period 0,
    // "150" never as 100.
    std::optional<double> bound = Box_Number(box->text(), NumberBoxRule{platform::BoxNumberForm::Whole},
                                             caption->text(), modules_.msg, modules_.texts);
    if (bound && !analyses::Is_Trading_Map_Period(*bound)) {
        modules_.msg.Show(modules_.texts.Msg_Invalid_Entry_Header,
                          analyses::Period_Outside_Range_Prompt(modules_.texts, caption->text(),
                                                                analyses::kMapPeriodMinimum,
                                                                analyses::kMapPeriodMaximum),
                          platform::MsgStyleInformation);
        bound.reset();
    }
    if (!bound) focusBox(box);
    return bound;
}

void FRM_TRADING_MAP::CMD_AKKUMULIEREN_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const std::optional<double> lower = readBound(Text_untere_Grenze, Label_DUM_UNTERE_GRENZE);
    if (!lower) return;
    const std::optional<double> upper = readBound(Text_obere_Grenze, Label_DUM_OBERE_GRENZE);
    if (!upper) return;
    const auto bounds = analyses::Trading_Map_Period_Bounds(*lower, *upper);
    if (!bounds) {
        // Bounds the wrong way round would run nothing; the user is told instead of left waiting.
        modules_.msg.Show(modules_.texts.Msg_Invalid_Entry_Header, modules_.texts.Msg_Wrong_Period_Bounds_Text_01,
                          platform::MsgStyleInformation);
        focusBox(Text_untere_Grenze);
        return;
    }
    const QString name = Combo_Indikatoren->currentText().trimmed();
    const auto wait = waitCursor();
    const ChartShareKept kept(modules_, host_.Current_Share(), Combo_Stocks->currentText());
    if (!loadShare()) return;
    Frm_STATUS& status = host_.status();
    const analyses::TradingMapRun run =
        analyses::Accumulate_Trading_Maps(modules_.optimiser, name.toStdString(), bounds->first, bounds->second,
                                          status.Batch_Progress(QStringLiteral("Trading-Map: ") + name));
    status.Finish_Batch();
    // A cancelled run leaves the map as it was, and so does a name the optimiser does not
    // compute (its message has been said): the maps it gave are empty.
    if (run.outcome.cancelled || !run.outcome.known) return;
    if (run.firstPeriodWithoutValue) {
        // A period without a value adds an empty map: no mean of results is drawn. The
        // periods below it have values, so the upper bound can come down to them.
        const int first = *run.firstPeriodWithoutValue;
        const bool fromTheLower = first == bounds->first;
        sayTooFewDays(analyses::Indicator_At_Period(name, first),
                      fromTheLower ? QString()
                                   : analyses::Period_Outside_Range_Prompt(
                                         modules_.texts, Label_DUM_OBERE_GRENZE->text(), bounds->first, first - 1));
        focusBox(fromTheLower ? Text_untere_Grenze : Text_obere_Grenze);
        return;
    }
    lastMap_ = run.last;
    analyses::Draw_Accumulated_Heatmap_Picture(Picture_HEATMAP->surface(), run.accumulated);
    Picture_HEATMAP->refresh();
    showMarks(run.accumulated.Label_Bestes_Ergebnis, run.accumulated.Label_Beste_Zeile_Spalte,
              run.accumulated.Label_Last_Indikator_Value);
    showLegend(run.last);
}

void FRM_TRADING_MAP::CMD_3DVIEW_Click() {
    constexpr int kSide = analyses::kMapSteps + 1;
    std::vector<float> cells(static_cast<std::size_t>(kSide * kSide), 0.0f);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) cells[static_cast<std::size_t>(r * kSide + c)] = lastMap_.colourValue(r, c);
    Open_3D_View_Step(cells);
}

void FRM_TRADING_MAP::MENU_SAVE_HEATMAP_Click() {
    FileServices& files = modules_.files;
    const QString wanted = files.App_Path() + QStringLiteral("/Auswertungen/HeatMaps");
    const QString folder = platform::ensureFolder(wanted);
    const QString suggested =
        QStringLiteral("HEATMAP_") + Combo_Stocks->currentText() + u'_' + Combo_Indikatoren->currentText();
    QString path =
        host_.Ask_Save_File_Name(this, folder.isEmpty() ? wanted : folder, suggested, QStringLiteral("Bilder (*.bmp)"))
            .trimmed();
    // A cancelled dialog writes nothing.
    if (path.isEmpty()) return;
    // The dialog may already have added the extension.
    if (!path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) path += QStringLiteral(".bmp");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = Picture_HEATMAP->surface().image().save(&buffer, "BMP");
    path = platform::resolvePath(path);
    if (encoded && files.Write_File_Bytes(path, bytes, "HeatMap")) return;
    Show_File_Not_Written(modules_.msg, modules_.texts, files, path);
}

void FRM_TRADING_MAP::Picture_HEATMAP_MouseMove(double x, double y) {
    setWindowTitle(analyses::Trading_Map_Readout(modules_.optimiser.Opt_Profit_Matrix, x, y));
}
