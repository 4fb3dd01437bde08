// The language files the program ships hold exactly the keys the program loads, each
// with a wording of its own, found by the lookup on its own line.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QStringList>

#include "platform/TextCodec.h"
#include "LanguageFixture.h"
#include "shell/LanguageLookup.h"
#include "support/TestSupport.h"

namespace {

struct Entry {
    QString key;
    QString value;
};

QByteArray shippedFile(const QString& code) {
    QFile file(testsupport::shippedDataPath() + "/Localization/Language_" + code + ".txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Section header -> its lines "KEY=value", split at the first "=".
QHash<QString, std::vector<Entry>> sectionsOf(const QString& text) {
    QHash<QString, std::vector<Entry>> sections;
    QString current;
    for (const QString& line : platform::splitLines(text)) {
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = line;
            sections[current];
        } else if (!line.isEmpty()) {
            const qsizetype equals = line.indexOf(u'=');
            sections[current].push_back({line.left(equals + 1), line.mid(equals + 1)});
        }
    }
    return sections;
}

QStringList keysOf(const std::vector<LanguageTextKey>& table) {
    QStringList keys;
    for (const LanguageTextKey& key : table) keys.append(QLatin1String(key.key));
    return keys;
}

}  // namespace

class ShippedLanguageFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguageFile, HoldsExactlyTheKeysOfTheKeyTable) {
    const QByteArray bytes = shippedFile(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "not UTF-8";
    const QString text = platform::decodeText(bytes);
    const auto sections = sectionsOf(text);

    const struct {
        const char* header;
        const std::vector<LanguageTextKey>& table;
    } expected[] = {{kMessageTextsHeader, messageTextKeys()}, {kOtherTextsHeader, otherTextKeys()}};
    for (const auto& section : expected) {
        ASSERT_TRUE(sections.contains(section.header)) << section.header;
        QStringList fileKeys;
        for (const Entry& entry : sections.value(section.header)) {
            fileKeys.append(entry.key);
            EXPECT_FALSE(entry.value.trimmed().isEmpty()) << qPrintable(entry.key);
            EXPECT_EQ(Language_Lookup(text, section.header, entry.key), entry.value) << qPrintable(entry.key);
        }
        EXPECT_EQ(fileKeys, keysOf(section.table)) << section.header;
    }
}

TEST_P(ShippedLanguageFile, FillsEveryText) {
    LanguageFixture language;
    language.writeLanguage(GetParam(), shippedFile(GetParam()));
    language.texts.Load_Language(GetParam());
    for (const auto* table : {&messageTextKeys(), &otherTextKeys()})
        for (const LanguageTextKey& key : *table)
            EXPECT_FALSE((language.texts.*key.variable).isEmpty()) << key.name;
    EXPECT_TRUE(language.services.boxes->boxes.empty());
}

// Every text ends at its line's CR LF, and nothing inside a text stands for a line break:
// the lookup ends a value at any CR or LF, so a bare CR between two sentences would cut the
// text there (and a lone LF would do the same), and the program joins its texts with CR LF
// itself and turns no escape or marker into a line break, so one would be shown as it is.
TEST_P(ShippedLanguageFile, NoTextHoldsALineBreakOrAMarkerForOne) {
    const QByteArray bytes = shippedFile(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // what follows the last line end: nothing
    const struct {
        const char* what;
        QByteArray mark;
    } marks[] = {{"a bare CR", "\r"},      {"an escaped CR", "\\r"},      {"an escaped LF", "\\n"},
                 {"a VB line end", "vbCr"}, {"a VB character", "Chr("}, {"a line separator", "\u2028"}};
    int number = 0;
    for (QByteArray line : lines) {
        ++number;
        ASSERT_TRUE(line.endsWith('\r')) << "line " << number << " ends without CR LF";
        line.chop(1);
        for (const auto& m : marks)
            EXPECT_FALSE(line.contains(m.mark)) << m.what << " in line " << number << ": " << line.toStdString();
    }
    EXPECT_GT(number, 1000);
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, ShippedLanguageFile, ::testing::Values("GER", "ENG"));
