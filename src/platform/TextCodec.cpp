/*
 * Converts between the program's text and file bytes. decodeText tries UTF-8 and falls back to the
 * one-byte table below. encodeText either writes UTF-8 or maps each character through that same
 * table, collecting the characters it lacks instead of replacing them. forEachCharacter treats a
 * surrogate pair as one character, so encoding, letter substitution and description all report
 * whole characters.
 */
#include "platform/TextCodec.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace platform {
namespace {

// The code points for bytes 0x80 to 0x9F, indexed by byte minus 0x80; both directions of the
// conversion read this one table, so a change here changes reading and writing alike.
constexpr char16_t kHighHalf[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Letters without a decomposition whose base letter is plain to every reader.
struct BaseLetter {
    char16_t letter;
    char16_t base;
};
// Checked before normalisation in baseLetterOf, since NFD leaves these letters whole and the mark
// test there would reject them.
constexpr BaseLetter kBaseLetters[] = {
    {0x0110, u'D'}, {0x0111, u'd'}, {0x0126, u'H'}, {0x0127, u'h'}, {0x0131, u'i'},
    {0x0141, u'L'}, {0x0142, u'l'}, {0x0166, u'T'}, {0x0167, u't'},
};

bool isPlainAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Calls 'visit' with every character (a surrogate pair as one) and its position.
template <class Visit>
void forEachCharacter(const QString& text, Visit visit) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        // A high surrogate counts as a pair only when a low one follows; a lone surrogate is
        // visited alone and, having no byte in the code page, is reported as unstorable.
        const qsizetype length = text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
        visit(QStringView(text).mid(k, length));
        k += length - 1;
    }
}

bool storable(QStringView character) {
    // A surrogate pair is never storable, because every byte of the code page maps to a single
    // UTF-16 unit.
    return character.size() == 1 && unicodeToWindows1252(character[0].unicode()) >= 0;
}

// The base letter of a letter with marks, when Windows-1252 has it.
QString baseLetterOf(QStringView character) {
    if (character.size() == 1)
        for (const BaseLetter& b : kBaseLetters)
            if (b.letter == character[0].unicode()) return QString(QChar(b.base));
    const QString parts = character.toString().normalized(QString::NormalizationForm_D);
    // NFD splits a marked letter into its base and combining marks, so "ő" becomes "o" plus one
    // mark; the base must itself be storable and everything after it a non-spacing mark, otherwise
    // there is no base letter.
    if (parts.size() < 2 || !storable(QStringView(parts).left(1))) return QString();
    for (qsizetype k = 1; k < parts.size(); ++k)
        if (parts[k].category() != QChar::Mark_NonSpacing) return QString();
    return parts.left(1);
}

}  // namespace

char16_t windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighHalf[byte - 0x80];
    return static_cast<char16_t>(byte);
}

int unicodeToWindows1252(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return character;
    for (int k = 0; k < 32; ++k)
        if (kHighHalf[k] == character) return 0x80 + k;
    return -1;
}

QString decodeText(const QByteArray& bytes) {
    // ASCII reads the same in UTF-8 and Latin-1, so the cheaper conversion is taken.
    if (isPlainAscii(bytes)) return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    // The bytes are not valid UTF-8: each byte becomes exactly one character, so the result has
    // the bytes' length and no byte can fail.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* data = out.data();
    for (qsizetype k = 0; k < bytes.size(); ++k)
        data[k] = QChar(windows1252ToUnicode(static_cast<unsigned char>(bytes[k])));
    return out;
}

QByteArray encodeText(const QString& text) { return text.toUtf8(); }

bool encodeText(const QString& text, TextEncoding encoding, QByteArray& bytes, QString* unstorable) {
    if (encoding == TextEncoding::Utf8) {
        bytes = text.toUtf8();
        return true;
    }
    // Storable characters take one byte each and pairs take none, so the text's length bounds the
    // output; truncate trims it to what was written.
    QByteArray out(text.size(), Qt::Uninitialized);
    QString lacking;
    qsizetype at = 0;
    forEachCharacter(text, [&](QStringView character) {
        if (storable(character)) {
            out[at++] = static_cast<char>(unicodeToWindows1252(character[0].unicode()));
        } else if (!lacking.contains(character)) {
            lacking += character;
        }
    });
    if (unstorable) *unstorable = lacking;
    if (!lacking.isEmpty()) return false;
    out.truncate(at);
    bytes = out;
    return true;
}

QString windows1252Letters(const QString& text) {
    QString out;
    out.reserve(text.size());
    forEachCharacter(text, [&](QStringView character) {
        if (storable(character)) {
            out += character;
            return;
        }
        const QString base = baseLetterOf(character);
        out += base.isEmpty() ? QStringLiteral("?") : base;
    });
    return out;
}

QString describeCharacters(const QString& characters) {
    QStringList described;
    forEachCharacter(characters, [&](QStringView character) {
        // The first UCS-4 value is the whole code point even for a pair; four hex digits is only a
        // minimum, so U+1F600 keeps all five.
        const char32_t code = character.toUcs4().value(0);
        described.append(u'"' + character.toString() + QStringLiteral("\" (U+") +
                         QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper() + u')');
    });
    return described.join(QStringLiteral(", "));
}

bool isSteeringCharacter(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

QString withSteeringCharactersShown(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    // A text without steering characters comes back unchanged; with a tab, "a\tb" becomes
    // "aU+0009b".
    if (std::none_of(characters.begin(), characters.end(), [](uint c) { return isSteeringCharacter(c); })) return text;
    QString shown;
    for (const uint code : characters) {
        const char32_t c = code;
        if (isSteeringCharacter(c))
            shown += QStringLiteral("U+") + QStringLiteral("%1").arg(code, 4, 16, QChar(u'0')).toUpper();
        else
            shown += QString::fromUcs4(&c, 1);
    }
    return shown;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        QChar c = text[k];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, k - start));
            // CR LF is one line end, and skipping the LF keeps it from making an empty line:
            // "a\r\nb\n" gives "a" and "b", "a\n\nb" gives "a", "" and "b", and an empty text
            // gives no lines.
            if (c == u'\r' && k + 1 < n && text[k + 1] == u'\n') ++k;
            start = k + 1;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

}  // namespace platform
