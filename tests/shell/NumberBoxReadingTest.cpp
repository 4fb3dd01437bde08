// A number box's text at use: the number it reads as, or one message naming the box.
#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "shell/NumberBoxReading.h"
#include "support/TestSupport.h"

namespace {

struct NumberBoxReadingTest : ::testing::Test, LanguageFixture {
    NumberBoxReadingTest() {
        texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    }
    std::optional<double> read(const QString& text, platform::BoxNumberForm form, double largest = 0.0) {
        return Box_Number(text, NumberBoxRule{form, largest}, QStringLiteral("Kauf-Menge:"), msg, texts);
    }
    QString lastPrompt() const { return services.boxes->boxes.back().prompt; }
};

}  // namespace

TEST_F(NumberBoxReadingTest, ATextIsItsNumberOrOneMessageNamingTheBox) {
    EXPECT_EQ(read(QStringLiteral("1.000,5"), platform::BoxNumberForm::Decimal), 1000.5);
    EXPECT_EQ(read(QStringLiteral("105"), platform::BoxNumberForm::Whole), 105.0);
    EXPECT_TRUE(services.boxes->boxes.empty());

    EXPECT_EQ(read(QStringLiteral("10,5"), platform::BoxNumberForm::Whole), std::nullopt);
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Keine Zahl");
    EXPECT_EQ(lastPrompt(), "Der Text \"10,5\" im Feld \"Kauf-Menge:\" ist keine Zahl, die das Feld nehmen kann. "
                            "Es nimmt ganze Zahlen ab 0, z. B. 1000 oder 1.000.000.");

    EXPECT_EQ(read(QStringLiteral("  "), platform::BoxNumberForm::Decimal), std::nullopt);
    EXPECT_EQ(lastPrompt(), "Das Feld \"Kauf-Menge:\" ist leer. Bitte geben Sie eine Zahl ein.");

    EXPECT_EQ(read(QStringLiteral("2.000.000"), platform::BoxNumberForm::Whole, 1e6), std::nullopt);
    EXPECT_TRUE(lastPrompt().startsWith("Die Zahl im Feld \"Kauf-Menge:\" ist zu groß."));

    // A pasted page is quoted by its beginning.
    EXPECT_EQ(read(QString(5000, u'x'), platform::BoxNumberForm::Decimal), std::nullopt);
    EXPECT_TRUE(lastPrompt().contains(QString(40, u'x') + QStringLiteral("…\" im Feld")));
    EXPECT_EQ(services.boxes->boxes.size(), 4u);

    // A box that may stay empty gives its value for it without a word.
    EXPECT_EQ(Box_Number_Or(QString(), -1.0, NumberBoxRule{platform::BoxNumberForm::Whole}, QStringLiteral("Periode"),
                            msg, texts),
              -1.0);
    EXPECT_EQ(services.boxes->boxes.size(), 4u);
}
