#pragma once
// The sale dialog Frm_DEPOT_SUB_AKTIE without its widgets: its proposals from the sold
// share's prices, the price look-up, and the recording of the sale of a whole position.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "depot/QuoteLookup.h"
#include "depot/ShareQuotes.h"

class LanguageTexts;
class PriceFiles;
namespace platform {
class Clock;
class MessageBoxService;
}  // namespace platform

namespace depot {

class Depot;

struct SaleProposal {
    std::optional<QDate> VK_DATEPicker;  // the newest day (none without a price file)
    QString TXT_VK_KURS;                 // its close in "##0.00" ("" without a price file)
};

struct SaleInputs {
    QDate VK_DATEPicker;
    QString TXT_VK_KURS;
    QString TXT_VK_MENGE;
    QString TXT_VK_PROVISION;
};

enum class SaleRefusal { None, Weekend, Future, BeforeBuy, Pieces, Price, Fee, NotOpen, NotWritten };

// The names the sale dialog shows beside its number boxes.
struct SaleBoxNames {
    QString TXT_VK_KURS = QStringLiteral("Verkaufskurs");
    QString TXT_VK_MENGE = QStringLiteral("Verkaufs-Menge");
    QString TXT_VK_PROVISION = QStringLiteral("Verkaufs-Gebühren");
    QString VK_DATEPicker = QStringLiteral("Verkaufsdatum");
};

class DepotSale {
public:
    DepotSale(Depot& depot, const PriceFiles& priceFiles, const platform::Clock& clock,
              platform::MessageBoxService& msg, const LanguageTexts& texts);

    // The depot list's sell image: Depot_Sell_Index = k; a sold position is reported and
    // gives nullopt; an open one reads that share's prices for the dialog and gives its
    // heading (Label_AKTIEN_NAME).
    std::optional<QString> Open_Sale(int k);
    // Form Load: the newest day and its close.
    SaleProposal Proposal() const;
    // CMD_SEARCH_STOCKVALUE for the picker's date (a day without price is said naming the
    // date box, Box_Names).
    QuoteLookup Look_Up_Quote(const QDate& picked);

    // CMD_DEPOT_ABGANG for the position the dialog was opened for (Depot_Sell_Index, or
    // where that position stands now; NotOpen when the depot no longer holds it or it is
    // sold). Refuses, in this order, with the
    // message text, CR LF and Msg_Wrong_Entry_Text_02: a Saturday or Sunday, a day after
    // today, a day before the buy date. Then each number box is read once with the one
    // reading (depot/BoxRules.h), a refusal naming its box (Box_Names): pieces empty or no
    // whole number, then pieces other than the stored ones (compared as numbers, with the
    // message above: only whole positions are sold); a sale price empty, no number or above
    // kLargestPrice; a fee no number or above kLargestPrice (an empty fee is no fee). Then
    // marks the position sold (sell date dd/MM/yyyy, price and fee as the numbers read, in
    // the program's plain number form), rewrites the depot file and reads it again (also
    // after a failed write: NotWritten, said with the not-written message, and the list
    // shows the position as the file holds it).
    SaleRefusal Record_Sale(const SaleInputs& inputs);

    // The window sets them from its captions once its texts are applied.
    SaleBoxNames Box_Names;

private:
    SaleRefusal refuse(SaleRefusal why, const QString& title, const QString& text);
    // The index of the position Open_Sale opened (Depot_Sell_Index follows it); -1: gone.
    int Position_To_Sell();

    Depot& depot_;
    const platform::Clock& clock_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    ShareQuotes quotes_;
    // The fields of the position Open_Sale opened, as the depot held them then.
    QStringList soldPosition_;
};

}  // namespace depot
