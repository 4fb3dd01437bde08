// Every indicator and volatility criterion on a share of 3 days and one of 20 days (the
// newest days of IBM): a share too short for what a criterion reads fails it instead of
// passing on a value made of the days before its first price (read as prices of 0); a
// share long enough gets the value of the whole history where the criterion reads windows.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "screener/FilterCriteria.h"
#include "screener/ScreenerFixture.h"

namespace {

using screener::Criterion;
using screener::FilterSettings;
using screenertest::ScreenerFixture;

// Sets up three shares in DATA/Kurse: the full IBM history, IBM20 with its 20 newest lines and
// IBM3 with its 3 newest. The ^TEST list names all three, so every run screens them side by side
// under the same settings.
struct ShortShares : ::testing::Test, ScreenerFixture {
    FilterSettings base;

    ShortShares() {
        QFile file(testsupport::testDataPath("SCREENER/Kurse/IBM.csv"));
        // A file that fails to open is reported, but construction goes on with no lines.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Empty lines are dropped and each line is trimmed, which strips any trailing CR, so the
        // rewritten files all use CRLF.
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (QString& line : lines) line = line.trimmed();
        copyShare("IBM");
        // The newest days of the file, which lists its days oldest first.
        for (int days : {20, 3})
            folder.writeFile("DATA/Kurse/IBM" + QString::number(days) + ".csv",
                             (lines.mid(lines.size() - days).join("\r\n") + "\r\n").toUtf8());
        writeList("^TEST", {"IBM", "IBM20", "IBM3"});
        base = screenertest::allOff(today());
        base.set("Combo_Index", "^TEST");
        // Whole lines are kept; APriceRangeNeedsBothDates takes the first 10 characters of each as
        // its date.
        newestDates = lines.mid(lines.size() - 20);
    }
    QStringList newestDates;  // the 20 newest lines of IBM, oldest first
};

// One criterion's settings: the switch, a slider and what it needs besides.
struct Case {
    // Labels assertion failures, so a failing case can be told apart from the others.
    const char* what;
    // Selects the results list to read through rowOf.
    Criterion criterion;
    // Applied to a fresh copy of base before each variant.
    std::function<void(FilterSettings&)> settings;
    // Variants of the choices the criterion offers (each run on its own); at least one
    // lets the whole history pass.
    std::vector<std::function<void(FilterSettings&)>> variants;
    // When false, IBM20 must fail. When true, IBM20 must pass in at least one variant.
    bool within20;  // what the criterion reads lies within 20 days
    // Only compared when within20 holds; KAMA has it false, so IBM20's value there is not compared
    // with IBM's.
    bool window;    // made of windows: on 20 days the whole history's value
};

void set(FilterSettings& s, std::initializer_list<std::pair<const char*, const char*>> values) {
    // Pairs are applied in order; UTF-8 conversion keeps control names with umlauts intact.
    for (const auto& [control, value] : values) s.set(QString::fromUtf8(control), QString::fromUtf8(value));
}

std::function<void(FilterSettings&)> band(const char* check, const char* slider, const char* period, const char* lower,
                                          const char* upper) {
    // The bounds of minus and plus one million are wide enough that passing depends on whether the
    // value can be computed at all, not on where it falls.
    return [=](FilterSettings& s) {
        set(s, {{check, "1"}, {slider, period}, {lower, "-1000000"}, {upper, "1000000"}});
    };
}

std::function<void(FilterSettings&)> choice(const char* control, const char* value) {
    // Sets one control, used as a variant of a criterion's choices.
    return [=](FilterSettings& s) { s.set(QString::fromUtf8(control), QString::fromUtf8(value)); };
}

}  // namespace

TEST_F(ShortShares, ATooShortShareFailsEveryCriterionItCannotRead) {
    // A single no-op variant, so each band criterion runs exactly once.
    const auto none = std::vector<std::function<void(FilterSettings&)>>{[](FilterSettings&) {}};
    // All five upper/lower trend pairings. Each runs on its own and only one of them has to let
    // the whole history pass.
    const auto trends = std::vector<std::function<void(FilterSettings&)>>{
        [](FilterSettings& s) {
            set(s, {{"Combo_Bollinger_Trend_Oben", "Fallend"}, {"Combo_Bollinger_Trend_Unten", "Fallend"}});
        },
        [](FilterSettings& s) {
            set(s, {{"Combo_Bollinger_Trend_Oben", "Steigend"}, {"Combo_Bollinger_Trend_Unten", "Steigend"}});
        },
        [](FilterSettings& s) {
            set(s, {{"Combo_Bollinger_Trend_Oben", "Fallend"}, {"Combo_Bollinger_Trend_Unten", "Steigend"}});
        },
        [](FilterSettings& s) {
            set(s, {{"Combo_Bollinger_Trend_Oben", "Steigend"}, {"Combo_Bollinger_Trend_Unten", "Fallend"}});
        },
        [](FilterSettings& s) {
            set(s, {{"Combo_Bollinger_Trend_Oben", "Seitwärts"}, {"Combo_Bollinger_Trend_Unten", "Seitwärts"}});
        },
    };
    // Switches the squeeze on with slider 10. The recent and look-back days come from the variants
    // built by days.
    const auto squeeze = [](FilterSettings& s) {
        set(s, {{"Check_Bollinger_ENGPASS", "1"}, {"BB_ENGPASS_Slider", "10"}});
    };
    // The recent and the look-back days (a recent span as long as the look-back compares
    // nothing: every share long enough passes).
    const auto days = [](const char* recent, const char* lookBack) {
        // Captures the two string literals by pointer value, which stays valid because literals
        // have static storage.
        return [=](FilterSettings& s) {
            set(s,
                {{"Combo_Bollinger_Engpass_kürzlich", recent}, {"Combo_Bollinger_Engpass_AnalyseZeitraum", lookBack}});
        };
    };
    // Switches on a swing criterion with bound "0" and the given number of days.
    const auto swing = [](const char* check, const char* bound, const char* days, const char* count) {
        return [=](FilterSettings& s) { set(s, {{check, "1"}, {bound, "0"}, {days, count}}); };
    };
    // within20 follows from the reach in parentheses. ADX 10 reaches 20 days, so within20 is true;
    // ADX 11 reaches 22, so IBM20 must fail it.
    const std::vector<Case> cases{
        // The reach of each setting in parentheses: the days back from the newest it reads.
        {"ADX 10 (20)", Criterion::ADX,
         band("Check_ADX", "ADX_Slider", "10", "Combo_ADX_Größer_als", "Combo_ADX_Kleiner_als"), none, true, true},
        {"ADX 11 (22)", Criterion::ADX,
         band("Check_ADX", "ADX_Slider", "11", "Combo_ADX_Größer_als", "Combo_ADX_Kleiner_als"), none, false, true},
        {"CCI 20 (20)", Criterion::CCI,
         band("Check_CCI", "CCI_Slider", "20", "Combo_CCI_Größer_als", "Combo_CCI_KLEINER_als"), none, true, true},
        {"DM+/- 19 (20)",
         Criterion::DM_Plus_Minus,
         [](FilterSettings& s) {
             set(s, {{"Check_DM_PLUS_MINUS", "1"}, {"DM_PLUS_MINUS_Slider", "19"}});
         },
         {choice("Combo_DM_PLUS_MINUS", ">"), choice("Combo_DM_PLUS_MINUS", "<")},
         true,
         true},
        {"DM+/- 20 (21)",
         Criterion::DM_Plus_Minus,
         [](FilterSettings& s) {
             set(s, {{"Check_DM_PLUS_MINUS", "1"}, {"DM_PLUS_MINUS_Slider", "20"}});
         },
         {choice("Combo_DM_PLUS_MINUS", ">"), choice("Combo_DM_PLUS_MINUS", "<")},
         false,
         true},
        {"DMI 19 (20)", Criterion::DMI,
         band("Check_DMI", "DMI_Slider", "19", "Combo_DMI_Größer_als", "Combo_DMI_Kleiner_als"), none, true, true},
        {"VELTRAKE 10 (20)", Criterion::VELTRAKE,
         band("Check_Veltrake", "VELTRAKE_Slider", "10", "Combo_VELTRAKE_Größer_als", "Combo_VELTRAKE_Kleiner_als"),
         none, true, true},
        {"VELTRAKE 11 (22)", Criterion::VELTRAKE,
         band("Check_Veltrake", "VELTRAKE_Slider", "11", "Combo_VELTRAKE_Größer_als", "Combo_VELTRAKE_Kleiner_als"),
         none, false, true},
        // KAMA with the user period 10 (11; its trends 13): adaptive, from the oldest day.
        {"KAMA 10 (11)",
         Criterion::KAMA,
         [](FilterSettings& s) { s.set("Check_KAMA", "1"); },
         {choice("Combo_KAMA", "kleiner Schluss"), choice("Combo_KAMA", "größer Schluss")},
         true,
         false},
        {"K%D 10 with %D 3 (%K: 19)", Criterion::K_PCT_D,
         band("Check_K_PCT_D", "K_PCT_D_Slider", "10", "Combo_K_PCT_D_Größer_als", "Combo_K_PCT_D_KLEINER_als"), none,
         true, true},
        {"K%D 11 (21)", Criterion::K_PCT_D,
         band("Check_K_PCT_D", "K_PCT_D_Slider", "11", "Combo_K_PCT_D_Größer_als", "Combo_K_PCT_D_KLEINER_als"), none,
         false, true},
        {"MFI 10 (20)", Criterion::MFI,
         band("Check_MFI", "MFI_Slider", "10", "Combo_MFI_Größer_als", "Combo_MFI_Kleiner_als"), none, true, true},
        {"MFI 11 (22)", Criterion::MFI,
         band("Check_MFI", "MFI_Slider", "11", "Combo_MFI_Größer_als", "Combo_MFI_Kleiner_als"), none, false, true},
        {"Momentum 10 (20)", Criterion::Momentum,
         band("Check_Momentum", "MOMENTUM_Slider", "10", "Combo_Momentum_Größer_als", "Combo_Momentum_Kleiner_als"),
         none, true, true},
        {"ROC 10 (20)", Criterion::ROC,
         band("Check_ROC", "ROC_Slider", "10", "Combo_ROC_Größer_als", "Combo_ROC_Kleiner_als"), none, true, true},
        {"RSI 10 (20)", Criterion::RSI,
         band("Check_RSI", "RSI_Slider", "10", "Combo_RSI_Größer_als", "Combo_RSI_Kleiner_als"), none, true, true},
        {"RSI 14 (28)", Criterion::RSI,
         band("Check_RSI", "RSI_Slider", "14", "Combo_RSI_Größer_als", "Combo_RSI_Kleiner_als"), none, false, true},
        {"RVI 17 (20)", Criterion::RVI,
         band("Check_RVI", "RVI_Slider", "17", "Combo_RVI_Größer_als", "Combo_RVI_Kleiner_als"), none, true, true},
        // TBI with the user periods 5 and 30 (30).
        {"TBI 5, 30 (30)", Criterion::TBI,
         band("Check_TBI", "TBI_Slider", "5", "Combo_TBI_Größer_als", "Combo_TBI_Kleiner_als"), none, false, true},
        {"Williams 10 (19)", Criterion::Williams,
         band("Check_Williams", "WILLIAMS_Slider", "10", "Combo_Williams_Größer_als", "Combo_Williams_Kleiner_als"),
         none, true, true},
        {"BB-Volatility 20 (20)", Criterion::BB_Volatility,
         band("Check_Bollinger_VOLATILITÄT", "BB_VOLATILITÄT_Slider", "20", "Combo_Bollinger_Größer_als",
              "Combo_Bollinger_Kleiner_als"),
         none, true, true},
        {"BB-Volatility 21 (21)", Criterion::BB_Volatility,
         band("Check_Bollinger_VOLATILITÄT", "BB_VOLATILITÄT_Slider", "21", "Combo_Bollinger_Größer_als",
              "Combo_Bollinger_Kleiner_als"),
         none, false, true},
        {"BB-Ausreisser 20 (20)",
         Criterion::BB_Ausreisser,
         [](FilterSettings& s) {
             set(s, {{"Check_Bollinger_Ausreisser", "1"}, {"BB_AUSREISSER_Slider", "20"}});
         },
         {[](FilterSettings& s) {
              set(s, {{"Check_Bollinger_Oben", "1"}, {"Check_Bollinger_Unten", "0"}});
          },
          [](FilterSettings& s) {
              set(s, {{"Check_Bollinger_Oben", "0"}, {"Check_Bollinger_Unten", "1"}});
          }},
         true,
         true},
        {"BB-Trends 16 (20)", Criterion::BB_Trends,
         [](FilterSettings& s) {
             set(s, {{"Check_Bollinger_Trends", "1"}, {"BB_TRENDS_Slider", "16"}});
         },
         trends, true, true},
        {"BB-Trends 17 (21)", Criterion::BB_Trends,
         [](FilterSettings& s) {
             set(s, {{"Check_Bollinger_Trends", "1"}, {"BB_TRENDS_Slider", "17"}});
         },
         trends, false, true},
        {"BB-Engpass 10 over 11 days (20)",
         Criterion::BB_Engpass,
         squeeze,
         {days("5", "11"), days("11", "11")},
         true,
         true},
        {"BB-Engpass 10 over 12 days (21)",
         Criterion::BB_Engpass,
         squeeze,
         {days("5", "12"), days("12", "12")},
         false,
         true},
        {"BB-Indikator 20 (20)", Criterion::BB_Indikator,
         band("Check_Bollinger_Indikator", "BB_INDIKATOR_Slider", "20", "Combo_Bollinger_Indikator_Unten",
              "Combo_Bollinger_Indikator_Oben"),
         none, true, true},
        {"1. GD 20 (20)",
         Criterion::GD1,
         [](FilterSettings& s) {
             set(s, {{"Check_GD1", "1"}, {"GD_Slider", "20"}});
         },
         {choice("Combo_GD1", "oberhalb"), choice("Combo_GD1", "unterhalb")},
         true,
         true},
        {"1. GD 21 (21)",
         Criterion::GD1,
         [](FilterSettings& s) {
             set(s, {{"Check_GD1", "1"}, {"GD_Slider", "21"}});
         },
         {choice("Combo_GD1", "oberhalb"), choice("Combo_GD1", "unterhalb")},
         false,
         true},
        {"price swing over 21 days (20)", Criterion::Kurs_Swing,
         swing("Check_Volatilität_Kurs", "Combo_KURS_Schwankungen", "combo_ZEITRAUM_KURS_SCHWANKUNGEN", "21"), none,
         true, true},
        {"price swing over 22 days (21)", Criterion::Kurs_Swing,
         swing("Check_Volatilität_Kurs", "Combo_KURS_Schwankungen", "combo_ZEITRAUM_KURS_SCHWANKUNGEN", "22"), none,
         false, true},
        {"volume swing over 21 days (20)", Criterion::Volumen_Swing,
         swing("Check_Volatilität_Volumen", "Combo_Volumen_Schwankungen", "combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN", "21"),
         none, true, true},
        {"volume swing over 22 days (21)", Criterion::Volumen_Swing,
         swing("Check_Volatilität_Volumen", "Combo_Volumen_Schwankungen", "combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN", "22"),
         none, false, true},
    };
    for (const Case& c : cases) {
        // Collected across variants, because a single variant may rightly reject even the full
        // history.
        bool wholePasses = false, twentyPasses = false;
        for (const auto& variant : c.variants) {
            FilterSettings s = base;
            c.settings(s);
            variant(s);
            // Labels from the previous run are cleared, so this run's counts start from Label's
            // default "0".
            view.labels.clear();
            ASSERT_TRUE(run(s)) << c.what;
            // rowOf(...).list is a pointer to a FilterResults member that selects the PassList of
            // this criterion.
            const screener::PassList& passed = results().*screener::rowOf(c.criterion).list;
            // Yields nullopt when the symbol did not pass, and otherwise the value at its index in
            // Values.
            const auto valueOf = [&](const char* symbol) -> std::optional<QString> {
                const qsizetype at = passed.Symbols.indexOf(QString::fromLatin1(symbol));
                if (at < 0) return std::nullopt;
                return passed.Values.value(at);
            };
            // Three days are too few for every case here, so IBM3 must fail in every variant.
            EXPECT_FALSE(valueOf("IBM3")) << c.what;
            wholePasses |= valueOf("IBM").has_value();
            twentyPasses |= valueOf("IBM20").has_value();
            if (!c.within20) {
                EXPECT_FALSE(valueOf("IBM20")) << c.what;
            } else if (c.window) {
                // Comparing optionals makes both absent count as equal, so IBM20 must pass exactly
                // when IBM does, with the same value.
                EXPECT_EQ(valueOf("IBM20"), valueOf("IBM")) << c.what;
            }
        }
        // At least one variant has to let the whole history pass, or the case proves nothing about
        // the short shares.
        EXPECT_TRUE(wholePasses) << c.what << ": the whole history passes in some variant";
        if (c.within20) {
            EXPECT_TRUE(twentyPasses) << c.what;
        }
    }
}

// The price range between two dates reads those two days: a share that has both passes
// with their change, one that lacks the older date fails.
TEST_F(ShortShares, APriceRangeNeedsBothDates) {
    FilterSettings s = base;
    // older is the date of the oldest of the 20 newest lines, so IBM20 has both dates and IBM3,
    // holding only the 3 newest, lacks the older one.
    const QString older = newestDates.first().left(10), newest = newestDates.last().left(10);
    set(s, {{"Check_Volatilität_Kurs_Zeitraum", "1"}, {"Combo_KURS_ZEITRAUM_Schwankungen", "0"}});
    s.set("Combo_KURS_Schwankungen_Start", older);
    s.set("Combo_KURS_Schwankungen_Ende", newest);
    ASSERT_TRUE(run(s));
    const screener::PassList& passed = results().Kurs_Range_Pass;
    // Asserted first, so indexOf below cannot return -1 for IBM20.
    ASSERT_TRUE(passed.Symbols.contains("IBM20"));
    // IBM20 has the same two days as the full history, so its change must equal IBM's.
    EXPECT_EQ(passed.Values[passed.Symbols.indexOf("IBM20")], passed.Values[passed.Symbols.indexOf("IBM")]);
    // IBM3 lacks the older date and must fail.
    EXPECT_FALSE(passed.Symbols.contains("IBM3"));
}
