// Texts compared by Unicode's full case folding: a letter that folds to several letters
// counts as those ("ß" and "ẞ" as "ss"), which Qt's letter-by-letter comparison without case
// does not.
#include <gtest/gtest.h>

#include "platform/CaseFolding.h"

TEST(CaseFolding, TextsAreTheSameOnceFullyFolded) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"GRÖSSER", "größer", true},
        {"GRÖẞER", "größer", true},  // U+1E9E, the capital sharp s
        {"GRÖẞER", "GRÖSSER", true},
        {"grösser", "größer", true},  // the Swiss spelling
        {"STRASSE", "straße", true},
        {"Seitwärts", "SEITWÄRTS", true},
        {"\xEF\xAC\x80", "FF", true},                    // U+FB00, the ligature ff
        {"\xC4\xB0", "i\xCC\x87", true},                 // U+0130: i and a combining dot above
        {"\xCE\x90", "\xCE\xB9\xCC\x88\xCC\x81", true},  // U+0390: iota, diaeresis, acute
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},  // U+10400 and U+10428 (Deseret)
        {"groesser", "größer", false},
        {"größe", "größer", false},
        {"größers", "GRÖSSER", false},
        {"\xC4\xB1", "I", false},  // the dotless i folds to nothing else
        {"S", "ß", false},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(platform::sameFullyFolded(a, b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(platform::sameFullyFolded(b, a), c.same) << c.b << " / " << c.a;
    }
    EXPECT_EQ(platform::fullCaseFolded(QString::fromUtf8("GRÖẞER Schluss")), QString::fromUtf8("grösser schluss"));
    // An unpaired surrogate stays as it stands, the letters around it fold.
    const QString unpaired = QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B");
    EXPECT_EQ(platform::fullCaseFolded(unpaired), QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
}
