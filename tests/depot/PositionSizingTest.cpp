// Position sizing: the stop-loss of every method, the pieces and targets computed from the
// shown results, and a share without prices.
#include <gtest/gtest.h>

#include "depot/DepotFixture.h"
#include "depot/PositionSizing.h"

using depot::SizingMethod;

namespace {

// days oldest first: "yyyy/mm/dd,open,high,low,close,volume"
QStringList flatDays(int days, double high, double low, double close) {
    // Each line uses the close as the open too, so every day spans the same high-to-low range and
    // a fixed volume of 1000.
    QStringList lines;
    // Days follow on consecutive calendar dates from 2021/01/01, weekends included, so the thirty
    // days fall in January 2021.
    const QDate first(2021, 1, 1);
    for (int d = 0; d < days; ++d)
        lines.append(QString("%1,%2,%3,%4,%5,1000")
                         .arg(first.addDays(d).toString("yyyy/MM/dd"))
                         .arg(close)
                         .arg(high)
                         .arg(low)
                         .arg(close));
    return lines;
}

// The fixture base is constructed before these members, so priceFiles already exists when sizing
// is built; parameters and sizing must stay declared in this order.
struct PositionSizingTest : ::testing::Test, depottest::DepotFixture {
    IndicatorParameters parameters = depottest::defaultIndicatorParameters();
    depot::PositionSizing sizing{priceFiles};

    PositionSizingTest() {
        // Every day high 51, low 49, close 50: true range 2, so the ATR bands are 52 and 48;
        // no spread, so both Bollinger bands are 50; the pivot supports are 49, 48 and 47.
        writeShare("FLAT", flatDays(30, 51, 49, 50));
        // FLAT2 is FLAT shifted up by 50, so any value read from it should move by exactly 50.
        writeShare("FLAT2", flatDays(30, 101, 99, 100));
        // The five newest days hold the highest high 15 (day 4) and the lowest low 8 (day 3);
        // day 6 lies outside a period of 5.
        writeShare("WAVE", {"2021/01/04,20,100,1,20,1", "2021/01/05,12,14,9,12,1", "2021/01/06,12,15,10,13,1",
                            "2021/01/07,9,11,8,9,1", "2021/01/08,10,12,9,10,1", "2021/01/11,11,12,10,11,1"});
    }
    // The buy price is always 50, so the distance is 50 minus the stop, the pieces are the risk
    // divided by the distance and the n-th target is 50 plus n times the distance; for a stop of
    // 42 that gives 8, 200 / 8 = 25 pieces, 1250 invested and targets 58, 66 and 74.
    depot::SizingResults calculate(SizingMethod method, const QString& support = "S3", int period = 5,
                                   const QString& manualStop = "") {
        depot::SizingInputs in;
        in.TXT_KAUFKURS = 50;
        in.method = method;
        in.Combo_Pivot_Punkte = support;
        in.Slider_POS_Periode = period;
        in.Label_STOP_LOSS = manualStop;
        return sizing.Calculate(in, parameters);
    }
};

}  // namespace

TEST_F(PositionSizingTest, EveryMethodsStopLossGivesDistancePiecesInvestAndTargets) {
    // The symbol is matched regardless of case, and the returned text is the newest close with a
    // leading space.
    ASSERT_EQ(sizing.Choose_Share("flat"), " 50");
    // found1 and found2 hold the lower and upper values each method read, such as the ATR bands 48
    // and 52 or the low 49 and high 51; a zero distance yields zero pieces and flags the stop as
    // too tight.
    const struct {
        SizingMethod method;
        const char* support;
        const char *stop, *distance, *pieces, *invest, *target1, *target2, *target3, *found1, *found2;
        bool tooTight;
    } cases[] = {
        {SizingMethod::TwiceAverageAtr, "S3", "42.00", "8.00", "25.00", "1250.00", "58.00", "66.00", "74.00", "0.00",
         "0.00", false},
        {SizingMethod::AtrRange, "S3", "46.00", "4.00", "50.00", "2500.00", "54.00", "58.00", "62.00", "48.00", "52.00",
         false},
        {SizingMethod::HighLowRange, "S3", "48.00", "2.00", "100.00", "5000.00", "52.00", "54.00", "56.00", "49.00",
         "51.00", false},
        {SizingMethod::BollingerWidth, "S3", "50.00", "0.00", "0.00", "0.00", "50.00", "50.00", "50.00", "0.00", "0.00",
         true},
        {SizingMethod::LowerBollinger, "S3", "50.00", "0.00", "0.00", "0.00", "50.00", "50.00", "50.00", "50.00",
         "50.00", true},
        {SizingMethod::LowestLow, "S3", "49.00", "1.00", "200.00", "10000.00", "51.00", "52.00", "53.00", "49.00",
         "51.00", false},
        {SizingMethod::LowestPivotSupport, "S3", "47.00", "3.00", "66.67", "3333.33", "53.00", "56.00", "59.00",
         "47.00", "0.00", false},
        {SizingMethod::LowestPivotSupport, "S2", "48.00", "2.00", "100.00", "5000.00", "52.00", "54.00", "56.00",
         "48.00", "0.00", false},
        {SizingMethod::LowestPivotSupport, "s1", "49.00", "1.00", "200.00", "10000.00", "51.00", "52.00", "53.00",
         "49.00", "0.00", false},
    };
    for (const auto& c : cases) {
        const depot::SizingResults r = calculate(c.method, c.support);
        // Tags any failure with the method's number and the support name, since one support label
        // repeats across methods.
        SCOPED_TRACE("method " + std::to_string(static_cast<int>(c.method)) + " " + c.support);
        EXPECT_TRUE(r.Prices_Available);
        // The risk per trade is the same for every method and support, so only the stop drives the
        // other labels.
        EXPECT_EQ(r.Label_RISK_PER_TRADE, "200.00");
        EXPECT_EQ(r.Label_STOP_LOSS, c.stop);
        EXPECT_EQ(r.Label_KAUFKURS_MINUS_STOPLOSS, c.distance);
        EXPECT_EQ(r.Label_POSITIONEN_AMT, c.pieces);
        EXPECT_EQ(r.Label_POSITIONEN_INVEST, c.invest);
        EXPECT_EQ(r.Label_ZIEL_1R, c.target1);
        EXPECT_EQ(r.Label_ZIEL_2R, c.target2);
        EXPECT_EQ(r.Label_ZIEL_3R, c.target3);
        EXPECT_EQ(r.Label_ERM_WERT_01, c.found1);
        EXPECT_EQ(r.Label_ERM_WERT_02, c.found2);
        EXPECT_EQ(r.Stop_Loss_Too_Tight, c.tooTight);
    }
}

// A manual stop is echoed as typed ("45", not "45.00"), while the derived labels are formatted
// with two decimals.
TEST_F(PositionSizingTest, TheResultsFollowTheExamplesWithAStopLossGivenByHand) {
    sizing.Choose_Share("FLAT");
    const struct {
        const char *stop, *distance, *pieces, *invest, *target1, *target2, *target3;
        bool tooTight;
    } cases[] = {
        {"45", "5.00", "40.00", "2000.00", "55.00", "60.00", "65.00", false},
        {"47", "3.00", "66.67", "3333.33", "53.00", "56.00", "59.00", false},  // pieces keep their fraction
        {"50", "0.00", "0.00", "0.00", "50.00", "50.00", "50.00", true},
        {"55", "-5.00", "0.00", "0.00", "45.00", "40.00", "35.00", true},
    };
    for (const auto& c : cases) {
        const depot::SizingResults r = calculate(SizingMethod::Manual, "S3", 5, c.stop);
        EXPECT_EQ(r.Label_STOP_LOSS, c.stop);
        EXPECT_EQ(r.Label_RISK_PER_TRADE, "200.00");
        EXPECT_EQ(r.Label_KAUFKURS_MINUS_STOPLOSS, c.distance) << c.stop;
        EXPECT_EQ(r.Label_POSITIONEN_AMT, c.pieces) << c.stop;
        EXPECT_EQ(r.Label_POSITIONEN_INVEST, c.invest) << c.stop;
        EXPECT_EQ(r.Label_ZIEL_1R, c.target1) << c.stop;
        EXPECT_EQ(r.Label_ZIEL_2R, c.target2) << c.stop;
        EXPECT_EQ(r.Label_ZIEL_3R, c.target3) << c.stop;
        EXPECT_EQ(r.Stop_Loss_Too_Tight, c.tooTight) << c.stop;
        // A manual stop reads no prices, so no found value is reported at all, not even "0.00".
        EXPECT_EQ(r.Label_ERM_WERT_01, std::nullopt);
    }
}

TEST_F(PositionSizingTest, PriceMethodsFindTheExtremesOfThePeriodLimitedToTheDaysLoaded) {
    // The newest WAVE close is 11, and the period of 5 covers days 2 to 6 only.
    ASSERT_EQ(sizing.Choose_Share("WAVE"), " 11");
    const depot::SizingResults range = calculate(SizingMethod::HighLowRange);
    // The range stop is taken from the newest close 11, not from the buy price 50.
    EXPECT_EQ(range.Label_STOP_LOSS, "4.00");  // 11 - (15 - 8)
    EXPECT_EQ(range.Label_ERM_WERT_02, "15.00");
    EXPECT_EQ(range.Label_ERM_WERT_01, "8.00");
    EXPECT_EQ(calculate(SizingMethod::LowestLow).Label_STOP_LOSS, "8.00");
    // The six days loaded bound a period of 100.
    const depot::SizingResults whole = calculate(SizingMethod::LowestLow, "S3", 100);
    EXPECT_EQ(whole.Period_Used, 6);
    EXPECT_EQ(whole.Label_STOP_LOSS, "1.00");
    EXPECT_EQ(whole.Label_ERM_WERT_02, "100.00");
}

// Each case asks for period 20 and checks the period actually used: the band methods drop to 15,
// while the pure price methods keep 20.
TEST_F(PositionSizingTest, ABandMethodShortensThePeriodUntilItReadsOnlyDaysOfTheShare) {
    // Thirty flat days: a band of period 20 would average over days before the first one.
    ASSERT_EQ(sizing.Choose_Share("FLAT"), " 50");
    const struct {
        SizingMethod method;
        const char* stop;
        int period;
    } cases[] = {
        {SizingMethod::TwiceAverageAtr, "42.00", 15},  // 15 true ranges back from day 15 and the close before
        {SizingMethod::AtrRange, "46.00", 15},
        {SizingMethod::BollingerWidth, "50.00", 15},  // 15 closes back from day 15
        {SizingMethod::LowerBollinger, "50.00", 15},
        {SizingMethod::HighLowRange, "48.00", 20},
        {SizingMethod::LowestLow, "49.00", 20},
        {SizingMethod::LowestPivotSupport, "47.00", std::min(20, 31 - std::max<int>(parameters.Pivot_Period_User, 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("method " + std::to_string(static_cast<int>(c.method)));
        const depot::SizingResults r = calculate(c.method, "S3", 20);
        EXPECT_EQ(r.Label_STOP_LOSS, c.stop);
        EXPECT_EQ(r.Period_Used, c.period);
    }
}

// Switching shares must recompute the pivots: the lowest support moves from 47 to 97 along with
// FLAT2's shift of 50.
TEST_F(PositionSizingTest, ThePivotMethodComputesThePivotsOfTheShareItReads) {
    sizing.Choose_Share("FLAT");
    EXPECT_EQ(calculate(SizingMethod::LowestPivotSupport).Label_STOP_LOSS, "47.00");
    sizing.Choose_Share("FLAT2");
    EXPECT_EQ(calculate(SizingMethod::LowestPivotSupport).Label_STOP_LOSS, "97.00");
}

TEST_F(PositionSizingTest, ASymbolWithoutPricesClearsTheResults) {
    sizing.Choose_Share("FLAT");
    // An unknown symbol, a path that steps outside the price folder and an empty entry are all
    // refused, even though FLAT itself exists.
    for (const char* typed : {"NOFILE", "../FLAT", ""}) {
        // Refusal returns "0.01" instead of a close and clears the loaded prices.
        EXPECT_EQ(sizing.Choose_Share(typed), "0.01") << typed;
        EXPECT_FALSE(sizing.hasPrices()) << typed;
        const depot::SizingResults r = calculate(SizingMethod::LowestLow);
        EXPECT_FALSE(r.Prices_Available);
        // Without prices every label reads "NA" and the too-tight flag stays false.
        EXPECT_EQ(r.Label_STOP_LOSS, "NA");
        EXPECT_EQ(r.Label_POSITIONEN_AMT, "NA");
        EXPECT_EQ(r.Label_ZIEL_3R, "NA");
        EXPECT_FALSE(r.Stop_Loss_Too_Tight);
    }
    // After a refusal the remembered symbol is empty.
    EXPECT_EQ(sizing.symbol(), "");
    // Surrounding spaces are trimmed and the symbol is stored in upper case.
    sizing.Choose_Share(" flat2 ");
    EXPECT_EQ(sizing.symbol(), "FLAT2");
    // The sizing reads its own copy of the share, so the fixture's chart prices never load any
    // day.
    EXPECT_EQ(prices.Days_Loaded, 0) << "the chart's series stay untouched";
}

TEST_F(PositionSizingTest, TheSymbolListHoldsEveryPriceFileIndicesIncluded) {
    writeShare("^GDAXI", flatDays(3, 2, 1, 1.5));
    // The index symbol with its caret counts as a price file like any share, and the expected
    // order puts it first.
    EXPECT_EQ(depot::PositionSizing::Symbol_List(files), QStringList({"^GDAXI", "FLAT", "FLAT2", "WAVE"}));
    // The too-tight warning title is a fixed German text available without an instance.
    EXPECT_EQ(depot::PositionSizing::Too_Tight_Title(), "Der Stop-Loss ist zu eng!");
}
