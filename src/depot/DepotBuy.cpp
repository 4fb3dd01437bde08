/*
 * Backs the buy dialog: it proposes the buy date, price and target from the chosen share's newest
 * quote, shows a buy sum as the user types, and records a checked purchase. Record_Purchase checks
 * the symbol, then reads each box with Box_Number and stops at the first bad one, so the returned
 * BuyRefusal names the box to focus. Only then does it read the depot, append the nine fields and
 * read the depot again. Buy_Sum reads the same boxes under the same rules through Box_Value,
 * without showing messages.
 */
#include "depot/DepotBuy.h"

#include "depot/BoxRules.h"
#include "depot/Depot.h"
#include "depot/DepotDates.h"
#include "depot/NumberForms.h"
#include "depot/ShareSymbol.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/WebAnswerMessages.h"

namespace depot {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A price stored as 0.01 or more passes; one stored as 0.00 falls below this bound.
constexpr double kLeastPrice = 0.00001;

// A price as the depot file stores it ("###0.00"), read back: a typed 0.004 is stored as
// 0.00 and must be refused like a price of 0.
double storedPrice(double typed) { return platform::lenientNumberOf(patternText(typed, "###0.00")); }

}  // namespace

DepotBuy::DepotBuy(Depot& depot, FileServices& files, const PriceFiles& priceFiles, platform::MessageBoxService& msg,
                   const LanguageTexts& texts)
    : depot_(depot), files_(files), priceFiles_(priceFiles), msg_(msg), texts_(texts), quotes_(priceFiles) {}

QStringList DepotBuy::Buy_Symbol_List() {
    QStringList symbols = priceFileSymbols(files_);
    // Symbols starting with '^' are indices, which cannot be bought, so they are left out of the
    // list.
    symbols.removeIf([](const QString& symbol) { return symbol.startsWith(u'^'); });
    return symbols;
}

QString DepotBuy::Target_Proposal(double close, float defaultTargetPct) {
    // Example: a close of 50 with 10 % gives 50 + 10 × 50 / 100 = 55, shown as "55.00".
    return patternText(close + defaultTargetPct * close / 100.0, "##0.00");
}

BuyProposal DepotBuy::Choose_Share(const QString& symbol, float defaultTargetPct) {
    BuyProposal proposal;
    if (!quotes_.Load(symbolOf(symbol))) return proposal;
    // Day 1 is the newest day, and its close feeds both the price box and the target proposal.
    const double close = quotes_.Close_Of_Day(1);
    proposal.KAUF_DATEPicker = quotes_.Date_Of_Day(1);
    proposal.Text_Kaufkurs = plainNumberBoxText(close);
    proposal.Text_Kursziel = Target_Proposal(close, defaultTargetPct);
    return proposal;
}

QuoteLookup DepotBuy::Look_Up_Quote(const QDate& picked) {
    return depot::Look_Up_Quote(quotes_, picked, Box_Names.KAUF_DATEPicker, msg_, texts_);
}

QString DepotBuy::Buy_Sum(const QString& price, const QString& pieces, const QString& fee) {
    // Each box is read under the rule Record_Purchase uses. Price "12.50", pieces "10" and an
    // empty fee give "125.00", while a fee of "abc" empties the sum.
    const std::optional<double> p = Box_Value(price, kPriceBox);
    const std::optional<double> n = Box_Value(pieces, kPiecesBox);
    const std::optional<double> f = Box_Value(fee, kPriceBox, kFeeWhenEmpty);
    if (!p || !n || !f) return QString();
    return patternText(*p * *n + *f, "###0.00");
}

bool DepotBuy::Key_Figures_Allowed(const QString& comboText, platform::ConnectionState& connection) {
    // The connection is tested before the symbol, so without a connection only that message is
    // shown.
    if (!Check_Internet_Connection(connection, msg_, texts_)) return false;
    // A text that is no share symbol names no share the service could be asked for.
    if (!isShareSymbol(symbolOf(comboText))) {
        showNoStockChosen();
        return false;
    }
    return true;
}

QString DepotBuy::Key_Figures_Prompt(const KeyFigures& f) {
    return f.Key_Name + kCrLf + QStringLiteral("Price/Earning:") + f.Key_PE + kCrLf +
           QStringLiteral("Earnings Per Share(EPS):") + f.Key_EPS + kCrLf + QStringLiteral("TARGET:") + f.Key_Target +
           kCrLf + QStringLiteral("EBITA:") + f.Key_EBITDA + kCrLf + QStringLiteral("Capitalization:") +
           f.Key_Capitalisation;
}

void DepotBuy::Show_Key_Figures(const KeyFigures& figures) {
    msg_.Show(texts_.Msg_More_Info_About_Stock_Header, Key_Figures_Prompt(figures), platform::MsgStyleInformation);
}

void DepotBuy::showNoStockChosen() {
    msg_.Show(texts_.Msg_No_Stock_Chosen_Header,
              texts_.Msg_No_Stock_Chosen_Text_01 + kCrLf + texts_.Msg_Please_Verify_Selection_Text_01,
              platform::MsgStyleExclamation);
}

QStringList DepotBuy::Purchase_Fields(const QString& symbol, const QDate& day, const BuyNumbers& n) {
    // The fee appears twice, plain and in "###0.00": a fee of 4.9 is written as "4.9" and "4.90",
    // then the open sell price and date, then the target.
    return {symbolOf(symbol),
            depotDateText(day),
            platform::numberText(n.pieces),
            patternText(n.price, "###0.00"),
            platform::numberText(n.fee),
            patternText(n.fee, "###0.00"),
            kOpenSellPrice,
            kOpenSellDate,
            patternText(n.target, "###0.00")};
}

BuyRefusal DepotBuy::Check_Symbol(const QString& comboText) {
    const QString symbol = symbolOf(comboText);
    if (!isShareSymbol(symbol)) {
        showNoStockChosen();
        return BuyRefusal::Symbol;
    }
    // A symbol starting with '^' is an index and is refused with its own message.
    if (symbol.startsWith(u'^')) {
        msg_.Show(texts_.Msg_No_Stock_Chosen_Header, texts_.Msg_Index_Chosen_Instead_Of_Stock_Text_01,
                  platform::MsgStyleInformation);
        return BuyRefusal::Symbol;
    }
    // A share without prices would be booked at the price and target proposed for another
    // one (the dialog proposes nothing for it, but a symbol confirmed with Return was never
    // looked up).
    if (!ShareQuotes(priceFiles_).Load(symbol)) {
        msg_.Show(texts_.Msg_No_Stock_Chosen_Header,
                  texts_.Msg_Symbol_Without_Prices_Text_01 + symbol + texts_.Msg_Symbol_Without_Prices_Text_02 +
                      Box_Names.Combo_Symbol + texts_.Msg_Symbol_Without_Prices_Text_03,
                  platform::MsgStyleInformation);
        return BuyRefusal::Symbol;
    }
    return BuyRefusal::None;
}

BuyRefusal DepotBuy::Record_Purchase(const BuyInputs& in) {
    // Check_Symbol has already shown its message; the symbol is taken again here only for the
    // success text.
    if (Check_Symbol(in.Combo_Symbol) != BuyRefusal::None) return BuyRefusal::Symbol;
    const QString symbol = symbolOf(in.Combo_Symbol);
    // Box_Number shows the refusal itself and names the box, so each early return below needs no
    // message of its own.
    const auto read = [this](const QString& text, const NumberBoxRule& rule, const QString& box) {
        return Box_Number(text, rule, box, msg_, texts_);
    };
    const std::optional<double> price = read(in.Text_Kaufkurs, kPriceBox, Box_Names.Text_Kaufkurs);
    if (!price) return BuyRefusal::Price;
    if (storedPrice(*price) < kLeastPrice) {
        msg_.Show(texts_.Msg_Invalid_Buying_Quote_Header, texts_.Msg_Invalid_Buying_Quote_Text,
                  platform::MsgStyleInformation);
        return BuyRefusal::Price;
    }
    const std::optional<double> pieces = read(in.Text_Kaufmenge, kPiecesBox, Box_Names.Text_Kaufmenge);
    if (!pieces) return BuyRefusal::Pieces;
    // A pieces box of "0" reads as a number and is refused here with the invalid-amount message.
    if (*pieces < 1.0) {
        msg_.Show(texts_.Msg_Invalid_Buying_Amount_Header, texts_.Msg_Invalid_Buying_Amount_Text,
                  platform::MsgStyleInformation);
        return BuyRefusal::Pieces;
    }
    const std::optional<double> target = read(in.Text_Kursziel, kPriceBox, Box_Names.Text_Kursziel);
    if (!target) return BuyRefusal::Target;
    if (storedPrice(*target) < kLeastPrice) {
        msg_.Show(texts_.Msg_Invalid_Target_Header, texts_.Msg_Invalid_Target_Text, platform::MsgStyleInformation);
        return BuyRefusal::Target;
    }
    // An empty fee box gives kFeeWhenEmpty, so the purchase is booked with a fee of 0.
    const std::optional<double> fee =
        Box_Number_Or(in.Text_Depot_Gebuehren, kFeeWhenEmpty, kPriceBox, Box_Names.Text_Depot_Gebuehren, msg_, texts_);
    if (!fee) return BuyRefusal::Fee;
    const BuyNumbers numbers{*price, *pieces, *target, *fee};
    const QString path = depot_.Writable_Depot_Path();
    // The file is read before the append, so the positions in memory are those of the file the
    // line is added to.
    depot_.Load_Depot_File(path);
    // The not-written message comes from Append_Depot_Position; on failure the success message and
    // the second read are skipped.
    if (!depot_.Append_Depot_Position(Purchase_Fields(in.Combo_Symbol, in.KAUF_DATEPicker, numbers)))
        return BuyRefusal::NotWritten;
    msg_.Show(texts_.Msg_Stock_Added_To_Depot_Header,
              texts_.Msg_Stock_Added_To_Depot_Text_01 + symbol + texts_.Msg_Stock_Added_To_Depot_Text_02,
              platform::MsgStyleInformation);
    // The second read puts the new position into the list.
    depot_.Load_Depot_File(path);
    return BuyRefusal::None;
}

}  // namespace depot
