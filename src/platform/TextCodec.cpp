#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringList>

namespace platform {
namespace {

constexpr char16_t kHighHalf[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isPlainAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

char16_t windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighHalf[byte - 0x80];
    return static_cast<char16_t>(byte);
}

QString decodeText(const QByteArray& bytes) {
    if (isPlainAscii(bytes)) return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* data = out.data();
    for (qsizetype k = 0; k < bytes.size(); ++k)
        data[k] = QChar(windows1252ToUnicode(static_cast<unsigned char>(bytes[k])));
    return out;
}

QByteArray encodeText(const QString& text) { return text.toUtf8(); }

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        QChar c = text[k];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, k - start));
            if (c == u'\r' && k + 1 < n && text[k + 1] == u'\n') ++k;
            start = k + 1;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

}  // namespace platform
