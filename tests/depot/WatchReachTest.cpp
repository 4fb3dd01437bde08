// A watched value on a share whose history is shorter than the indicator reads back: the
// engine would read the days before the first price as prices of 0, so such an entry has
// no value instead of a made-up number. The shares are the newest days of AAPL.
#include <gtest/gtest.h>

#include <QFile>

#include "depot/DepotFixture.h"
#include "depot/ShareQuotes.h"
#include "depot/ShareWorkspace.h"
#include "depot/WatchEvaluation.h"
#include "depot/WatchIndicators.h"
#include "indicators/IndicatorEngine.h"

namespace {

struct WatchReachTest : ::testing::Test, depottest::DepotFixture {
    IndicatorParameters parameters = depottest::defaultIndicatorParameters();
    depot::ShareWorkspace w;
    QStringList history;  // AAPL's price lines, oldest first

    WatchReachTest() {
        QFile file(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        history = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (QString& line : history) line = line.trimmed();
        copyShare("AAPL");
    }
    // The share CUT: the newest `days` days of AAPL.
    void writeCut(int days) { writeShare("CUT", history.mid(history.size() - days)); }
    // Loads a share into the workspace as the evaluator does (its whole history).
    void load(const QString& symbol) {
        static_cast<IndicatorParameters&>(w.engine) = parameters;
        ASSERT_TRUE(depot::loadShareHistory(priceFiles, symbol, w.prices, w.bytes));
        w.prices.Analysis_Days = w.prices.Days_Loaded;
    }
    // What the calculation itself gives for day 1, without the check of the reach.
    double unchecked(const depot::WatchIndicator& indicator) {
        if (!indicator.calculate) return w.prices.Close_Series[1];
        indicator.calculate(w.engine);
        return indicator.value.value(w.engine, 1);
    }
};

}  // namespace

// With the default parameters: simple windows, calculations built on others, recursive
// ones, the pivot levels and the band positions. Below its reach a name has no value (the
// calculation would give another number there than on the long history); at its reach a
// window's value is the long history's, a recursive one's is at least a value.
TEST_F(WatchReachTest, BelowItsReachANameHasNoValueAndAtItItHasTheLongHistorysValue) {
    const struct {
        const char* name;
        int reach;
        bool window;  // its value at the reach is the long history's
    } cases[] = {
        {"CLOSE", 1, true},
        {"GD(SMA)", 34, true},  // the period
        {"GD(HMA)", 34, true},  // the longer of its two averages
        {"LINEARE REGRESSION", 10, true},
        {"EHLERS", 4, true},   // the 1-2-2-1 smoothing, whatever the period
        {"DMI", 15, true},     // 14 movements, each with the day before
        {"ADX", 28, true},     // the 14-day average of the DMI
        {"ADXR", 42, true},    // with the ADX 14 days back
        {"RSI", 28, true},     // the 14-day average of the strength over 14 changes
        {"SRSI", 18, true},    // 14 changes of the 4-day smoothed close
        {"K%D(D)", 29, true},  // %D over %K over the raw stochastic
        {"CHAIKIN VOLATILITÄT", 29, true},
        {"TDI", 79, true},
        {"COPPOCK", 24, true},
        {"BOLLINGER-POSITION", 20, true},
        {"BOLLINGER%B", 39, true},  // the 20-day average of the position
        {"KELTNER-POSITION", 10, true},
        {"STARC-POSITION", 14, true},  // the true range reads the day before
        {"DONCHIAN-POSITION", 20, true},
        {"PIVOT-R3", 14, true},
        {"PIVOT-S3", 14, true},
        {"GD(EMA)", 34, false},  // an exponential average counts its period
        {"TRIX", 14, false},     // three chained averages of 5 and their change
        {"TSI", 20, false},
        {"MACD", 26, false},
        {"KAMA", 11, false},  // the efficiency window of its factor
        {"STC", 61, false},
    };
    load("AAPL");
    for (const auto& c : cases) {
        const depot::WatchIndicator* indicator = depot::findWatchIndicator(QString::fromUtf8(c.name));
        ASSERT_TRUE(indicator) << c.name;
        EXPECT_EQ(depot::Watch_Reach(*indicator, parameters), c.reach) << c.name;
    }
    std::vector<double> longHistory;
    for (const auto& c : cases)
        longHistory.push_back(*depot::Watch_Value(w.engine, *depot::findWatchIndicator(c.name)));

    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        const depot::WatchIndicator& indicator = *depot::findWatchIndicator(QString::fromUtf8(c.name));
        if (c.reach > 1) {
            writeCut(c.reach - 1);
            load("CUT");
            EXPECT_EQ(depot::Watch_Value(w.engine, indicator), std::nullopt) << c.name;
            EXPECT_EQ(depot::Preview_Value_Text(w.engine, QString::fromUtf8(c.name)), std::nullopt) << c.name;
            // What the fault showed: a number unlike the long history's.
            if (c.window) {
                EXPECT_NE(unchecked(indicator), longHistory[k]) << c.name;
            }
        }
        for (int days : {c.reach, c.reach + 1}) {
            writeCut(days);
            load("CUT");
            const std::optional<double> value = depot::Watch_Value(w.engine, indicator);
            ASSERT_TRUE(value) << c.name << " on " << days << " days";
            if (c.window) {
                EXPECT_EQ(*value, longHistory[k]) << c.name << " on " << days << " days";
            }
            EXPECT_TRUE(depot::Preview_Value_Text(w.engine, QString::fromUtf8(c.name))) << c.name;
        }
    }
}

// The reach follows the user's parameters, and the preview of "DM+" and "DM-" (the
// smoothed directional indicator) reads further back than their raw watch value.
TEST_F(WatchReachTest, TheReachFollowsTheParametersAndThePreviewedSeries) {
    const depot::WatchIndicator& rsi = *depot::findWatchIndicator("RSI");
    parameters.RSI_Period_User = 50;
    EXPECT_EQ(depot::Watch_Reach(rsi, parameters), 100);
    parameters.RSI_Period_User = 0;  // taken as 1, as the engine takes it
    EXPECT_EQ(depot::Watch_Reach(rsi, parameters), 2);

    const depot::WatchIndicator& dmPlus = *depot::findWatchIndicator("DM+");
    EXPECT_EQ(depot::Watch_Reach(dmPlus, parameters), 2) << "the day's movement against the day before";
    writeCut(1);
    load("CUT");
    EXPECT_EQ(depot::Watch_Value(w.engine, dmPlus), std::nullopt);
    writeCut(14);
    load("CUT");
    EXPECT_TRUE(depot::Watch_Value(w.engine, dmPlus));
    EXPECT_EQ(depot::Preview_Value_Text(w.engine, "DM+"), std::nullopt) << "the DM+ line reads 15 days";
    writeCut(15);
    load("CUT");
    EXPECT_TRUE(depot::Preview_Value_Text(w.engine, "DM-"));
}

// The evaluator, the window's rows and the add dialog's preview show a short share's
// entry as having no value, like a share without prices.
TEST_F(WatchReachTest, TheEvaluatorGivesAShortShareNoValue) {
    writeCut(20);
    parameters.RSI_Period_User = 50;
    depot::WatchEvaluator evaluator(priceFiles, parameters);
    const depot::WatchlistEntries entries =
        depot::readRecordLists<depot::WatchlistEntries>(
            "CUT,Cut,GD(SMA),0,1000\nCUT,Cut,RSI,0,100\nCUT,Cut,CLOSE,0,1000\nCUT,Cut,BOLLINGER-POSITION,0,100")
            .records;
    const std::vector<depot::WatchResult> results = evaluator.Evaluate(entries).results;
    ASSERT_EQ(results.size(), 4u);
    for (int k : {0, 1}) {
        EXPECT_EQ(results[k].Watch_Last_Value_Text, "NA") << k;
        EXPECT_EQ(results[k].band, depot::WatchBand::NoValue) << k;
        EXPECT_FALSE(results[k].value) << k;
    }
    EXPECT_EQ(results[2].Watch_Last_Value_Text, "133.50");
    EXPECT_EQ(results[2].band, depot::WatchBand::Inside);
    EXPECT_EQ(results[3].band, depot::WatchBand::Inside) << "20 days are the Bollinger period";

    const std::vector<depot::WatchRow> rows = depot::Watchlist_Rows(entries, depot::listScroll(4, 0), evaluator);
    EXPECT_EQ(rows[0].Label_Last_Value, "NA");
    EXPECT_FALSE(rows[0].Lower_Crossed || rows[0].Upper_Crossed);

    const depot::WatchEvaluator::Preview preview = evaluator.Preview_Entry("CUT", "GD(SMA)");
    EXPECT_EQ(preview.Label_Last_Value, "NA");
    EXPECT_EQ(preview.Text_ADD_NEW_Untere, "NA");
    EXPECT_EQ(preview.Text_ADD_NEW_Obere, "NA");

    writeCut(34);
    EXPECT_EQ(evaluator.Evaluate(entries, 0, 1).results[0].band, depot::WatchBand::Inside);
}
