// A page's bytes as text in every encoding a browser reads: each label names its encoding,
// the answer's charset, a byte-order mark or the page's own <meta> picks it as a browser
// picks it, and each decoder gives the characters (and U+FFFD for each invalid sequence)
// a browser gives. The expected texts of valid sequences are what Python's codecs make of
// the same bytes, where those agree with what browsers read.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "html/HtmlDecoding.h"

namespace {

// The bytes as a page in the encoding, decoded as the reader decodes a page.
QString decoded(html::Encoding encoding, const QByteArray& bytes) {
    html::PageText text;
    EXPECT_TRUE(html::decodePage(bytes, 0, encoding, text));
    return QString::fromStdU16String(std::u16string(text.view()));
}

QString chars(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

QString nameOf(html::Encoding encoding) {
    const std::string_view name = html::encodingName(encoding);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Code points written out, so that a failure shows which character differs.
QString spelled(const QString& text) {
    QStringList points;
    for (const char32_t c : text.toUcs4()) points.append(QString::number(c, 16).toUpper());
    return points.join(u' ');
}

// Bytes in an encoding and the text a browser reads of them.
struct Decoding {
    html::Encoding encoding;
    QByteArray bytes;
    QString text;
};

template <std::size_t N>
void expectDecoded(const Decoding (&cases)[N]) {
    for (const Decoding& c : cases)
        EXPECT_EQ(spelled(decoded(c.encoding, c.bytes)), spelled(c.text))
            << html::encodingName(c.encoding) << " " << c.bytes.toHex(' ').toStdString();
}

}  // namespace

// Every label browsers know, by the name of the encoding it names (the table browsers share;
// a label is matched without regard to ASCII case and to the blanks around it).
TEST(HtmlEncodings, EveryLabelNamesItsEncoding) {
    const struct {
        const char* name;
        const char* labels;
    } encodings[] = {
        {"UTF-8", "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8"},
        {"IBM866", "866 cp866 csibm866 ibm866"},
        {"ISO-8859-2", "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2"},
        {"ISO-8859-3", "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3"},
        {"ISO-8859-4", "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4"},
        {"ISO-8859-5",
         "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988"},
        {"ISO-8859-6",
         "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e iso-8859-6-i "
         "iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987"},
        {"ISO-8859-7",
         "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 iso_8859-7 "
         "iso_8859-7:1987 sun_eu_greek"},
        {"ISO-8859-8",
         "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 iso_8859-8 "
         "iso_8859-8:1988 visual"},
        {"ISO-8859-8-I", "csiso88598i iso-8859-8-i logical"},
        {"ISO-8859-10", "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6"},
        {"ISO-8859-13", "iso-8859-13 iso8859-13 iso885913"},
        {"ISO-8859-14", "iso-8859-14 iso8859-14 iso885914"},
        {"ISO-8859-15", "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9"},
        {"ISO-8859-16", "iso-8859-16"},
        {"KOI8-R", "cskoi8r koi koi8 koi8-r koi8_r"},
        {"KOI8-U", "koi8-ru koi8-u"},
        {"macintosh", "csmacintosh mac macintosh x-mac-roman"},
        {"windows-874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874"},
        {"windows-1250", "cp1250 windows-1250 x-cp1250"},
        {"windows-1251", "cp1251 windows-1251 x-cp1251"},
        {"windows-1252",
         "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 iso_8859-1 "
         "iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252"},
        {"windows-1253", "cp1253 windows-1253 x-cp1253"},
        {"windows-1254",
         "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5 "
         "windows-1254 x-cp1254"},
        {"windows-1255", "cp1255 windows-1255 x-cp1255"},
        {"windows-1256", "cp1256 windows-1256 x-cp1256"},
        {"windows-1257", "cp1257 windows-1257 x-cp1257"},
        {"windows-1258", "cp1258 windows-1258 x-cp1258"},
        {"x-mac-cyrillic", "x-mac-cyrillic x-mac-ukrainian"},
        {"GBK", "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk"},
        {"gb18030", "gb18030"},
        {"Big5", "big5 big5-hkscs cn-big5 csbig5 x-x-big5"},
        {"EUC-JP", "cseucpkdfmtjapanese euc-jp x-euc-jp"},
        {"ISO-2022-JP", "csiso2022jp iso-2022-jp"},
        {"Shift_JIS", "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
        {"EUC-KR",
         "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
         "windows-949"},
        {"replacement", "csiso2022kr hz-gb-2312 iso-2022-cn iso-2022-cn-ext iso-2022-kr replacement"},
        {"UTF-16BE", "unicodefffe utf-16be"},
        {"UTF-16LE", "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le"},
        {"x-user-defined", "x-user-defined"},
    };
    QStringList namesSeen;
    for (const auto& e : encodings) {
        for (const QString& label : QString::fromLatin1(e.labels).split(u' ')) {
            for (const QString& written : {label, label.toUpper(), " \t" + label + "\n\f\r"}) {
                const std::optional<html::Encoding> found = html::encodingForLabel(written.toStdString());
                ASSERT_TRUE(found.has_value()) << written.toStdString();
                EXPECT_EQ(html::encodingName(*found), e.name) << written.toStdString();
                EXPECT_EQ(html::encodingForLabel(written.toStdU16String()), found) << written.toStdString();
            }
        }
        namesSeen.append(QString::fromLatin1(e.name));
    }
    // Each encoding has its labels above, and its own name.
    for (int k = 0; k < html::kEncodings; ++k)
        EXPECT_TRUE(namesSeen.contains(nameOf(static_cast<html::Encoding>(k)))) << k;
    // Near misses name none: another spelling, a blank the standard does not trim (vertical
    // tab, no-break space), an encoding browsers do not read, a letter that only folds to
    // ASCII outside it (the Kelvin sign).
    for (const std::string& none :
         {std::string("utf-7"), std::string("utf8 x"), std::string("\vutf-8"), std::string("\xC2\xA0utf-8"),
          std::string("iso-8859-12"), std::string("koi8r"), std::string("cp936"), std::string("utf-32"),
          std::string(""), std::string("\xE2\x84\xAAoi8-r")})
        EXPECT_FALSE(html::encodingForLabel(none).has_value()) << none;
}

// Text in the legacy encodings a price page may come in: each as Python's codec encodes it.
TEST(HtmlEncodings, EachLegacyEncodingDecodesItsText) {
    using E = html::Encoding;
    const Decoding cases[] = {
        {E::Koi8R, "\xE3\xC5\xCE\xC1 \xDA\xC1\xCB\xD2\xD9\xD4\xC9\xD1", chars(u"Цена закрытия")},
        {E::Macintosh, "Schlu\xA7kurs \x80 \x8E \xAA", chars(u"Schlußkurs Ä é ™")},
        {E::Windows1251, "\xC4\xE8\xE2\xE8\xE4\xE5\xED\xE4 1,25 \x88 \xB9", chars(u"Дивиденд 1,25 € №")},
        {E::Gb18030, "\xCA\xD5\xC5\xCC\xBC\xDB \xA2\xE3 \x95\x32\x82\x36 \x81\x30\x8A\x32",
         QString::fromUcs4(U"收盘价 € \U00020000 å")},
        {E::Gbk, "\xCA\xD5\xC5\xCC\xBC\xDB \x80", chars(u"收盘价 €")},
        {E::Big5, "\xA6\xAC\xBD\x4C\xBB\xF9", chars(u"收盤價")},
        {E::ShiftJis, "\x8F\x49\x92\x6C \xB6\xCC\xDE", chars(u"終値 ｶﾌﾞ")},
        {E::EucJp, "\xBD\xAA\xC3\xCD \x8E\xB6\x8E\xCC\x8E\xDE \x8F\xB0\xA1", chars(u"終値 ｶﾌﾞ 丂")},
        {E::Iso2022Jp, "\x1B$B=*CM\x1B(B 41.20", chars(u"終値 41.20")},
        {E::EucKr, "\xC1\xBE\xB0\xA1", chars(u"종가")},
    };
    expectDecoded(cases);
}

// Where browsers read otherwise than Python's codecs (and than the ICU tables the indexes
// are taken from), and each invalid sequence: one U+FFFD, and an ASCII byte that ends it is
// read anew as itself. Line ends are preprocessed as in any page.
TEST(HtmlEncodings, InvalidSequencesGiveOneReplacementCharacterEach) {
    using E = html::Encoding;
    const Decoding cases[] = {
        // Single bytes: the bytes a code page leaves free, and the corrections of ICU's tables.
        {E::Windows874, "\xDB\xA1", chars(u"\uFFFD\u0E01")},
        {E::Windows1253, "\xAA\xC1", chars(u"\uFFFD\u0391")},
        {E::Windows1255, "\xCA", chars(u"\u05BA")},
        {E::Koi8U, "\xAE\xBE", chars(u"\u045E\u040E")},
        {E::Windows1252, "\x80\x81\x9F", chars(u"\u20AC\u0081\u0178")},
        {E::UserDefined, "a\x80\xFF", chars(u"a\uF780\uF7FF")},
        {E::Koi8R, "\xC1\r\n\xC2\r", chars(u"\u0430\n\u0431\n")},
        // gb18030: a lead and an ASCII byte, four bytes broken off after two or three (the
        // second on read anew), a four-byte pointer without a character, 0x80, 0xFF, the
        // ideographic space ICU has in its private use area, the pointer browsers read as
        // U+E7C7, the end inside a sequence.
        {E::Gb18030, "\x81\x20", chars(u"\uFFFD ")},
        {E::Gb18030, "\x81\x30\x20", chars(u"\uFFFD0 ")},
        {E::Gb18030, "\x81\x30\x81\x20", chars(u"\uFFFD0\uFFFD ")},
        {E::Gb18030, "\x84\x31\xA5\x30x", chars(u"\uFFFDx")},
        {E::Gb18030, "\x80\xFF\xA3\xA0", chars(u"\u20AC\uFFFD\u3000")},
        {E::Gb18030, "\x81\x35\xF4\x37", chars(u"\uE7C7")},
        {E::Gb18030, "a\x81\x30\x81", chars(u"a\uFFFD")},
        // Big5: the four pointers of a letter and a combining mark, characters browsers have
        // where ICU has none (HKSCS-2008 strokes, control pictures), the user-defined leads,
        // a lead before an ASCII byte and at the end.
        {E::Big5, "\x88\x62\x88\x64\x88\xA3\x88\xA5", chars(u"\u00CA\u0304\u00CA\u030C\u00EA\u0304\u00EA\u030C")},
        {E::Big5, "\x88\x41\xA3\xC0\xA3\xE0", chars(u"\u31C1\u2400\u2421")},
        {E::Big5, "\x81\xA1\x80\xA4\x20\xA4", chars(u"\uFFFD\uFFFD\uFFFD \uFFFD")},
        // Shift_JIS: 0x80, its user-defined area, a lead before ASCII, a byte that leads none.
        {E::ShiftJis, "\x80\xF0\x40\xF9\xFC", chars(u"\u0080\uE000\uE757")},
        {E::ShiftJis, "\x81\x20\xA0\xFD", chars(u"\uFFFD \uFFFD\uFFFD")},
        // EUC-JP: JIS X 0212 broken off before an ASCII byte, half-width katakana out of range.
        {E::EucJp, "\x8F\xA1\x41\x8E\xE0", chars(u"\uFFFDA\uFFFD")},
        {E::EucJp, "\xA1\xA1\xA1", chars(u"\u3000\uFFFD")},
        // EUC-KR: a user-defined row, a lead before ASCII.
        {E::EucKr, "\xC9\xA1\x81\x20", chars(u"\uFFFD\uFFFD ")},
        // ISO-2022-JP: Roman, katakana, two escapes in a row, an escape that is none (its
        // bytes read anew), a shift byte, a lead at the end, an escape inside a character.
        {E::Iso2022Jp, "\x1B(J\x5C\x7E\x1B(I\x31\x1B(B~", chars(u"\u00A5\u203E\uFF71~")},
        {E::Iso2022Jp, "\x1B(B\x1B(Jx", chars(u"\uFFFDx")},
        {E::Iso2022Jp, "\x1BX\x1B(X", chars(u"\uFFFDX\uFFFD(X")},
        {E::Iso2022Jp, "\x0E\x1B$B0", chars(u"\uFFFD\uFFFD")},
        {E::Iso2022Jp, "\x1B$B0\x1B(Bx", chars(u"\uFFFDx")},
        // Replacement: the whole page one U+FFFD.
        {E::Replacement, "<table><tr><td>41.20", chars(u"\uFFFD")},
    };
    expectDecoded(cases);
    EXPECT_EQ(decoded(html::Encoding::Replacement, ""), QString());
}

// The encoding is picked as a browser picks it: a byte-order mark, else the answer's charset,
// else the page's <meta> in its first 1024 bytes, else windows-1252; a label of no encoding
// is passed over. A <meta> naming UTF-16 means UTF-8 (the page's bytes are not UTF-16, or
// the prescan would not have read them), x-user-defined windows-1252; replacement is taken
// as it is named.
TEST(HtmlEncodings, TheMarkTheAnswerOrThePageNamesTheEncoding) {
    const struct {
        const char* what;
        QByteArray body;
        QByteArray contentType;
        const char* encoding;
        bool certain;
        const char* label;
    } cases[] = {
        {"the answer's charset", "<p>x", "text/html; charset=koi8-r", "KOI8-R", true, "koi8-r"},
        {"quoted and in capitals", "<p>x", "text/html; charset=\"Shift_JIS\"", "Shift_JIS", true, "Shift_JIS"},
        {"the answer's before the page's", "<meta charset=euc-kr>", "text/html; charset=gb2312", "GBK", true,
         "gb2312"},
        {"a mark before the answer's", "\xEF\xBB\xBF<meta charset=big5>", "text/html; charset=gb18030", "UTF-8",
         true, ""},
        {"UTF-16BE by its mark", "\xFE\xFF", "text/html; charset=euc-jp", "UTF-16BE", true, ""},
        {"an answer's label of none, the page's meta", "<meta charset=\"x-mac-cyrillic\">",
         "text/html; charset=x-unknown", "x-mac-cyrillic", false, "x-mac-cyrillic"},
        {"the pragma", "<meta http-equiv=Content-Type content=\"text/html; charset=EUC-KR\">", "text/html",
         "EUC-KR", false, "euc-kr"},
        {"content without the pragma names none", "<meta content=\"text/html; charset=EUC-KR\">", "text/html",
         "windows-1252", false, ""},
        {"a meta after a comment", "<!-- <meta charset=big5> --><meta charset=iso-2022-jp>", "text/html",
         "ISO-2022-JP", false, "iso-2022-jp"},
        {"UTF-16 in a meta is UTF-8", "<meta charset=utf-16le>", "text/html", "UTF-8", false, "utf-16le"},
        {"x-user-defined in a meta is windows-1252", "<meta charset=x-user-defined>", "text/html", "windows-1252",
         false, "x-user-defined"},
        {"replacement by its label", "<meta charset=\"hz-gb-2312\">", "text/html", "replacement", false,
         "hz-gb-2312"},
        {"replacement in the answer", "<p>x", "text/html; charset=ISO-2022-KR", "replacement", true, "ISO-2022-KR"},
        {"a meta past the first 1024 bytes is not prescanned", QByteArray(1030, ' ') + "<meta charset=koi8-r>",
         "text/html", "windows-1252", false, ""},
    };
    for (const auto& c : cases) {
        const html::SniffedEncoding sniffed = html::sniffEncoding(c.body, c.contentType);
        EXPECT_EQ(html::encodingName(sniffed.encoding), c.encoding) << c.what;
        EXPECT_EQ(sniffed.certain, c.certain) << c.what;
        EXPECT_EQ(sniffed.label, c.label) << c.what;
    }
}

// A cancel stops every decoder, and none gives more characters than the page has bytes (the
// room the text is given), whatever valid and invalid sequences it holds.
TEST(HtmlEncodings, EveryDecoderStopsWhenCancelled) {
    const QByteArray page = QByteArray("\xA4\x40\x8F\xA1\x1B$B0!\x1B(B\x81\x30\x81\x30", 16).repeated(80000);
    std::atomic<bool> cancelled{true};
    for (int k = 0; k < html::kEncodings; ++k) {
        const auto encoding = static_cast<html::Encoding>(k);
        if (!html::canDecode(encoding) || encoding == html::Encoding::Replacement) continue;
        html::PageText text;
        EXPECT_FALSE(html::decodePage(page, 0, encoding, text, &cancelled)) << html::encodingName(encoding);
        EXPECT_TRUE(text.view().empty()) << html::encodingName(encoding);
        html::PageText whole;
        EXPECT_TRUE(html::decodePage(page, 0, encoding, whole)) << html::encodingName(encoding);
        EXPECT_LE(whole.view().size(), static_cast<std::size_t>(page.size())) << html::encodingName(encoding);
    }
}
