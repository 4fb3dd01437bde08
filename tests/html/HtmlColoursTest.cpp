// Colours as the reader takes them: an attribute's colour by the HTML standard's rules for
// parsing a legacy colour value (each case held against Chromium's computed colour), and
// whether a text colour stands clearly apart from its background (WCAG 2's contrast ratio).
#include <gtest/gtest.h>

#include <QString>

#include "html/HtmlColours.h"

namespace {

std::string hex(const std::optional<html::Rgb>& rgb) {
    return rgb ? QStringLiteral("#%1").arg(*rgb, 6, 16, QChar(u'0')).toStdString() : "none";
}

}  // namespace

// Every text is some colour but an empty one and "transparent": a named colour in any
// letter case, "#rgb", else the text's hexadecimal digits as the rules read them (other
// characters as "0", three parts of equal length, leading zeros and all but two digits of
// each dropped).
TEST(HtmlColours, AnAttributesColourIsReadByTheLegacyColourRules) {
    const struct {
        std::u16string_view value;
        const char* colour;
    } cases[] = {
        {u"white", "#ffffff"},
        {u" WHITE ", "#ffffff"},
        {u"RebeccaPurple", "#663399"},
        {u"#abc", "#aabbcc"},
        {u"abc", "#0a0b0c"},
        {u"#ABCD", "#abcd00"},
        {u"#abcdef12", "#abde12"},
        {u"chucknorris", "#c00000"},
        {u"Canvas", "#ca00a0"},
        {u"#1234567890", "#125690"},
        {u"rgb(1,2,3)", "#001030"},
        {u"#12", "#010200"},
        {u"\U0001F600abc", "#00abc0"},
        {u"0x00ff00", "#00ff00"},
        {u"fff", "#0f0f0f"},
        {u"   ", "#000000"},
        {u"", "none"},
        {u"transparent", "none"},
        {u" Transparent", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(html::legacyColour(c.value)), c.colour)
            << QString::fromStdU16String(std::u16string(c.value)).toStdString();
    EXPECT_EQ(hex(html::namedColour(u"Navy")), "#000080");
    EXPECT_EQ(hex(html::namedColour(u"transparent")), "none");
    EXPECT_EQ(hex(html::namedColour(u"canvastext")), "none");
}

// A text stands clearly apart from its background at a contrast ratio of 3 or more: black
// on white is 21, grey #767676 on white 4.5 (apart), #999 2.8 (not), navy behind black 1.3.
TEST(HtmlColours, ATextStandsApartFromItsBackgroundAtAContrastOfThree) {
    EXPECT_NEAR(html::contrastRatio(html::kBlack, html::kWhite), 21.0, 1e-9);
    EXPECT_NEAR(html::contrastRatio(0x767676, html::kWhite), 4.54, 0.01);
    EXPECT_NEAR(html::contrastRatio(0x999999, html::kWhite), 2.85, 0.01);
    EXPECT_EQ(html::contrastRatio(0x123456, 0xABCDEF), html::contrastRatio(0xABCDEF, 0x123456));
    html::PlaceColours place;
    EXPECT_TRUE(place.standsApart(false));
    place.paper = 0x000080;
    EXPECT_FALSE(place.standsApart(false));
    place.color = {html::kWhite, html::kWhite};
    EXPECT_TRUE(place.standsApart(false));
    // An SVG drawing's text is drawn in its fill, black, whatever 'color' says.
    EXPECT_FALSE(place.standsApart(true));
    // A link's visited colour too; the fill instead of both.
    place.color = {html::kWhite, 0x000040};
    EXPECT_FALSE(place.standsApart(false));
    place.filled = true;
    place.fill = 0xFFFF00;
    EXPECT_TRUE(place.standsApart(false));
}
