// The indicator dashboard's rules: where a value puts a slot's marker, which names each
// group knows, what a slot shows, and the slots' round trip through the settings store.
#include <gtest/gtest.h>

#include <cmath>

#include "OptimiserTestSupport.h"
#include "analyses/DashboardSettings.h"
#include "analyses/DashboardTable.h"
#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"
#include "support/ShellFixtures.h"

using analyses::DashboardGroup;

namespace {

// One row of the marker table: group, indicator name, input value and the exact twips
// Dashboard_Marker_Twips must return, compared as an optional so that getting no marker is checked
// as strictly as a position.
struct MarkerCase {
    DashboardGroup group;
    const char* name;
    double value;
    std::optional<double> twips;  // none: the marker stays where it was
};

class DashboardMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(DashboardMarker, StandsWhereTheGroupsScalePutsTheValue) {
    const MarkerCase& c = GetParam();
    // The streamed name and value identify a failing row, since the generated test names carry
    // only the row's index.
    EXPECT_EQ(analyses::Dashboard_Marker_Twips(c.group, QString::fromUtf8(c.name), c.value), c.twips)
        << c.name << " = " << c.value;
}

// Worked slopes from the rows: -100..100 runs at 7.5 twips per point (AROON -100 at 0, 100 at
// 1500, TCF 0 at 750); 50..150 at 15 (PAIN 50 at 0, MOMENTUM 100 at 750); MFI -4 and ATR -10 go
// left of zero, unclamped.
INSTANTIATE_TEST_SUITE_P(Table, DashboardMarker,
                         ::testing::Values(
                             // 0..100 scales: 15 twips per point.
                             MarkerCase{DashboardGroup::Oszillator, "RSI", 30.0, 450.0},
                             MarkerCase{DashboardGroup::TrendDetector, "ADX", 25.0, 375.0},
                             MarkerCase{DashboardGroup::TrendDetector, "TDI", 100.0, 1500.0},
                             // -100..100 and -50..50 scales.
                             MarkerCase{DashboardGroup::TrendDetector, "AROON", -100.0, 0.0},
                             MarkerCase{DashboardGroup::TrendDetector, "AROON", 100.0, 1500.0},
                             MarkerCase{DashboardGroup::TrendDetector, "TCF", 0.0, 750.0},
                             MarkerCase{DashboardGroup::Oszillator, "ROC", -50.0, 0.0},
                             // 50..150 scale: 100 is the middle.
                             MarkerCase{DashboardGroup::Oszillator, "MOMENTUM", 100.0, 750.0},
                             MarkerCase{DashboardGroup::Oszillator, "PAIN", 50.0, 0.0},
                             // Nothing holds a marker below its scale.
                             MarkerCase{DashboardGroup::Oszillator, "MFI", -4.0, -60.0},
                             // Bands: held at the right edge from 100 on, except DONCHIAN.
                             MarkerCase{DashboardGroup::Baender, "BOLLINGER", 120.0, 1500.0},
                             MarkerCase{DashboardGroup::Baender, "KELTNER", 99.0, 1485.0},
                             MarkerCase{DashboardGroup::Baender, "DONCHIAN", 120.0, 1800.0},
                             MarkerCase{DashboardGroup::Baender, "ATR", -10.0, -150.0},
                             // Names shown as a value only, and groups without markers.
                             MarkerCase{DashboardGroup::TrendDetector, "CCI", 50.0, std::nullopt},
                             MarkerCase{DashboardGroup::Oszillator, "ADX", 50.0, std::nullopt},
                             MarkerCase{DashboardGroup::Trendfolger, "MACD", 1.0, std::nullopt},
                             MarkerCase{DashboardGroup::NichtLinear, "KAMA", 10.0, std::nullopt}));

TEST(DashboardGroups, KnowTheirOwnNames) {
    using analyses::Dashboard_Knows;
    // One regression indicator under two spellings: TrendDetector and Oszillator accept the short
    // one, Trendfolger only the long one, so a name valid in one group can be unknown in another.
    EXPECT_TRUE(Dashboard_Knows(DashboardGroup::TrendDetector, QStringLiteral("LIN. REGRESSION")));
    EXPECT_TRUE(Dashboard_Knows(DashboardGroup::Oszillator, QStringLiteral("LIN. REGRESSION")));
    EXPECT_FALSE(Dashboard_Knows(DashboardGroup::Trendfolger, QStringLiteral("LIN. REGRESSION")));
    EXPECT_TRUE(Dashboard_Knows(DashboardGroup::Trendfolger, QStringLiteral("LINEARE REGRESSION")));
    EXPECT_FALSE(Dashboard_Knows(DashboardGroup::Oszillator, QStringLiteral("LINEARE REGRESSION")));
    // GD and MACD belong to Trendfolger alone among these three groups.
    for (const char* name : {"GD", "MACD"}) {
        EXPECT_TRUE(Dashboard_Knows(DashboardGroup::Trendfolger, QString::fromLatin1(name)));
        EXPECT_FALSE(Dashboard_Knows(DashboardGroup::TrendDetector, QString::fromLatin1(name)));
        EXPECT_FALSE(Dashboard_Knows(DashboardGroup::Oszillator, QString::fromLatin1(name)));
    }
    EXPECT_FALSE(Dashboard_Knows(DashboardGroup::Oszillator, QStringLiteral("PIVOT")));
    // What a slot's list offers is always computed by it.
    for (const analyses::DashboardGroupRow& row : analyses::Dashboard_Groups())
        for (const QString& item : row.items) EXPECT_TRUE(row.knownNames.contains(item)) << item.toStdString();
}

struct DashboardShare : optimisertest::OptimiserFixture {
    DashboardShare() { loadShare("AAPL", 500); }
};

// Each name in any group's knownNames must give a finite number, while an unrecognised name gives
// no value at all rather than NaN or zero.
TEST_F(DashboardShare, EveryKnownNameIsComputedAtItsNewestDay) {
    for (const analyses::DashboardGroupRow& row : analyses::Dashboard_Groups())
        for (const QString& name : row.knownNames) {
            const std::optional<double> value = analyses::Dashboard_Indicator_Value(engine, name);
            ASSERT_TRUE(value) << name.toStdString();
            EXPECT_TRUE(std::isfinite(*value)) << name.toStdString();
        }
    EXPECT_FALSE(analyses::Dashboard_Indicator_Value(engine, QStringLiteral("NO SUCH")));
}

// The lower-case "rsi" still yields a shown slot, so names match regardless of case.
TEST_F(DashboardShare, ASlotShowsItsValueMarkerOrArrow) {
    using Kind = analyses::DashboardSlotOutcome::Kind;
    const analyses::DashboardSlotOutcome rsi =
        analyses::Dashboard_Slot(engine, DashboardGroup::Oszillator, QStringLiteral("rsi"));
    ASSERT_EQ(rsi.kind, Kind::Shown);
    // Recomputing RSI with the user's period refills RSI_Series, whose index 1 is the day the slot
    // shows; the label is that value formatted "##0.00", and the marker is 15 twips per point, so
    // an RSI of 40 gives 600.
    engine.Calc_RSI_SRSI(engine.RSI_Period_User);
    EXPECT_EQ(rsi.label.toStdString(), platform::formatPatternSingle(engine.RSI_Series[1], "##0.00"));
    ASSERT_TRUE(rsi.markerTwips);
    EXPECT_DOUBLE_EQ(*rsi.markerTwips, engine.RSI_Series[1] * 15.0);

    // An empty name is reported as Empty with "NA", not as the Unknown kind that PIVOT gets below.
    const analyses::DashboardSlotOutcome empty = analyses::Dashboard_Slot(engine, DashboardGroup::Baender, QString());
    EXPECT_EQ(empty.kind, Kind::Empty);
    EXPECT_EQ(empty.label, QStringLiteral("NA"));
    EXPECT_EQ(analyses::Dashboard_Slot(engine, DashboardGroup::Oszillator, QStringLiteral("PIVOT")).kind,
              Kind::Unknown);

    // SMA here acts as a filter: an arrow and no marker, pointing up unless the average lies
    // strictly above the close.
    const analyses::DashboardSlotOutcome sma =
        analyses::Dashboard_Slot(engine, DashboardGroup::NichtLinear, QStringLiteral("SMA"));
    ASSERT_TRUE(sma.arrowUp);
    EXPECT_EQ(*sma.arrowUp, !(engine.GD_SMA_Series[1] > prices.Close_Series[1]));
    EXPECT_FALSE(sma.markerTwips);
}

// Filter first, close second, as in the SMA slot above: a close equal to the filter counts as up,
// so only a filter strictly above the close points down.
TEST(DashboardRating, CloseAtTheFilterPointsUp) {
    EXPECT_TRUE(analyses::Dashboard_Arrow_Up(10.0, 10.0));
    EXPECT_TRUE(analyses::Dashboard_Arrow_Up(9.5, 10.0));
    EXPECT_FALSE(analyses::Dashboard_Arrow_Up(10.5, 10.0));
}

// settings binds to a member of parts, so parts must stay declared first to be constructed before
// the reference is taken.
struct DashboardSettingsStore : ::testing::Test {
    testsupport::SettingsParts parts;
    ProgramSettings& settings = parts.settings;
};

// n counts slots across all groups: n % 3 leaves every third slot unchecked, starting with the
// very first (n 0), and (slot + n) varies the chosen item. Names are saved padded with spaces, so
// the final equality also proves loading trims them.
TEST_F(DashboardSettingsStore, EverySlotRoundTrips) {
    analyses::DashboardSettingsValues written;
    int n = 0;
    for (const analyses::DashboardGroupRow& row : analyses::Dashboard_Groups()) {
        auto& storedSlots = written[static_cast<std::size_t>(row.group)];
        for (int slot = 0; slot < row.slotCount; ++slot, ++n) {
            const analyses::DashboardSlotSetting value{n % 3 != 0, row.items[(slot + n) % row.items.size()]};
            storedSlots.push_back(value);
            analyses::Save_Dashboard_Slot(settings, row.group, slot, value.checked,
                                          QStringLiteral("  ") + value.name + QStringLiteral(" "));
        }
    }
    // The groups' slotCount values sum to 30, so any change in a group's slot count fails here.
    EXPECT_EQ(n, 30);
    EXPECT_EQ(analyses::Load_Dashboard_Settings(settings), written);
}

// Slot index 4 is stored under the one-based, two-digit number 05, the FLAG key spelled
// REG_Oszillator_ and the INDI key REG_OSZILLATOR_.
TEST_F(DashboardSettingsStore, KeysAsTheLoaderAndTheCheckBoxesSpellThem) {
    analyses::Save_Dashboard_Slot(settings, DashboardGroup::Oszillator, 4, true, QStringLiteral("RSI"));
    EXPECT_EQ(settings.Setting(QStringLiteral("DASHBOARD"), QStringLiteral("REG_Oszillator_05_FLAG")), u"1");
    EXPECT_EQ(settings.Setting(QStringLiteral("DASHBOARD"), QStringLiteral("REG_OSZILLATOR_05_INDI")), u"RSI");

    // TrendDetector's keys use the prefix REG_TREND_, and number 03 loads into slot index 2, while
    // slot 0, never stored, loads as a default setting.
    settings.Save_Setting(QStringLiteral("DASHBOARD"), QStringLiteral("REG_TREND_03_FLAG"), QStringLiteral("1"));
    settings.Save_Setting(QStringLiteral("DASHBOARD"), QStringLiteral("REG_TREND_03_INDI"), QStringLiteral("ADX"));
    const analyses::DashboardSettingsValues read = analyses::Load_Dashboard_Settings(settings);
    const auto& trend = read[static_cast<std::size_t>(DashboardGroup::TrendDetector)];
    EXPECT_EQ(trend[2], (analyses::DashboardSlotSetting{true, QStringLiteral("ADX")}));
    EXPECT_EQ(trend[0], analyses::DashboardSlotSetting{});
    EXPECT_EQ(read[static_cast<std::size_t>(DashboardGroup::Oszillator)][4],
              (analyses::DashboardSlotSetting{true, QStringLiteral("RSI")}));
}

// Only the text 1, also with a leading space, turns a slot on; empty text, other digits, signs,
// letters and decimals all read as off.
TEST(DashboardFlags, OnlyAStoredOneIsOn) {
    for (const char* off : {"", "0", "2", "-1", "x", "1.5"})
        EXPECT_FALSE(analyses::Dashboard_Flag_Checked(QString::fromLatin1(off))) << off;
    EXPECT_TRUE(analyses::Dashboard_Flag_Checked(QStringLiteral("1")));
    EXPECT_TRUE(analyses::Dashboard_Flag_Checked(QStringLiteral(" 1")));
}

}  // namespace
