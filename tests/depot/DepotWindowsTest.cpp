// The depot list, the buy and the sale dialog as the user works them: the proposals, a
// purchase and a sale written to the depot file, the ten-row list with its scroll bar, the
// evaluation, printing, the number boxes and the windows' language texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QScrollBar>
#include <QToolTip>

#include "depot/Depot.h"
#include "depot/DepotList.h"
#include "depot/DepotWindowBench.h"
#include "depot/gui/DepotWidgets.h"
#include "depot/gui/DepotWindowTexts.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/QtNumberText.h"
#include "shell/LanguageLookup.h"
#include "support/TypedNumbers.h"

namespace {

const QString kDepot = "DATA/DEPOT/Depot.KVE";

struct DepotWindowsTest : ::testing::Test, DepotWindowBench {
    DepotWindowsTest() {
        nameTextsByTheirKeys();
        useDepotFile(kDepot);
    }
    void writeDepot(const QByteArray& content) { temp.writeFile(kDepot, content); }
    QByteArray depotFile() const { return temp.readFile(kDepot); }
    QStringList titles() const {
        QStringList all;
        for (const testsupport::RecordedBox& box : boxes->boxes) all << box.title;
        return all;
    }
    // The depot file read through the depot's own loader.
    std::unique_ptr<depot::Depot> readBack() {
        auto read = std::make_unique<depot::Depot>(files, settings, shell, msg, texts);
        read->Load_Depot_File(files.App_Path() + "/" + kDepot);
        return read;
    }
};

// A text typed into a number box and what it is booked as; stored nullptr: refused with the
// message titled 'refusal'.
struct TypedCase {
    const char* typed;
    const char* stored;
    const char* refusal = "Msg_Box_Not_A_Number_Header";
};
// The refusal of a text that can mean two numbers ("1.234": 1234 or 1.234).
constexpr const char* kTwoNumbers = "Msg_Box_Ambiguous_Header";

// What a box of whole numbers refuses, an empty box included.
const std::vector<TypedCase> kNoWholeNumbers = [] {
    std::vector<TypedCase> cases;
    for (const testsupport::TypedNumber& typed : testsupport::typedNumbers(testsupport::kWholeNumber))
        if (typed.read != testsupport::ReadAs::Number) cases.push_back({typed.text, nullptr});
    return cases;
}();

std::vector<TypedCase> with(std::vector<TypedCase> cases, std::initializer_list<TypedCase> more) {
    cases.insert(cases.end(), more);
    return cases;
}

// A click at the point of the control, received as the window system hands it on: by the
// widget under the pointer there (a date box's text, its frame or its arrow).
void clickAt(QWidget* control, const QPoint& at) {
    QWidget* under = control->childAt(at);
    QWidget* receiver = under ? under : control;
    QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFrom(control, at));
}

QByteArray openPosition(const char* symbol, const char* bought = "15/03/2021", const char* pieces = "100",
                        const char* price = "120.00") {
    return QByteArray(symbol) + "," + bought + "," + pieces + "," + price + ",9.95,9.95,00.00,00-xxx-00,130.00\r\n";
}

}  // namespace

TEST_F(DepotWindowsTest, TheBuyDialogProposesTheCurrentSharesNewestDayAndAppendsThePurchase) {
    settings.Save_Setting("_Programm", "Dateiname_Depot", "");
    currentShare = " aapl ";
    Frm_DEPOT_LISTE& list = depotListe();
    // No setting and no depot file yet.
    EXPECT_TRUE(list.Frame_Depot_Liste->isHidden());
    EXPECT_EQ(list.Label_Depot_Anzahl->text(), "0 ");

    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    EXPECT_EQ(buy.Combo_Symbol->count(), 8);
    EXPECT_EQ(buy.Combo_Symbol->currentText(), "AAPL");
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 21));
    EXPECT_EQ(buy.Text_Kaufkurs->text(), " 133.5");
    EXPECT_EQ(buy.Text_Kursziel->text(), "146.85");
    for (QLabel* currency : buy.Label_Währung) EXPECT_EQ(currency->text(), "$");

    buy.CMD_DEPOTZUGANG_Click();
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
    EXPECT_EQ(depotFile(), "AAPL,21/04/2021,100,133.50,9.95,9.95,00.00,00-xxx-00,146.85\r\n");
    EXPECT_TRUE(buy.isHidden());
    EXPECT_TRUE(loaded(&buy));
    EXPECT_FALSE(list.Frame_Depot_Liste->isHidden());
    EXPECT_EQ(list.Label_SYMBOL[0]->text(), "AAPL");
    EXPECT_EQ(list.label_VKDatum[0]->text(), "Txt_Depot_Still_Open");  // the language's word
    EXPECT_EQ(list.Label_VK_STK[0]->text(), "133.50");
    EXPECT_TRUE(list.Label_SYMBOL[1]->isHidden());
}

TEST_F(DepotWindowsTest, ThePriceLookUpTakesThePickedDayOrTheNewestWithAMessage) {
    currentShare = "XOM";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    buy.KAUF_DATEPicker->setDate(QDate(2021, 4, 17));  // a Saturday
    buy.KAUF_DATEPicker_LostFocus();
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Quote_Not_Found_Header"}));
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 21));
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "56.00");
    EXPECT_EQ(buy.Text_Depot_Gebuehren->text(), "57.68");
    EXPECT_EQ(buy.Text_Kauf_Summe->text(), "5657.68");

    buy.Combo_Symbol->setEditText("ZZZ");
    buy.Combo_Symbol_Click();
    // No prices of that share: the proposals are empty, never the share read before.
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "");
    EXPECT_EQ(buy.Text_Kursziel->text(), "");
}

TEST_F(DepotWindowsTest, ATypedSymbolGetsItsOwnProposalsWhenTheBoxIsLeft) {
    currentShare = "XOM";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    // Leaving the box with the symbol the proposals came from keeps what the user typed.
    buy.Text_Kaufkurs->setText("55.10");
    buy.Combo_Symbol_LostFocus();
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "55.10");

    // A symbol typed, not picked: neither the proposals nor the price look-up of the
    // date may come from the share shown before (a share without prices proposes nothing).
    const struct {
        const char *typed, *price, *target;
    } cases[] = {{"zzz", "", ""}, {"aapl", "133.50", "146.85"}};
    for (const auto& c : cases) {
        buy.Combo_Symbol->setEditText(c.typed);
        buy.Combo_Symbol_LostFocus();
        EXPECT_EQ(buy.Text_Kursziel->text(), c.target) << c.typed;
        buy.KAUF_DATEPicker->setDate(QDate(2021, 4, 21));
        buy.KAUF_DATEPicker_LostFocus();
        EXPECT_EQ(buy.Text_Kaufkurs->text(), c.price) << c.typed;
    }
}

TEST_F(DepotWindowsTest, ARefusedPurchaseWritesNothing) {
    currentShare = "AAPL";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    const struct {
        const char* price;
        const char* pieces;
        const char* target;
        const char* title;
    } cases[] = {
        {"0", "100", "10", "Msg_Invalid_Buying_Quote_Header"},
        {"10", "", "10", "Msg_Box_Not_A_Number_Header"},
        {"10", "0", "10", "Msg_Invalid_Buying_Amount_Header"},
        {"10", "5", "0", "Msg_Invalid_Target_Header"},
    };
    for (const auto& c : cases) {
        boxes->boxes.clear();
        buy.Text_Kaufkurs->setText(c.price);
        buy.Text_Kaufmenge->setText(c.pieces);
        buy.Text_Kursziel->setText(c.target);
        buy.CMD_DEPOTZUGANG_Click();
        EXPECT_EQ(titles(), QStringList({c.title})) << c.price << " " << c.pieces << " " << c.target;
        EXPECT_TRUE(depotFile().isEmpty());
    }
}

TEST_F(DepotWindowsTest, ANumberTooLargeIsRefusedNamingItsBoxAndACommaIsTheDecimalPoint) {
    currentShare = "AAPL";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    // The boxes keep what is typed, without a tool tip of the keys they take; the comma is
    // read as the decimal point when the purchase is booked (below).
    QToolTip::hideText();
    for (QLineEdit* box : {buy.Text_Kaufmenge, buy.Text_Kaufkurs, buy.Text_Kursziel, buy.Text_Depot_Gebuehren}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "143,55");
        EXPECT_EQ(box->text(), "143,55") << box->objectName().toStdString();
    }
    EXPECT_TRUE(QToolTip::text().isEmpty());
    const struct {
        QLineEdit* box;
        const QLabel* caption;
        const char* typed;
        const char* largest;
    } cases[] = {
        {buy.Text_Kaufmenge, buy.Label_DUM_KaufMenge, "99999999999999999999", "10000000"},
        {buy.Text_Kaufmenge, buy.Label_DUM_KaufMenge, "10000001", "10000000"},
        {buy.Text_Kaufkurs, buy.Label_DUM_Kaufkurs, "1000000,01", "1000000"},
        {buy.Text_Kursziel, buy.Label_DUM_Kursziel, "99999999", "1000000"},
        {buy.Text_Depot_Gebuehren, buy.Label_DUM_Depotgebuehren, "99999999", "1000000"},
    };
    for (const auto& c : cases) {
        buy.Text_Kaufmenge->setText("100");
        buy.Text_Kaufkurs->setText("143.55");
        buy.Text_Kursziel->setText("150");
        buy.Text_Depot_Gebuehren->setText("9.95");
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        boxes->boxes.clear();
        buy.CMD_DEPOTZUGANG->click();
        ASSERT_EQ(titles(), QStringList({"Msg_Number_Too_Large_Header"})) << c.typed;
        EXPECT_FALSE(c.caption->text().isEmpty());
        EXPECT_EQ(boxes->boxes[0].prompt, "Msg_Number_Too_Large_Text_01" + c.caption->text() +
                                              "Msg_Number_Too_Large_Text_02" + c.largest);
        EXPECT_EQ(buy.focusWidget(), c.box) << c.typed;
        EXPECT_TRUE(depotFile().isEmpty());
    }
    // The largest numbers are taken; a decimal comma is the point.
    buy.Text_Kaufmenge->setText("10000000");
    buy.Text_Kaufkurs->setText("1000000");
    buy.Text_Depot_Gebuehren->setText("143,55");
    boxes->boxes.clear();
    buy.CMD_DEPOTZUGANG->click();
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
    EXPECT_TRUE(depotFile().startsWith("AAPL,21/04/2021,10000000,1000000.00,143.55,143.55,"))
        << depotFile().toStdString();
}

// Every number box of the buy dialog as the user types into it (one case pasted) and books:
// the number the text reads as is booked and read back through the depot's loader; any
// other text is refused with one message naming the box, the focus goes to the box, and the
// depot file stays as it was. Before, a filter dropped the keys it could not take, so the
// digits around them joined: "10,5" as pieces booked 105 shares with the success message,
// "1.000,5" as a price 1.00, "-5" 5 and "1e3" 13.
TEST_F(DepotWindowsTest, EveryNumberBoxOfTheBuyDialogBooksTheNumberItReadsAsOrIsRefusedNamingIt) {
    currentShare = "AAPL";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    const std::vector<TypedCase> prices = {
        {"10,5", "10.50"}, {"10.5", "10.50"},   {"1.000,5", "1000.50"}, {"1,000.5", "1000.50"}, {"-5", nullptr},
        {"1e3", nullptr},  {"12a3", nullptr},   {"", nullptr},          {"133.5", "133.50"},
        // a thousand or a price with three decimals, as a German user or the program writes
        // it: refused, and either written so that it reads one way is booked
        {"1.234", nullptr, kTwoNumbers}, {"1,234", nullptr, kTwoNumbers}, {"1.000", nullptr, kTwoNumbers},
        {"10.000", nullptr, kTwoNumbers}, {"1234", "1234.00"}, {"1.234,00", "1234.00"}, {"1,2340", "1.23"},
        {"0.500", "0.50"}, {"1.1250", "1.13"}};
    const struct {
        QLineEdit* box;
        const QLabel* caption;
        QStringList depot::DepotPositions::*field;
        std::vector<TypedCase> cases;
    } numberBoxes[] = {
        {buy.Text_Kaufkurs, buy.Label_DUM_Kaufkurs, &depot::DepotPositions::Depot_Buy_Prices, prices},
        {buy.Text_Kaufmenge, buy.Label_DUM_KaufMenge, &depot::DepotPositions::Depot_Quantities,
         with(kNoWholeNumbers,
              {{"1.000", "1000"}, {"1,000", "1000"}, {"1.000.000", "1000000"}, {"1,000,000", "1000000"},
               {"120", "120"}})},
        {buy.Text_Kursziel, buy.Label_DUM_Kursziel, &depot::DepotPositions::Depot_Targets, prices},
        {buy.Text_Depot_Gebuehren,
         buy.Label_DUM_Depotgebuehren,
         &depot::DepotPositions::Depot_Buy_Fees,
         {{"10,5", "10.5"},
          {"10.5", "10.5"},
          {"1.000,5", "1000.5"},
          {"1,000.5", "1000.5"},
          {"-5", nullptr},
          {"1e3", nullptr},
          {"12a3", nullptr},
          {"", "0"},  // no fee
          {"4.90", "4.9"},
          {"1.000", nullptr, kTwoNumbers},
          {"2,500", nullptr, kTwoNumbers},
          {"1000", "1000"}}},
    };
    for (const auto& b : numberBoxes) {
        for (const TypedCase& c : b.cases) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " \"" + c.typed + '"');
            buy.Text_Kaufkurs->setText("133.5");
            buy.Text_Kaufmenge->setText("100");
            buy.Text_Kursziel->setText("150");
            buy.Text_Depot_Gebuehren->setText("9.95");
            ASSERT_TRUE(activate(&buy));
            const QByteArray before = depotFile();
            boxes->boxes.clear();
            ASSERT_TRUE(typeOver(b.box, c.typed, b.box == buy.Text_Kaufkurs && QByteArray(c.typed) == "1.000,5"));
            EXPECT_EQ(b.box->text(), c.typed);
            QTest::mouseClick(buy.CMD_DEPOTZUGANG, Qt::LeftButton);
            if (!c.stored) {
                ASSERT_EQ(titles(), QStringList({c.refusal}));
                EXPECT_TRUE(boxes->boxes[0].prompt.contains(b.caption->text().trimmed()))
                    << qPrintable(boxes->boxes[0].prompt);
                EXPECT_EQ(QApplication::focusWidget(), b.box);
                EXPECT_EQ(depotFile(), before);
                continue;
            }
            EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
            const std::unique_ptr<depot::Depot> read = readBack();
            ASSERT_GT(read->count(), 0);
            EXPECT_EQ(((*read).*b.field).constLast(), c.stored);
        }
    }
}

// Every number box of the sale dialog as the user types into it (one case pasted) and books
// the sale: the sale price and fee read are stored, the pieces read must be the position's;
// any other text is refused with one message naming the box, and the position stays open.
// Before, "1.000,5" as the sale price was stored as 1.0005 and "12a3" as 12a3.
TEST_F(DepotWindowsTest, EveryNumberBoxOfTheSaleDialogBooksTheNumberItReadsAsOrIsRefusedNamingIt) {
    Frm_DEPOT_LISTE& list = depotListe();
    const std::vector<TypedCase> fees = {{"10,5", "10.5"},      {"10.5", "10.5"}, {"1.000,5", "1000.5"},
                                         {"1,000.5", "1000.5"}, {"-5", nullptr},  {"1e3", nullptr},
                                         {"12a3", nullptr},     {"", "0"},        {"4.90", "4.9"},
                                         {"1.000", nullptr, kTwoNumbers}, {"2,500", nullptr, kTwoNumbers},
                                         {"2,5", "2.5"}};
    std::vector<TypedCase> prices = fees;
    prices[7] = {"", nullptr};
    const struct {
        QLineEdit* Frm_DEPOT_SUB_AKTIE::*box;
        QLabel* Frm_DEPOT_SUB_AKTIE::*caption;
        QStringList depot::DepotPositions::*field;
        std::vector<TypedCase> cases;
    } numberBoxes[] = {
        {&Frm_DEPOT_SUB_AKTIE::TXT_VK_KURS, &Frm_DEPOT_SUB_AKTIE::Label_Verkaufskurs,
         &depot::DepotPositions::Depot_Sell_Prices, prices},
        {&Frm_DEPOT_SUB_AKTIE::TXT_VK_MENGE, &Frm_DEPOT_SUB_AKTIE::Label_Verkaufs_Menge,
         &depot::DepotPositions::Depot_Quantities,
         // Only whole positions are sold: the pieces read are the position's, or refused.
         with(kNoWholeNumbers, {{"50", nullptr, "Msg_Wrong_Sell_Data_Header"}, {"0100", "100"}, {"100", "100"}})},
        {&Frm_DEPOT_SUB_AKTIE::TXT_VK_PROVISION, &Frm_DEPOT_SUB_AKTIE::Label_Verkaufs_Provision,
         &depot::DepotPositions::Depot_Sell_Fees, fees},
    };
    for (const auto& b : numberBoxes) {
        for (const TypedCase& c : b.cases) {
            writeDepot(openPosition("AAPL"));
            depot.Load_Depot_File(files.App_Path() + "/" + kDepot);
            list.IMG_VERKAUFEN_Click(0);
            Frm_DEPOT_SUB_AKTIE& sale = depotSubAktie();
            QLineEdit* box = sale.*b.box;
            SCOPED_TRACE(box->objectName().toStdString() + " \"" + c.typed + '"');
            sale.TXT_VK_MENGE->setText("100");
            sale.TXT_VK_PROVISION->setText("9.95");
            ASSERT_TRUE(activate(&sale));
            boxes->boxes.clear();
            ASSERT_TRUE(typeOver(box, c.typed, box == sale.TXT_VK_KURS && QByteArray(c.typed) == "1.000,5"));
            EXPECT_EQ(box->text(), c.typed);
            QTest::mouseClick(sale.CMD_DEPOT_ABGANG, Qt::LeftButton);
            if (!c.stored) {
                ASSERT_EQ(titles(), QStringList({c.refusal}));
                if (QByteArray(c.refusal) != "Msg_Wrong_Sell_Data_Header") {
                    EXPECT_TRUE(boxes->boxes[0].prompt.contains((sale.*b.caption)->text().trimmed()))
                        << qPrintable(boxes->boxes[0].prompt);
                }
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(depotFile(), openPosition("AAPL"));
                continue;
            }
            EXPECT_TRUE(boxes->boxes.empty());
            EXPECT_FALSE(saleLoaded());
            const std::unique_ptr<depot::Depot> read = readBack();
            ASSERT_EQ(read->count(), 1);
            EXPECT_FALSE(read->isOpen(0));
            EXPECT_EQ(((*read).*b.field)[0], c.stored);
        }
    }
}

// The reporter's run: a fee typed into the buy dialog, then another buy day picked and the
// date box left. The day's close became the price, and the fee proposal replaced the fee
// typed (ORCL: 78.96). The proposal fills the fee box only while the user has not typed in
// it; so in the sale dialog.
TEST_F(DepotWindowsTest, ALookedUpDayProposesTheFeeOnlyWhileTheUserHasNotTypedOne) {
    currentShare = "ORCL";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    ASSERT_TRUE(activate(&buy));
    const auto pickDayAndLeave = [](QDateEdit* picker, const QDate& day, QWidget* next) {
        picker->setFocus(Qt::MouseFocusReason);
        picker->setDate(day);
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), next);
    };
    // Untouched, the fee box takes the proposal of each day looked up.
    pickDayAndLeave(buy.KAUF_DATEPicker, QDate(2021, 4, 20), buy.Text_Kaufmenge);
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "79.24");
    EXPECT_EQ(buy.Text_Depot_Gebuehren->text(), "81.62");
    ASSERT_TRUE(typeOver(buy.Text_Depot_Gebuehren, "4,90"));
    pickDayAndLeave(buy.KAUF_DATEPicker, QDate(2021, 4, 21), buy.Text_Kaufmenge);
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "76.66");
    EXPECT_EQ(buy.Text_Depot_Gebuehren->text(), "4,90");
    EXPECT_EQ(buy.Text_Kauf_Summe->text(), "7670.90");
    QTest::mouseClick(buy.CMD_DEPOTZUGANG, Qt::LeftButton);
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
    std::unique_ptr<depot::Depot> read = readBack();
    ASSERT_EQ(read->count(), 1);
    EXPECT_EQ(read->Depot_Buy_Prices[0], "76.66");
    EXPECT_EQ(read->Depot_Buy_Fees[0], "4.9");
    EXPECT_EQ(read->Depot_Sell_Fees[0], "4.90");

    boxes->boxes.clear();
    depotListe().IMG_VERKAUFEN_Click(0);
    Frm_DEPOT_SUB_AKTIE& sale = depotSubAktie();
    ASSERT_TRUE(activate(&sale));
    pickDayAndLeave(sale.VK_DATEPicker, QDate(2021, 4, 20), sale.TXT_VK_MENGE);
    EXPECT_EQ(sale.TXT_VK_PROVISION->text(), "81.62");
    ASSERT_TRUE(typeOver(sale.TXT_VK_PROVISION, "4,90"));
    pickDayAndLeave(sale.VK_DATEPicker, QDate(2021, 4, 21), sale.TXT_VK_MENGE);
    EXPECT_EQ(sale.TXT_VK_KURS->text(), "76.66");
    EXPECT_EQ(sale.TXT_VK_PROVISION->text(), "4,90");
    QTest::mouseClick(sale.CMD_DEPOT_ABGANG, Qt::LeftButton);
    EXPECT_TRUE(boxes->boxes.empty());
    read = readBack();
    ASSERT_EQ(read->count(), 1);
    EXPECT_FALSE(read->isOpen(0));
    EXPECT_EQ(read->Depot_Sell_Prices[0], "76.66");
    EXPECT_EQ(read->Depot_Sell_Fees[0], "4.9");
}

// The reporter's run: "140,25" typed as the buy price, then a click into the date box and out
// again without changing the day. Leaving the date box looks the day's price up, and the look-
// up put the day's close (ORCL: 76.66) into the price box, which was booked. A price the user
// typed is the user's, as a typed fee is: the look-up fills a box only while the user has not
// typed in it. So for each box the look-up fills, in the buy and in the sale dialog.
TEST_F(DepotWindowsTest, APriceOrFeeTypedStaysWhenTheDateBoxIsLeftAndIsBooked) {
    const struct {
        bool sale;
        QLineEdit* Frm_DEPOT_ADD_AKTIE::*buyBox;
        QLineEdit* Frm_DEPOT_SUB_AKTIE::*saleBox;
        QStringList depot::DepotPositions::*field;
    } rows[] = {
        {false, &Frm_DEPOT_ADD_AKTIE::Text_Kaufkurs, nullptr, &depot::DepotPositions::Depot_Buy_Prices},
        {false, &Frm_DEPOT_ADD_AKTIE::Text_Depot_Gebuehren, nullptr, &depot::DepotPositions::Depot_Buy_Fees},
        {true, nullptr, &Frm_DEPOT_SUB_AKTIE::TXT_VK_KURS, &depot::DepotPositions::Depot_Sell_Prices},
        {true, nullptr, &Frm_DEPOT_SUB_AKTIE::TXT_VK_PROVISION, &depot::DepotPositions::Depot_Sell_Fees},
    };
    for (const auto& row : rows) {
        writeDepot(row.sale ? openPosition("ORCL") : QByteArray());
        depot.Load_Depot_File(files.App_Path() + "/" + kDepot);
        // The dialog, the box typed into, the date box, the box a click leaves it for, the button.
        struct {
            QWidget* dialog;
            QLineEdit* typed;
            QDateEdit* picker;
            QWidget* next;
            QPushButton* book;
        } opened{};
        if (row.sale) {
            depotListe().IMG_VERKAUFEN_Click(0);
            Frm_DEPOT_SUB_AKTIE& s = depotSubAktie();
            opened = {&s, s.*row.saleBox, s.VK_DATEPicker, s.TXT_VK_MENGE, s.CMD_DEPOT_ABGANG};
        } else {
            currentShare = "ORCL";
            Frm_DEPOT_ADD_AKTIE& b = depotAddAktie();
            opened = {&b, b.*row.buyBox, b.KAUF_DATEPicker, b.Text_Kaufmenge, b.CMD_DEPOTZUGANG};
        }
        auto [dialog, typed, picker, next, book] = opened;
        SCOPED_TRACE(typed->objectName().toStdString());
        ASSERT_TRUE(activate(dialog));
        const QDate day = picker->date();
        ASSERT_TRUE(typeOver(typed, "140,25"));
        // Into the date box (its text, under the pointer) and out again, the day unchanged:
        // the look-up runs.
        boxes->boxes.clear();
        clickAt(picker, picker->rect().center());
        ASSERT_TRUE(picker->hasFocus());
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(picker->date().toString(Qt::ISODate).toStdString(), day.toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(boxes->boxes.empty());  // the day has its price
        EXPECT_EQ(typed->text(), "140,25");
        QTest::mouseClick(book, Qt::LeftButton);
        const std::unique_ptr<depot::Depot> read = readBack();
        ASSERT_EQ(read->count(), 1);
        EXPECT_EQ(platform::lenientNumberOf(((*read).*row.field)[0]), 140.25);
        if (row.sale) {
            EXPECT_FALSE(read->isOpen(0));
        } else {
            depotAddAktie().CMD_Abbruch_Click();  // the next row opens the dialog anew
        }
    }
}

// A click on the date box's text, or on its frame around the text, puts the focus there and
// changes no date; its arrow drops the calendar down. Qt 6.4 took a click on the frame for a
// press of a spin box's step buttons (the combo box's frame and edit field share their
// numbers with them) and set the date a year on or back; the look-up that leaving the box
// runs then took that day's price, and the sale was refused as before the purchase.
TEST_F(DepotWindowsTest, AClickIntoTheDateBoxChangesNoDate) {
    writeDepot(openPosition("ORCL"));
    depot.Load_Depot_File(files.App_Path() + "/" + kDepot);
    currentShare = "ORCL";
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    depotListe().IMG_VERKAUFEN_Click(0);
    Frm_DEPOT_SUB_AKTIE& sale = depotSubAktie();
    for (const auto& [dialog, picker] : {std::pair<QWidget*, QDateEdit*>{&buy, buy.KAUF_DATEPicker},
                                         std::pair<QWidget*, QDateEdit*>{&sale, sale.VK_DATEPicker}}) {
        ASSERT_TRUE(activate(dialog));
        const QDate day = picker->date();
        const int h = picker->height();
        for (const QPoint at : {QPoint(12, h / 2), QPoint(picker->width() / 3, 1), QPoint(picker->width() / 3, h - 2),
                                QPoint(2, h / 2)}) {
            SCOPED_TRACE(picker->objectName().toStdString() + " at " + std::to_string(at.x()) + "," +
                         std::to_string(at.y()));
            clickAt(picker, at);
            EXPECT_TRUE(picker->hasFocus());
            EXPECT_EQ(picker->date().toString(Qt::ISODate).toStdString(), day.toString(Qt::ISODate).toStdString());
        }
        clickAt(picker, QPoint(picker->width() - 6, h / 2));
        ASSERT_NE(picker->calendarWidget(), nullptr);
        EXPECT_TRUE(picker->calendarWidget()->isVisible());
        QTest::keyClick(picker->calendarWidget(), Qt::Key_Escape);
        EXPECT_EQ(picker->date().toString(Qt::ISODate).toStdString(), day.toString(Qt::ISODate).toStdString());
    }
}

TEST_F(DepotWindowsTest, ASaleAboveTheLargestPriceOrFeeIsRefusedNamingItsBox) {
    writeDepot(openPosition("AAPL"));
    depotListe().IMG_VERKAUFEN_Click(0);
    Frm_DEPOT_SUB_AKTIE& sale = depotSubAktie();
    const struct {
        QLineEdit* box;
        const QLabel* caption;
    } cases[] = {{sale.TXT_VK_KURS, sale.Label_Verkaufskurs}, {sale.TXT_VK_PROVISION, sale.Label_Verkaufs_Provision}};
    for (const auto& c : cases) {
        sale.TXT_VK_KURS->setText("133.50");
        sale.TXT_VK_PROVISION->setText("9.95");
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClicks(c.box, "1234567,8");
        boxes->boxes.clear();
        sale.CMD_DEPOT_ABGANG->click();
        ASSERT_EQ(titles(), QStringList({"Msg_Number_Too_Large_Header"}));
        EXPECT_EQ(boxes->boxes[0].prompt,
                  "Msg_Number_Too_Large_Text_01" + c.caption->text() + "Msg_Number_Too_Large_Text_02" + "1000000");
        EXPECT_EQ(sale.focusWidget(), c.box);
        EXPECT_EQ(depotFile(), openPosition("AAPL"));
    }
}

TEST_F(DepotWindowsTest, TheEvaluationSumsKeepEveryCentOfALargeDepot) {
    // Single-precision sums lost the cents from about 100000 on, and whole digits of
    // larger depots.
    writeDepot("AAPL,15/03/2021,1000000,123.45,9.95,9.95,130.01,21/04/2021,130.00\r\n"
               "XOM,15/03/2021,1,0.01,9.95,9.95,0.03,21/04/2021,130.00\r\n"
               "CVX,15/03/2021,99999999,9999999.99,9.95,9.95,00.00,00-xxx-00,130.00\r\n"
               "IBM,15/03/2021,99999999,9999999.99,9.95,9.95,00.00,00-xxx-00,130.00\r\n");
    Frm_DEPOT_LISTE& list = depotListe();
    EXPECT_EQ(list.Label_DepotInvest_SOLD->text(), "123450000.01");
    EXPECT_EQ(list.Label_DEPOTWERT_SOLD->text(), "130010000.03");
    EXPECT_EQ(list.Label_DepotCHANGE_SOLD->text(), "6560000.02");
    // Two positions of the largest pieces and price, as a depot file may hold them.
    EXPECT_EQ(list.Label_DepotInvest_NOTSOLD->text(), "1999999978000000.00");
}

TEST_F(DepotWindowsTest, ElevenPositionsShowTenRowsAndAScrollBarAndRemovalTakesTheClickedPosition) {
    QByteArray content;
    const char* symbols[] = {"AAPL", "CVX", "IBM", "INTC", "MSFT", "NVDA", "ORCL", "XOM", "AAPL", "CVX", "IBM"};
    for (const char* symbol : symbols) content += openPosition(symbol);
    writeDepot(content);
    Frm_DEPOT_LISTE& list = depotListe();
    EXPECT_FALSE(list.VScroll1->isHidden());
    EXPECT_EQ(list.VScroll1->maximum(), 1);
    EXPECT_EQ(list.Label_Depot_Anzahl->text(), " 11 ");
    EXPECT_EQ(list.Label_DepotName->text(), "Depot");
    for (int r = 0; r < 10; ++r) EXPECT_FALSE(list.Label_SYMBOL[r]->isHidden());

    list.VScroll1->setValue(1);
    EXPECT_EQ(list.Label_SYMBOL[0]->text(), "CVX");
    EXPECT_EQ(list.Label_SYMBOL[9]->text(), "IBM");

    boxes->answers.push_back(platform::MsgAnswerYes);
    list.IMG_Löschen_Click(9);
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header"}));
    EXPECT_EQ(boxes->boxes[0].prompt, "Msg_Warning_Data_Will_Be_Deleted_Text_01IBM");
    EXPECT_EQ(depotFile().count('\n'), 10);
    EXPECT_TRUE(depotFile().startsWith(openPosition("AAPL") + openPosition("CVX") + openPosition("IBM")));
    EXPECT_FALSE(depotFile().endsWith(openPosition("IBM")));
    // Ten positions: no bar.
    EXPECT_TRUE(list.VScroll1->isHidden());
    EXPECT_EQ(list.Label_SYMBOL[0]->text(), "AAPL");
}

TEST_F(DepotWindowsTest, ASaleMarksThePositionSoldAndTheListShowsIt) {
    writeDepot(openPosition("AAPL"));
    Frm_DEPOT_LISTE& list = depotListe();
    list.IMG_VERKAUFEN_Click(0);
    Frm_DEPOT_SUB_AKTIE& sale = depotSubAktie();
    EXPECT_EQ(sale.Label_AKTIEN_NAME->text(),
              "Txt_You_Decided_To_Buy_Stocks_Text_01AAPL\r\nTxt_You_Decided_To_Buy_Stocks_Text_02");
    EXPECT_EQ(sale.VK_DATEPicker->date(), QDate(2021, 4, 21));
    EXPECT_EQ(sale.TXT_VK_KURS->text(), "133.50");
    EXPECT_EQ(sale.TXT_VK_MENGE->text(), "100");

    sale.TXT_VK_MENGE->setText("50");
    sale.CMD_DEPOT_ABGANG_Click();
    EXPECT_EQ(titles(), QStringList({"Msg_Wrong_Sell_Data_Header"}));
    EXPECT_EQ(depotFile(), openPosition("AAPL"));
    ASSERT_TRUE(loaded(&sale));

    sale.TXT_VK_MENGE->setText("100");
    sale.CMD_DEPOT_ABGANG_Click();
    EXPECT_FALSE(loaded(&sale));
    EXPECT_EQ(depotFile(), "AAPL,15/03/2021,100,120.00,9.95,9.95,133.5,21/04/2021,130.00\r\n");
    EXPECT_EQ(list.label_VKDatum[0]->text(), "21/04/2021");
    EXPECT_EQ(list.Label_Depot_Tage[0]->text(), " 37");
    EXPECT_EQ(list.Label_DepotInvest_SOLD->text(), "12000.00");
    EXPECT_EQ(list.Label_DEPOTWERT_SOLD->text(), "13350.00");
    EXPECT_EQ(list.Label_DepotCHANGE_SOLD_PCT->text(), "(11.25%)");
    EXPECT_EQ(list.Label_DepotInvest_NOTSOLD->text(), "0.00");

    // A sold position opens no sale.
    boxes->boxes.clear();
    list.IMG_VERKAUFEN_Click(0);
    EXPECT_EQ(titles(), QStringList({"Msg_Depot_Stock_Already_Deleted_Header"}));
    EXPECT_FALSE(saleLoaded());
}

TEST_F(DepotWindowsTest, AnOpenPositionWithoutPricesShowsNAAndTheTotalSaysItIsIncomplete) {
    writeDepot(openPosition("AAPL") + openPosition("ZZZ"));
    Frm_DEPOT_LISTE& list = depotListe();
    EXPECT_EQ(list.Label_VK_STK[1]->text(), "NA");
    EXPECT_EQ(list.Label_Diff_Stk[1]->text(), "NA");
    EXPECT_FALSE(list.Label_Depot_Unvollstaendig->isHidden());
    EXPECT_EQ(list.Label_Depot_Unvollstaendig->text(), "Msg_Depot_Total_Incomplete_Text1");
    EXPECT_EQ(list.Label_DepotInvest_ALL->text(), "12000.00");

    writeDepot(openPosition("AAPL"));
    list.VScroll1_Change();
    EXPECT_TRUE(list.Label_Depot_Unvollstaendig->isHidden());
}

TEST_F(DepotWindowsTest, ARowsSymbolShowsTheShareAndGainsAreGreenLossesRed) {
    writeDepot(openPosition("AAPL") + openPosition("XOM", "15/03/2021", "10", "60.00"));
    Frm_DEPOT_LISTE& list = depotListe();
    list.Label_SYMBOL_Click(1);
    EXPECT_EQ(calls, QStringList({"Show_Share XOM"}));
    auto colour = [](QLabel* label) { return label->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(list.Label_Diff_Stk[0]), QColor(0, 128, 0));
    EXPECT_EQ(colour(list.Label_Diff_Stk[1]), QColor(192, 0, 0));
    EXPECT_EQ(colour(list.Label_Kursziel[0]), QColor(0, 128, 0));
    EXPECT_EQ(colour(list.Label_Kursziel[1]), QColor(192, 0, 0));
}

TEST_F(DepotWindowsTest, ThePrintedListIsTheLineSequenceInAPdfFile) {
    writeDepot(openPosition("AAPL") + openPosition("XOM", "16/03/2021", "10", "60.00"));
    const QString pdf = temp.root() + "/depot.pdf";
    printer.setPdfFile(pdf);
    depotListe().IMG_PRINT_Click();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    QStringList printed;
    double top = -1;
    for (const platform::PrintedLine& line : printer.Last_Layout()) {
        printed << line.text;
        EXPECT_EQ(line.page, 0);
        EXPECT_GT(line.top, top);
        top = line.top;
    }
    EXPECT_EQ(printed, QStringList({"", "", "", "KORVALIN-VESKA Depot-Liste", "", "\t", "",
                                    "Depot-Aktie, Kaufdatum,Stk., Kaufk/Stk.,Kaufsumme",
                                    "AAPL, 15/03/2021, 100, 120.00,  12000", "XOM, 16/03/2021, 10, 60.00,  600"}));
}

TEST_F(DepotWindowsTest, APrintThatCannotStartSaysSo) {
    writeDepot(openPosition("AAPL"));
    printer.setPdfFile(temp.root() + "/no such folder/depot.pdf");
    Frm_DEPOT_LISTE& list = depotListe();
    QTest::mouseClick(list.IMG_PRINT, Qt::LeftButton);
    EXPECT_EQ(titles(), QStringList({"Msg_Print_Failed_Header"}));
}

// A number box keeps what the user types or pastes, and every editing key works: the text
// is read only when the purchase is booked. A filter once dropped the keys it could not
// take, so the digits around them joined: "10,5" typed as pieces booked 105 shares.
TEST_F(DepotWindowsTest, NumberBoxesKeepWhatIsTypedOrPastedAndEveryEditingKey) {
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    const struct {
        QLineEdit* box;
        const char* before;
        const char* inserted;
        const char* after;
    } cases[] = {
        {buy.Text_Kaufmenge, "1", "2", "12"},          {buy.Text_Kaufmenge, "10", ",5", "10,5"},
        {buy.Text_Kaufmenge, "1", "-5", "1-5"},        {buy.Text_Kaufkurs, "1", ".5", "1.5"},
        {buy.Text_Kaufkurs, "1.000", ",5", "1.000,5"}, {buy.Text_Kaufkurs, " 133.5", "1", " 133.51"},
        {buy.Text_Depot_Gebuehren, "", "1e3", "1e3"},
    };
    for (const auto& c : cases) {
        c.box->setText(c.before);
        c.box->end(false);
        c.box->insert(c.inserted);
        EXPECT_EQ(c.box->text(), c.after) << c.before << " + " << c.inserted;
    }
    // A box that shows another text can be emptied with the editing keys.
    buy.Text_Kursziel->setText("NA");
    buy.Text_Kursziel->end(false);
    buy.Text_Kursziel->backspace();
    buy.Text_Kursziel->backspace();
    EXPECT_EQ(buy.Text_Kursziel->text(), "");

    QLineEdit* pieces = buy.Text_Kaufmenge;
    pieces->setFocus();
    pieces->setText("100");
    pieces->setSelection(1, 2);  // "00"
    QTest::keyClick(pieces, Qt::Key_5);
    EXPECT_EQ(pieces->text(), "15");
    QTest::keyClick(pieces, Qt::Key_Backspace);
    EXPECT_EQ(pieces->text(), "1");
    // Select all, then type: the typed text replaces the text.
    QTest::keyClick(pieces, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pieces, "12a");
    EXPECT_EQ(pieces->text(), "12a");
    // A pasted text is kept as pasted, and undone.
    QGuiApplication::clipboard()->setText("1.000,5");
    QTest::keyClick(pieces, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pieces, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pieces->text(), "1.000,5");
    EXPECT_TRUE(pieces->isModified());
    QTest::keyClick(pieces, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pieces->text(), "12a");
}

TEST_F(DepotWindowsTest, TheTextTablesNameControlsOfTheirWindows) {
    writeDepot(openPosition("AAPL"));
    QString amount;
    const struct {
        QWidget* window;
        localisation::WindowTextTable table;
        size_t keys;
    } windows[] = {
        {&depotListe(), Frm_DEPOT_LISTE_Text_Table(amount), 30},
        {&depotAddAktie(), Frm_DEPOT_ADD_AKTIE_Text_Table(), 14},
        {&depotSubAktie(), Frm_DEPOT_SUB_AKTIE_Text_Table(), 10},
    };
    for (const auto& w : windows) {
        EXPECT_EQ(w.table.keys.size(), w.keys) << qPrintable(w.table.header);
        EXPECT_TRUE(localisation::missingTextTargets(*w.window, w.table).isEmpty())
            << qPrintable(localisation::missingTextTargets(*w.window, w.table).join(", "));
        for (const char* code : {"GER", "ENG"}) {
            const QString text = files.Read_Whole_File(files.App_Path() + "/Localization/Language_" + code + ".txt");
            for (const localisation::WindowTextKey& key : w.table.keys) {
                const std::optional<QString> value = Language_Lookup(text, w.table.header, key.key);
                ASSERT_TRUE(value.has_value()) << code << " " << qPrintable(key.key);
                EXPECT_FALSE(value->trimmed().isEmpty()) << code << " " << qPrintable(key.key);
            }
        }
    }
}

TEST_F(DepotWindowsTest, TheListTakesItsTextsAndItsCountTextFromTheLanguageFile) {
    writeDepot(openPosition("AAPL"));
    texts.Load_Language_For_Name("ENGLISH");
    Frm_DEPOT_LISTE& list = depotListe();
    EXPECT_EQ(list.windowTitle(), "Depot overview");
    EXPECT_EQ(list.Label_Depot_Anzahl->text(), " 1 depot stocks");
    EXPECT_EQ(list.Label_Header_KAUF->text(), "BUY");
    EXPECT_EQ(list.IMG_ADD_STOCK_TO_DEPOT->toolTip(), "Add a stock to the depot");
    EXPECT_EQ(list.MENU_DEPOT_LADEN->text(), "Load depot");
    EXPECT_EQ(list.label_VKDatum[0]->text(), "still open");
    list.CMD_SCHLIESSEN_Click();
    EXPECT_FALSE(loaded(&list));
    EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Depot"), files.App_Path() + "/" + kDepot);

    texts.Load_Language_For_Name("DEUTSCH");
    Frm_DEPOT_LISTE& german = depotListe();
    EXPECT_EQ(german.windowTitle(), QString::fromUtf8("Depot-Übersicht"));
    EXPECT_EQ(german.Label_Depot_Anzahl->text(), " 1 Depot-Aktien");
    EXPECT_EQ(german.label_VKDatum[0]->text(), "noch offen");
}
