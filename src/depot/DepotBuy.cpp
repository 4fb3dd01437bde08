#include "depot/DepotBuy.h"

#include "depot/Depot.h"
#include "depot/DepotDates.h"
#include "depot/NumberForms.h"
#include "depot/ShareSymbol.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

namespace depot {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr double kLeastPrice = 0.00001;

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
        msg_.Show(texts_.Msg_No_Stock_Chosen_Header,
                  texts_.Msg_No_Stock_Chosen_Text_01 + kCrLf + texts_.Msg_Please_Verify_Selection_Text_01,
                  platform::MsgStyleExclamation);
        return BuyRefusal::Symbol;
    }
    if (symbol.startsWith(u'^')) {
        msg_.Show(texts_.Msg_No_Stock_Chosen_Header, texts_.Msg_Index_Chosen_Instead_Of_Stock_Text_01,
                  platform::MsgStyleInformation);
        return BuyRefusal::Symbol;
    }
    if (platform::lenientNumberOf(in.Text_Kaufkurs) < kLeastPrice) {
        msg_.Show(texts_.Msg_Invalid_Buying_Quote_Header, texts_.Msg_Invalid_Buying_Quote_Text,
                  platform::MsgStyleInformation);
        return BuyRefusal::Price;
    }
    if (in.Text_Kaufmenge.trimmed().isEmpty() || platform::lenientNumberOf(in.Text_Kaufmenge) < 1.0) {
        msg_.Show(texts_.Msg_Invalid_Buying_Amount_Header, texts_.Msg_Invalid_Buying_Amount_Text,
                  platform::MsgStyleInformation);
        return BuyRefusal::Pieces;
    }
    if (platform::lenientNumberOf(in.Text_Kursziel) < kLeastPrice) {
        msg_.Show(texts_.Msg_Invalid_Target_Header, texts_.Msg_Invalid_Target_Text, platform::MsgStyleInformation);
        return BuyRefusal::Target;
    }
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
