#include "depot/DepotBuy.h"

#include "depot/Depot.h"
#include "depot/DepotDates.h"
#include "depot/NumberForms.h"
#include "depot/ShareSymbol.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberTooLargeMessage.h"
#include "shell/WebAnswerMessages.h"

namespace depot {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr double kLeastPrice = 0.00001;

// A price as the depot file stores it ("###0.00"), read back: a typed 0.004 is stored as
// 0.00 and must be refused like a price of 0.
double storedPrice(const QString& typed) {
    return platform::lenientNumberOf(patternText(platform::lenientNumberOf(typed), "###0.00"));
}

}  // namespace

DepotBuy::DepotBuy(Depot& depot, FileServices& files, const PriceFiles& priceFiles, platform::MessageBoxService& msg,
                   const LanguageTexts& texts)
    : depot_(depot), files_(files), msg_(msg), texts_(texts), quotes_(priceFiles) {}

QStringList DepotBuy::Buy_Symbol_List() {
    QStringList symbols = priceFileSymbols(files_);
    symbols.removeIf([](const QString& symbol) { return symbol.startsWith(u'^'); });
    return symbols;
}

QString DepotBuy::Target_Proposal(double close, float defaultTargetPct) {
    return patternText(close + defaultTargetPct * close / 100.0, "##0.00");
}

BuyProposal DepotBuy::Choose_Share(const QString& symbol, float defaultTargetPct) {
    BuyProposal proposal;
    if (!quotes_.Load(symbolOf(symbol))) return proposal;
    const double close = quotes_.Close_Of_Day(1);
    proposal.KAUF_DATEPicker = quotes_.Date_Of_Day(1);
    proposal.Text_Kaufkurs = plainNumberText(close);
    proposal.Text_Kursziel = Target_Proposal(close, defaultTargetPct);
    return proposal;
}

QuoteLookup DepotBuy::Look_Up_Quote(const QDate& picked) { return depot::Look_Up_Quote(quotes_, picked, msg_, texts_); }

QString DepotBuy::Buy_Sum(const QString& price, const QString& pieces, const QString& fee) {
    return patternText(
        platform::lenientNumberOf(price) * platform::lenientNumberOf(pieces) + platform::lenientNumberOf(fee),
        "###0.00");
}

bool DepotBuy::Key_Figures_Allowed(const QString& comboText, platform::ConnectionState& connection) {
    if (!Check_Internet_Connection(connection, msg_, texts_)) return false;
    if (comboText.trimmed().isEmpty()) {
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

QStringList DepotBuy::Purchase_Fields(const BuyInputs& in) {
    return {symbolOf(in.Combo_Symbol),
            depotDateText(in.KAUF_DATEPicker),
            in.Text_Kaufmenge.trimmed(),
            patternText(platform::lenientNumberOf(in.Text_Kaufkurs), "###0.00"),
            in.Text_Depot_Gebuehren,
            patternText(platform::lenientNumberOf(in.Text_Depot_Gebuehren), "###0.00"),
            kOpenSellPrice,
            kOpenSellDate,
            patternText(platform::lenientNumberOf(in.Text_Kursziel), "###0.00")};
}

BuyRefusal DepotBuy::Record_Purchase(const BuyInputs& in) {
    const QString symbol = symbolOf(in.Combo_Symbol);
    if (!isShareSymbol(symbol)) {
        showNoStockChosen();
        return BuyRefusal::Symbol;
    }
    if (symbol.startsWith(u'^')) {
        msg_.Show(texts_.Msg_No_Stock_Chosen_Header, texts_.Msg_Index_Chosen_Instead_Of_Stock_Text_01,
                  platform::MsgStyleInformation);
        return BuyRefusal::Symbol;
    }
    using numberlimits::kLargestPieces;
    using numberlimits::kLargestPrice;
    const auto tooLarge = [this](const QString& text, double largest, const QString& box) {
        return Say_If_Too_Large(text, largest, msg_, texts_, box);
    };
    if (storedPrice(in.Text_Kaufkurs) < kLeastPrice) {
        msg_.Show(texts_.Msg_Invalid_Buying_Quote_Header, texts_.Msg_Invalid_Buying_Quote_Text,
                  platform::MsgStyleInformation);
        return BuyRefusal::Price;
    }
    if (tooLarge(in.Text_Kaufkurs, kLargestPrice, Box_Names.Text_Kaufkurs)) return BuyRefusal::Price;
    if (in.Text_Kaufmenge.trimmed().isEmpty() || platform::lenientNumberOf(in.Text_Kaufmenge) < 1.0) {
        msg_.Show(texts_.Msg_Invalid_Buying_Amount_Header, texts_.Msg_Invalid_Buying_Amount_Text,
                  platform::MsgStyleInformation);
        return BuyRefusal::Pieces;
    }
    if (tooLarge(in.Text_Kaufmenge, kLargestPieces, Box_Names.Text_Kaufmenge)) return BuyRefusal::Pieces;
    if (storedPrice(in.Text_Kursziel) < kLeastPrice) {
        msg_.Show(texts_.Msg_Invalid_Target_Header, texts_.Msg_Invalid_Target_Text, platform::MsgStyleInformation);
        return BuyRefusal::Target;
    }
    if (tooLarge(in.Text_Kursziel, kLargestPrice, Box_Names.Text_Kursziel)) return BuyRefusal::Target;
    if (tooLarge(in.Text_Depot_Gebuehren, kLargestPrice, Box_Names.Text_Depot_Gebuehren)) return BuyRefusal::Fee;
    const QString path = depot_.Writable_Depot_Path();
    depot_.Load_Depot_File(path);
    if (!depot_.Append_Depot_Position(Purchase_Fields(in))) return BuyRefusal::NotWritten;
    msg_.Show(texts_.Msg_Stock_Added_To_Depot_Header,
              texts_.Msg_Stock_Added_To_Depot_Text_01 + symbol + texts_.Msg_Stock_Added_To_Depot_Text_02,
              platform::MsgStyleInformation);
    depot_.Load_Depot_File(path);
    return BuyRefusal::None;
}

}  // namespace depot
