#pragma once
// The screener window: every criterion of a screener run in its controls, the run and its
// count labels, the filter definition menu and the candlestick selection. Its parts live
// in files of their own: the window's frame and end (Frm_FILTER.cpp), the criterion frames
// and their layout (Frm_FILTER_Layout.cpp), the set-up and the handlers that keep the
// controls consistent (Frm_FILTER_Commands.cpp), the run, the saving of its result and the
// criterion lists (Frm_FILTER_Run.cpp) and its language texts (Frm_FILTER_Texts.cpp).
//
// The window is made (and set up) on first use, shown by the main window with its current
// portfolio in Combo_Index, and destroyed by its close: nothing entered survives a closing
// unless saved to a filter file. The results of the last run outlive it (ScreenerState).
#include <QWidget>
#include <array>
#include <functional>

#include "screener/FilterFile.h"
#include "screener/FilterSettings.h"
#include "screener/ScreenerRun.h"

class CountLabel;
class FilterWindowHost;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QVBoxLayout;

class Frm_FILTER : public QWidget {
    Q_OBJECT
public:
    Frm_FILTER(const screener::ScreenerModules& modules, FilterWindowHost& host);
    ~Frm_FILTER() override;

    // --- Set-up and handlers (Frm_FILTER_Commands.cpp) ---
    // The set-up that runs when the window is made: language texts, check box captions
    // with the user's periods, slider positions, lists and first choices, portfolio names,
    // the price folder's shares, the candlestick pool and today's date.
    void Form_Load();
    void Option_INPUT_Click(int index);
    void Option_KURS_FILTER_Click(int index);
    void Check_Alter_Absolut_Click();
    void CMD_CANDLE_ADD_Click();
    void CMD_CANDLE_SUB_Click();
    // The filter menu: the file dialog, then the definition file.
    void Load_Filter_File();
    void Save_Filter_File();
    // The file the dialog gives (saving or opening); "" when it was cancelled. Tests put a
    // stand-in here.
    std::function<QString(bool saving)> Choose_Filter_File;

    // --- The run (Frm_FILTER_Run.cpp) ---
    void CMD_FILTER_Click();
    void CMD_ERGEBNIS_UEBERNEHMEN_Click();
    // The click on a clickable count label: its criterion's list in the result window.
    void Show_Criterion_List(const QString& label);

    // The criteria as the controls hold them.
    screener::FilterSettings Filter_Settings() const;
    // A number or choice box (by its control) as the messages about it name it: its
    // criterion's caption and what stands before the box ("RSI (14) <", "Marktkapital >",
    // "Volumen-Schwankung letzten", "BB-Trends (14) oben").
    QString Box_Name(const QString& control) const;
    // Every choice box whose text names an entry of its list in another letter case or with
    // blanks around it shows that entry as its choice ("steigend" as "Steigend"), as a run
    // and a save take it.
    void Show_Typed_Choices();
    // One value of a filter file into its control, as a user's change would set it.
    void Apply_Filter_Value(const screener::FilterAssignment& value);

    // --- Controls ---
    QMenuBar* menuBar;
    QMenu* MENU_FILTER;
    QAction* MENU_LOAD_FILTER;
    QAction* MENU_SAVE_FILTER;

    QGroupBox* Frame_Kategorie;
    std::array<QRadioButton*, 3> Option_INPUT;
    QComboBox* Combo_Index;
    QComboBox* Combo_Branche;
    QLabel* Label_AKTIEN_VERZEICHNIS_ALL;
    QLabel* IMG_Aktualisieren;

    QGroupBox* Frame_ALTER;
    QCheckBox* Check_AKTIEN_ALTER;
    QLabel* IMG_AktienAlter;
    QComboBox* Combo_Aktienalter;
    QLabel* Label_Tage;
    QCheckBox* Check_Alter_Absolut;
    QComboBox* Combo_Datum;
    CountLabel* Label_Alter_INPUT;
    CountLabel* Label_ALTER_OUTPUT;
    CountLabel* Label_Count_Alter;
    CountLabel* Label_Count_Aktien_Alter;

    QGroupBox* Frame_FundamentalData;
    QCheckBox* CHK_ALL_FUNDAMENTALDATEN;
    QCheckBox* Check_Marktkapitalisierung;
    QLabel* IMG_MARKTKAPITAL;
    QComboBox* Combo_Kapitalisierung;
    QComboBox* Combo_Kapitalisierung_Wert;
    QCheckBox* Check_EPS;
    QLabel* IMG_EPS;
    QComboBox* Combo_EPS;
    QComboBox* Combo_EPS_Wert;
    QCheckBox* Check_PE;
    QLabel* IMG_PE;
    QComboBox* Combo_PE;
    QComboBox* Combo_PE_Wert;
    QCheckBox* Check_EBITA;
    QLabel* IMG_EBITA;
    QComboBox* Combo_EBITA;
    QComboBox* Combo_EBITA_Wert;
    CountLabel* Label_Marktkapital_Input;
    CountLabel* Label_EPS_Input;
    CountLabel* Label_count_Marktkapital;
    CountLabel* Label_PE_Input;
    CountLabel* Label_count_EPS;
    CountLabel* Label_EBITA_INPUT;
    CountLabel* Label_Count_PE;
    CountLabel* Label_EBITA_OUTPUT;
    CountLabel* Label_Count_EBITA;

    QGroupBox* Frame_INDICATORS;
    QCheckBox* CHK_ALL_INDIKATOR;
    CountLabel* Label_ADX_INPUT;
    CountLabel* Label_MFI_INPUT;
    QCheckBox* Check_ADX;
    QLabel* IMG_ADX;
    QSlider* ADX_Slider;
    QComboBox* Combo_ADX_Größer_als;
    QComboBox* Combo_ADX_Kleiner_als;
    CountLabel* Label_ADX_OUTPUT;
    CountLabel* Label_Count_ADX;
    QCheckBox* Check_CCI;
    QLabel* IMG_CCI;
    QSlider* CCI_Slider;
    QComboBox* Combo_CCI_Größer_als;
    QComboBox* Combo_CCI_KLEINER_als;
    CountLabel* Label_CCI_OUTPUT;
    CountLabel* Label_Count_CCI;
    QCheckBox* Check_DM_PLUS_MINUS;
    QLabel* IMG_DM_PLUS_MINUS;
    QSlider* DM_PLUS_MINUS_Slider;
    QLabel* Label19;
    QComboBox* Combo_DM_PLUS_MINUS;
    QLabel* Label20;
    CountLabel* Label_DM_PLUS_MINUS_OUTPUT;
    CountLabel* Label_Count_DM_PLUS_MINUS;
    QCheckBox* Check_DMI;
    QLabel* IMG_DMI;
    QSlider* DMI_Slider;
    QComboBox* Combo_DMI_Größer_als;
    QComboBox* Combo_DMI_Kleiner_als;
    CountLabel* Label_DMI_OUTPUT;
    CountLabel* Label_Count_DMI;
    QCheckBox* Check_Veltrake;
    QLabel* IMG_VELTRAKE;
    QSlider* VELTRAKE_Slider;
    QComboBox* Combo_VELTRAKE_Größer_als;
    QComboBox* Combo_VELTRAKE_Kleiner_als;
    CountLabel* Label_VELTRAKE_OUTPUT;
    CountLabel* Label_Count_Veltrake;
    QCheckBox* Check_KAMA;
    QLabel* IMG_KAMA;
    QComboBox* Combo_KAMA;
    CountLabel* Label_KAMA_OUTPUT;
    CountLabel* Label_Count_KAMA;
    QCheckBox* Check_K_PCT_D;
    QLabel* IMG_K_PCT_D;
    QSlider* K_PCT_D_Slider;
    QComboBox* Combo_K_PCT_D_Größer_als;
    QComboBox* Combo_K_PCT_D_KLEINER_als;
    CountLabel* Label_K_PCT_D_OUTPUT;
    CountLabel* Label_Count_K_PCT_D;
    QCheckBox* Check_MFI;
    QLabel* IMG_MFI;
    QSlider* MFI_Slider;
    QComboBox* Combo_MFI_Größer_als;
    QComboBox* Combo_MFI_Kleiner_als;
    CountLabel* Label_MFI_OUTPUT;
    CountLabel* Label_count_MFI;
    QCheckBox* Check_Momentum;
    QLabel* IMG_Momentum;
    QSlider* MOMENTUM_Slider;
    QComboBox* Combo_Momentum_Größer_als;
    QComboBox* Combo_Momentum_Kleiner_als;
    CountLabel* Label_MOMENTUM_OUTPUT;
    CountLabel* Label_Count_Momentum;
    QCheckBox* Check_ROC;
    QLabel* IMG_ROC;
    QSlider* ROC_Slider;
    QComboBox* Combo_ROC_Größer_als;
    QComboBox* Combo_ROC_Kleiner_als;
    CountLabel* Label_ROC_OUTPUT;
    CountLabel* Label_count_ROC;
    QCheckBox* Check_RSI;
    QLabel* IMG_RSI;
    QSlider* RSI_Slider;
    QComboBox* Combo_RSI_Größer_als;
    QComboBox* Combo_RSI_Kleiner_als;
    CountLabel* Label_RSI_OUTPUT;
    CountLabel* Label_count_RSI;
    QCheckBox* Check_RVI;
    QLabel* IMG_RVI;
    QSlider* RVI_Slider;
    QComboBox* Combo_RVI_Größer_als;
    QComboBox* Combo_RVI_Kleiner_als;
    CountLabel* Label_RVI_OUTPUT;
    CountLabel* Label_count_RVI;
    QCheckBox* Check_TBI;
    QLabel* IMG_TBI;
    QSlider* TBI_Slider;
    QComboBox* Combo_TBI_Größer_als;
    QComboBox* Combo_TBI_Kleiner_als;
    CountLabel* Label_TBI_OUTPUT;
    CountLabel* Label_count_TBI;
    QCheckBox* Check_Williams;
    QLabel* IMG_WILLIAMS;
    QSlider* WILLIAMS_Slider;
    QComboBox* Combo_Williams_Größer_als;
    QComboBox* Combo_Williams_Kleiner_als;
    CountLabel* Label_WILLIAMS_OUTPUT;
    CountLabel* Label_count_Williams;
    QCheckBox* Check_Bollinger_VOLATILITÄT;
    QLabel* IMG_Bollinger;
    QSlider* BB_VOLATILITÄT_Slider;
    QComboBox* Combo_Bollinger_Größer_als;
    QComboBox* Combo_Bollinger_Kleiner_als;
    CountLabel* Label_BOLLINGER_OUTPUT;
    CountLabel* Label_count_Bollinger;
    QCheckBox* Check_Bollinger_Ausreisser;
    QLabel* IMG_Bollinger_Ausreisser;
    QSlider* BB_AUSREISSER_Slider;
    QCheckBox* Check_Bollinger_Oben;
    QCheckBox* Check_Bollinger_Unten;
    CountLabel* Label_BOLLINGER_Ausreisser_OUTPUT;
    CountLabel* Label_count_Bollinger_Ausreisser;
    QCheckBox* Check_Bollinger_Trends;
    QLabel* IMG_BOLLINGER_TRENDS;
    QSlider* BB_TRENDS_Slider;
    QLabel* Label_DUM_ABOVE;
    QComboBox* Combo_Bollinger_Trend_Oben;
    QLabel* Label_DUM_BELOW;
    QComboBox* Combo_Bollinger_Trend_Unten;
    CountLabel* Label_BOLLINGER_Trends_OUTPUT;
    CountLabel* Label_count_Bollinger_Trends;
    QCheckBox* Check_Bollinger_ENGPASS;
    QLabel* IMG_BOLLINGER_ENGPASS;
    QSlider* BB_ENGPASS_Slider;
    QLabel* Label_DUM_IN_LAST;
    QComboBox* Combo_Bollinger_Engpass_kürzlich;
    QLabel* Label18;
    QComboBox* Combo_Bollinger_Engpass_AnalyseZeitraum;
    CountLabel* Label_BOLLINGER_Engpass_OUTPUT;
    CountLabel* Label_count_Bollinger_Engpass;
    QCheckBox* Check_Bollinger_Indikator;
    QLabel* IMG_BOLLINGER_Indikator;
    QSlider* BB_INDIKATOR_Slider;
    QLabel* Label5;
    QComboBox* Combo_Bollinger_Indikator_Unten;
    QLabel* Label12;
    QComboBox* Combo_Bollinger_Indikator_Oben;
    CountLabel* Label_BOLLINGER_Indikator_OUTPUT;
    CountLabel* Label_count_Bollinger_Indikator;
    QCheckBox* Check_GD1;
    QLabel* IMG_GD1;
    QSlider* GD_Slider;
    QComboBox* Combo_GD1;
    CountLabel* Label_GD1_OUTPUT;
    CountLabel* Label_count_GD1;

    QGroupBox* Frame_Volatility;
    QCheckBox* CHK_ALL_VOLATILITÄT;
    QCheckBox* Check_Volatilität_Kurs;
    QLabel* IMG_VOLATILITÄT_KURS;
    QLabel* Label_DUM_ONE_GREATER_THAN;
    QComboBox* Combo_KURS_Schwankungen;
    QLabel* Label_DUM_PCT_LASTDAY;
    QLabel* Label_DUM_LAST;
    QComboBox* combo_ZEITRAUM_KURS_SCHWANKUNGEN;
    CountLabel* Label_Volatilität_Kurs_Input;
    CountLabel* Label_VOLATILITÄT_Kurs_Output;
    CountLabel* Label_Count_VOLATILITÄT_KURS;
    QCheckBox* Check_Volatilität_Kurs_Zeitraum;
    QLabel* IMG_VOLATILITÄT_KURS_ZEITRAUM;
    QLabel* Label_DUM_FROM;
    QComboBox* Combo_KURS_Schwankungen_Start;
    QLabel* Label_DUM_TO;
    QComboBox* Combo_KURS_Schwankungen_Ende;
    QLabel* Label_DUM_GREATER_THAN;
    QComboBox* Combo_KURS_ZEITRAUM_Schwankungen;
    CountLabel* Label_Volatilität_Kurs_Input2;
    CountLabel* Label_VOLATILITÄT_Kurs_Output2;
    CountLabel* Label_Count_VOLATILITÄT_KURS_Zeitraum;
    QCheckBox* Check_Volatilität_Volumen;
    QLabel* IMG_VOLATILITÄT_Volumen;
    QComboBox* Combo_Volumen_Schwankungen;
    QLabel* Label_DUM_PCT_LASTDAY2;
    QLabel* Label_DUM_LAST2;
    QComboBox* combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN;
    CountLabel* Label_Volatilität_Volumen_Input;
    CountLabel* Label_VOLATILITÄT_Volumen_Output;
    CountLabel* Label_Count_VOLATILITÄT_Volumen;

    QGroupBox* Frame_Candlestick;
    QCheckBox* Check_CS_ANALYSE;
    QLabel* Label_DUM_CANDLESTICK_POOL;
    QListWidget* List_CANDLE_POOL;
    QPushButton* CMD_CANDLE_ADD;
    QPushButton* CMD_CANDLE_SUB;
    QLabel* Label_DUM_Candlestick_FilterList;
    QListWidget* List_CANDLE_AUSWAHL;
    QLabel* Label_DUM_CS_FORMATION_IN_LASTDAYS;
    QComboBox* Combo_Candle_Periode;
    CountLabel* Label_CS_Output_passed;
    CountLabel* Label_CS_Output_not_passed;

    QGroupBox* Frame_Value;
    QCheckBox* Check_KURSWERT_FILTER;
    std::array<QRadioButton*, 2> Option_KURS_FILTER;
    std::array<QCheckBox*, 2> Check1;
    QComboBox* Combo_Minimum;
    QLabel* Label2;
    QComboBox* Combo_Maximum;
    QLabel* Label4;

    QPushButton* CMD_FILTER;
    QPushButton* CMD_ERGEBNIS_UEBERNEHMEN;
    QPushButton* CMD_CLOSE;
    // The two state pictures the criterion pictures copy (hidden).
    QLabel* IMG_GREEN;
    QLabel* IMG_GREY;

signals:
    // The window was closed (its close button, the close box or a saved result): its
    // owner destroys it.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class RunView;

    // Frm_FILTER.cpp: the menu; Frm_FILTER_Layout.cpp: the criterion frames.
    void Create_Menu();
    QWidget* Create_Input_And_Age();
    QWidget* Create_Fundamentals();
    QWidget* Create_Indicators();
    QWidget* Create_Volatility();
    QWidget* Create_Candlesticks();
    QWidget* Create_Price_Value();
    // The candlestick frame below the left column where the screen is too narrow for three
    // columns.
    void Fit_Columns_To_Screen(QHBoxLayout* columns, QVBoxLayout* left, QVBoxLayout* middle);
    // Frm_FILTER_Commands.cpp: the handlers' connections.
    void Connect_Handlers();
    void Fill_Combo_Boxes();
    void Show_State_Picture(QCheckBox* check, QLabel* picture);
    void Set_Checks(const std::vector<QCheckBox*>& checks, bool on);

    screener::ScreenerModules modules_;
    FilterWindowHost& host_;
    bool waiting_ = false;
    friend class RunView;
};
