// What a screener choice box's text names: its entries (and the words a criterion reads
// besides them) compared by full case folding, blanks around the text aside, so that "SS"
// and "ß" agree ("GRÖSSER", "GRÖẞER" and "größer" are one word); any other text names none.
#include <gtest/gtest.h>

#include "screener/FilterChoices.h"

TEST(FilterChoices, ATextNamesAnEntryOnceFullyCaseFolded) {
    const struct {
        const char* control;
        const char* typed;
        const char* named;  // nullptr: none
    } cases[] = {
        {"Combo_EPS", "größer", "größer"},
        {"Combo_EPS", "GRÖSSER", "größer"},
        {"Combo_EPS", "GRÖẞER", "größer"},
        {"Combo_EPS", "Größer", "größer"},
        {"Combo_EPS", "grösser", "größer"},
        {"Combo_EPS", " KLEINER ", "kleiner"},
        {"Combo_EPS", ">", ">"},
        {"Combo_EPS", "groesser", nullptr},
        {"Combo_EPS", "größe", nullptr},
        {"Combo_EPS", "GRÖSSERE", nullptr},
        {"Combo_KAMA", "GRÖSSER SCHLUSS", "größer Schluss"},
        {"Combo_KAMA", "größer schluß", "größer Schluss"},
        {"Combo_KAMA", "SEITWÄRTS", "Seitwärts"},
        {"Combo_KAMA", "seitwarts", nullptr},
        {"Combo_KAMA", "größer", nullptr},
        {"Combo_Bollinger_Trend_Oben", "FALLEND", "Fallend"},
        {"Combo_GD1", "OBERHALB", "oberhalb"},
        {"Combo_GD1", "ober halb", nullptr},
        {"Combo_DM_PLUS_MINUS", "kleiner", nullptr},
    };
    for (const auto& c : cases) {
        const screener::FilterChoiceBox* box = screener::Filter_Choice_Box(QString::fromUtf8(c.control));
        ASSERT_NE(box, nullptr) << c.control;
        const std::optional<QString> named = screener::Filter_Choice_Of(QString::fromUtf8(c.typed), *box);
        if (c.named)
            EXPECT_EQ(named, QString::fromUtf8(c.named)) << c.control << ": " << c.typed;
        else
            EXPECT_FALSE(named) << c.control << ": " << c.typed << " named " << qPrintable(named.value_or(""));
    }
}
