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

// A text the program's writing and a German user's read as two numbers is refused in a box
// that takes a fraction, naming the box and both numbers, each written so that it reads one
// way; a box of whole numbers takes it as grouped thousands.
TEST_F(NumberBoxReadingTest, ATextOfTwoNumbersIsRefusedWithBothAndHowToWriteEach) {
    const struct {
        const char* text;
        platform::BoxNumberForm form;
        const char* numbers;  // what the message says between the box and its request
    } cases[] = {
        {"1.234", platform::BoxNumberForm::Decimal,
         "1234 (das Zeichen trennt Tausender) oder 1,2340 / 1.2340 (das Zeichen ist das Dezimaltrennzeichen)"},
        {"1,234", platform::BoxNumberForm::Decimal,
         "1234 (das Zeichen trennt Tausender) oder 1,2340 / 1.2340 (das Zeichen ist das Dezimaltrennzeichen)"},
        {"2,500", platform::BoxNumberForm::Decimal,
         "2500 (das Zeichen trennt Tausender) oder 2,5 / 2.5 (das Zeichen ist das Dezimaltrennzeichen)"},
        {"10.000", platform::BoxNumberForm::Decimal,
         "10000 (das Zeichen trennt Tausender) oder 10 (das Zeichen ist das Dezimaltrennzeichen)"},
        {" -1,125 ", platform::BoxNumberForm::SignedDecimal,
         "-1125 (das Zeichen trennt Tausender) oder -1,1250 / -1.1250 (das Zeichen ist das Dezimaltrennzeichen)"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString said = QStringLiteral("Der Text \"") + text.trimmed() +
                             QStringLiteral("\" im Feld \"Kauf-Menge:\" kann zwei Zahlen bedeuten: ") +
                             QString::fromUtf8(c.numbers) +
                             QStringLiteral(". Bitte schreiben Sie die gemeinte Zahl so, wie sie hier steht.");
        services.boxes->boxes.clear();
        EXPECT_EQ(read(text, c.form), std::nullopt) << c.text;
        ASSERT_EQ(services.boxes->boxes.size(), 1u) << c.text;
        EXPECT_EQ(services.boxes->boxes[0].title, "Zahl nicht eindeutig");
        EXPECT_EQ(lastPrompt(), said);
        const BoxRefusal refusal = Box_Number_Refusal(text, NumberBoxRule{c.form}, "Kauf-Menge:", texts);
        EXPECT_EQ(refusal.header, "Zahl nicht eindeutig");
        EXPECT_EQ(refusal.prompt, said);
    }
    // Each writing the message offers reads as the number it stands for.
    EXPECT_EQ(read(QStringLiteral("1234"), platform::BoxNumberForm::Decimal), 1234.0);
    EXPECT_EQ(read(QStringLiteral("1,2340"), platform::BoxNumberForm::Decimal), 1.234);
    EXPECT_EQ(read(QStringLiteral("1.2340"), platform::BoxNumberForm::Decimal), 1.234);
    // Grouped thousands in a box of whole numbers, with either mark.
    EXPECT_EQ(read(QStringLiteral("1.000"), platform::BoxNumberForm::Whole), 1000.0);
    EXPECT_EQ(read(QStringLiteral("1,000"), platform::BoxNumberForm::SignedWhole), 1000.0);
    EXPECT_EQ(services.boxes->boxes.size(), 1u);

    // In English.
    texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_ENG.txt");
    EXPECT_EQ(
        Box_Number_Refusal("1.234", NumberBoxRule{platform::BoxNumberForm::Decimal}, "Buying price:", texts).prompt,
        "The text \"1.234\" in the box \"Buying price:\" can mean two numbers: 1234 (the mark separating "
        "thousands) or 1,2340 / 1.2340 (the mark as the decimal point). Please write the number you mean as it "
        "is written here.");
}
