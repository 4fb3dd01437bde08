#include "html/HtmlEncodingIndexes.h"

#include <QStringDecoder>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/TextCodec.h"

namespace html {

namespace {

// ICU's converter for each single-byte encoding (ISO-8859-8-I reads as ISO-8859-8 does),
// and where its table gives another character than the standard's index: the standard's
// (0: none).
struct SingleByte {
    Encoding encoding;
    const char* converter;
    std::initializer_list<std::pair<unsigned char, char16_t>> standard;
};
const SingleByte kSingleBytes[] = {
    {Encoding::Ibm866, "IBM866", {}},
    {Encoding::Iso8859_2, "ISO-8859-2", {}},
    {Encoding::Iso8859_3, "ISO-8859-3", {}},
    {Encoding::Iso8859_4, "ISO-8859-4", {}},
    {Encoding::Iso8859_5, "ISO-8859-5", {}},
    {Encoding::Iso8859_6, "ISO-8859-6", {}},
    {Encoding::Iso8859_7, "ISO-8859-7", {}},
    {Encoding::Iso8859_8, "ISO-8859-8", {}},
    {Encoding::Iso8859_8I, "ISO-8859-8", {}},
    {Encoding::Iso8859_10, "ISO-8859-10", {}},
    {Encoding::Iso8859_13, "ISO-8859-13", {}},
    {Encoding::Iso8859_14, "ISO-8859-14", {}},
    {Encoding::Iso8859_15, "ISO-8859-15", {}},
    // Not in the ICU data Debian ships: a page in it is refused.
    {Encoding::Iso8859_16, "ISO-8859-16", {}},
    {Encoding::Koi8R, "KOI8-R", {}},
    // The standard's KOI8-U is KOI8-RU: two Belarusian letters where ICU has box drawings.
    {Encoding::Koi8U, "KOI8-U", {{0xAE, 0x045E}, {0xBE, 0x040E}}},
    {Encoding::Macintosh, "macintosh", {}},
    // ICU gives the eight bytes windows-874 leaves free characters of its private use area.
    {Encoding::Windows874,
     "windows-874",
     {{0xDB, 0}, {0xDC, 0}, {0xDD, 0}, {0xDE, 0}, {0xFC, 0}, {0xFD, 0}, {0xFE, 0}, {0xFF, 0}}},
    {Encoding::Windows1250, "windows-1250", {}},
    {Encoding::Windows1251, "windows-1251", {}},
    {Encoding::Windows1253, "windows-1253", {{0xAA, 0}}},
    {Encoding::Windows1254, "windows-1254", {}},
    {Encoding::Windows1255, "windows-1255", {{0xCA, 0x05BA}}},
    {Encoding::Windows1256, "windows-1256", {}},
    {Encoding::Windows1257, "windows-1257", {}},
    {Encoding::Windows1258, "windows-1258", {}},
    {Encoding::XMacCyrillic, "x-mac-cyrillic", {}},
};

// Where ICU's Big5-HKSCS has no character (or one of its private use area) for a pointer the
// standard's index gives one: the HKSCS-2008 strokes and ideographs, the control pictures of
// 0xA3C0 .. 0xA3E0 and the ideographs the index holds twice. A run of 'count' pointers stands
// for as many characters one after another.
struct Big5Run {
    std::uint16_t pointer;
    char32_t character;
    std::uint16_t count = 1;
};
constexpr Big5Run kBig5Standard[] = {
    {1008, 0x9F97}, {1016, 0x9F96}, {1099, 0x31C0, 5}, {1105, 0x31C5}, {1108, 0x31C6, 2}, {1112, 0x31C8},
    {1114, 0x31C9, 4}, {1119, 0x31CD, 2}, {1170, 0x23DA, 2}, {1730, 0x9FA6}, {1772, 0x9FA7}, {1779, 0x9FA8},
    {1812, 0x9FA9}, {1814, 0x9FAA}, {1816, 0x9FAB}, {1821, 0x9FAC}, {1844, 0x9FAD, 2}, {1847, 0x9FAF},
    {1866, 0x9FB2}, {1892, 0x9FB3}, {2082, 0x7BB8}, {2088, 0x7C06}, {2103, 0x7CCE}, {2114, 0x7DD2},
    {2123, 0x7E1D}, {2148, 0x8005}, {2151, 0x8028}, {2221, 0x83C1}, {2239, 0x84A8}, {2244, 0x840F},
    {2303, 0x89A6}, {2304, 0x89A9}, {2354, 0x8D77}, {2400, 0x90FD}, {2413, 0x92B9}, {2477, 0x975C},
    {2498, 0x97FF}, {2605, 0x9F16}, {2673, 0x8503}, {2746, 0x5159}, {2747, 0x515B}, {2748, 0x515D, 2},
    {2771, 0x936E}, {2780, 0x7479}, {2990, 0x6D67}, {3087, 0x799B}, {3259, 0x9097}, {3301, 0x975D},
    {3436, 0x701E}, {3451, 0x5B28}, {4136, 0x7201}, {4138, 0x77D7}, {4141, 0x7E87}, {4182, 0x99D6},
    {4206, 0x91D4}, {4220, 0x60DE}, {4230, 0x6FB6}, {4241, 0x8F36}, {4258, 0x4FBB}, {4273, 0x71DF},
    {4279, 0x9104}, {4282, 0x9DF0}, {4294, 0x83CF}, {4329, 0x5C10}, {4330, 0x79E3}, {4349, 0x5A67},
    {4419, 0x8F0B}, {4422, 0x7B51}, {4494, 0x62D0}, {4624, 0x6062}, {4694, 0x75F9}, {4708, 0x6C4A},
    {4742, 0x9B2E}, {4748, 0x9F17}, {4815, 0x50ED}, {4828, 0x5F0C}, {4902, 0x880F}, {4922, 0x62CE},
    {4982, 0x7468}, {4992, 0x7162}, {4997, 0x7250}, {5432, 0x2400, 32}, {5464, 0x2421}, {10942, 0x5EF4},
    {10946, 0x65E0}, {10948, 0x7676}, {10950, 0x96B6}, {10957, 0x3003}, {10958, 0x4EDD}, {11204, 0x31CF},
    {11210, 0x9FB0}, {11212, 0x9FB1}, {19028, 0x5029}, {19035, 0x507D}, {19088, 0x5305}, {19096, 0x5344},
    {19112, 0x537F}, {19162, 0x5605}, {19240, 0x5A77}, {19299, 0x5E75}, {19305, 0x5ED0}, {19326, 0x5F58},
    {19355, 0x60A4}, {19398, 0x6490}, {19439, 0x6674}, {19454, 0x675E}, {19553, 0x6C9C}, {19554, 0x6E1D},
    {19557, 0x6E2F}, {19611, 0x716E}, {19643, 0x732A}, {19672, 0x745C}, {19697, 0x74E9}, {19748, 0x7809},
};

// What ICU's converter makes of one byte sequence by itself: its one character, or 0 when it
// is none (a sequence ICU finds invalid or unmapped, or that it reads as more than one).
class Converter {
public:
    explicit Converter(const char* name)
        : decoder_(name, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInvalidToNull) {}
    bool valid() const { return decoder_.isValid(); }
    char32_t character(const unsigned char* bytes, std::size_t count) {
        QChar room[16];
        const QByteArrayView sequence(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count));
        const QChar* end = decoder_.appendToBuffer(room, sequence);
        const auto units = end - room;
        if (units == 1 && !room[0].isNull() && !room[0].isSurrogate()) return room[0].unicode();
        if (units == 2 && room[0].isHighSurrogate() && room[1].isLowSurrogate())
            return QChar::surrogateToUcs4(room[0], room[1]);
        return 0;
    }

private:
    QStringDecoder decoder_;
};

std::optional<std::array<char16_t, 128>> singleByteTable(Encoding encoding) {
    std::array<char16_t, 128> table{};
    if (encoding == Encoding::Windows1252) {
        for (int b = 0x80; b < 0x100; ++b)
            table[b - 0x80] = platform::windows1252ToUnicode(static_cast<unsigned char>(b));
        return table;
    }
    if (encoding == Encoding::UserDefined) {
        for (int b = 0x80; b < 0x100; ++b) table[b - 0x80] = static_cast<char16_t>(0xF780 + b - 0x80);
        return table;
    }
    for (const SingleByte& single : kSingleBytes) {
        if (single.encoding != encoding) continue;
        Converter converter(single.converter);
        if (!converter.valid()) return std::nullopt;
        for (int b = 0x80; b < 0x100; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            const char32_t c = converter.character(&byte, 1);
            table[b - 0x80] = c <= 0xFFFF ? static_cast<char16_t>(c) : 0;
        }
        for (const auto& [byte, standard] : single.standard) table[byte - 0x80] = standard;
        return table;
    }
    return std::nullopt;
}

// Each pointer's byte sequence through ICU's converter of the index's encoding, the
// standard's characters put in where ICU's differ.
std::vector<char32_t> legacyTable(LegacyIndex index) {
    std::vector<char32_t> table;
    const auto fill = [&table](const char* name, std::size_t pointers, auto sequenceOf) {
        Converter converter(name);
        if (!converter.valid()) return false;
        table.resize(pointers);
        unsigned char bytes[4];
        for (std::size_t pointer = 0; pointer < pointers; ++pointer)
            table[pointer] = converter.character(bytes, sequenceOf(pointer, bytes));
        return true;
    };
    switch (index) {
        case LegacyIndex::Jis0208:
            // Shift_JIS's pointers (the same index as EUC-JP's and ISO-2022-JP's).
            if (!fill("Shift_JIS", 60 * 188, [](std::size_t p, unsigned char* b) {
                    const std::size_t lead = p / 188, trail = p % 188;
                    b[0] = static_cast<unsigned char>(lead + (lead < 0x1F ? 0x81 : 0xC1));
                    b[1] = static_cast<unsigned char>(trail + (trail < 0x3F ? 0x40 : 0x41));
                    return std::size_t{2};
                }))
                return {};
            break;
        case LegacyIndex::Jis0212:
            if (!fill("EUC-JP", 94 * 94, [](std::size_t p, unsigned char* b) {
                    b[0] = 0x8F;
                    b[1] = static_cast<unsigned char>(0xA1 + p / 94);
                    b[2] = static_cast<unsigned char>(0xA1 + p % 94);
                    return std::size_t{3};
                }))
                return {};
            // ICU adds IBM's extensions in row 0xF3; the standard's index ends with row 0xED.
            for (std::size_t p = (0xEE - 0xA1) * 94; p < table.size(); ++p) table[p] = 0;
            break;
        case LegacyIndex::EucKr:
            if (!fill("windows-949", 126 * 190, [](std::size_t p, unsigned char* b) {
                    b[0] = static_cast<unsigned char>(0x81 + p / 190);
                    b[1] = static_cast<unsigned char>(0x41 + p % 190);
                    return std::size_t{2};
                }))
                return {};
            // The user-defined rows 0xC9 and 0xFE: ICU's private use, none in the standard.
            for (const std::size_t lead : {0xC9u, 0xFEu})
                for (std::size_t trail = 0xA1; trail <= 0xFE; ++trail) table[(lead - 0x81) * 190 + trail - 0x41] = 0;
            break;
        case LegacyIndex::Gb18030:
            if (!fill("gb18030", 126 * 190, [](std::size_t p, unsigned char* b) {
                    const std::size_t trail = p % 190;
                    b[0] = static_cast<unsigned char>(0x81 + p / 190);
                    b[1] = static_cast<unsigned char>(trail + (trail < 0x3F ? 0x40 : 0x41));
                    return std::size_t{2};
                }))
                return {};
            // 0xA3 0xA0: the ideographic space in the standard, private use in ICU.
            table[6555] = 0x3000;
            break;
        case LegacyIndex::Gb18030Ranges:
            if (!fill("gb18030", 39420, [](std::size_t p, unsigned char* b) {
                    b[0] = static_cast<unsigned char>(0x81 + p / 12600);
                    b[1] = static_cast<unsigned char>(0x30 + p / 1260 % 10);
                    b[2] = static_cast<unsigned char>(0x81 + p / 10 % 126);
                    b[3] = static_cast<unsigned char>(0x30 + p % 10);
                    return std::size_t{4};
                }))
                return {};
            break;
        case LegacyIndex::Big5:
            // Big5 with the Hong Kong supplement, as the standard's Big5 is.
            if (!fill("Big5-HKSCS", 126 * 157, [](std::size_t p, unsigned char* b) {
                    const std::size_t trail = p % 157;
                    b[0] = static_cast<unsigned char>(0x81 + p / 157);
                    b[1] = static_cast<unsigned char>(trail + (trail < 0x3F ? 0x40 : 0x62));
                    return std::size_t{2};
                }))
                return {};
            // The user-defined leads 0x81 .. 0x84: ICU's private use, none in the standard.
            for (std::size_t p = 0; p < 4 * 157; ++p) table[p] = 0;
            for (const Big5Run& run : kBig5Standard)
                for (std::size_t k = 0; k < run.count; ++k) table[run.pointer + k] = run.character + static_cast<char32_t>(k);
            break;
    }
    return table;
}

}  // namespace

const std::array<char16_t, 128>* singleByteIndex(Encoding encoding) {
    static std::once_flag once[kEncodings];
    static std::optional<std::array<char16_t, 128>> tables[kEncodings];
    const auto k = static_cast<std::size_t>(encoding);
    std::call_once(once[k], [&] { tables[k] = singleByteTable(encoding); });
    return tables[k] ? &*tables[k] : nullptr;
}

std::span<const char32_t> legacyIndex(LegacyIndex index) {
    constexpr std::size_t kIndexes = static_cast<std::size_t>(LegacyIndex::Big5) + 1;
    static std::once_flag once[kIndexes];
    static std::vector<char32_t> tables[kIndexes];
    const auto k = static_cast<std::size_t>(index);
    std::call_once(once[k], [&] { tables[k] = legacyTable(index); });
    return tables[k];
}

}  // namespace html
