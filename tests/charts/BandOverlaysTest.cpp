// The band overlays: the zone rule and its tint tables, the pivot rule with its six
// lines, the channels' tints and line colours, which bands leave column 0 bare, the
// saturation of a tint, and tints clamped to the picture's rows.
#include "OverlayTestSupport.h"
#include "charts/BandOverlays.h"
#include "charts/ChannelOverlays.h"

using namespace charts;
using namespace chartstest;

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);

// The grey background (100, 100, 100) after a tint.
Colour onGrey(Tint t) { return RGB(100 + t.red, 100 + t.green, 100 + t.blue); }

struct BandOverlayTest : OverlayTest {
    // A band from 60 (row 40) over the middle 50 (row 50) to 40 (row 60) for every band.
    BandOverlayTest() {
        for (auto [upper, middle, lower] : {
                 std::tie(engine->Bollinger_Upper_Series, engine->GD_SMA_Series, engine->Bollinger_Lower_Series),
                 std::tie(engine->Keltner_Upper_Series, engine->Keltner_Middle_Series, engine->Keltner_Lower_Series),
                 std::tie(engine->STARC_Upper_Series, engine->STARC_Middle_Series, engine->STARC_Lower_Series),
                 std::tie(engine->ATR_Upper_Series, engine->ATR_Middle_Series, engine->ATR_Lower_Series),
                 std::tie(engine->Donchian_Upper_Series, engine->Donchian_Middle_Series,
                          engine->Donchian_Lower_Series),
             }) {
            fill(upper, 60);
            fill(middle, 50);
            fill(lower, 40);
        }
        fill(engine->Envelope_Upper_Series, 60);
        fill(engine->Envelope_Lower_Series, 40);
        fill(engine->Kirshenbaum_Middle_Series, 50);
        fill(engine->Kirshenbaum_Band_Series, 10);
        fill(engine->Bollinger_SD_Series, 5);
    }
};

}  // namespace

TEST(BandZones, ZoneOfTheCloseAroundTheMiddle) {
    const struct {
        double close;
        int zone;
    } cases[] = {{56, 1}, {55, 2}, {50.5, 2}, {50, 3}, {45, 3}, {44.9, 4}};
    for (const auto& c : cases) EXPECT_EQ(Band_Zone(c.close, 50, 5), c.zone) << c.close;
}

TEST(BandZones, BollingerZoneOneAddsBlueAndKirshenbaumsDoesNot) {
    const Tint middle[4] = {{0, 90, 20}, {50, 70, 0}, {70, 50, 0}, {60, 0, 20}};
    const Tint kirshenbaum[4] = {{0, 90, 0}, {50, 70, 0}, {70, 50, 0}, {60, 0, 0}};
    for (int z = 0; z < 4; ++z) {
        const Tint m = Middle_Band_Zone_Tints().zone[z], k = Kirshenbaum_Zone_Tints().zone[z];
        EXPECT_EQ((std::tuple{m.red, m.green, m.blue}), (std::tuple{middle[z].red, middle[z].green, middle[z].blue}))
            << "zone " << z + 1;
        EXPECT_EQ((std::tuple{k.red, k.green, k.blue}),
                  (std::tuple{kirshenbaum[z].red, kirshenbaum[z].green, kirshenbaum[z].blue}))
            << "zone " << z + 1;
    }
}

TEST_F(BandOverlayTest, MiddleLineBandsTintTheWholeColumnByTheZoneOfTheClose) {
    // Bollinger: 60 / 50 / 40 with one deviation of 5. Kirshenbaum: 50 ± 10, its band the
    // zone distance. Keltner and STARC: 70 / 50 / 30, the zone distance half their own
    // middle-to-upper distance (10), not the Bollinger deviation (5) of another band.
    for (SingleSeries* upper : {&engine->Keltner_Upper_Series, &engine->STARC_Upper_Series}) fill(*upper, 70);
    for (SingleSeries* lower : {&engine->Keltner_Lower_Series, &engine->STARC_Lower_Series}) fill(*lower, 30);
    const Tint z1{0, 90, 20}, z2{50, 70, 0}, z3{70, 50, 0}, z4{60, 0, 20};
    const struct {
        const char* name;
        void (*draw)(const OverlayCanvas&);
        int top, bottom;  // rows of the upper and lower line
        std::vector<std::pair<double, Tint>> closes;
    } bands[] = {
        {"Bollinger", Draw_Bollinger_Overlay, 40, 60, {{58, z1}, {55, z2}, {50, z3}, {45, z3}, {42, z4}}},
        {"Kirshenbaum", Draw_Kirshenbaum_Overlay, 40, 60,
         {{61, {0, 90, 0}}, {60, z2}, {40, z3}, {39, {60, 0, 0}}}},
        {"Keltner", Draw_Keltner_Overlay, 30, 70, {{61, z1}, {56, z2}, {50, z3}, {44, z3}, {39, z4}}},
        {"STARC", Draw_STARC_Overlay, 30, 70, {{61, z1}, {56, z2}, {50, z3}, {44, z3}, {39, z4}}},
    };
    for (const auto& band : bands) {
        for (const auto& [close, tint] : band.closes) {
            useSurface(2, kGrey);
            closes(close);
            band.draw(canvas());
            const std::string where = std::string(band.name) + " close " + std::to_string(close);
            for (int y = band.top + 1; y < band.bottom; ++y) {
                if (y == 50) continue;  // the middle line
                EXPECT_EQ(surface.pixel(1, y), onGrey(tint)) << where << " row " << y;
            }
            EXPECT_EQ(rowsOf(1, kBlack), (std::vector<int>{band.top, 50, band.bottom})) << where;
            EXPECT_EQ(surface.pixel(1, band.top - 1), kGrey) << where;
            EXPECT_EQ(surface.pixel(1, band.bottom + 1), kGrey) << where;
        }
    }
}

TEST(PivotRule, NearerToR3OrToS3) {
    const struct {
        double close;
        int red, green, blue;
    } cases[] = {{95, 0, 100, 20}, {90, 0, 50, 20}, {60, 0, 50, 20}, {50, 90, 0, 20}, {20, 90, 0, 20}, {5, 90, 0, 20}};
    for (const auto& c : cases) {
        const Tint t = Pivot_Tint(c.close, 90, 10);
        EXPECT_EQ((std::tuple{t.red, t.green, t.blue}), (std::tuple{c.red, c.green, c.blue})) << c.close;
    }
}

TEST_F(BandOverlayTest, PivotTintsFromR3ToS3AndDrawsSixLevels) {
    useSurface(2, RGB(0, 0, 255));
    fill(engine->Pivot_R3_Series, 90);
    fill(engine->Pivot_R2_Series, 80);
    fill(engine->Pivot_R1_Series, 70);
    fill(engine->Pivot_Series, 50);
    fill(engine->Pivot_S1_Series, 30);
    fill(engine->Pivot_S2_Series, 20);
    fill(engine->Pivot_S3_Series, 10);
    closes(95);
    Draw_Pivot_Points_Overlay(canvas());
    EXPECT_EQ(column(surface, 1)[10], kBlack);
    EXPECT_EQ(column(surface, 1)[20], RGB(150, 150, 150));
    EXPECT_EQ(column(surface, 1)[30], RGB(192, 192, 192));
    EXPECT_EQ(column(surface, 1)[70], RGB(192, 192, 192));
    EXPECT_EQ(column(surface, 1)[80], RGB(150, 150, 150));
    EXPECT_EQ(column(surface, 1)[90], kBlack);
    EXPECT_EQ(surface.pixel(1, 50), RGB(0, 100, 255));  // no pivot line; blue saturated
    EXPECT_EQ(surface.pixel(1, 9), RGB(0, 0, 255));
    EXPECT_EQ(surface.pixel(1, 91), RGB(0, 0, 255));
}

TEST_F(BandOverlayTest, ChannelsTintByTheirOwnRuleAndDrawTheirLinesInOrder) {
    // Envelopes: blue + 60, upper green, lower red.
    closes(50);
    Draw_Envelopes_Overlay(canvas());
    EXPECT_EQ(surface.pixel(1, 50), RGB(100, 100, 160));
    EXPECT_EQ(surface.pixel(1, 40), RGB(0, 255, 0));
    EXPECT_EQ(surface.pixel(1, 60), RGB(255, 0, 0));
    // ATR: green + 40 above the middle; black outer lines, yellow middle.
    useSurface(2, kGrey);
    closes(51);
    Draw_ATR_Overlay(canvas());
    EXPECT_EQ(surface.pixel(1, 45), RGB(100, 140, 100));
    EXPECT_EQ(rowsOf(1, kBlack), (std::vector<int>{40, 60}));
    EXPECT_EQ(surface.pixel(1, 50), RGB(255, 255, 0));
    // Donchian: a close on the middle line is red + 40; the middle comes last, over the
    // lower line where they meet.
    useSurface(2, kGrey);
    closes(50);
    fill(engine->Donchian_Lower_Series, 50);
    Draw_Donchian_Overlay(canvas());
    EXPECT_EQ(surface.pixel(1, 45), RGB(140, 100, 100));
    EXPECT_EQ(surface.pixel(1, 40), RGB(0, 192, 0));
    EXPECT_EQ(surface.pixel(1, 50), RGB(255, 255, 0));
}

TEST_F(BandOverlayTest, OnlyBollingerAndKirshenbaumReachColumnZero) {
    const struct {
        const char* name;
        void (*draw)(const OverlayCanvas&);
        bool columnZero;
    } bands[] = {
        {"Bollinger", Draw_Bollinger_Overlay, true},   {"Kirshenbaum", Draw_Kirshenbaum_Overlay, true},
        {"Keltner", Draw_Keltner_Overlay, false},      {"STARC", Draw_STARC_Overlay, false},
        {"Pivot", Draw_Pivot_Points_Overlay, false},   {"Envelopes", Draw_Envelopes_Overlay, false},
        {"ATR", Draw_ATR_Overlay, false},              {"Donchian", Draw_Donchian_Overlay, false},
    };
    fill(engine->Pivot_R3_Series, 60);
    fill(engine->Pivot_S3_Series, 40);
    closes(58);
    for (const auto& band : bands) {
        useSurface(2, kGrey);
        band.draw(canvas());
        EXPECT_NE(surface.pixel(1, 45), kGrey) << band.name;
        EXPECT_EQ(surface.pixel(0, 45) != kGrey, band.columnZero) << band.name;
        EXPECT_EQ(surface.pixel(0, 40) != kGrey, band.columnZero) << band.name;  // nor a line
    }
}

TEST_F(BandOverlayTest, TintsSaturateAtTheTopOfEachComponent) {
    useSurface(2, RGB(250, 10, 240));
    Draw_Envelopes_Overlay(canvas());
    EXPECT_EQ(surface.pixel(1, 50), RGB(250, 10, 255));
    // A column tinted twice is tinted twice.
    Draw_Envelopes_Overlay(canvas());
    useSurface(2, RGB(10, 200, 10));
    closes(58);
    Draw_Bollinger_Overlay(canvas());
    Draw_Bollinger_Overlay(canvas());
    EXPECT_EQ(surface.pixel(1, 45), RGB(10, 255, 50));
}

TEST_F(BandOverlayTest, ABandFarOffTheChartTintsOnlyThePicturesRows) {
    // Lines a hundred million rows above and below the picture: every row of the column is
    // tinted once, and the walk ends at the picture's edges.
    fill(engine->Envelope_Upper_Series, 1e8f);
    fill(engine->Envelope_Lower_Series, -1e8f);
    Draw_Envelopes_Overlay(canvas());
    EXPECT_EQ(rowsOf(1, RGB(100, 100, 160)).size(), 100u);
    // Far below the picture: nothing.
    useSurface(2, kGrey);
    fill(engine->Envelope_Upper_Series, -1e8f);
    fill(engine->Envelope_Lower_Series, -2e8f);
    Draw_Envelopes_Overlay(canvas());
    EXPECT_EQ(rowsOf(1, kGrey).size(), 100u);
}

TEST_F(BandOverlayTest, AFlatPriceWindowIsDrawnAcrossTheMiddle) {
    // Close_Range 0 (every close equal): Close_Min in the middle row, a price unit a whole
    // height away. The upper line (50.5) lies in row 0, the middle (50.25) in row 25 and the
    // lower line (50) in row 50, all inside the picture.
    useSurface(2, kGrey);
    closes(50);
    fill(engine->Bollinger_Upper_Series, 50.5f);
    fill(engine->GD_SMA_Series, 50.25f);
    fill(engine->Bollinger_Lower_Series, 50);
    fill(engine->Bollinger_SD_Series, 0.1f);
    Draw_Bollinger_Overlay(canvas(50.0, 0.0));
    EXPECT_EQ(rowsOf(1, kBlack), (std::vector<int>{0, 25, 50}));
    EXPECT_NE(surface.pixel(1, 40), kGrey);  // the band is tinted
    EXPECT_EQ(surface.pixel(1, 60), kGrey);  // below the lower line nothing
}
