// The settings dialog's load and commands: what each control shows from the settings
// store, what OK stores and applies, and the commands that act at once (pickers, colour
// buttons, the mute and background picture boxes, the profile and the language list).
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "indicators/IndicatorParameters.h"
#include "marketdata/PriceFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/CommonDialog.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/ChartSettings.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageCodes.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "shell/NumberTooLargeMessage.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsDialogRules.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SETTINGS_Texts.h"
#include "shell/gui/LanguageCombo.h"
#include "shell/gui/SettingsWidgets.h"

using settingsdialog::ColourShape;

namespace {

const QString kProgramSection = QStringLiteral("_Programm");
const QString kSoundSection = QStringLiteral("SOUND");
const QString kDepotSection = QStringLiteral("Depot");
QString chartSection() { return QString::fromLatin1(ChartSettings::kSection); }

QString checkDigits(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// The store's colour keys of the chart tab.
const QString kGridKey = QStringLiteral("Chart_Farbe_Gitter_Horizontal");
const QString kOddMonthKey = QStringLiteral("Chart_Farbe_Ungerade_Monate");
const QString kFillAreaKey = QString::fromUtf8("Chart_Farbe_Füllfläche");
const QString kIndicatorLineKey = QStringLiteral("Chart_Farbe_Indikator_Linie");
const QString kTriggerKey = QStringLiteral("Chart_Farbe_Indikator_Trigger");
const QString kThresholdKey = QStringLiteral("Chart_Farbe_Indikator_Schwellen");

}  // namespace

void Frm_SETTINGS::Form_Load() {
    // 1.
    platform::centreOnScreen(this);
    // 2. Sliders, fixed fees and the hidden percentages (through Show_Depot_Settings).
    modules_.settings.Load_Depot_Settings();
    // 3.
    Load_Chart_Colours();
    // 4. The sound files and the mute box.
    modules_.settings.Load_Sound_Settings();
    Text_Programm_Start->setText(modules_.settings.Sound_Start_File);
    Text_Programm_End->setText(modules_.settings.Sound_End_File);
    Show_Mute_Flag(platform::wholeNumberOf(modules_.settings.Mute_Flag));
    // 5.-6.
    Load_Program_Options();
    // 7.
    Load_Downloader_Path();
    // 8. The parameters from the store, the chart window's menu captions, the boxes.
    modules_.indicatorSettings.Load_Indicator_Settings();
    host_.Set_Moving_Average_Captions(modules_.indicatorSettings.Moving_Average_Captions());
    Show_Indicator_Parameters();
    // 9.
    Fill_Language_Combo(modules_.texts, *Combo_PRG_LAN);
    // 10.
    Apply_Language_Texts_Frm_SETTINGS(modules_.files, modules_.texts.Language_File_Path,
                                      [this]() -> QWidget& { return *this; });
}

void Frm_SETTINGS::Load_Chart_Colours() {
    ProgramSettings& settings = modules_.settings;
    ChartSettings& chart = modules_.chartSettings;
    const QString section = chartSection();
    const struct {
        const QString& key;
        double* variable;
        ColourShape* preview;
    } leading[] = {{kGridKey, &chart.Chart_Grid_Color, Shape_Vorschau_Gitter},
                   {kFillAreaKey, &chart.Fill_Area_Color, Shape_Vorschau_Füllfläche},
                   {kIndicatorLineKey, &chart.Indicator_Line_Color, Shape_Vorschau_Indikator_Linie},
                   {kTriggerKey, &chart.Trigger_Line_Color, Shape_Vorschau_Indikator_Trigger},
                   {kThresholdKey, &chart.Indicator_Threshold_Color, Shape_Vorschau_Indikator_Schwellen}};
    for (const auto& colour : leading) {
        *colour.variable = platform::lenientNumberOf(settings.Setting(section, colour.key));
        colour.preview->setFillColor(settingsdialog::Preview_Colour(*colour.variable));
    }
    // The odd months' colour is converted as a whole; without a number it keeps the
    // designed grey.
    if (const std::optional<double> oddMonth = platform::strictNumberOf(settings.Setting(section, kOddMonthKey))) {
        chart.Odd_Month_Color = *oddMonth;
        Shape_Vorschau_ungerade->setFillColor(settingsdialog::Preview_Colour(*oddMonth));
    } else {
        chart.Odd_Month_Color = settingsdialog::kStandardOddMonthColour;
        Shape_Vorschau_ungerade->setFillColor(settingsdialog::kStandardOddMonthColour);
    }
}

void Frm_SETTINGS::Load_Program_Options() {
    ProgramSettings& settings = modules_.settings;
    // A check box shows 1 as ticked; any other stored number means off for its reader.
    const struct {
        QCheckBox* box;
        const char* key;
    } options[] = {{Check_UPDATE_PRG_START, "Suche_nach_Update_beim_ProgrammStart"},
                   {Check_AUTO_FUNDAMENTALDATA, "AutoUpdate_Stock_Fundamentaldata"},
                   {Check_AUTO_KURSDATA, "AutoUpdate_Stock_Alte_Kurse"}};
    for (const auto& option : options)
        option.box->setChecked(
            platform::lenientNumberOf(settings.Setting(kProgramSection, QLatin1String(option.key))) == 1.0);
    // The language in use, by its list name: the stored name is empty on a first start, and
    // a further name ("ENGLISCH") or one the table lacks runs another language than it says;
    // a language picked in the list since is in use without being stored. The list is still
    // empty: no entry is chosen and no language change starts.
    const QString inUse = modules_.texts.Language_Code.isEmpty()
                              ? Language_Code_For_Name(settings.Setting(kProgramSection, QStringLiteral("Sprache")))
                              : modules_.texts.Language_Code;
    Combo_PRG_LAN->setEditText(Language_List_Name_For_Code(inUse));
}

void Frm_SETTINGS::Load_Downloader_Path() {
    const QStringList candidates = settingsdialog::Downloader_Candidates(
        modules_.settings.Setting(kProgramSection, QStringLiteral("Pfad_YGHD")), modules_.files.App_Path());
    for (const QString& candidate : candidates)
        if (modules_.files.File_Exists(candidate)) {
            Text_YGHD_Pfad->setText(candidate);
            modules_.settings.Downloader_Exe_Path = candidate;
            return;
        }
    Text_YGHD_Pfad->clear();
    modules_.settings.Downloader_Exe_Path = candidates.last();
}

void Frm_SETTINGS::Show_Indicator_Parameters() {
    for (const auto& [name, text] : modules_.indicatorSettings.Parameter_Texts())
        if (QLineEdit* box = Parameter_Box(name)) box->setText(text);
    Check_GD_ENVELOPES->setChecked(modules_.parameters.GD_Envelopes_Flag == 1);
    Check_GD_FLAECHE->setChecked(modules_.parameters.GD_Area_Flag == 1);
}

void Frm_SETTINGS::Show_Mute_Flag(int checked) {
    // Any number but 0 mutes the sounds, so any such number ticks the box.
    Check_Stumm->setChecked(checked != 0);
}

void Frm_SETTINGS::Show_Depot_Settings(const DepotDialogValues& values) {
    Slider_RISK->setValue(values.Slider_RISK);
    Slider_GAIN->setValue(values.Slider_GAIN);
    Text_Kaufprovision->setText(values.Text_Kaufprovision);
    Text_VK_Provision->setText(values.Text_VK_Provision);
    Text_GEBUEHR_KAUF_FIX->setText(values.Text_GEBUEHR_KAUF_FIX);
    Text_GEBUEHR_VERKAUF_FIX->setText(values.Text_GEBUEHR_VERKAUF_FIX);
}

std::vector<std::pair<QString, QString>> Frm_SETTINGS::Parameter_Box_Texts() const {
    std::vector<std::pair<QString, QString>> texts;
    for (const QLineEdit* box : parameterBoxes_) texts.emplace_back(box->objectName(), box->text());
    return texts;
}

void Frm_SETTINGS::CMD_CLOSE_SETTINGS_Click() {
    // 1. A refused entry stops everything: nothing is stored, no parameter changes.
    const auto boxes = Parameter_Box_Texts();
    IndicatorSettings& indicators = modules_.indicatorSettings;
    // A refused box is named as its tool tip names it ("RSI: Periode in Tagen").
    indicators.Validate_Indicator_Settings(boxes, [this](const QString& name) {
        const QLineEdit* box = Parameter_Box(name);
        return box ? box->toolTip() : name;
    });
    if (indicators.Settings_Invalid == 1) return;
    // Likewise a fee that is no number the box takes, or one too large.
    const std::optional<Fee_Entries> fees = Read_Fees();
    if (!fees) return;

    {
        // Everything OK stores is written once, at the end of this block. The values are in
        // use for this run; that they could not be kept for the next start is said there
        // (ProgramSettings::Say_Failed_Writes_With).
        ProgramSettings::SaveBatch oneWrite(modules_.settings);
        // 2.-3.
        indicators.Take_Dialog_Entries(boxes, Check_GD_ENVELOPES->isChecked(), Check_GD_FLAECHE->isChecked());
        host_.Set_Moving_Average_Captions(indicators.Moving_Average_Captions());
        // 4.-10.
        Store_Dialog_Values(*fees);
        // 11.
        Unload();
        // 12.
        indicators.Save_Indicator_Settings();
    }
    // The fees are booked as set from now on, also by a trading-system window made before.
    host_.Take_Stored_Fees();
    // 13.-14. The share drawn again with the new parameters and colours.
    const int days = modules_.priceFiles.Chart_Width_Days;
    modules_.priceFiles.Calc_Price_Statistics(days);
    host_.Update_Chart_Info_Labels(days);
    host_.Redraw_Stock(host_.Current_Share());
}

std::optional<Frm_SETTINGS::Fee_Entries> Frm_SETTINGS::Read_Fees() {
    using settingsdialog::kFixedFeeForm;
    using settingsdialog::kPercentageFeeForm;
    const struct {
        const QLabel* label;
        const QLineEdit* box;
        platform::BoxNumberForm form;
        platform::BoxNumber Fee_Entries::*entry;
    } fees[] = {{Label_DUM_KAUF_GEBUEHREN, Text_GEBUEHR_KAUF_FIX, kFixedFeeForm, &Fee_Entries::buyFixed},
                {Label_DUM_VERKAUF_GEBUEHREN, Text_GEBUEHR_VERKAUF_FIX, kFixedFeeForm, &Fee_Entries::sellFixed},
                {Label_DUM_KAUF_PROVISION, Text_Kaufprovision, kPercentageFeeForm, &Fee_Entries::buyPercent},
                {Label_DUM_VK_PROVISION, Text_VK_Provision, kPercentageFeeForm, &Fee_Entries::sellPercent}};
    Fee_Entries entries;
    QStringList refused;
    BoxRefusal ambiguous;
    for (const auto& fee : fees) {
        const platform::BoxNumber read = platform::readBoxNumber(fee.box->text(), fee.form);
        entries.*fee.entry = read;
        const QString name = settingsdialog::Box_Name_Of_Caption(fee.label->text());
        if (read.kind == platform::BoxNumber::Kind::Refused) refused << name;
        // A fee that can mean two numbers is said with both, for its box alone.
        if (read.kind == platform::BoxNumber::Kind::Ambiguous && ambiguous.isEmpty())
            ambiguous = Box_Refusal(fee.box->text(), read, fee.form, name, modules_.texts);
    }
    if (!refused.isEmpty()) {
        settingsdialog::Show_Refused_Boxes(modules_.msg, modules_.texts,
                                           modules_.texts.Msg_Fee_Setting_Not_A_Number_Text_01, refused);
        return std::nullopt;
    }
    if (!ambiguous.isEmpty()) {
        modules_.msg.Show(ambiguous.header, ambiguous.prompt, platform::MsgStyleInformation);
        return std::nullopt;
    }
    // A fee beyond any broker's would only make every backtest buy nothing and end far
    // below zero. The hidden percentages are left out: the user could not mend them.
    for (const auto& fee : {fees[0], fees[1]})
        if ((entries.*fee.entry).value > numberlimits::kLargestPrice) {
            Show_Number_Too_Large(modules_.msg, modules_.texts, settingsdialog::Box_Name_Of_Caption(fee.label->text()),
                                  numberlimits::kLargestPrice);
            return std::nullopt;
        }
    return entries;
}

void Frm_SETTINGS::Store_Dialog_Values(const Fee_Entries& fees) {
    ProgramSettings& settings = modules_.settings;
    ChartSettings& chart = modules_.chartSettings;
    // 4.
    settings.Downloader_Exe_Path = Text_YGHD_Pfad->text();
    settings.Save_Setting(kProgramSection, QStringLiteral("Pfad_YGHD"), settings.Downloader_Exe_Path);
    // 5.
    settings.Save_Setting(kSoundSection, QStringLiteral("SOUND_Stumm_Flag"), checkDigits(Check_Stumm));
    // 6. and 10. Each preview's colour is stored and put in use.
    const struct {
        const QString& key;
        double* variable;
        const ColourShape* preview;
    } colours[] = {{kGridKey, &chart.Chart_Grid_Color, Shape_Vorschau_Gitter},
                   {kOddMonthKey, &chart.Odd_Month_Color, Shape_Vorschau_ungerade},
                   {kFillAreaKey, &chart.Fill_Area_Color, Shape_Vorschau_Füllfläche},
                   {kIndicatorLineKey, &chart.Indicator_Line_Color, Shape_Vorschau_Indikator_Linie},
                   {kTriggerKey, &chart.Trigger_Line_Color, Shape_Vorschau_Indikator_Trigger},
                   {kThresholdKey, &chart.Indicator_Threshold_Color, Shape_Vorschau_Indikator_Schwellen}};
    for (const auto& colour : colours) {
        settings.Save_Setting(chartSection(), colour.key, settingsdialog::Colour_Text(colour.preview->FillColor()));
        *colour.variable = colour.preview->FillColor();
    }
    // 7. The fees as the numbers OK read from their boxes, in the program's own form; an
    // emptied fixed fee is no fee.
    settings.Save_Setting(kDepotSection, QStringLiteral("REG_Anlegerprofil_GAIN"),
                          QString::number(Slider_GAIN->value()));
    settings.Save_Setting(kDepotSection, QStringLiteral("REG_Anlegerprofil_RISK"),
                          QString::number(Slider_RISK->value()));
    const QString noFee = QStringLiteral("0");
    settings.Save_Setting(kDepotSection, QStringLiteral("REG_Provision_Kauf_PCT"),
                          settingsdialog::Fee_Text_Stored(fees.buyPercent, QString()));
    settings.Save_Setting(kDepotSection, QStringLiteral("REG_Provision_Verkauf_PCT"),
                          settingsdialog::Fee_Text_Stored(fees.sellPercent, QString()));
    settings.Save_Setting(kDepotSection, QStringLiteral("REG_Provision_Kauf_FIX"),
                          settingsdialog::Fee_Text_Stored(fees.buyFixed, noFee));
    settings.Save_Setting(kDepotSection, QStringLiteral("REG_Provision_Verkauf_FIX"),
                          settingsdialog::Fee_Text_Stored(fees.sellFixed, noFee));
    // 8.
    settings.Save_Setting(kProgramSection, QStringLiteral("AutoUpdate_Stock_Alte_Kurse"),
                          checkDigits(Check_AUTO_KURSDATA));
    settings.Auto_Update_Fundamentals_Flag = checkDigits(Check_AUTO_FUNDAMENTALDATA);
    settings.Save_Setting(kProgramSection, QStringLiteral("AutoUpdate_Stock_Fundamentaldata"),
                          settings.Auto_Update_Fundamentals_Flag);
    settings.Save_Setting(kProgramSection, QStringLiteral("Suche_nach_Update_beim_ProgrammStart"),
                          checkDigits(Check_UPDATE_PRG_START));
    // 9. The language's name, not its code.
    settings.Save_Setting(kProgramSection, QStringLiteral("Sprache"), Combo_PRG_LAN->currentText().trimmed().toUpper());
}

void Frm_SETTINGS::Unload() {
    hide();
    emit unloaded();
}

void Frm_SETTINGS::closeEvent(QCloseEvent* event) {
    // The close box closes the dialog without storing anything.
    event->accept();
    Unload();
}

void Frm_SETTINGS::CMD_Standard_Indikatoren_Click() {
    for (const auto& [name, text] : IndicatorSettings::Standard_Texts())
        if (QLineEdit* box = Parameter_Box(name)) box->setText(text);
    Check_GD_ENVELOPES->setChecked(false);
}

void Frm_SETTINGS::CMD_Standard_Chart_Click() {
    // The fill colour comes before the box: a background picture removed by the box leaves
    // the chart in the new fill colour.
    Shape_Vorschau_Gitter->setFillColor(settingsdialog::kStandardGridColour);
    Shape_Vorschau_ungerade->setFillColor(settingsdialog::kStandardOddMonthColour);
    Shape_Vorschau_Füllfläche->setFillColor(settingsdialog::kStandardFillAreaColour);
    Check_Hintergrundbild->setChecked(true);
    Shape_Vorschau_Indikator_Linie->setFillColor(settingsdialog::kStandardIndicatorLineColour);
    Shape_Vorschau_Indikator_Trigger->setFillColor(settingsdialog::kStandardTriggerColour);
    Shape_Vorschau_Indikator_Schwellen->setFillColor(settingsdialog::kStandardThresholdColour);
}

void Frm_SETTINGS::Pick_Colour(ColourShape* preview, double* colourInUse) {
    CommonDialog1->Color = preview->FillColor();
    // A cancelled dialog keeps the colour as it was.
    if (!CommonDialog1->ShowColor()) return;
    preview->setFillColor(CommonDialog1->Color);
    if (colourInUse) *colourInUse = CommonDialog1->Color;
}

void Frm_SETTINGS::CMD_GITTER_FARBE_Click() { Pick_Colour(Shape_Vorschau_Gitter, nullptr); }
void Frm_SETTINGS::CMD_FARBE_MONATE_UNGERADE_Click() {
    Pick_Colour(Shape_Vorschau_ungerade, &modules_.chartSettings.Odd_Month_Color);
}
void Frm_SETTINGS::CMD_FARBE_FÜLLFLÄCHE_Click() { Pick_Colour(Shape_Vorschau_Füllfläche, nullptr); }
void Frm_SETTINGS::CMD_INDIKATOR_LINIE_Click() {
    Pick_Colour(Shape_Vorschau_Indikator_Linie, &modules_.chartSettings.Indicator_Line_Color);
}
void Frm_SETTINGS::CMD_INDIKATOR_TRIGGER_Click() {
    Pick_Colour(Shape_Vorschau_Indikator_Trigger, &modules_.chartSettings.Trigger_Line_Color);
}
void Frm_SETTINGS::CMD_INDIKATOR_SCHWELLEN_Click() {
    Pick_Colour(Shape_Vorschau_Indikator_Schwellen, &modules_.chartSettings.Indicator_Threshold_Color);
}

QString Frm_SETTINGS::Pick_File(const QString& filter, const QString& folder) {
    CommonDialog1->Filter = filter;
    CommonDialog1->InitDir = folder;
    CommonDialog1->FileName.clear();
    return CommonDialog1->ShowOpen() ? CommonDialog1->FileName : QString();
}

void Frm_SETTINGS::CMD_HINTERGRUNDBILD_Click() {
    const QString path = Pick_File(QStringLiteral("Bilder (*.bmp)|*.bmp"),
                                   modules_.files.App_Path() + QStringLiteral("/bilder/background/"));
    if (path.isEmpty()) return;
    modules_.chartSettings.Background_Picture_Path = path;
    modules_.settings.Save_Setting(chartSection(), QStringLiteral("Chart_Hintergrundbild"), path);
    host_.Set_Chart_Background_Picture(path);
}

void Frm_SETTINGS::Check_Hintergrundbild_Click() {
    modules_.chartSettings.Background_Picture_Path.clear();
    modules_.settings.Save_Setting(chartSection(), QStringLiteral("Chart_Hintergrundbild"), QString());
    host_.Remove_Chart_Background_Picture(Shape_Vorschau_Füllfläche->FillColor());
}

void Frm_SETTINGS::Pick_Sound(const QString& key, QString* soundFile, QLineEdit* box) {
    const QString path = Pick_File(QStringLiteral("WAV-Datei (*.wav)|*.wav"),
                                   modules_.files.App_Path() + QStringLiteral("/Multimedia/"));
    if (path.isEmpty()) return;
    if (soundFile) *soundFile = path;
    modules_.settings.Save_Setting(kSoundSection, key, path);
    box->setText(path);
}

void Frm_SETTINGS::CMD_PRG_START_Click() {
    Pick_Sound(QStringLiteral("SOUND_PROGRAMMSTART"), &modules_.settings.Sound_Start_File, Text_Programm_Start);
}
void Frm_SETTINGS::CMD_PRG_END_Click() {
    Pick_Sound(QStringLiteral("SOUND_Programmende"), &modules_.settings.Sound_End_File, Text_Programm_End);
}
void Frm_SETTINGS::CMD_Untere_Schwelle_Click() {
    Pick_Sound(QStringLiteral("SOUND_SCHWELLE_UNTERE"), nullptr, Text_Untere_Schwelle);
}
void Frm_SETTINGS::CMD_Obere_Schwelle_Click() {
    Pick_Sound(QStringLiteral("SOUND_SCHWELLE_OBERE"), nullptr, Text_Obere_Schwelle);
}

void Frm_SETTINGS::Play_Sound(const QLineEdit* box) {
    // The file is played by its path; the box's text is never part of a command.
    const QString path = box->text().trimmed();
    if (modules_.files.File_Exists(path)) modules_.platform.sound->play(path);
}

void Frm_SETTINGS::CMD_Play_Sound_Start_Click() { Play_Sound(Text_Programm_Start); }
void Frm_SETTINGS::CMD_Play_Sound_Ende_Click() { Play_Sound(Text_Programm_End); }

void Frm_SETTINGS::Check_Stumm_Click() { modules_.settings.Mute_Flag = checkDigits(Check_Stumm); }

void Frm_SETTINGS::CMD_YGHD_Path_Click() {
    // The downloader has no ".exe" here; the filter offers every file as well.
    const QString path =
        Pick_File(QStringLiteral("EXE-Datei (*.exe)|*.exe|Alle Dateien (*)|*"), QCoreApplication::applicationDirPath());
    if (path.isEmpty()) return;
    modules_.settings.Downloader_Exe_Path = path;
    modules_.settings.Save_Setting(kProgramSection, QStringLiteral("Pfad_YGHD"), path);
    Text_YGHD_Pfad->setText(path);
}

void Frm_SETTINGS::Set_Profile(int value) {
    Slider_GAIN->setValue(value);
    Slider_RISK->setValue(value);
}

void Frm_SETTINGS::Option_User_Konservativ_Click() { Set_Profile(settingsdialog::kProfileConservative); }
void Frm_SETTINGS::Option_User_Risikobewusst_Click() { Set_Profile(settingsdialog::kProfileRiskAware); }
void Frm_SETTINGS::Option_Spekulativ_Click() { Set_Profile(settingsdialog::kProfileSpeculative); }

void Frm_SETTINGS::Slider_LostFocus() { Option_Eigen->setChecked(true); }

void Frm_SETTINGS::Combo_PRG_LAN_Click(int index) {
    if (index < 0) return;
    modules_.texts.Load_Language_For_Name(Combo_PRG_LAN->itemText(index).toUpper());
}
