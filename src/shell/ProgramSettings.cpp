#include "shell/ProgramSettings.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/QtNumberText.h"
#include "platform/SettingsStore.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"

namespace {

// A stored fee. Earlier versions stored the fee boxes as typed, so a German user's fee may
// be stored with a decimal comma ("2,5", "1.000,50"): it is read as the boxes read it, and
// the dialog shows 2.5 (whose OK then stores "2.5"), never 2. The program stores its own
// form, whose point is the decimal point: "1.125" is 1.125, never the 1125 a box would read
// (platform::boxText). A text the boxes would not take is read as every setting is, by its
// leading number.
double storedFeeOf(const QString& stored) {
    const platform::BoxNumber fee =
        platform::readBoxNumber(platform::boxText(stored), platform::BoxNumberForm::SignedDecimal);
    return fee.isNumber() ? fee.value : platform::lenientNumberOf(stored);
}

}  // namespace

ProgramSettings::ProgramSettings(platform::SettingsStore& store, FileServices& files)
    : Settings_App_Name(QString::fromLatin1(platform::kProductName)), store_(store), files_(files) {}

void ProgramSettings::Read_Setting(const QString& section, const QString& key) {
    Settings_App_Name = QString::fromLatin1(platform::kProductName);
    Setting_Value = store_.value(section, key);
}

bool ProgramSettings::Save_Setting(const QString& section, const QString& key, const QString& value) {
    Settings_App_Name = QString::fromLatin1(platform::kProductName);
    if (store_.setValue(section, key, value)) return true;
    storeNotWritten(QStringLiteral("Save_Setting %1/%2").arg(section, key));
    return false;
}

void ProgramSettings::storeNotWritten(const QString& what) {
    files_.Log_Error(FileServices::kFileAccessError, QStringLiteral("%1: %2").arg(what, store_.lastError()));
    if (!msg_) return;
    // One message for the action: a later failure of the same action takes the place of
    // an earlier one, and the message comes when the action has done its work.
    platform::MessageBoxService& msg = *msg_;
    const LanguageTexts& texts = *texts_;
    msg.Run_After_Boxes(this, [&msg, &texts, problem = Last_Store_Problem()] {
        Show_File_Not_Written(msg, texts, problem);
    });
}

void ProgramSettings::Say_Failed_Writes_With(platform::MessageBoxService& msg, const LanguageTexts& texts) {
    msg_ = &msg;
    texts_ = &texts;
}

ProgramSettings::SaveBatch::SaveBatch(ProgramSettings& settings) : settings_(&settings) {
    settings.store_.beginBatch();
}

bool ProgramSettings::SaveBatch::finish() {
    if (!settings_) return true;
    ProgramSettings& settings = *settings_;
    settings_ = nullptr;
    if (settings.store_.endBatch()) return true;
    settings.storeNotWritten(QStringLiteral("Save_Setting"));
    return false;
}

bool ProgramSettings::Write_Last_Settings() {
    if (store_.writeLast()) return true;
    storeNotWritten(QStringLiteral("Write_Last_Settings"));
    return false;
}

FileWriteProblem ProgramSettings::Last_Store_Problem() const {
    return {store_.filePath(), platform::systemReasonOf(store_.lastError()), QString()};
}

QString ProgramSettings::Setting(const QString& section, const QString& key) {
    Read_Setting(section, key);
    return Setting_Value;
}

QString ProgramSettings::programFile(const QString& relative) const {
    return files_.App_Path() + relative;
}

void ProgramSettings::Load_All_Settings() {
    Load_Program_Settings();
    Load_Portfolio_Selection();
    if (Load_Indicator_Settings_Step) Load_Indicator_Settings_Step();
    if (Load_Chart_Settings_Step) Load_Chart_Settings_Step();
    Load_Depot_Settings();
    Load_Sound_Settings();
    Portfolio_Auto_Update = Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_AutoUpdate"));
    Portfolio_Name_Setting = Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Name"));
}

void ProgramSettings::Load_Program_Settings() {
    const QString section = QStringLiteral("_Programm");
    Auto_Update_Prices_Flag = Setting(section, QStringLiteral("AutoUpdate_Stock_Alte_Kurse"));
    Auto_Update_Fundamentals_Flag = Setting(section, QStringLiteral("AutoUpdate_Stock_Fundamentaldata"));
    Downloader_Exe_Path = Setting(section, QStringLiteral("Pfad_YGHD"));
    // Without a path of the user's the program's own downloader beside the executable.
    if (Downloader_Exe_Path.isEmpty()) Downloader_Exe_Path = platform::ProgramFolder::installedDownloaderPath();
    Update_Check_At_Start_Flag = Setting(section, QStringLiteral("Suche_nach_Update_beim_ProgrammStart"));
    Language_Name = Setting(section, QStringLiteral("Sprache"));
}

void ProgramSettings::Load_Portfolio_Selection() {
    Portfolio_Name_Setting = Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Name"));
    const QString lastStock = Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Last_Stock_Show"));
    view_->Show_Portfolio_Selection(Portfolio_Name_Setting, lastStock);
}

void ProgramSettings::Load_Sound_Settings() {
    const QString section = QStringLiteral("SOUND");
    Sound_Start_File = Setting(section, QStringLiteral("SOUND_PROGRAMMSTART"));
    if (Sound_Start_File.isEmpty()) Sound_Start_File = programFile(QStringLiteral("/Multimedia/startveska.wav"));
    Sound_End_File = Setting(section, QStringLiteral("SOUND_PROGRAMMENDE"));
    if (Sound_End_File.isEmpty()) Sound_End_File = programFile(QStringLiteral("/Multimedia/goodbye.wav"));
    Mute_Flag = Setting(section, QStringLiteral("SOUND_Stumm_Flag"));
    view_->Show_Mute_Flag(platform::wholeNumberOf(Mute_Flag));
}

QString ProgramSettings::Fee_Setting(const QString& key) {
    const QString section = QStringLiteral("Depot");
    // The fee of 5 is for a user who never set one. A stored 0 (or a box the user emptied)
    // is a broker who charges nothing: it stays 0, never becomes 5.
    if (!store_.contains(section, key)) return QString::number(kFeeWhereNoneIsStored);
    return platform::boxNumberText(storedFeeOf(Setting(section, key)));
}

void ProgramSettings::Load_Depot_Settings() {
    const QString section = QStringLiteral("Depot");
    Investor_Profile_Gain = Setting(section, QStringLiteral("REG_Anlegerprofil_GAIN"));
    Investor_Profile_Risk = Setting(section, QStringLiteral("REG_Anlegerprofil_RISK"));
    Buy_Provision_Pct_Text = Setting(section, QStringLiteral("REG_Provision_Kauf_PCT"));
    Sell_Provision_Pct_Text = Setting(section, QStringLiteral("REG_Provision_Verkauf_PCT"));
    Buy_Fee_Fixed_Text = Setting(section, QStringLiteral("REG_Provision_Kauf_FIX"));
    Sell_Fee_Fixed_Text = Setting(section, QStringLiteral("REG_Provision_Verkauf_FIX"));
    Buy_Provision_Pct = static_cast<float>(storedFeeOf(Buy_Provision_Pct_Text));

    DepotDialogValues values;
    values.Slider_RISK = platform::wholeNumberOf(Investor_Profile_Risk);
    values.Slider_GAIN = platform::wholeNumberOf(Investor_Profile_Gain);
    values.Text_Kaufprovision = platform::boxNumberText(storedFeeOf(Buy_Provision_Pct_Text));
    values.Text_VK_Provision = platform::boxNumberText(storedFeeOf(Sell_Provision_Pct_Text));
    values.Text_GEBUEHR_KAUF_FIX = Fee_Setting(QStringLiteral("REG_Provision_Kauf_FIX"));
    values.Text_GEBUEHR_VERKAUF_FIX = Fee_Setting(QStringLiteral("REG_Provision_Verkauf_FIX"));
    view_->Show_Depot_Settings(values);
}
