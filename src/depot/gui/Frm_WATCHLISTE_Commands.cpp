// The watchlist window's commands: a row's share, its indicator and thresholds, removing
// an entry, loading and saving watchlists, adding a share, closing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "platform/gui/WindowPlacement.h"

void Frm_WATCHLISTE::Edited(depot::WatchEdit edit) {
    if (edit == depot::WatchEdit::Stored) host_.Fill_TreeView_Watchlist();
}

void Frm_WATCHLISTE::Label_Symbol_Click(int row) {
    const QString symbol = Label_Symbol[row]->text();
    if (symbol.isEmpty()) return;
    host_.Show_Share(symbol);
    hide();
}

void Frm_WATCHLISTE::Combo_Indikator_Click(int row) {
    Edited(modules_.watchlist.Set_Indicator(entryOfRow(row), Combo_Indikator[row]->currentText()));
}

void Frm_WATCHLISTE::Text_untere_Schwelle_LostFocus(int row) {
    // A box the user did not change keeps the stored text; only its colour comes back.
    if (!Text_untere_Schwelle[row]->isModified()) {
        Colour_Thresholds(row);
        return;
    }
    Edited(modules_.watchlist.Set_Lower_Threshold(entryOfRow(row), Text_untere_Schwelle[row]->text(),
                                                  Text_obere_Schwelle[row]->text()));
}

void Frm_WATCHLISTE::Text_obere_Schwelle_LostFocus(int row) {
    depotwidgets::setBoxColour(Text_untere_Schwelle[row], Qt::white);
    if (!Text_obere_Schwelle[row]->isModified()) {
        Colour_Thresholds(row);
        return;
    }
    Edited(modules_.watchlist.Set_Upper_Threshold(entryOfRow(row), Text_untere_Schwelle[row]->text(),
                                                  Text_obere_Schwelle[row]->text()));
}

void Frm_WATCHLISTE::IMG_Löschen_Click(int row) {
    switch (modules_.watchlist.Remove_Entry(entryOfRow(row))) {
        case depot::WatchRemoval::FileDeleted:
            // The watchlist is gone: the window closes and the tree drops the list.
            Unload();
            host_.Fill_TreeView_Watchlist();
            break;
        case depot::WatchRemoval::Removed:
            host_.Fill_TreeView_Watchlist();
            break;
        case depot::WatchRemoval::Nothing:
        case depot::WatchRemoval::Kept:
        case depot::WatchRemoval::NotWritten:
            break;
    }
}

void Frm_WATCHLISTE::MENU_WATCHLIST_LOAD_Click() {
    const QString chosen = Choose_Watchlist_To_Load(modules_.watchlist.Watchlist_Folder());
    if (const std::optional<QString> caption = modules_.watchlist.Load_Chosen_Watchlist(chosen))
        setWindowTitle(*caption);
}

void Frm_WATCHLISTE::MENU_WATCHLIST_SAVE_Click() {
    const QString chosen = Choose_Watchlist_To_Save(modules_.watchlist.Watchlist_Folder());
    // A cancelled dialog saves nothing and says nothing.
    if (chosen.isEmpty()) return;
    if (modules_.watchlist.Save_Watchlist_As(chosen)) host_.Fill_TreeView_Watchlist();
}

void Frm_WATCHLISTE::CMD_ADD_STOCK_TO_WATCHLIST_Click() {
    Frm_WATCHLISTE_ADD_STOCK& add = host_.watchlisteAddStock();
    platform::moveFrame(&add, pos());
    Show_Form_Topmost(&add, 1);
}

void Frm_WATCHLISTE::CMD_OK_Click() {
    modules_.watchlist.Store_Watchlist_Setting();
    Unload();
    host_.Fill_TreeView_Watchlist();
}

void Frm_WATCHLISTE::CMD_Abbruch_Click() {
    Unload();
    host_.Fill_TreeView_Watchlist();
}
