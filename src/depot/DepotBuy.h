#pragma once
// The buy dialog Frm_DEPOT_ADD_AKTIE without its widgets: the symbol list, the proposals
// for a share (buy day, price, target), the price look-up and fee proposal, the buy sum
// and the recording of a purchase into the current depot file.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "depot/QuoteLookup.h"
#include "depot/ShareQuotes.h"

class FileServices;
class LanguageTexts;
class PriceFiles;
namespace platform {
class ConnectionState;
class MessageBoxService;
}

namespace depot {

class Depot;

// What the dialog's boxes hold when the purchase is recorded.
struct BuyInputs {
    QString Combo_Symbol;
    QDate KAUF_DATEPicker;
    QString Text_Kaufkurs;
    QString Text_Kaufmenge;
    QString Text_Kursziel;
    QString Text_Depot_Gebuehren;
};

// The proposals for the chosen share (Form Load, Combo_Symbol Click). Without a price
// file of that share there is no date and both texts are empty: the dialog empties its
// boxes instead of keeping another share's prices.
struct BuyProposal {
    std::optional<QDate> KAUF_DATEPicker;  // the newest day
    QString Text_Kaufkurs;                 // the newest close, plain number text (plainNumberBoxText)
    QString Text_Kursziel;                 // close + Default_Target_Pct % of it, "##0.00"
};

// The key figures the quote service gives for a share (Fetch_Stock_Key_Figures).
struct KeyFigures {
    QString Key_Name, Key_PE, Key_EPS, Key_Target, Key_EBITDA, Key_Capitalisation;
};

// The box a refused purchase puts the focus on (its whole text selected).
enum class BuyRefusal { None, Symbol, Price, Pieces, Target, Fee, NotWritten };

// The names the buy dialog shows beside its number boxes; a number too large is refused
// with the box's name.
struct BuyBoxNames {
    QString Text_Kaufkurs = QStringLiteral("Kaufkurs");
    QString Text_Kaufmenge = QStringLiteral("Kauf-Menge");
    QString Text_Kursziel = QStringLiteral("Kursziel");
    QString Text_Depot_Gebuehren = QStringLiteral("Depot-Gebühren");
    QString Combo_Symbol = QStringLiteral("Symbol");
    QString KAUF_DATEPicker = QStringLiteral("Kaufdatum");
};

class DepotBuy {
public:
    DepotBuy(Depot& depot, FileServices& files, const PriceFiles& priceFiles, platform::MessageBoxService& msg,
             const LanguageTexts& texts);

    // Combo_Symbol's list: every price file of DATA/Kurse without ".csv", index symbols
    // ("^") left out, in listing order.
    QStringList Buy_Symbol_List();

    // Reads the share's prices (the dialog's own, never the chart's) and proposes.
    BuyProposal Choose_Share(const QString& symbol, float defaultTargetPct);
    const ShareQuotes& quotes() const { return quotes_; }

    // CMD_SEARCH_STOCKVALUE for the picker's date, on the share chosen last (a day without
    // price is said naming the date box, Box_Names).
    QuoteLookup Look_Up_Quote(const QDate& picked);

    // Text_Kauf_Summe: buy price × pieces + fee in "###0.00", each box read as the purchase
    // reads it (an empty fee is no fee); empty while one of them is no number the purchase
    // would take, so the sum never shows another number than the one booked.
    static QString Buy_Sum(const QString& price, const QString& pieces, const QString& fee);
    // Text_Kursziel's proposal for a close.
    static QString Target_Proposal(double close, float defaultTargetPct);

    // IMG_INFO_zur_AKTIE: without an internet connection (tested first) or without a share
    // symbol (empty, or a text that is none: "A/B") the message says why and gives false;
    // true: fetch the key figures and show them.
    bool Key_Figures_Allowed(const QString& comboText, platform::ConnectionState& connection);
    // Shows the fetched key figures (Msg_More_Info_About_Stock_Header).
    void Show_Key_Figures(const KeyFigures& figures);
    static QString Key_Figures_Prompt(const KeyFigures& figures);

    // The symbol check of a purchase, each refusal with its message: a symbol that is empty
    // or no share symbol, an index symbol, a symbol without prices in its price file (this
    // one names the symbol box, Box_Names). Symbol or None.
    BuyRefusal Check_Symbol(const QString& comboText);

    // CMD_DEPOTZUGANG. Each number box is read once with the one reading (depot/BoxRules.h):
    // price, target and fee as decimal numbers, the pieces as a whole number. Refuses, in
    // this order and each with its message: the symbol (Check_Symbol); a buy price that is
    // empty, no number, above kLargestPrice (these three name the box, Box_Names) or stored
    // as 0.00; pieces empty, no whole number, above
    // kLargestPieces or below 1; a target as the price; a fee that is no number or above
    // kLargestPrice (an empty fee is no fee). Then reads the depot, appends the position
    // with the numbers read (Purchase_Fields) to the depot file (created when missing; an
    // empty depot path falls back to the default), says so and reads the depot again so the
    // list shows it. A failed write is NotWritten: the not-written message instead of the
    // success message, and the list shows the depot file as it is.
    BuyRefusal Record_Purchase(const BuyInputs& inputs);

    // The numbers the purchase's boxes read as.
    struct BuyNumbers {
        double price = 0, pieces = 0, target = 0, fee = 0;
    };
    // The nine fields of the purchase as they are written: the pieces and the fee in the
    // program's plain number form ("1000", "4.9"), price, fee and target in "###0.00".
    static QStringList Purchase_Fields(const QString& symbol, const QDate& day, const BuyNumbers& numbers);

    // The window sets them from its captions once its texts are applied.
    BuyBoxNames Box_Names;

private:
    void showNoStockChosen();

    Depot& depot_;
    FileServices& files_;
    const PriceFiles& priceFiles_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    ShareQuotes quotes_;
};

}  // namespace depot
