// Every number the program puts into a box reads back, through the one reading of a number
// box, as the number behind it. The program writes its numbers with "." as the decimal point,
// and a box reads a lone point before three digits as a German user's thousands point too
// ("1.125" can mean 1125): a close of 1.125 shown as "1.125" would be refused. The windows are
// filled through their own paths (their loads, a share chosen, a day looked up, a file
// loaded, a slider moved) from a share whose newest close is 1.125 and from settings and
// files that hold numbers with three decimals.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "ProgramFixture.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "platform/QtNumberText.h"
#include "platform/SettingsStore.h"
#include "platform/gui/CommonDialog.h"
#include "screener/FilterNumbers.h"
#include "screener/gui/Frm_FILTER.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

using platform::BoxNumberForm;

namespace {

constexpr auto W = BoxNumberForm::Whole;
constexpr auto SW = BoxNumberForm::SignedWhole;
constexpr auto D = BoxNumberForm::Decimal;
constexpr auto SD = BoxNumberForm::SignedDecimal;

// 300 weekdays of a share around 1.5 whose newest close is 1.125 (a single holds it exactly).
QByteArray threeDecimalShare() {
    QByteArray text;
    QDate day(2020, 1, 6);
    for (int k = 0; k < 300; ++k) {
        while (day.dayOfWeek() > 5) day = day.addDays(1);
        const double close = k == 299 ? 1.125 : 1.5 + 0.25 * std::sin(k / 7.0);
        const auto n = [](double v) { return QByteArray::number(v, 'f', 3); };
        text += day.toString("yyyy/MM/dd").toLatin1() + ',' + n(close) + ',' + n(close + 0.05) + ',' + n(close - 0.05) +
                ',' + n(close) + ",1000\r\n";
        day = day.addDays(1);
    }
    return text;
}

// A number box a window filled: the form it takes and the number the program put behind it
// (none: the number its text was written as, with "." as the decimal point).
struct FilledBox {
    QString name;
    BoxNumberForm form;
    std::optional<double> behind = std::nullopt;
};

QString textOf(const QWidget& window, const QString& name) {
    if (const auto* box = window.findChild<const QLineEdit*>(name)) return box->text();
    if (const auto* box = window.findChild<const QComboBox*>(name)) return box->currentText();
    ADD_FAILURE() << "no box " << name.toStdString();
    return QString();
}

struct BoxTextsReadBack : ::testing::Test, ProgramFixture {
    BoxTextsReadBack() {
        folder.writeFile("DATA/Kurse/AMB.csv", threeDecimalShare());
        // Numbers with three decimals in the program's own form, and one an earlier version
        // stored ("1.000": one, its point the decimal point).
        folder.writeFile("DATA/STOCKWATCHER/Drei.List", "AMB,Amb,CLOSE,1.125,250.500\r\nAMB,Amb,RSI,1.000,70\r\n");
        folder.writeFile("DATA/DEPOT/Drei.KVE", "AMB,15/01/2021,100,1.20,9.95,9.95,00.00,00-xxx-00,1.50\r\n");
        folder.writeFile(
            "DATA/HANDELS_SIM/Other/Drei.SIM",
            "KAUF_INDIKATOR_1=CLOSE\r\nKAUF_INDIKATOR_PERIODE_1=14\r\n"
            "KAUF_BEDINGUNG_1=Durchst\xf6sst von unten\r\nKAUF_PARAMETER_1=1.125\r\n"
            "KAUF_PARAMETER_PERIODE_1=14\r\nVERKAUF_INDIKATOR_1=CLOSE\r\nVERKAUF_INDIKATOR_PERIODE_1=14\r\n"
            "VERKAUF_BEDINGUNG_1=Durchst\xf6sst von oben\r\nVERKAUF_PARAMETER_1=250.500\r\n"
            "VERKAUF_PARAMETER_PERIODE_1=14\r\nHS_STOP_LOSS_FLAG=1\r\n"
            "HS_STOP_LOSS_TYP=x% unter Einstiegskurs\r\nHS_STOP_LOSS_VALUE=2.125\r\n");
        folder.writeFile("DATA/FILTER/Drei.Filter",
                         "RSI_AN=1\r\nRSI_GR=1.125\r\nRSI_KL=250.500\r\nMARKTKAPITALISIERUNG_WERT=1.125B\r\n");
        platform::SettingsStore& store = context().store;
        store.setValue("Indikatoren", "REG_BOLLINGER_SA_User_Setting", "2.125");
        store.setValue("Depot", "REG_Provision_Kauf_FIX", "1.125");
        store.setValue("Depot", "REG_Provision_Verkauf_FIX", "1000");
        store.setValue("Depot", "REG_Provision_Kauf_PCT", "2.125");
        store.setValue("Depot", "REG_Provision_Verkauf_PCT", "1.000");
        store.setValue("_Programm", "Dateiname_Watchlist", folder.programPath() + "/DATA/STOCKWATCHER/Drei.List");
        store.setValue("_Programm", "Dateiname_Depot", folder.programPath() + "/DATA/DEPOT/Drei.KVE");
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        window.Label_AktienSymbol->setText("AMB");
        app->shareDisplay().Show_Stock("AMB");
    }

    // Each box reads, in its form, as the number behind it.
    static void expectReadBack(const QWidget& window, const std::vector<FilledBox>& boxes, const std::string& path) {
        for (const FilledBox& box : boxes) {
            const QString text = textOf(window, box.name);
            const platform::BoxNumber read = platform::readBoxNumber(text, box.form);
            const double behind = box.behind.value_or(platform::lenientNumberOf(text));
            EXPECT_TRUE(read.isNumber() && read.value == behind)
                << path << ": " << box.name.toStdString() << " shows \"" << text.toStdString() << "\", behind it "
                << behind << ", read back " << (read.isNumber() ? std::to_string(read.value) : "as no number");
        }
    }

    // Every box of the window, the lists' entries too, that holds a number in the program's
    // own form reads back as that number; gives how many it found.
    static int expectEveryNumberReadsBack(const QWidget& window, const std::string& path) {
        int found = 0;
        const auto check = [&](const QString& text, const QString& where) {
            const std::optional<double> written = platform::strictNumberOf(text);
            if (!written) return;
            ++found;
            const platform::BoxNumber read = platform::readBoxNumber(text, BoxNumberForm::SignedDecimal);
            EXPECT_TRUE(read.isNumber() && read.value == *written)
                << path << ": " << where.toStdString() << " shows \"" << text.toStdString() << "\"";
        };
        // A combo box's own line edit is named by the combo box.
        for (const QLineEdit* box : window.findChildren<const QLineEdit*>())
            check(box->text(), box->objectName().isEmpty() ? box->parentWidget()->objectName() : box->objectName());
        for (const QComboBox* box : window.findChildren<const QComboBox*>())
            for (int i = 0; i < box->count(); ++i) check(box->itemText(i), box->objectName() + " entry");
        return found;
    }
};

}  // namespace

// The windows in the order a user may open them, each by the path that fills its boxes, with
// the boxes it fills: a close of 1.125 is 1.125 in the buy and the position-sizing window, the
// stored fee 1.125, factor 2.125 and parameters of 1.125 and 250.5 are those numbers in the
// settings and the trading-system window, the screener's loaded bounds likewise; the other
// boxes read as what they show.
TEST_F(BoxTextsReadBack, EveryNumberBoxAWindowFillsReadsBackAsTheNumberBehindIt) {
    AppContext& a = *app;
    struct Path {
        std::string name;
        std::function<QWidget&()> fill;
        std::function<std::vector<FilledBox>(QWidget&)> boxes;
    };
    const auto buyBoxes = [](std::optional<double> price) {
        return std::vector<FilledBox>{{"Text_Kaufkurs", D, price},
                                      {"Text_Kaufmenge", W},
                                      {"Text_Kursziel", D},
                                      {"Text_Depot_Gebuehren", D},
                                      {"Text_Kauf_Summe", D}};
    };
    const std::vector<FilledBox> saleBoxes{{"TXT_VK_KURS", D}, {"TXT_VK_MENGE", W}, {"TXT_VK_PROVISION", D}};
    const std::vector<Path> paths{
        {"settings dialog, loaded", [&]() -> QWidget& { return a.settingsDialog(); },
         [](QWidget& w) {
             std::vector<FilledBox> boxes{{"Text_GEBUEHR_KAUF_FIX", D, 1.125},
                                          {"Text_GEBUEHR_VERKAUF_FIX", D, 1000},
                                          {"Text_Kaufprovision", SD, 2.125},
                                          {"Text_VK_Provision", SD, 1}};
             for (const QLineEdit* box : static_cast<Frm_SETTINGS&>(w).Parameter_Boxes()) {
                 const QString name = box->objectName();
                 if (name == "TEXT_Bollinger_SA_User")
                     boxes.push_back({name, D, 2.125});
                 else
                     boxes.push_back({name, name == "TEXT_KBAUM_Faktor_User" ? D : W});
             }
             return boxes;
         }},
        {"buy dialog, the current share proposed", [&]() -> QWidget& { return a.depotAddAktie(); },
         [&](QWidget&) { return buyBoxes(1.125); }},
        {"buy dialog, its day looked up",
         [&]() -> QWidget& {
             a.depotAddAktie().KAUF_DATEPicker_LostFocus();
             return a.depotAddAktie();
         },
         [&](QWidget&) { return buyBoxes(std::nullopt); }},
        {"sale dialog, opened from the depot list",
         [&]() -> QWidget& {
             a.depotListe().IMG_VERKAUFEN_Click(0);
             return a.depotSubAktie();
         },
         [&](QWidget&) { return saleBoxes; }},
        {"sale dialog, its day looked up",
         [&]() -> QWidget& {
             a.depotSubAktie().VK_DATEPicker_LostFocus();
             return a.depotSubAktie();
         },
         [&](QWidget&) { return saleBoxes; }},
        {"watchlist window, its list shown", [&]() -> QWidget& { return a.watchliste(); },
         [](QWidget&) {
             return std::vector<FilledBox>{{"Text_untere_Schwelle_0", SD},
                                           {"Text_obere_Schwelle_0", SD},
                                           {"Text_untere_Schwelle_1", SD},
                                           {"Text_obere_Schwelle_1", SD}};
         }},
        {"watchlist add dialog, the share previewed",
         [&]() -> QWidget& {
             Frm_WATCHLISTE_ADD_STOCK& add = a.watchlisteAddStock();
             add.Combo_Add_Symbol->setEditText("AMB");
             add.Combo_Add_Symbol_Click();
             return add;
         },
         [](QWidget&) {
             return std::vector<FilledBox>{{"Text_ADD_NEW_Untere", SD}, {"Text_ADD_NEW_Obere", SD}};
         }},
        {"position sizing, the current share chosen", [&]() -> QWidget& { return a.posSize(); },
         [](QWidget&) {
             return std::vector<FilledBox>{
                 {"TXT_GESAMTKAPITAL", D, 20000}, {"TXT_1R_PCT", D, 1}, {"TXT_KAUFKURS", D, 1.125}};
         }},
        {"trading-system window, a system loaded",
         [&]() -> QWidget& {
             Frm_SIMULATION& w = a.simulation();
             const QString system = folder.programPath() + "/DATA/HANDELS_SIM/Other/Drei.SIM";
             w.CommonDialog1->chooser = [system](CommonDialog::Mode, const CommonDialog&) {
                 return std::optional<QString>(system);
             };
             w.MENU_SIM_LADEN->trigger();
             return w;
         },
         [&](QWidget&) {
             const tradingsystems::SimulationRecord& record = a.tradingSystems.record;
             std::vector<tradingsystems::RecordNumberBox> all = tradingsystems::Run_Number_Boxes(record);
             for (const tradingsystems::RecordNumberBox& stored : tradingsystems::Stored_Number_Boxes(record))
                 all.push_back(stored);
             const std::map<QString, double> behind{{"Combo_Kauf_Parameter_0", 1.125},
                                                    {"Combo_Verkauf_Parameter_0", 250.5},
                                                    {"Combo_STOPLOSS_PCT", 2.125},
                                                    {"Text_HS_KAUFGebühr", 1.125},
                                                    {"Text_HS_VERKAUFGebühr", 1000}};
             std::vector<FilledBox> boxes;
             for (const tradingsystems::RecordNumberBox& box : all) {
                 const auto number = behind.find(box.objectName);
                 boxes.push_back({box.objectName, box.form,
                                  number == behind.end() ? std::nullopt : std::optional<double>(number->second)});
             }
             return boxes;
         }},
        {"trading-system optimiser, its ranges around the system's periods", [&]() -> QWidget& { return a.simOpt(); },
         [](QWidget&) {
             std::vector<FilledBox> boxes;
             for (const char* row : {"1KAUF", "1VERKAUF"}) {
                 for (const char* end : {"UNTEN", "OBEN"}) {
                     boxes.push_back({QString("TXT_%1_PER_%2").arg(row, end), W});
                     boxes.push_back({QString("TXT_%1_PAR_%2").arg(row, end), SW});
                 }
             }
             return boxes;
         }},
        {"3D view, a slider moved",
         [&]() -> QWidget& {
             a.view3D().Open();
             a.view3D().Slider_Amplitude->setValue(37);
             return a.view3D();
         },
         [](QWidget&) {
             return std::vector<FilledBox>{{"TXT_AMPLITUDE", SD, 37},
                                           {"TXT_STAUCHUNG", SD},
                                           {"TXT_DREHUNG", SD},
                                           {"TXT_X_Ausrichtung", D},
                                           {"TXT_Y_Ausrichtung", D}};
         }},
        {"trading map", [&]() -> QWidget& { return a.tradingMap(); },
         [](QWidget&) {
             return std::vector<FilledBox>{{"Text_untere_Grenze", W}, {"Text_obere_Grenze", W}};
         }},
        {"correlations", [&]() -> QWidget& { return a.corrAuswahl(); },
         [](QWidget&) {
             return std::vector<FilledBox>{{"TXT_CORR_PERIODE", W}, {"Combo_ANZ_TAGE", W}};
         }},
        {"threshold optimiser, the shown share's period", [&]() -> QWidget& { return a.optimierung(); },
         [](QWidget&) {
             return std::vector<FilledBox>{{"Text_Analyse_Zeitraum", W}, {"TXT_Startkapital", D}};
         }},
    };
    for (const Path& path : paths) {
        QWidget& window = path.fill();
        expectReadBack(window, path.boxes(window), path.name);
        EXPECT_GT(expectEveryNumberReadsBack(window, path.name), 0) << path.name;
    }

    // The screener's boxes with a filter file loaded: the bounds stored with three decimals
    // are those numbers ("1.125B" is 1.125 billion), every other box as it shows.
    Frm_FILTER& filter = a.filter();
    filter.Choose_Filter_File = [this](bool) { return folder.programPath() + "/DATA/FILTER/Drei.Filter"; };
    filter.MENU_LOAD_FILTER->trigger();
    const std::map<QString, double> loaded{
        {"Combo_RSI_Größer_als", 1.125}, {"Combo_RSI_Kleiner_als", 250.5}, {"Combo_Kapitalisierung_Wert", 1.125}};
    for (const screener::FilterNumberBox& box : screener::Filter_Number_Boxes()) {
        const QString name = QString::fromUtf8(box.control);
        const QString text = textOf(filter, name);
        const screener::FilterBoxReading read = screener::Read_Filter_Box(text, box);
        const auto stored = loaded.find(name);
        const double behind = stored == loaded.end() ? platform::lenientNumberOf(text) : stored->second;
        EXPECT_TRUE(read.number.isNumber() && read.number.value == behind)
            << name.toStdString() << " shows \"" << text.toStdString() << "\", behind it " << behind;
    }
    EXPECT_GT(expectEveryNumberReadsBack(filter, "screener"), 0);
}
