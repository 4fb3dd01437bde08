// The order in which a browser shows a line's characters (html/HtmlBidi.h), against a sample
// of Unicode's own conformance test of the Bidirectional Algorithm (tests/html/
// BidiTestSample.txt: BidiTest.txt's cases by bidirectional type, each with its levels and
// the order of the characters shown; every type is one character here), and the lines of
// dates and numbers the price table's reader meets.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "html/HtmlBidi.h"
#include "html/HtmlShownText.h"

namespace {

// A character of each bidirectional type.
const std::map<QString, char16_t> kCharacterOfType = {
    {"L", u'a'},        {"R", u'\u05D0'},   {"AL", u'\u0627'},  {"EN", u'1'},       {"ES", u'+'},
    {"ET", u'$'},       {"AN", u'\u0660'},  {"CS", u','},       {"NSM", u'\u0300'}, {"BN", u'\u00AD'},
    {"B", u'\u2029'},   {"S", u'\t'},       {"WS", u' '},       {"ON", u'!'},       {"LRE", u'\u202A'},
    {"RLE", u'\u202B'}, {"LRO", u'\u202D'}, {"RLO", u'\u202E'}, {"PDF", u'\u202C'}, {"LRI", u'\u2066'},
    {"RLI", u'\u2067'}, {"FSI", u'\u2068'}, {"PDI", u'\u2069'}};

std::u16string shown(std::u16string_view line, html::BaseDirection base) { return html::visualOrder(line, base); }

std::string printable(std::u16string_view text) {
    QString out;
    for (const char16_t c : text)
        out += c < 0x80 && c >= 0x20 ? QString(QChar(c)) : QStringLiteral("<%1>").arg(int(c), 4, 16, QChar('0'));
    return out.toStdString();
}

}  // namespace

TEST(HtmlBidi, EveryCaseOfUnicodesConformanceSampleIsShownInItsOrder) {
    QFile file(QStringLiteral(KV_BIDI_TEST_SAMPLE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<bool> removed;  // by place: a character the algorithm removes (level "x")
    std::vector<int> order;
    int cases = 0, wrong = 0;
    QStringList firstWrong;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(QStringLiteral("@Levels:"))) {
            removed.clear();
            for (const QString& level : line.mid(8).simplified().split(u' ', Qt::SkipEmptyParts))
                removed.push_back(level == u"x");
            continue;
        }
        if (line.startsWith(QStringLiteral("@Reorder:"))) {
            order.clear();
            for (const QString& place : line.mid(9).simplified().split(u' ', Qt::SkipEmptyParts))
                order.push_back(place.toInt());
            continue;
        }
        if (line.startsWith(u'@')) continue;
        const QStringList parts = line.split(u';');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        std::u16string text;
        for (const QString& type : parts[0].simplified().split(u' ', Qt::SkipEmptyParts))
            text.push_back(kCharacterOfType.at(type));
        ASSERT_EQ(text.size(), removed.size()) << line.toStdString();
        // What is shown of the characters the algorithm keeps, in its order.
        std::u16string expected;
        for (const int place : order) expected.push_back(text[static_cast<std::size_t>(place)]);
        const int bases = parts[1].trimmed().toInt();
        const html::BaseDirection kBases[] = {html::BaseDirection::FirstStrong, html::BaseDirection::LeftToRight,
                                              html::BaseDirection::RightToLeft};
        for (int b = 0; b < 3; ++b) {
            if ((bases & (1 << b)) == 0) continue;
            ++cases;
            std::u16string got;
            for (const char16_t c : shown(text, kBases[b])) {
                const std::size_t place = text.find(c);
                if (!removed[place]) got.push_back(c);
            }
            if (got != expected && ++wrong <= 10)
                firstWrong.append(line + QStringLiteral(" (base %1): ").arg(b) +
                                  QString::fromStdString(printable(got)) + QStringLiteral(" instead of ") +
                                  QString::fromStdString(printable(expected)));
        }
    }
    EXPECT_GE(cases, 3800);
    EXPECT_EQ(wrong, 0) << firstWrong.join(QStringLiteral("\n")).toStdString();
}

// What the price table meets: a line of a date or number shows in the order it is written
// unless something turns it: a right-to-left paragraph moves a sign and a date's day, an
// override turns its digits up to its end, a right-to-left mark between a digit and the
// point carries the point and the digits after it; marks that move no digit, an override at
// the end and isolates around the whole leave it as it stands. (The characters a browser
// draws nothing for are left out of what is compared.)
TEST(HtmlBidi, DatesAndNumbersShowAsWrittenUnlessSomethingTurnsThem) {
    using html::BaseDirection;
    struct Case {
        std::u16string line;
        BaseDirection base;
        std::u16string shown;
    } const cases[] = {
        {u"100.55", BaseDirection::RightToLeft, u"100.55"},
        {u"1,300,000", BaseDirection::RightToLeft, u"1,300,000"},
        {u"4.11e1", BaseDirection::RightToLeft, u"4.11e1"},
        {u"Apr 19, 2021", BaseDirection::RightToLeft, u"Apr 19, 2021"},
        {u"2021-04-19", BaseDirection::RightToLeft, u"2021-04-19"},
        {u"-1.5", BaseDirection::RightToLeft, u"1.5-"},
        {u"+134", BaseDirection::RightToLeft, u"134+"},
        {u"19-Apr-21", BaseDirection::RightToLeft, u"Apr-21-19"},
        {u"-1.5", BaseDirection::LeftToRight, u"-1.5"},
        {u"-1.5", BaseDirection::FirstStrong, u"-1.5"},
        {u"\u05D0 -1.5", BaseDirection::FirstStrong, u"1.5- \u05D0"},
        {u"\u202E5.32", BaseDirection::LeftToRight, u"23.5"},
        {u"100.\u202E12", BaseDirection::LeftToRight, u"100.21"},
        {u"100.12\u202E", BaseDirection::LeftToRight, u"100.12"},
        // The point after an override's end is read beside what it turned: a number at the
        // start of its sequence of runs, after right-to-left text.
        {u"1\u202E00\u202C.12", BaseDirection::LeftToRight, u"112.00"},
        {u"1\u202E23\u202C.12", BaseDirection::LeftToRight, u"112.32"},
        {u"\u2067\u202E5.32\u2069", BaseDirection::LeftToRight, u"23.5"},
        {u"\u2067\u202E5.\u206932", BaseDirection::LeftToRight, u".532"},
        {u"\u202D-1.5", BaseDirection::RightToLeft, u"-1.5"},
        {u"\u200E100.55\u200F", BaseDirection::LeftToRight, u"100.55"},
        {u"\u200F100.55", BaseDirection::LeftToRight, u"100.55"},
        {u"100.\u200F12", BaseDirection::LeftToRight, u"100.12"},
        {u"100\u200F.12", BaseDirection::LeftToRight, u"10012."},
        {u"\u2066\u2067100.55\u2069\u2069", BaseDirection::LeftToRight, u"100.55"},
        {u"\u2067-1.5\u2069", BaseDirection::LeftToRight, u"1.5-"},
        {u"1.\uFE0F5", BaseDirection::RightToLeft, u"5.1"},
        // 62 embeddings reach level 123, one more 125, the rest overflow: "-1.5" stays at
        // level 125, an odd one.
        {std::u16string(70, u'\u202B') + u"-1.5", BaseDirection::LeftToRight, u"1.5-"},
        {std::u16string(70, u'\u202A') + u"-1.5", BaseDirection::RightToLeft, u"-1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printable(html::withoutInvisibles(shown(c.line, c.base))), printable(c.shown)) << printable(c.line);
}
