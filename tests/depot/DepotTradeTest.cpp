// Buying into and selling from the depot: the dialogs' proposals, their checks and what
// they write.
#include <gtest/gtest.h>

#include "depot/Depot.h"
#include "depot/DepotBuy.h"
#include "depot/DepotFixture.h"
#include "depot/DepotList.h"
#include "depot/DepotSale.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

namespace {

// The purchase and the sale work on the one Depot declared before them, so a position the purchase
// writes is one the sale can open; the sale takes the fixture's clock, which tests set through
// clock.at.
struct DepotTradeTest : ::testing::Test, depottest::DepotFixture {
    depot::Depot depot{files, settings, shell, msg, texts};
    depot::DepotBuy buy{depot, files, priceFiles, msg, texts};
    depot::DepotSale sale{depot, priceFiles, clock, msg, texts};

    DepotTradeTest() { copyShare("AAPL"); }  // newest day 2021/04/21, close 133.5; before it 133.11
};

}  // namespace

// The fee proposal is 1.03 times the close, but below 10 it is 9.95: 9.70 gives 9.991 and so 9.95,
// 9.71 gives 10.0013 and so 10.00, 133.5 gives 137.505 and so 137.51.
TEST(DepotProposals, FeeAndTargetAreProposedFromTheClose) {
    const struct {
        double close;
        const char *fee, *target;
    } cases[] = {
        {9.70, "9.95", "10.67"},   // 1.03 × 9.70 = 9.991, below 10
        {9.71, "10.00", "10.68"},  // 10.0013
        {50.0, "51.50", "55.00"},
        {133.5, "137.51", "146.85"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(depot::Fee_Proposal(c.close), c.fee) << c.close;
        // The target proposal adds the percentage given, 10 here: 133.5 × 1.10 = 146.85, 9.70 ×
        // 1.10 = 10.67.
        EXPECT_EQ(depot::DepotBuy::Target_Proposal(c.close, 10.0f), c.target) << c.close;
    }
    // Buy_Sum is price times pieces plus fee: 50 × 100 + 9.95 = 5009.95.
    EXPECT_EQ(depot::DepotBuy::Buy_Sum("50", "100", "9.95"), "5009.95");
    // Each box is read as the purchase reads it: an empty fee is no fee; a box the purchase
    // would refuse shows no sum, never one of another number.
    EXPECT_EQ(depot::DepotBuy::Buy_Sum("1.000,5", "2", ""), "2001.00");
    // An empty price, pieces with a fraction or a fee that is no number leave the sum empty, while
    // 1.000,5, with both separators, is 1000.5 and gives 2001.00 for two pieces with the empty fee
    // as 0.
    EXPECT_EQ(depot::DepotBuy::Buy_Sum("", "100", "9.95"), "");
    EXPECT_EQ(depot::DepotBuy::Buy_Sum("50", "10,5", "9.95"), "");
    EXPECT_EQ(depot::DepotBuy::Buy_Sum("50", "100", "abc"), "");
}

// Each refusal shows one box: no connection, a blank symbol and a symbol with a slash; only the
// last call is allowed and shows none.
TEST_F(DepotTradeTest, KeyFiguresNeedAConnectionAndASymbolAndShowInOneBox) {
    testsupport::FixedConnection connection;
    connection.connected = false;
    EXPECT_FALSE(buy.Key_Figures_Allowed("AAPL", connection));
    connection.connected = true;
    EXPECT_FALSE(buy.Key_Figures_Allowed(" ", connection));
    // A text that is no share symbol names nothing the service could be asked for.
    EXPECT_FALSE(buy.Key_Figures_Allowed("A/B", connection));
    EXPECT_TRUE(buy.Key_Figures_Allowed("AAPL", connection));
    // The figures go into one box in the order given, each after its label, separated by CRLF.
    buy.Show_Key_Figures({"Apple Inc.", "28.1", "5.11", "160", "110B", "2.2T"});
    EXPECT_EQ(titles(), QStringList({"Msg_Internet_Not_Available_Header", "Msg_No_Stock_Chosen_Header",
                                     "Msg_No_Stock_Chosen_Header", "Msg_More_Info_About_Stock_Header"}));
    EXPECT_EQ(boxes.boxes[3].prompt,
              "Apple Inc.\r\nPrice/Earning:28.1\r\nEarnings Per Share(EPS):5.11\r\nTARGET:160\r\nEBITA:110B\r\n"
              "Capitalization:2.2T");
}

// Only .csv files in DATA/Kurse count, index symbols beginning with ^ are left out, and the text
// file is ignored.
TEST_F(DepotTradeTest, TheSymbolListHoldsThePriceFilesWithoutIndices) {
    writeShare("^GDAXI", {"2021/04/21,1,1,1,1,1"});
    writeShare("XOM", {"2021/04/21,1,1,1,1,1"});
    folder.writeFile("DATA/Kurse/notes.txt", "no prices");
    EXPECT_EQ(buy.Buy_Symbol_List(), QStringList({"AAPL", "XOM"}));
}

TEST_F(DepotTradeTest, ASharesProposalsComeFromItsOwnPricesOrStayEmpty) {
    // The symbol is trimmed and upper-cased; the date is the share's newest day, the price that
    // day's close with a leading blank, the target 10 percent above it.
    const depot::BuyProposal aapl = buy.Choose_Share(" aapl ", 10.0f);
    EXPECT_EQ(aapl.KAUF_DATEPicker, QDate(2021, 4, 21));
    EXPECT_EQ(aapl.Text_Kaufkurs, " 133.5");
    EXPECT_EQ(aapl.Text_Kursziel, "146.85");
    // A share without prices proposes nothing, never the share chosen before.
    const depot::BuyProposal none = buy.Choose_Share("NOFILE", 10.0f);
    EXPECT_FALSE(none.KAUF_DATEPicker);
    EXPECT_EQ(none.Text_Kaufkurs, "");
    EXPECT_EQ(none.Text_Kursziel, "");
    EXPECT_EQ(prices.Days_Loaded, 0) << "the chart's series stay untouched";
}

TEST_F(DepotTradeTest, ThePriceLookUpTakesThePickedDayOrTheNewestDayAfterTheMessage) {
    buy.Choose_Share("AAPL", 10.0f);
    // A picked day in the file gives its close and a fee from it: 1.03 × 133.11 = 137.1033, shown
    // as 137.10, with no box.
    const depot::QuoteLookup found = buy.Look_Up_Quote(QDate(2021, 4, 20));
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.date, QDate(2021, 4, 20));
    EXPECT_EQ(found.priceText, "133.11");
    EXPECT_EQ(found.feeText, "137.10");
    EXPECT_TRUE(boxes.boxes.empty());

    // 18 April 2021 has no price, so the lookup moves to the newest day, 21 April, not to the
    // 20th, which has one, and shows its close with two decimals.
    const depot::QuoteLookup weekend = buy.Look_Up_Quote(QDate(2021, 4, 18));
    EXPECT_FALSE(weekend.found);
    EXPECT_EQ(weekend.date, QDate(2021, 4, 21));
    EXPECT_EQ(weekend.priceText, "133.50");
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Quote_Not_Found_Header"}));
    // The message names the date box, the day picked and the day the box shows now.
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Stock_Quote_Not_Found_Text_01\r\nMsg_Stock_Quote_Not_Found_Text_02\r\n"
              "Msg_Stock_Quote_Not_Found_Text_03KaufdatumMsg_Stock_Quote_Not_Found_Text_042021/04/18"
              "Msg_Stock_Quote_Not_Found_Text_052021/04/21");

    // A share without prices has no day to move to: no date, no price and a prompt of only its
    // first two texts.
    buy.Choose_Share("NOFILE", 10.0f);
    forgetBoxes();
    const depot::QuoteLookup nothing = buy.Look_Up_Quote(QDate(2021, 4, 20));
    EXPECT_FALSE(nothing.date);
    EXPECT_EQ(nothing.priceText, "");
    // No day to show instead: the box keeps the day picked.
    ASSERT_EQ(titles(), QStringList({"Msg_Stock_Quote_Not_Found_Header"}));
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_Stock_Quote_Not_Found_Text_01\r\nMsg_Stock_Quote_Not_Found_Text_02");
}

// Each case has one wrong box and must show exactly one box: 0.004 and 0.001 would be stored as
// 0.00 and count as 0; 1.234, 1,468 and 9,950 could be read with either separator and are
// ambiguous; 1e3 is no number.
TEST_F(DepotTradeTest, APurchaseIsRefusedWithTheMessageOfTheFirstWrongBox) {
    const depot::BuyInputs good{"AAPL", QDate(2021, 4, 21), "133.5", "10", "146.85", "9.95"};
    const struct {
        const char* what;
        depot::BuyInputs inputs;
        depot::BuyRefusal refusal;
        const char* title;
    } cases[] = {
        {"empty symbol",
         {"  ", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9.95"},
         depot::BuyRefusal::Symbol,
         "Msg_No_Stock_Chosen_Header"},
        {"path in symbol",
         {"../AAPL", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9.95"},
         depot::BuyRefusal::Symbol,
         "Msg_No_Stock_Chosen_Header"},
        {"blank in symbol",
         {"AA PL", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9.95"},
         depot::BuyRefusal::Symbol,
         "Msg_No_Stock_Chosen_Header"},
        {"index",
         {"^GDAXI", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9.95"},
         depot::BuyRefusal::Symbol,
         "Msg_No_Stock_Chosen_Header"},
        {"no price file",
         {"XYZ", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9.95"},
         depot::BuyRefusal::Symbol,
         "Msg_No_Stock_Chosen_Header"},
        {"price file without prices",
         {"EMPTY", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9.95"},
         depot::BuyRefusal::Symbol,
         "Msg_No_Stock_Chosen_Header"},
        {"price 0",
         {"AAPL", good.KAUF_DATEPicker, "0", "10", "146.85", "9.95"},
         depot::BuyRefusal::Price,
         "Msg_Invalid_Buying_Quote_Header"},
        {"price stored as 0.00",
         {"AAPL", good.KAUF_DATEPicker, "0.004", "10", "146.85", "9.95"},
         depot::BuyRefusal::Price,
         "Msg_Invalid_Buying_Quote_Header"},
        {"no price",
         {"AAPL", good.KAUF_DATEPicker, "", "10", "146.85", "9.95"},
         depot::BuyRefusal::Price,
         "Msg_Box_Not_A_Number_Header"},
        {"price no number",
         {"AAPL", good.KAUF_DATEPicker, "12a3", "10", "146.85", "9.95"},
         depot::BuyRefusal::Price,
         "Msg_Box_Not_A_Number_Header"},
        {"no pieces",
         {"AAPL", good.KAUF_DATEPicker, "133.5", " ", "146.85", "9.95"},
         depot::BuyRefusal::Pieces,
         "Msg_Box_Not_A_Number_Header"},
        {"pieces with a fraction",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "10,5", "146.85", "9.95"},
         depot::BuyRefusal::Pieces,
         "Msg_Box_Not_A_Number_Header"},
        {"pieces 0",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "0", "146.85", "9.95"},
         depot::BuyRefusal::Pieces,
         "Msg_Invalid_Buying_Amount_Header"},
        {"target 0",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "1", "0", "9.95"},
         depot::BuyRefusal::Target,
         "Msg_Invalid_Target_Header"},
        {"no target",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "1", "", "9.95"},
         depot::BuyRefusal::Target,
         "Msg_Box_Not_A_Number_Header"},
        {"target stored as 0.00",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "1", "0.001", "9.95"},
         depot::BuyRefusal::Target,
         "Msg_Invalid_Target_Header"},
        {"fee with an exponent",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "1", "146.85", "1e3"},
         depot::BuyRefusal::Fee,
         "Msg_Box_Not_A_Number_Header"},
        {"price of two numbers",
         {"AAPL", good.KAUF_DATEPicker, "1.234", "10", "146.85", "9.95"},
         depot::BuyRefusal::Price,
         "Msg_Box_Ambiguous_Header"},
        {"target of two numbers",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "10", "1,468", "9.95"},
         depot::BuyRefusal::Target,
         "Msg_Box_Ambiguous_Header"},
        {"fee of two numbers",
         {"AAPL", good.KAUF_DATEPicker, "133.5", "10", "146.85", "9,950"},
         depot::BuyRefusal::Fee,
         "Msg_Box_Ambiguous_Header"},
    };
    // With no lines writeShare still writes a line end, giving EMPTY a price file without prices.
    writeShare("EMPTY", {});
    for (const auto& c : cases) {
        forgetBoxes();
        EXPECT_EQ(buy.Record_Purchase(c.inputs), c.refusal) << c.what;
        EXPECT_EQ(titles(), QStringList({c.title})) << c.what;
    }
    // No refused case creates the depot file.
    EXPECT_FALSE(files.File_Exists(shell.Depot_File_Path)) << "a refused purchase writes nothing";
    // A symbol without prices is refused naming its box, whatever the other boxes hold.
    forgetBoxes();
    // The box name set here goes into the prompt after the trimmed, upper-cased symbol.
    buy.Box_Names.Combo_Symbol = "Symbol:";
    EXPECT_EQ(buy.Check_Symbol(" xyz "), depot::BuyRefusal::Symbol);
    ASSERT_EQ(titles(), QStringList({"Msg_No_Stock_Chosen_Header"}));
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Symbol_Without_Prices_Text_01XYZMsg_Symbol_Without_Prices_Text_02Symbol:"
              "Msg_Symbol_Without_Prices_Text_03");
    // A symbol whose price file has prices passes regardless of case.
    EXPECT_EQ(buy.Check_Symbol("aapl"), depot::BuyRefusal::None);
}

TEST_F(DepotTradeTest, ARecordedPurchaseIsAnOpenPositionWithTheFeeAsTypedAndFormatted) {
    forgetBoxes();
    // Blanks around the symbol and the pieces are trimmed before the checks.
    ASSERT_EQ(buy.Record_Purchase({" aapl", QDate(2021, 4, 21), "133.5", " 1 ", "146.85", "5"}),
              depot::BuyRefusal::None);
    // The written line: upper-cased symbol, day-first date, pieces, price with two decimals, the
    // fee as typed and with two decimals, the open markers 00.00 and 00-xxx-00, and the target.
    EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"), "AAPL,21/04/2021,1,133.50,5,5.00,00.00,00-xxx-00,146.85\r\n");
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_Stock_Added_To_Depot_Text_01AAPLMsg_Stock_Added_To_Depot_Text_02");
    // The purchase also leaves the new position in memory.
    EXPECT_EQ(depot.count(), 1);
    EXPECT_TRUE(depot.isOpen(0));
}

TEST_F(DepotTradeTest, ASaleIsRefusedOnAWeekendInTheFutureBeforeTheBuyWithOtherPiecesOrWithoutAPrice) {
    clock.at = QDateTime(QDate(2021, 4, 21), QTime(10, 0));  // a Wednesday
    folder.writeFile("DATA/DEPOT/Depot.KVE", "AAPL,15/03/2021,50,120.00,9.95,9.95,00.00,00-xxx-00,140.00\r\n");
    depot.Load_Depot_File(shell.Depot_File_Path);
    // Open_Sale(0) fixes the position that Record_Sale will sell.
    ASSERT_TRUE(sale.Open_Sale(0));
    // 17 April is a Saturday, 22 April after today, 12 March a Friday before the 15 March buy,
    // 50.0 no whole number though it equals the stored 50, and 25 not the position's 50 pieces.
    const struct {
        const char* what;
        depot::SaleInputs inputs;
        depot::SaleRefusal refusal;
        const char *title, *prompt;
    } cases[] = {
        {"saturday",
         {QDate(2021, 4, 17), "130", "50", "9.95"},
         depot::SaleRefusal::Weekend,
         "Msg_Day_Is_Sa_Or_So_Header",
         "Msg_Day_Is_Sa_Or_So_Text_0117/04/2021\r\nMsg_Wrong_Entry_Text_02"},
        {"tomorrow",
         {QDate(2021, 4, 22), "130", "50", "9.95"},
         depot::SaleRefusal::Future,
         "Msg_Day_Is_Future_Header",
         "Msg_Day_Is_Future_Text_0122/04/2021\r\nMsg_Wrong_Entry_Text_02"},
        {"before the buy",
         {QDate(2021, 3, 12), "130", "50", "9.95"},
         depot::SaleRefusal::BeforeBuy,
         "Msg_Day_Is_Wrong_Header",
         "Msg_Day_Is_Wrong_Header_Text_0112/03/2021\r\n15/03/2021).\r\nMsg_Wrong_Entry_Text_02"},
        {"pieces with a fraction",
         {QDate(2021, 4, 20), "130", "50.0", "9.95"},
         depot::SaleRefusal::Pieces,
         "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_0150.0Msg_Box_Not_A_Number_Text_02Verkaufs-Menge"
         "Msg_Box_Not_A_Number_Text_03Msg_Box_Takes_Whole_From_One"},
        {"25 pieces",
         {QDate(2021, 4, 20), "130", "25", "9.95"},
         depot::SaleRefusal::Pieces,
         "Msg_Wrong_Sell_Data_Header",
         "Msg_Wrong_Sell_Data_Text_0125Msg_Wrong_Sell_Data_Text_0250\r\nMsg_Wrong_Entry_Text_02"},
        {"no price",
         {QDate(2021, 4, 20), " ", "50", "9.95"},
         depot::SaleRefusal::Price,
         "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Empty_Text_01VerkaufskursMsg_Box_Empty_Text_02"},
        {"price no number",
         {QDate(2021, 4, 20), "12a5", "50", "9.95"},
         depot::SaleRefusal::Price,
         "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_0112a5Msg_Box_Not_A_Number_Text_02Verkaufskurs"
         "Msg_Box_Not_A_Number_Text_03Msg_Box_Takes_Decimal"},
    };
    const QByteArray before = bytes("DATA/DEPOT/Depot.KVE");
    for (const auto& c : cases) {
        forgetBoxes();
        EXPECT_EQ(sale.Record_Sale(c.inputs), c.refusal) << c.what;
        // Every refusal shows exactly one box; afterwards neither the file nor the open state has
        // changed.
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes.boxes[0].title, c.title) << c.what;
        EXPECT_EQ(boxes.boxes[0].prompt, c.prompt) << c.what;
    }
    EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"), before);
    EXPECT_TRUE(depot.isOpen(0));
}

// The pieces of a purchase or a sale are whole numbers from 1, and the boxes say so: a text
// that is no whole number is refused saying the box takes them from 1 (it said "from 0"),
// in German and in English; a 0 is refused by the purchase as too few pieces and by the
// sale as not the position's; a 1 is booked and sold.
TEST_F(DepotTradeTest, ThePiecesBoxesTakeWholeNumbersFromOneAndSaySo) {
    clock.at = QDateTime(QDate(2021, 4, 21), QTime(10, 0));
    // The good purchase inputs; the lambda replaces only the pieces text.
    const depot::BuyInputs good{"AAPL", QDate(2021, 4, 21), "133.5", "1", "146.85", "9.95"};
    const auto bought = [&](const QString& pieces) {
        depot::BuyInputs inputs = good;
        inputs.Text_Kaufmenge = pieces;
        return buy.Record_Purchase(inputs);
    };
    const auto sold = [&](const QString& pieces) {
        // Each sale first opens position 0, then sells it today with a fixed price and fee.
        EXPECT_TRUE(sale.Open_Sale(0));
        return sale.Record_Sale({QDate(2021, 4, 21), "133.5", pieces, "9.95"});
    };
    const struct {
        const char* language;
        const char* buyRefused;   // "0,5" as the pieces bought
        const char* saleRefused;  // "0,5" as the pieces sold
    } languages[] = {
        {"GER",
         "Der Text \"0,5\" im Feld \"Kauf-Menge\" ist keine Zahl, die das Feld nehmen kann. "
         "Es nimmt ganze Zahlen ab 1, z. B. 100 oder 1.000.000.",
         "Der Text \"0,5\" im Feld \"Verkaufs-Menge\" ist keine Zahl, die das Feld nehmen kann. "
         "Es nimmt ganze Zahlen ab 1, z. B. 100 oder 1.000.000."},
        {"ENG",
         "The text \"0,5\" in the box \"Kauf-Menge\" is not a number the box can take. "
         "It takes whole numbers from 1, e.g. 100 or 1,000,000.",
         "The text \"0,5\" in the box \"Verkaufs-Menge\" is not a number the box can take. "
         "It takes whole numbers from 1, e.g. 100 or 1,000,000."},
    };
    for (const auto& l : languages) {
        // The shipped language file replaces the key-named texts, so the prompts compared are the
        // real German and English messages.
        texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_" + l.language + ".txt");
        // Each language starts from one open position of 50 pieces.
        folder.writeFile("DATA/DEPOT/Depot.KVE", "AAPL,15/03/2021,50,120.00,9.95,9.95,00.00,00-xxx-00,140.00\r\n");
        depot.Load_Depot_File(shell.Depot_File_Path);
        const QByteArray before = bytes("DATA/DEPOT/Depot.KVE");
        forgetBoxes();
        // 0,5 is no whole number and 0 is below the least number of pieces, so both purchases are
        // refused and nothing is written.
        EXPECT_EQ(bought("0,5"), depot::BuyRefusal::Pieces) << l.language;
        EXPECT_EQ(bought("0"), depot::BuyRefusal::Pieces) << l.language;
        // Selling 0 is refused with the wrong-sell-data box, since it does not match the
        // position's 50 pieces.
        EXPECT_EQ(sold("0,5"), depot::SaleRefusal::Pieces) << l.language;
        EXPECT_EQ(sold("0"), depot::SaleRefusal::Pieces) << l.language;
        // Four boxes: not a number and invalid amount for the purchases, not a number and wrong
        // sell data for the sales.
        ASSERT_EQ(boxes.boxes.size(), 4u) << l.language;
        EXPECT_EQ(boxes.boxes[0].title, texts.Msg_Box_Not_A_Number_Header) << l.language;
        EXPECT_EQ(boxes.boxes[0].prompt, QString::fromUtf8(l.buyRefused)) << l.language;
        EXPECT_EQ(boxes.boxes[1].title, texts.Msg_Invalid_Buying_Amount_Header) << l.language;
        EXPECT_EQ(boxes.boxes[2].prompt, QString::fromUtf8(l.saleRefused)) << l.language;
        EXPECT_EQ(boxes.boxes[3].title, texts.Msg_Wrong_Sell_Data_Header) << l.language;
        EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"), before) << l.language;

        // The least number the boxes take.
        forgetBoxes();
        // One piece is bought; the file is then rewritten with a one-piece position so that
        // selling one piece matches it.
        EXPECT_EQ(bought("1"), depot::BuyRefusal::None) << l.language;
        folder.writeFile("DATA/DEPOT/Depot.KVE", "AAPL,15/03/2021,1,120.00,9.95,9.95,00.00,00-xxx-00,140.00\r\n");
        depot.Load_Depot_File(shell.Depot_File_Path);
        EXPECT_EQ(sold("1"), depot::SaleRefusal::None) << l.language;
        EXPECT_FALSE(depot.isOpen(0)) << l.language;
    }
}

// The sale checks the pieces typed against the stored ones as the depot list reads them: a
// hand-edited "1.500" is the 1.5 pieces the list shows and sums, so no whole number sells
// it, not the 1500 a box of whole numbers would read. A stored 1500 is sold with "1500",
// "1.500" or "1,500" typed.
TEST_F(DepotTradeTest, TheSaleTakesTheStoredPiecesAsTheDepotListReadsThem) {
    clock.at = QDateTime(QDate(2021, 4, 21), QTime(10, 0));
    const QByteArray handEdited = "AAPL,15/03/2021,1.500,120.00,9.95,9.95,00.00,00-xxx-00,140.00\r\n";
    folder.writeFile("DATA/DEPOT/Depot.KVE", handEdited);
    depot.Load_Depot_File(shell.Depot_File_Path);
    const auto noClose = [](const QString&) { return std::nullopt; };
    // The list reads 1.500 as 1.5 pieces, so the purchase sum is 1.5 × 120.00 = 180.00.
    EXPECT_EQ(depot::Depot_Row(depot, 0, clock.today(), noClose).Label_KaufSumme, "180.00");
    ASSERT_TRUE(sale.Open_Sale(0));
    for (const char* typed : {"1500", "1.500", "1,500"}) {
        forgetBoxes();
        // Each typed text is read as 1500 whole pieces, which does not match the stored 1.5, so
        // all three are refused and the file stays as edited.
        EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 20), "130", typed, "9.95"}), depot::SaleRefusal::Pieces) << typed;
        EXPECT_EQ(titles(), QStringList({"Msg_Wrong_Sell_Data_Header"})) << typed;
    }
    EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"), handEdited);

    for (const char* typed : {"1500", "1.500", "1,500"}) {
        // Each round writes the file afresh because the previous sale marked the position sold.
        folder.writeFile("DATA/DEPOT/Depot.KVE", "AAPL,15/03/2021,1500,120.00,9.95,9.95,00.00,00-xxx-00,140.00\r\n");
        depot.Load_Depot_File(shell.Depot_File_Path);
        ASSERT_TRUE(sale.Open_Sale(0));
        forgetBoxes();
        EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 20), "130", typed, "9.95"}), depot::SaleRefusal::None) << typed;
        EXPECT_FALSE(depot.isOpen(0)) << typed;
    }
}

TEST_F(DepotTradeTest, BuyThenSellOnTheBuyDayMarksThePositionSoldAndTheListShowsIt) {
    clock.at = QDateTime(QDate(2021, 4, 21), QTime(10, 0));
    // A sold position stands first; its line must come back unchanged, year-first dates and all.
    folder.writeFile("DATA/DEPOT/Depot.KVE", "XOM,2020/01/02,5,60.00,9.95,9.95,71.00,2020/06/01,70.00\r\n");
    depot.Load_Depot_File(shell.Depot_File_Path);
    // The purchase appends the second position, bought on 19 April at 134.84.
    ASSERT_EQ(buy.Record_Purchase({"AAPL", QDate(2021, 4, 19), "134.84", "50", "150", "9.95"}),
              depot::BuyRefusal::None);
    ASSERT_EQ(depot.count(), 2);

    forgetBoxes();
    // A position with a sell date cannot be opened for sale; the box names its symbol and its
    // stored sell date.
    EXPECT_EQ(sale.Open_Sale(0), std::nullopt) << "XOM is sold already";
    EXPECT_EQ(titles(), QStringList({"Msg_Depot_Stock_Already_Deleted_Header"}));
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Depot_Stock_Already_Deleted_Text_01XOMMsg_Depot_Stock_Already_Deleted_Text_022020/06/01");

    const std::optional<QString> heading = sale.Open_Sale(1);
    ASSERT_TRUE(heading);
    EXPECT_EQ(*heading, "Txt_You_Decided_To_Buy_Stocks_Text_01AAPL\r\nTxt_You_Decided_To_Buy_Stocks_Text_02");
    const depot::SaleProposal proposal = sale.Proposal();
    // The proposal is today and the share's newest close with two decimals.
    EXPECT_EQ(proposal.VK_DATEPicker, QDate(2021, 4, 21));
    EXPECT_EQ(proposal.TXT_VK_KURS, "133.50");
    // Blanks around price, pieces and fee are trimmed, and a sale on the buy day itself is
    // allowed.
    EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 19), " 135.25 ", " 50", " 9.95 "}), depot::SaleRefusal::None);

    // Only the sold line changes: sell price 135.25 and the day-first sale date replace the open
    // markers, and the target typed as 150 reads 150.00.
    EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"),
              "XOM,2020/01/02,5,60.00,9.95,9.95,71.00,2020/06/01,70.00\r\n"
              "AAPL,19/04/2021,50,134.84,9.95,9.95,135.25,19/04/2021,150.00\r\n");
    const depot::DepotRow row = depot::Depot_Row(depot, 1, clock.today(), [](const QString&) { return std::nullopt; });
    EXPECT_TRUE(row.sold);
    EXPECT_EQ(row.label_VKDatum, "19/04/2021");
    // 135.25 − 134.84 = 0.41 a piece, held 0 days.
    EXPECT_EQ(row.Label_Diff_Stk, "0.41");
    EXPECT_EQ(row.Label_Depot_Tage, " 0");
    // With no open position left the open invested sum is 0.00.
    EXPECT_EQ(depot::Depot_Evaluation(depot, [](const QString&) { return std::nullopt; }).open.Invest_Text, "0.00");
}

TEST_F(DepotTradeTest, TheSaleSellsThePositionItWasOpenedForWhenTheListChangedMeanwhile) {
    // The sale dialog stays open while the list is used: a position above it removed, or
    // another depot loaded, must not make it sell whatever now stands at the old index.
    clock.at = QDateTime(QDate(2021, 4, 21), QTime(10, 0));
    const QByteArray three =
        "MSFT,2021/01/04,50,217.69,9.95,9.95,00.00,00-xxx-00,240.00\r\n"
        "AAPL,2021/01/04,50,129.41,9.95,9.95,00.00,00-xxx-00,150.00\r\n"
        "XOM,2021/01/04,50,41.50,9.95,9.95,00.00,00-xxx-00,50.00\r\n";
    folder.writeFile("DATA/DEPOT/Depot.KVE", three);
    depot.Load_Depot_File(shell.Depot_File_Path);
    ASSERT_TRUE(sale.Open_Sale(1));  // AAPL
    boxes.answers = {platform::MsgAnswerYes};
    // The confirmed removal rewrites the file and reloads, so the sale's old index now points at
    // the third position.
    ASSERT_TRUE(depot.Remove_Position(0));  // MSFT goes: XOM now stands where AAPL stood
    EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 19), "135.25", "50", "9.95"}), depot::SaleRefusal::None);
    // The sold line is the one the sale was opened for; the other position is untouched.
    EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"),
              "AAPL,2021/01/04,50,129.41,9.95,9.95,135.25,19/04/2021,150.00\r\n"
              "XOM,2021/01/04,50,41.50,9.95,9.95,00.00,00-xxx-00,50.00\r\n");

    // A position the current depot no longer holds is sold nowhere.
    folder.writeFile("DATA/DEPOT/Depot.KVE", three);
    depot.Load_Depot_File(shell.Depot_File_Path);
    ASSERT_TRUE(sale.Open_Sale(1));
    // The other depot holds the first and third positions in reverse order, but not the one the
    // sale was opened for.
    folder.writeFile("DATA/DEPOT/Other.KVE", three.mid(three.indexOf("XOM")) + three.left(three.indexOf("AAPL")));
    ASSERT_TRUE(depot.Load_Chosen_Depot(path("DATA/DEPOT/Other.KVE")));
    // The sale finds its position not open in the loaded depot and writes nothing there.
    EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 19), "135.25", "50", "9.95"}), depot::SaleRefusal::NotOpen);
    EXPECT_EQ(bytes("DATA/DEPOT/Other.KVE"), three.mid(three.indexOf("XOM")) + three.left(three.indexOf("AAPL")));
}

// A full disk (here the file-size limit): the purchase and the sale are not done, the user
// is told that the depot file could not be written, and the list shows the file as it is.
TEST_F(DepotTradeTest, APurchaseOrSaleThatCannotBeWrittenIsSaidAndNothingChanges) {
    clock.at = QDateTime(QDate(2021, 4, 21), QTime(10, 0));
    const QByteArray one = "AAPL,15/03/2021,50,120.00,9.95,9.95,00.00,00-xxx-00,140.00\r\n";
    folder.writeFile("DATA/DEPOT/Depot.KVE", one);
    depot.Load_Depot_File(shell.Depot_File_Path);
    ASSERT_TRUE(sale.Open_Sale(0));
    forgetBoxes();
    {
        // The limit is the present file's size, so any larger write fails: the purchase adds a
        // line, and the sale replaces 00.00,00-xxx-00 (15 characters) with 135.25,20/04/2021 (17).
        testsupport::FileSizeLimit full(one.size());
        EXPECT_EQ(buy.Record_Purchase({"AAPL", QDate(2021, 4, 19), "134.84", "10", "150", "9.95"}),
                  depot::BuyRefusal::NotWritten);
        // The sale was opened before the limit and still sells position 0.
        EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 20), "135.25", "50", "9.95"}), depot::SaleRefusal::NotWritten);
    }
    EXPECT_EQ(titles(), QStringList({"Msg_File_Not_Written_Header", "Msg_File_Not_Written_Header"}));
    // The failure box names the depot file, then a CRLF and a part in parentheses, ends with the
    // second text, and has the exclamation style.
    EXPECT_TRUE(boxes.boxes[0].prompt.startsWith("Msg_File_Not_Written_Text_01" + path("DATA/DEPOT/Depot.KVE") + "\r\n("))
        << boxes.boxes[0].prompt.toStdString();
    EXPECT_TRUE(boxes.boxes[0].prompt.endsWith("\r\nMsg_File_Not_Written_Text_02"));
    EXPECT_EQ(boxes.boxes[0].style, platform::MsgStyleExclamation);
    // File and memory are unchanged, so the position is still open.
    EXPECT_EQ(bytes("DATA/DEPOT/Depot.KVE"), one);
    EXPECT_EQ(depot.count(), 1);
    EXPECT_TRUE(depot.isOpen(0)) << "the list shows the position open, as the file holds it";

    // With room again the same sale is done.
    forgetBoxes();
    // The limit ends with its scope; the same sale, not opened again, now succeeds.
    EXPECT_EQ(sale.Record_Sale({QDate(2021, 4, 20), "135.25", "50", "9.95"}), depot::SaleRefusal::None);
    EXPECT_FALSE(depot.isOpen(0));
}
