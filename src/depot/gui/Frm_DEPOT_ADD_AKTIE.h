#pragma once
// The buy dialog "Aktie ins Depot aufnehmen": the user picks a share and a buy date; the
// dialog proposes that day's close as buy price, a fee and a target, keeps the buy sum up
// to date, and appends one open position to the current depot file. After a purchase it is
// only hidden, so the next opening shows the last values; Abbruch unloads it.
#include <array>
#include <memory>
#include <optional>

#include "depot/DepotBuy.h"
#include "depot/gui/DepotDialog.h"
#include "depot/gui/DepotModules.h"
#include "depot/gui/DepotDateBox.h"
#include "depot/gui/DepotDayQuote.h"
#include "depot/gui/DepotWidgets.h"
#include "platform/Steps.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_DEPOT_ADD_AKTIE : public DepotDialog {
    Q_OBJECT
public:
    Frm_DEPOT_ADD_AKTIE(const DepotModules& modules, DepotWindowsHost& host);

    // Texts, centred, the symbol list, the current share chosen and its proposals.
    void Form_Load();
    // A buy of the main window's current share while the dialog is loaded (hidden after a
    // purchase, or open): the share is chosen with its proposals, unless the dialog is open
    // for that share already (what the user typed there stays).
    void Buy_Share(const QString& symbol);

    // --- Handlers ---
    void Combo_Symbol_Click();
    // Leaving the symbol box: a symbol typed there (not picked from the list) gets its own
    // proposals, as a pick would; the symbol the proposals came from changes nothing.
    void Combo_Symbol_LostFocus();
    // The date typed is taken and its price looked up (depotwidgets::DayQuote).
    void KAUF_DATEPicker_LostFocus();
    // The picked day's close as the price; the fee proposal fills the fee box only while
    // the user has not typed in it.
    void CMD_SEARCH_STOCKVALUE_Click();
    // Text_Kauf_Summe from price, pieces and fee, at every change of one of them.
    void Show_Buy_Sum();
    void IMG_INFO_zur_AKTIE_Click();
    // Whatever starts it (the click, Return or Enter, Space on the button), the purchase
    // books the symbol typed with its own proposals: a symbol not yet chosen is chosen first
    // (as leaving its box would), one without prices is refused naming the box, and the day
    // shown is booked only with its price looked up (DayQuote::Ready_To_Book).
    void CMD_DEPOTZUGANG_Click();
    void CMD_Abbruch_Click() { Unload(); }

    // The key figures of a share from the quote service; the web part plugs it in. Nothing:
    // no answer, which the web part has said; the dialog shows no figures then.
    platform::StepList steps{"Frm_DEPOT_ADD_AKTIE"};
    platform::Step<std::optional<depot::KeyFigures>(const QString& symbol)> Fetch_Stock_Key_Figures{
        steps, "Fetch_Stock_Key_Figures"};

    // --- Controls ---
    QLabel* Label_Beschreibung;
    QGroupBox* Frame_Kaufangaben;
    QLabel* Label_DUM_Symbol;
    QComboBox* Combo_Symbol;
    depotwidgets::ClickLabel* IMG_INFO_zur_AKTIE;
    QLabel* Label_DUM_Kaufdatum;
    depotwidgets::DateBox* KAUF_DATEPicker;
    QPushButton* CMD_SEARCH_STOCKVALUE;
    QLabel* Label_DUM_Kaufkurs;
    QLineEdit* Text_Kaufkurs;
    QLabel* Label_DUM_KaufMenge;
    QLineEdit* Text_Kaufmenge;
    QLabel* Label_DUM_Stk;
    QLabel* Label_DUM_Kursziel;
    QLineEdit* Text_Kursziel;
    QLabel* Label_DUM_Depotgebuehren;
    QLineEdit* Text_Depot_Gebuehren;
    QLabel* Label_DUM_Kaufsumme;
    QLineEdit* Text_Kauf_Summe;
    std::array<QLabel*, 4> Label_Währung{};
    QPushButton* CMD_Didazoduv_Urteil;
    QPushButton* CMD_DEPOTZUGANG;
    QPushButton* CMD_Abbruch;

private:
    void buildControls();
    void connectHandlers();
    void Show_Proposal(const depot::BuyProposal& proposal);

    DepotModules modules_;
    DepotWindowsHost& host_;
    depot::DepotBuy buy_;
    depot::KeyFigures keyFigures_;
    std::unique_ptr<depotwidgets::DayQuote> dayQuote_;
    // The symbol the price, target and look-up come from.
    QString proposedSymbol_;
};
