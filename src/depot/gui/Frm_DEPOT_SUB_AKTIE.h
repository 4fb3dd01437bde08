#pragma once
// The sale dialog "Depot-Abgang": records the sale of one open position. The depot list's
// sell picture opens it for the position of the clicked row; it proposes the newest day of
// that share and its close, checks the date and the pieces (only whole positions are
// sold), marks the position sold and rewrites the depot file. It is unloaded after a sale
// and by Abbruch, so every opening starts from the designed pieces and fee.
#include <memory>
#include <optional>

#include "depot/DepotSale.h"
#include "depot/gui/DepotDateBox.h"
#include "depot/gui/DepotDayQuote.h"
#include "depot/gui/DepotDialog.h"
#include "depot/gui/DepotModules.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_DEPOT_SUB_AKTIE : public DepotDialog {
    Q_OBJECT
public:
    explicit Frm_DEPOT_SUB_AKTIE(const DepotModules& modules);

    // The window's texts and the date picker's format.
    void Form_Load();
    // The depot list's sell picture: reads the position's share, sets the heading, proposes
    // the newest day and its close, and shows the dialog on top. A sold position is
    // reported and the dialog is unloaded again.
    void Open_Sale_Of(int position);

    // --- Handlers ---
    // The date typed is taken and its price looked up (depotwidgets::DayQuote).
    void VK_DATEPicker_LostFocus();
    // The picked day's close as the price; the fee proposal fills the fee box only while
    // the user has not typed in it.
    void CMD_SEARCH_STOCKVALUE_Click();
    // Whatever starts it (the click, Return or Enter, Space on the button), the sale books
    // the day shown only with its price looked up (DayQuote::Ready_To_Book).
    void CMD_DEPOT_ABGANG_Click();
    void CMD_ABBRUCH_Click() { Unload(); }

    // --- Controls ---
    QGroupBox* Frame_DEPOTABGANG;
    QLabel* Label_AKTIEN_NAME;
    QLabel* Label_Verkaufsdatum;
    depotwidgets::DateBox* VK_DATEPicker;
    QLabel* Label_Verkaufskurs;
    QLineEdit* TXT_VK_KURS;
    QLabel* Label_Verkaufs_Menge;
    QLineEdit* TXT_VK_MENGE;
    QLabel* Label_Verkaufs_Provision;
    QLineEdit* TXT_VK_PROVISION;
    QPushButton* CMD_SEARCH_STOCKVALUE;
    QPushButton* CMD_DEPOT_ABGANG;
    QPushButton* CMD_ABBRUCH;

private:
    DepotModules modules_;
    depot::DepotSale sale_;
    std::unique_ptr<depotwidgets::DayQuote> dayQuote_;
};
