#pragma once
// The settings dialog "Programm-Einstellungen": indicator parameters, depot fees, chart
// colours and background picture, start and end sounds, the investor profile and the
// program options (web updates, the price downloader's path, the language). Modeless and
// kept above the other windows. Its load reads every value from the settings store; OK
// checks the parameters and fees (refusing, by name, a box it cannot take), stores
// everything in one write, closes the dialog and draws the share again; the close box
// closes it without storing. The pickers, the colour buttons, the mute box, the
// background picture box and the language list act at once.
//
// The frame and the wiring of the controls are in Frm_SETTINGS.cpp, the tabs' controls and
// their places in Frm_SETTINGS_Layout.cpp, the load and the commands in
// Frm_SETTINGS_Commands.cpp, the language texts in Frm_SETTINGS_Texts.cpp.
#include <QDialog>
#include <QRect>
#include <optional>
#include <vector>

#include "platform/BoxNumber.h"
#include "shell/ProgramSettings.h"
#include "shell/gui/SettingsDialogHost.h"

class CommonDialog;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
namespace settingsdialog {
class ColourShape;
}

class Frm_SETTINGS : public QDialog, public ProgramSettingsView {
    Q_OBJECT
public:
    Frm_SETTINGS(const SettingsDialogModules& modules, SettingsDialogHost& host);
    ~Frm_SETTINGS() override;

    // The load: centred, then the depot values, chart colours, sounds, program options,
    // language setting, downloader path, indicator parameters, the language list and the
    // window's texts. The dialog stays hidden; the main menu's command shows it.
    void Form_Load();
    // Hides the dialog and tells the owner, which gives it up; the next use loads a new one.
    void Unload();

    // --- Commands ---
    void CMD_CLOSE_SETTINGS_Click();  // OK
    void CMD_Standard_Indikatoren_Click();
    void CMD_Standard_Chart_Click();
    void CMD_GITTER_FARBE_Click();
    void CMD_FARBE_MONATE_UNGERADE_Click();
    void CMD_FARBE_FÜLLFLÄCHE_Click();
    void CMD_INDIKATOR_LINIE_Click();
    void CMD_INDIKATOR_TRIGGER_Click();
    void CMD_INDIKATOR_SCHWELLEN_Click();
    void CMD_HINTERGRUNDBILD_Click();
    // Runs when the box becomes checked (by the user or by the chart Standard button).
    void Check_Hintergrundbild_Click();
    void CMD_PRG_START_Click();
    void CMD_PRG_END_Click();
    void CMD_Untere_Schwelle_Click();
    void CMD_Obere_Schwelle_Click();
    void CMD_Play_Sound_Start_Click();
    void CMD_Play_Sound_Ende_Click();
    void Check_Stumm_Click();
    void CMD_YGHD_Path_Click();
    void Option_User_Konservativ_Click();
    void Option_User_Risikobewusst_Click();
    void Option_Spekulativ_Click();
    // Either slider's value changed: the marker moves to the new point.
    void Place_Profile_Marker();
    // Either slider lost the focus: the own profile is the one chosen.
    void Slider_LostFocus();
    // The user picked an entry of the language list: that language at once.
    void Combo_PRG_LAN_Click(int index);

    // ProgramSettingsView: what the sound and depot loaders put into the dialog.
    void Show_Mute_Flag(int checked) override;
    void Show_Depot_Settings(const DepotDialogValues& values) override;

    // The 76 parameter boxes, column by column, and one by its name.
    const std::vector<QLineEdit*>& Parameter_Boxes() const { return parameterBoxes_; }
    QLineEdit* Parameter_Box(const QString& objectName) const;

    // The picture's place and the marker's place, in twips, within the profile frame.
    QRect Profile_Picture_Twips() const;
    QRect Profile_Marker_Twips() const;

    CommonDialog* CommonDialog1;
    QTabWidget* SSTab_Settings;
    QPushButton* CMD_CLOSE_SETTINGS;

    // --- Tab Indikatoren ---
    QGroupBox* Frame_Indikatoren;
    QLabel* Label_DAYS_01;
    QLabel* Label_DAYS_02;
    QLabel* Label_DAYS_03;
    QLabel* Label_DAYS_04;
    QLabel* Label_DAYS_05;
    QLabel* Label_DUM_BOLLINGER;
    QLabel* Label_DUM_DONCHIAN;
    QLabel* Label_DUM_KELTNER;
    QLabel* Label_DUM_KIRSHENBAUM;
    QLabel* Label_DUM_PIVOT;
    QLabel* Label_DUM_STARC;
    QLabel* Label_DUM_GD1;
    QLabel* Label_DUM_GD2;
    QLabel* Label_DUM_GD3;
    QLabel* Label_DUM_GD4;
    QLabel* Label_DUM_ENVELOPES;
    QCheckBox* Check_GD_ENVELOPES;
    QCheckBox* Check_GD_FLAECHE;
    QPushButton* CMD_Standard_Indikatoren;
    // Column 1
    QLineEdit* TEXT_Bollinger_SA_User;
    QLineEdit* TEXT_Bollinger_User;
    QLineEdit* TEXT_Donchian_User;
    QLineEdit* TEXT_Keltner_BF_User;
    QLineEdit* TEXT_Keltner_User;
    QLineEdit* TEXT_KBAUM_Faktor_User;
    QLineEdit* TEXT_KBAUM_User;
    QLineEdit* TEXT_PIVOT_User;
    QLineEdit* TEXT_Starc_ATR_User;
    QLineEdit* TEXT_Starc_User;
    QLineEdit* TEXT_GD1_User;
    QLineEdit* TEXT_GD2_User;
    QLineEdit* TEXT_GD3_User;
    QLineEdit* TEXT_GD4_User;
    QLineEdit* TEXT_VIDYA_User;
    QLineEdit* TEXT_Envelopes_User;
    // Column 2
    QLineEdit* TEXT_EHLERS_User;
    QLineEdit* TEXT_KAMA_User;
    QLineEdit* TEXT_ZIGZAG_User;
    QLineEdit* TEXT_HIGHEST_HIGH_User;
    QLineEdit* TEXT_LOWEST_LOW_User;
    QLineEdit* TEXT_ADX_User;
    QLineEdit* TEXT_AO_SHORT_User;
    QLineEdit* TEXT_AO_LONG_User;
    QLineEdit* TEXT_AROON_User;
    QLineEdit* TEXT_ATR_User;
    // Column 3
    QLineEdit* TEXT_BOP_User;
    QLineEdit* TEXT_CCI_User;
    QLineEdit* TEXT_CG_User;
    QLineEdit* TEXT_CHAIKIN_VOLATILITÄT_User;
    QLineEdit* TEXT_CMF_User;
    QLineEdit* TEXT_CMO_User;
    QLineEdit* TEXT_CPI_ROC1_User;
    QLineEdit* TEXT_CPI_ROC2_User;
    QLineEdit* TEXT_CPI_WMA_User;
    QLineEdit* TEXT_DEM_User;
    QLineEdit* TEXT_DSS_BRESSERT_User;
    QLineEdit* TEXT_ELDER_RAY_User;
    QLineEdit* Text_GAPO_User;
    QLineEdit* TEXT_VELTRAKE_User;
    QLineEdit* TEXT_IMI_User;
    // Column 4
    QLineEdit* TEXT_IBSI_User;
    QLineEdit* TEXT_STOCH_FAST_User;
    QLineEdit* TEXT_STOCH_SLOW_User;
    QLineEdit* TEXT_LIN_REG_User;
    QLineEdit* TEXT_MACD_FAST_User;
    QLineEdit* TEXT_MACD_SLOW_User;
    QLineEdit* TEXT_MACD_TRIGGER_User;
    QLineEdit* TEXT_MASS_SHORT_User;
    QLineEdit* TEXT_MASS_LONG_User;
    QLineEdit* TEXT_MFI_User;
    QLineEdit* TEXT_MOMENTUM_User;
    QLineEdit* TEXT_PAIN_User;
    QLineEdit* TEXT_PFE_User;
    QLineEdit* TEXT_PPO_FAST_User;
    QLineEdit* TEXT_PPO_SLOW_User;
    QLineEdit* TEXT_QSTICK_User;
    QLineEdit* TEXT_RAVI_SHORT_User;
    QLineEdit* TEXT_RAVI_LONG_User;
    // Column 5
    QLineEdit* TEXT_ROC_User;
    QLineEdit* TEXT_RSI_User;
    QLineEdit* TEXT_RVI_User;
    QLineEdit* TEXT_SHO_User;
    QLineEdit* TEXT_STC_SHORT_User;
    QLineEdit* TEXT_STC_LONG_User;
    QLineEdit* TEXT_TBI_SHORT_User;
    QLineEdit* TEXT_TBI_LONG_User;
    QLineEdit* TEXT_TCF_User;
    QLineEdit* TEXT_TDI_User;
    QLineEdit* TEXT_TII_SHORT_User;
    QLineEdit* TEXT_TII_LONG_User;
    QLineEdit* TEXT_TRIX_User;
    QLineEdit* TEXT_TRIX_TRIGGER_User;
    QLineEdit* TEXT_TSI_SHORT_User;
    QLineEdit* TEXT_TSI_LONG_User;
    QLineEdit* TEXT_WILLIAMS_User;

    // --- Tab Depot ---
    QGroupBox* Frame_Depot;
    QRadioButton* Option_Fix;
    QLabel* Label_DUM_KAUF_GEBUEHREN;
    QLineEdit* Text_GEBUEHR_KAUF_FIX;
    QLabel* Label_DUM_VERKAUF_GEBUEHREN;
    QLineEdit* Text_GEBUEHR_VERKAUF_FIX;
    // Hidden: they carry the two percentage settings through the dialog.
    QRadioButton* Option_Variable;
    QLabel* Label_DUM_KAUF_PROVISION;
    QLineEdit* Text_Kaufprovision;
    QLabel* Label_DUM_VK_PROVISION;
    QLineEdit* Text_VK_Provision;

    // --- Tab Charts ---
    QGroupBox* Frame_Charts;
    QLabel* Label_DUM_AKTIENCHART;
    QLabel* Label_DUM_GITTER_HOR;
    settingsdialog::ColourShape* Shape_Vorschau_Gitter;
    QPushButton* CMD_GITTER_FARBE;
    QLabel* Label_DUM_MONTHS_UNEVEN;
    settingsdialog::ColourShape* Shape_Vorschau_ungerade;
    QPushButton* CMD_FARBE_MONATE_UNGERADE;
    QLabel* Label_DUM_FILLCOLOR;
    settingsdialog::ColourShape* Shape_Vorschau_Füllfläche;
    QPushButton* CMD_FARBE_FÜLLFLÄCHE;
    QLabel* Label_DUM_BACKGROUND_GRAPHIC;
    QPushButton* CMD_HINTERGRUNDBILD;
    QCheckBox* Check_Hintergrundbild;
    QLabel* Label_DUM_INDICHART;
    QLabel* Label_DUM_Indi_Chart_Indikator_Farbe;
    settingsdialog::ColourShape* Shape_Vorschau_Indikator_Linie;
    QPushButton* CMD_INDIKATOR_LINIE;
    QLabel* Label_DUM_Indi_Chart_Trigger_Farbe;
    settingsdialog::ColourShape* Shape_Vorschau_Indikator_Trigger;
    QPushButton* CMD_INDIKATOR_TRIGGER;
    QLabel* Label_DUM_Indi_Chart_Schwellen_Farbe;
    settingsdialog::ColourShape* Shape_Vorschau_Indikator_Schwellen;
    QPushButton* CMD_INDIKATOR_SCHWELLEN;
    QPushButton* CMD_Standard_Chart;

    // --- Tab Sounds ---
    QGroupBox* Frame_Sound;
    QLabel* Label_DUM_Programm_Start;
    QLineEdit* Text_Programm_Start;
    QPushButton* CMD_PRG_START;
    QToolButton* CMD_Play_Sound_Start;
    QLabel* Label_DUM_Programm_ENDE;
    QLineEdit* Text_Programm_End;
    QPushButton* CMD_PRG_END;
    QToolButton* CMD_Play_Sound_Ende;
    QCheckBox* Check_Stumm;
    // Hidden: threshold sounds that nothing plays.
    QLabel* Label_DUM_Untere_Schwelle;
    QLineEdit* Text_Untere_Schwelle;
    QPushButton* CMD_Untere_Schwelle;
    QLabel* Label_DUM_Obere_Schwelle;
    QLineEdit* Text_Obere_Schwelle;
    QPushButton* CMD_Obere_Schwelle;

    // --- Tab Anlegerprofil ---
    QGroupBox* Frame_Anlegerprofil;
    QRadioButton* Option_User_Konservativ;
    QRadioButton* Option_User_Risikobewusst;
    QRadioButton* Option_Spekulativ;
    QRadioButton* Option_Eigen;
    QLabel* Label_DUM_Gain;
    QLabel* Label_DUM_GAIN_GERING;
    QLabel* Label_DUM_GAIN_HOCH;
    QSlider* Slider_GAIN;
    QLabel* IMG_USER_RISK_GAIN;
    QLabel* IMG_USER_VALUE;
    QSlider* Slider_RISK;
    QLabel* Label_DUM_RISK_GERING;
    QLabel* Label_DUM_RISK_HOCH;
    QLabel* Label_DUM_Risk;

    // --- Tab Prg-Settings ---
    QGroupBox* Frame_PRG_Settings;
    QCheckBox* Check_UPDATE_PRG_START;
    QCheckBox* Check_AUTO_KURSDATA;
    QCheckBox* Check_AUTO_FUNDAMENTALDATA;
    QLabel* Label_DUM_YGHD_PATH;
    QLineEdit* Text_YGHD_Pfad;
    QPushButton* CMD_YGHD_Path;
    QLabel* Label_DUM_PRG_SPRACHE;
    QComboBox* Combo_PRG_LAN;

signals:
    // The dialog was closed by OK or by its close box.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape closes nothing: the dialog has no cancel button.
    void reject() override {}

private:
    // Frm_SETTINGS_Layout.cpp: the tabs and their controls; Frm_SETTINGS.cpp: the wiring.
    void Build_Indicator_Tab(QWidget* page);
    void Build_Depot_Tab(QWidget* page);
    void Build_Chart_Tab(QWidget* page);
    void Build_Sound_Tab(QWidget* page);
    void Build_Profile_Tab(QWidget* page);
    void Build_Program_Tab(QWidget* page);
    void Connect_Commands();

    // Frm_SETTINGS_Commands.cpp
    void Load_Chart_Colours();
    void Load_Program_Options();
    void Load_Downloader_Path();
    void Show_Indicator_Parameters();
    // A colour button: the colour dialog from the preview's colour; a chosen colour goes
    // into the preview and, for the colours in use at once, into its variable.
    void Pick_Colour(settingsdialog::ColourShape* preview, double* colourInUse);
    // A file picker of the dialog: the chosen path, "" for a cancel.
    QString Pick_File(const QString& filter, const QString& folder);
    void Pick_Sound(const QString& key, QString* soundFile, QLineEdit* box);
    void Play_Sound(const QLineEdit* box);
    void Set_Profile(int value);
    // The boxes' names and texts, as the indicator settings take them.
    std::vector<std::pair<QString, QString>> Parameter_Box_Texts() const;
    // The four fee boxes as OK reads them (settingsdialog::kFixedFeeForm, kPercentageFeeForm).
    struct Fee_Entries {
        platform::BoxNumber buyFixed, sellFixed, buyPercent, sellPercent;
    };
    // OK's reading of the four fee boxes: each holds a number or nothing; otherwise the
    // message names every box that does not, and nothing. Then a fixed fee above the
    // largest fee (numberlimits::kLargestPrice): the too-large message names the first such
    // box, and nothing.
    std::optional<Fee_Entries> Read_Fees();
    void Store_Dialog_Values(const Fee_Entries& fees);

    SettingsDialogModules modules_;
    SettingsDialogHost& host_;
    std::vector<QLineEdit*> parameterBoxes_;
};
