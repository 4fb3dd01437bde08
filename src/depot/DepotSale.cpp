#include "depot/DepotSale.h"

#include "depot/BoxRules.h"
#include "depot/Depot.h"
#include "depot/DepotDates.h"
#include "depot/NumberForms.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace depot {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

DepotSale::DepotSale(Depot& depot, const PriceFiles& priceFiles, const platform::Clock& clock,
                     platform::MessageBoxService& msg, const LanguageTexts& texts)
    : depot_(depot), clock_(clock), msg_(msg), texts_(texts), quotes_(priceFiles) {}

std::optional<QString> DepotSale::Open_Sale(int k) {
    std::optional<QString> heading = depot_.Sale_Heading(k);
    soldPosition_.clear();
    if (heading) {
        quotes_.Load(depot_.Depot_Symbols[k]);
        soldPosition_ = depot_.fields(k);
    }
    return heading;
}

int DepotSale::Position_To_Sell() {
    // The dialog stays open while the list is used: a removal above the position or
    // another depot loaded moves what stands at Depot_Sell_Index, so the position is
    // found again by its fields; one the depot no longer holds is sold nowhere.
    const int k = depot_.Depot_Sell_Index;
    if (k >= 0 && k < depot_.count() && depot_.fields(k) == soldPosition_) return k;
    for (int p = 0; p < depot_.count(); ++p)
        if (depot_.fields(p) == soldPosition_) return depot_.Depot_Sell_Index = p;
    return -1;
}

SaleProposal DepotSale::Proposal() const {
    SaleProposal proposal;
    if (quotes_.Days_Loaded() < 1) return proposal;
    proposal.VK_DATEPicker = quotes_.Date_Of_Day(1);
    proposal.TXT_VK_KURS = patternText(quotes_.Close_Of_Day(1), "##0.00");
    return proposal;
}

QuoteLookup DepotSale::Look_Up_Quote(const QDate& picked) {
    return depot::Look_Up_Quote(quotes_, picked, Box_Names.VK_DATEPicker, msg_, texts_);
}

SaleRefusal DepotSale::refuse(SaleRefusal why, const QString& title, const QString& text) {
    msg_.Show(title, text + kCrLf + texts_.Msg_Wrong_Entry_Text_02, platform::MsgStyleInformation);
    return why;
}

SaleRefusal DepotSale::Record_Sale(const SaleInputs& in) {
    const int k = Position_To_Sell();
    if (k < 0 || !depot_.isOpen(k)) return SaleRefusal::NotOpen;
    const QDate day = in.VK_DATEPicker;
    const QString dayText = depotDateText(day);
    if (day.dayOfWeek() >= Qt::Saturday)
        return refuse(SaleRefusal::Weekend, texts_.Msg_Day_Is_Sa_Or_So_Header,
                      texts_.Msg_Day_Is_Sa_Or_So_Text_01 + dayText);
    if (day > clock_.today())
        return refuse(SaleRefusal::Future, texts_.Msg_Day_Is_Future_Header, texts_.Msg_Day_Is_Future_Text_01 + dayText);
    const std::optional<QDate> bought = parseDepotDate(depot_.Depot_Buy_Dates[k]);
    if (bought && day < *bought)
        return refuse(SaleRefusal::BeforeBuy, texts_.Msg_Day_Is_Wrong_Header,
                      texts_.Msg_Day_Is_Wrong_Header_Text_01 + dayText + kCrLf + depot_.Depot_Buy_Dates[k] +
                          QStringLiteral(")."));
    const std::optional<double> pieces =
        Box_Number(in.TXT_VK_MENGE, kSoldPiecesBox, Box_Names.TXT_VK_MENGE, msg_, texts_);
    if (!pieces) return SaleRefusal::Pieces;
    // Only whole positions are sold: the pieces typed must be the stored ones ("050" is 50),
    // the stored ones read as the depot list reads the file (a hand-edited "1.500" is the
    // 1.5 pieces the list shows and sums, never 1500).
    if (platform::lenientNumberOf(depot_.Depot_Quantities[k]) != *pieces)
        return refuse(SaleRefusal::Pieces, texts_.Msg_Wrong_Sell_Data_Header,
                      texts_.Msg_Wrong_Sell_Data_Text_01 + in.TXT_VK_MENGE + texts_.Msg_Wrong_Sell_Data_Text_02 +
                          depot_.Depot_Quantities[k]);
    const std::optional<double> price = Box_Number(in.TXT_VK_KURS, kPriceBox, Box_Names.TXT_VK_KURS, msg_, texts_);
    if (!price) return SaleRefusal::Price;
    const std::optional<double> fee =
        Box_Number_Or(in.TXT_VK_PROVISION, kFeeWhenEmpty, kPriceBox, Box_Names.TXT_VK_PROVISION, msg_, texts_);
    if (!fee) return SaleRefusal::Fee;
    depot_.Depot_Sell_Dates[k] = dayText;
    depot_.Depot_Sell_Prices[k] = platform::numberText(*price);
    depot_.Depot_Sell_Fees[k] = platform::numberText(*fee);
    const QString path = depot_.Writable_Depot_Path();
    const bool written = depot_.Save_Depot_File(path);
    // Read back in either case, so memory and list show what the file holds.
    depot_.Load_Depot_File(path);
    return written ? SaleRefusal::None : SaleRefusal::NotWritten;
}

}  // namespace depot
