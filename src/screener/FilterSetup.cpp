/*
 * Supplies the screener window's fixed setup. For each combo box it gives the entries and the
 * default text, with the date combos built from the day passed in. A table ties each indicator
 * check box to its slider, two caption prefixes and the IndicatorParameters member that holds its
 * period, and two functions build captions from a row. It also lists the share symbols found in
 * the price folder. The item lists are built once at start-up, and several combos share one list.
 */
#include "screener/FilterSetup.h"

#include "screener/FilterChoices.h"
#include "shell/FileServices.h"

namespace screener {

namespace {

// Each literal is decoded as UTF-8, so entries with non-ASCII characters keep them.
QStringList items(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list.append(QString::fromUtf8(text));
    return list;
}

// Shared by several bounds: this one list fills the ADX, DMI, K_PCT_D, MFI, RSI and RVI pairs, so
// a change here reaches all of them.
const QStringList kZeroToHundred = items({"0", "20", "30", "50", "70", "80", "100"});
const QStringList kRateOfChange = items({"-50", "-30", "-20", "0", "20", "30", "50"});
const QStringList kAroundHundred = items({"50", "70", "80", "100", "120", "130", "150"});
const QStringList kCci = items({"-200", "-150", "-100", "-50", "0", "50", "100", "150", "200"});
// Runs from 100 down to 0, unlike the other lists.
const QStringList kWilliams = items({"100", "80", "70", "50", "30", "20", "0"});
const QStringList kVolatilityDays = items({"5", "10", "15", "20", "25", "30"});
// Also returned by Kurs_Filter_Relative_Items and used for Combo_Minimum and Combo_Maximum, so a
// change reaches all three.
const QStringList kValueRange = items({"1", "5", "10", "20", "30", "40", "50", "60", "70", "80", "90"});

using P = IndicatorParameters;

// The five Bollinger rows share Bollinger_Period_User, and the ADX, DM+/- and DMI rows share
// ADX_Period_User, so one setting feeds several captions; the KAMA row names no slider.
// Setup_Caption compares a row's member with TBI_Short_User to add the long period, so the TBI row
// must keep pointing at it.
const std::vector<PeriodCaption> kPeriodCaptions{
    {"Check_Bollinger_VOLATILITÄT", "BB_VOLATILITÄT_Slider", "BB-Volatility (", "BB-Volatilität (",
     &P::Bollinger_Period_User},
    {"Check_Bollinger_Ausreisser", "BB_AUSREISSER_Slider", "BB-Ausreisser (", "BB-Ausreisser (",
     &P::Bollinger_Period_User},
    {"Check_Bollinger_Trends", "BB_TRENDS_Slider", "BB-Trends (", "BB-Trends (", &P::Bollinger_Period_User},
    {"Check_Bollinger_ENGPASS", "BB_ENGPASS_Slider", "BB-Engpass (", "BB-Engpass (", &P::Bollinger_Period_User},
    {"Check_Bollinger_Indikator", "BB_INDIKATOR_Slider", "BB-Indicator (", "BB-Indikator (",
     &P::Bollinger_Period_User},
    {"Check_ADX", "ADX_Slider", "ADX (", "ADX (", &P::ADX_Period_User},
    {"Check_CCI", "CCI_Slider", "CCI (", "CCI (", &P::CCI_Period_User},
    {"Check_DM_PLUS_MINUS", "DM_PLUS_MINUS_Slider", "DM+/- (", "DM+/- (", &P::ADX_Period_User},
    {"Check_DMI", "DMI_Slider", "DMI (", "DMI (", &P::ADX_Period_User},
    {"Check_Veltrake", "VELTRAKE_Slider", "Veltrake (", "Veltrake (", &P::VELTRAKE_Period_User},
    {"Check_KAMA", nullptr, "KAMA (", "KAMA (", &P::KAMA_Period_User},
    {"Check_K_PCT_D", "K_PCT_D_Slider", "K%D (", "K%D (", &P::Stoch_Fast_User},
    {"Check_MFI", "MFI_Slider", "MFI (", "MFI(", &P::MFI_Period_User},
    {"Check_Momentum", "MOMENTUM_Slider", "Momentum (", "Momentum (", &P::Momentum_Period_User},
    {"Check_ROC", "ROC_Slider", "ROC (", "ROC (", &P::ROC_Period_User},
    {"Check_RSI", "RSI_Slider", "RSI (", "RSI (", &P::RSI_Period_User},
    {"Check_RVI", "RVI_Slider", "RVI (", "RVI (", &P::RVI_Period_User},
    {"Check_TBI", "TBI_Slider", "TBI (", "TBI (", &P::TBI_Short_User},
    {"Check_Williams", "WILLIAMS_Slider", "Williams%R (", "Williams%R (", &P::Williams_Period_User},
    {"Check_GD1", "GD_Slider", "GD1 (", "GD (", &P::GD1_Period_User},
};

}  // namespace

// Each entry is the control, its items and its default text. For a today in year Y, the start
// dates are Y-2/01/02, Y-1/01/02 and Y/01/02, oldest first because back counts down from 2. The
// end dates add today's text, and the defaults are Y/01/02 and today.
std::vector<ComboSetup> Filter_Combo_Setup(const QDate& today) {
    const QString year = QString::number(today.year());
    QStringList dates;
    for (int back = 2; back >= 0; --back) dates.append(QString::number(today.year() - back) + QStringLiteral("/01/02"));
    QStringList endDates = dates;
    endDates.append(Filter_Date_Text(today));
    return {
        {"Combo_Aktienalter", items({"2", "5", "10", "15", "20", "25", "30"}), "2"},
        {"Combo_Kapitalisierung", Filter_Choice_Entries("Combo_Kapitalisierung"), ">"},
        {"Combo_Kapitalisierung_Wert", items({"100B", "50B", "20B", "10B", "1B", "100M", "10M"}), "20B"},
        {"Combo_EPS", Filter_Choice_Entries("Combo_EPS"), "<"},
        {"Combo_EPS_Wert", items({"10", "5", "2", "1"}), "2"},
        {"Combo_PE", Filter_Choice_Entries("Combo_PE"), "<"},
        {"Combo_PE_Wert", items({"50", "30", "20", "10"}), "20"},
        {"Combo_EBITA", Filter_Choice_Entries("Combo_EBITA"), ">"},
        {"Combo_EBITA_Wert", items({"30B", "20B", "10B", "5B", "1B", "100M", "10M"}), "10B"},
        {"Combo_ADX_Größer_als", kZeroToHundred, "50"},
        {"Combo_ADX_Kleiner_als", kZeroToHundred, "100"},
        {"Combo_CCI_Größer_als", kCci, "0"},
        {"Combo_CCI_KLEINER_als", kCci, "200"},
        {"Combo_DM_PLUS_MINUS", Filter_Choice_Entries("Combo_DM_PLUS_MINUS"), ">"},
        {"Combo_DMI_Größer_als", kZeroToHundred, "50"},
        {"Combo_DMI_Kleiner_als", kZeroToHundred, "100"},
        {"Combo_VELTRAKE_Größer_als", kRateOfChange, "0"},
        {"Combo_VELTRAKE_Kleiner_als", kRateOfChange, "50"},
        {"Combo_KAMA", Filter_Choice_Entries("Combo_KAMA"), "Steigend"},
        {"Combo_K_PCT_D_Größer_als", kZeroToHundred, "50"},
        {"Combo_K_PCT_D_KLEINER_als", kZeroToHundred, "100"},
        {"Combo_MFI_Größer_als", kZeroToHundred, "50"},
        {"Combo_MFI_Kleiner_als", kZeroToHundred, "100"},
        {"Combo_Momentum_Größer_als", kAroundHundred, "100"},
        {"Combo_Momentum_Kleiner_als", kAroundHundred, "150"},
        {"Combo_ROC_Größer_als", kRateOfChange, "0"},
        {"Combo_ROC_Kleiner_als", kRateOfChange, "50"},
        {"Combo_RSI_Größer_als", kZeroToHundred, "50"},
        {"Combo_RSI_Kleiner_als", kZeroToHundred, "100"},
        {"Combo_RVI_Größer_als", kZeroToHundred, "50"},
        {"Combo_RVI_Kleiner_als", kZeroToHundred, "100"},
        {"Combo_TBI_Größer_als", kAroundHundred, "100"},
        {"Combo_TBI_Kleiner_als", kAroundHundred, "150"},
        {"Combo_Williams_Größer_als", kWilliams, "0"},
        {"Combo_Williams_Kleiner_als", kWilliams, "50"},
        {"Combo_Bollinger_Größer_als", items({"3", "5", "8", "10", "12", "15", "20"}), "3"},
        {"Combo_Bollinger_Kleiner_als", items({"3", "5", "8", "10", "12", "15", "20"}), "8"},
        {"Combo_Bollinger_Trend_Oben", Filter_Choice_Entries("Combo_Bollinger_Trend_Oben"), "Steigend"},
        {"Combo_Bollinger_Trend_Unten", Filter_Choice_Entries("Combo_Bollinger_Trend_Unten"), "Steigend"},
        {"Combo_Bollinger_Engpass_kürzlich", items({"15", "20", "30"}), "20"},
        {"Combo_Bollinger_Engpass_AnalyseZeitraum", items({"180", "250", "500"}), "180"},
        {"Combo_Bollinger_Indikator_Unten", items({"-50", "0", "32", "50", "68", "100", "200"}), "50"},
        {"Combo_Bollinger_Indikator_Oben", items({"-50", "0", "32", "50", "68", "100", "200"}), "68"},
        {"Combo_GD1", Filter_Choice_Entries("Combo_GD1"), "unterhalb"},
        {"Combo_KURS_Schwankungen", items({"1", "2", "3", "4", "5", "10"}), "2"},
        {"combo_ZEITRAUM_KURS_SCHWANKUNGEN", kVolatilityDays, "5"},
        {"Combo_KURS_Schwankungen_Start", dates, year + QStringLiteral("/01/02")},
        {"Combo_KURS_Schwankungen_Ende", endDates, Filter_Date_Text(today)},
        {"Combo_KURS_ZEITRAUM_Schwankungen", items({"10", "20", "30", "40", "50", "60"}), "40"},
        {"Combo_Volumen_Schwankungen", items({"30", "40", "50", "60", "70", "80"}), "30"},
        {"combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN", kVolatilityDays, "5"},
        {"Combo_Minimum", kValueRange, "1"},
        {"Combo_Maximum", kValueRange, "1"},
        {"Combo_Candle_Periode", items({"3", "5", "10", "15"}), "10"},
        {"Combo_Branche",
         items({"BASIC MATERIALS", "CONGLOMERATES", "CONSUMER GOODS", "FINANCIAL", "HEALTHCARE", "INDUSTRIAL GOODS",
                "SERVICES", "TECHNOLOGY", "UTILITIES"}),
         "BASIC MATERIALS"},
    };
}

QStringList Kurs_Filter_Relative_Items() { return kValueRange; }

const std::vector<PeriodCaption>& Period_Captions() { return kPeriodCaptions; }

QString Setup_Caption(const PeriodCaption& row, const IndicatorParameters& parameters) {
    // Reads the member the row points to; for the TBI row it also appends the long period, so
    // short 10 and long 20 give "TBI (10,20)".
    QString period = QString::number(parameters.*row.period);
    if (row.period == &P::TBI_Short_User) period += u',' + QString::number(parameters.TBI_Long_User);
    return QString::fromUtf8(row.setupText) + period + u')';
}

// The number here is the slider position passed in, so 14 on the ADX row gives "ADX (14)"; unlike
// Setup_Caption, it never adds a second number.
QString Slider_Caption(const PeriodCaption& row, int position) {
    return QString::fromUtf8(row.sliderText) + QString::number(position) + u')';
}

// Month and day are zero-padded, giving the same yyyy/MM/dd form as the "/01/02" entries built in
// Filter_Combo_Setup.
QString Filter_Date_Text(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

// List_Files_In_Folder fills files.Dir_File_Names and Dir_File_Last_Index, which the loop then
// reads, so that call must come first; the last index is inclusive.
QStringList Scan_Kurse_Folder(FileServices& files) {
    files.List_Files_In_Folder(files.App_Path() + QStringLiteral("/DATA/Kurse"));
    QStringList symbols;
    for (int k = 0; k <= files.Dir_File_Last_Index; ++k) {
        const QString& file = files.Dir_File_Names[k];
        // The extension test ignores case and chopped(4) drops the extension, so "abc.CSV" gives
        // "abc"; a bare ".csv" gives an empty symbol, and names beginning with ^ are left out.
        if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) continue;
        const QString symbol = file.chopped(4);
        if (!symbol.isEmpty() && !symbol.startsWith(u'^')) symbols.append(symbol);
    }
    return symbols;
}

}  // namespace screener
