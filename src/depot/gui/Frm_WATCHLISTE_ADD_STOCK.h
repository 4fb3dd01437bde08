#pragma once
// The add dialog "Aktie zur Watchliste hinzufügen": the user picks a share and an
// indicator, sees the indicator's newest value (and, for "CLOSE", a band proposed around
// the close), and appends the entry to the current watchlist file. It is hidden after an
// append, keeping its values, and closed by its cancel button. Return in the symbol or the
// indicator box chooses what is typed there (its preview); elsewhere it presses the add
// button.
#include <optional>

#include "depot/DepotBuy.h"
#include "depot/gui/DepotDialog.h"
#include "depot/gui/DepotModules.h"
#include "platform/Steps.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_WATCHLISTE_ADD_STOCK : public DepotDialog {
    Q_OBJECT
public:
    Frm_WATCHLISTE_ADD_STOCK(const DepotModules& modules, DepotWindowsHost& host);

    // Texts, the indicator list in the dialog's order, the symbols of every price file,
    // the second symbol and "CLOSE" chosen and previewed.
    void Form_Load();

    // --- Handlers ---
    void Combo_Add_Symbol_Click() { CMD_Stock_SHOW_Click(); }
    // Another indicator for the share previewed: its value and band, without asking the
    // quote service for the share's name again.
    void Combo_Indikator_Click();
    // The preview: the share's name, the indicator's newest value, the proposed band.
    void CMD_Stock_SHOW_Click();
    void CMD_ADD_STOCK_Click();
    void CMD_CANCEL_Click() { Unload(); }

    // The share's name (and key figures) from the quote service; the web part plugs it in.
    // Without an answer the name is empty: the entry never gets another share's name.
    platform::StepList steps{"Frm_WATCHLISTE_ADD_STOCK"};
    platform::Step<std::optional<depot::KeyFigures>(const QString& symbol)> Fetch_Stock_Key_Figures{
        steps, "Fetch_Stock_Key_Figures"};

    // --- Controls ---
    QLabel* Label_DUM_BESCHREIBUNG;
    QLabel* Label_DUM_AKTIEN_SYMBOL;
    QComboBox* Combo_Add_Symbol;
    QLabel* Label_DUM_AKTIEN_NAME;
    QLabel* Label_Stock_Name;
    QLabel* Label_DUM_INDIKATOR;
    QComboBox* Combo_Indikator;
    QLabel* Label_DUM_LAST_VALUE;
    QLabel* Label_Last_Value;
    QLabel* Label_DUM_OBERE_SCHWELLE;
    QLineEdit* Text_ADD_NEW_Obere;
    QLabel* Label_DUM_UNTERE_SCHWELLE;
    QLineEdit* Text_ADD_NEW_Untere;
    QPushButton* CMD_Stock_SHOW;
    QPushButton* CMD_ADD_STOCK;
    QPushButton* CMD_CANCEL;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The indicator's newest value for the symbol and the band proposed around it.
    void showPreview(const QString& symbol);

    DepotModules modules_;
    DepotWindowsHost& host_;
    // The share the name belongs to.
    QString previewedSymbol_;
    QString stockName_;
};
