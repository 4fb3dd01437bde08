/*
 * Lists, for each depot and watchlist window, which entries of the language file set which of its
 * texts, and applies them. Each table names its section of the language file and maps each entry
 * key, written with its trailing "=", to the targets that receive the entry's value: the window
 * caption, the caption or tool tip of a control found by object name, or a QString variable of the
 * caller. The Apply functions pass a table, the language file path and the window to
 * localisation::applyWindowTexts, which reads the file and sets the texts. Tables that write into
 * a caller's variable are built anew on each call; the others are built once and kept.
 */
#include "depot/gui/DepotWindowTexts.h"

#include "localisation/gui/WidgetTexts.h"

using namespace Qt::Literals::StringLiterals;
using T = localisation::TextTarget;

// Built on every call because the table holds a reference to the caller's Txt_Depot_Amount_Label;
// a static table would keep the first caller's reference for good.
localisation::WindowTextTable Frm_DEPOT_LISTE_Text_Table(QString& Txt_Depot_Amount_Label) {
    // The amount entry goes into the caller's variable, not into a control; every other entry sets
    // the window caption or the caption or tool tip of the control named in it, so these names
    // must match the object names the window gives its controls.
    return {u"[FRM_DEPOT_LISTE]"_s,
            {
                {u"FRM_DEPOT_LISTE_ID_FORM_HEADER="_s, {T::windowCaption()}},
                {u"FRM_DEPOT_LISTE_ID_LABEL_DEPOT_ANZAHL="_s, {T::textVariable(Txt_Depot_Amount_Label)}},
                {u"FRM_DEPOT_LISTE_ID_MENU_DATEI="_s, {T::caption(u"MENU_Datei"_s)}},
                {u"FRM_DEPOT_LISTE_ID_MENU_DEPOT_LADEN="_s, {T::caption(u"MENU_DEPOT_LADEN"_s)}},
                {u"FRM_DEPOT_LISTE_ID_MENU_DEPOT_SPEICHERN="_s, {T::caption(u"MENU_DEPOT_SPEICHERN"_s)}},
                {u"FRM_DEPOT_LISTE_ID_LABEL_DUM_DEPOTNAME="_s, {T::caption(u"Label_DUM_DEPOTNAME"_s)}},
                {u"FRM_DEPOT_LISTE_ID_FRAME_DEPOT="_s, {T::caption(u"Frame_Depot_Liste"_s)}},
                {u"FRM_DEPOT_LISTE_ID_HEADER_ADMIN="_s, {T::caption(u"Label_Header_Admin"_s)}},
                {u"FRM_DEPOT_LISTE_ID_HEADER_SYMBOL="_s, {T::caption(u"Label_Header_SYMBOL"_s)}},
                {u"FRM_DEPOT_LISTE_ID_HEADER_KAUF="_s, {T::caption(u"Label_Header_KAUF"_s)}},
                {u"FRM_DEPOT_LISTE_ID_HEADER_VERKAUF="_s, {T::caption(u"Label_Header_VERKAUF"_s)}},
                {u"FRM_DEPOT_LISTE_ID_HEADER_AUSWERTUNG="_s, {T::caption(u"Label_Header_AUSWERTUNG"_s)}},
                {u"FRM_DEPOT_LISTE_ID_EK_STK="_s, {T::caption(u"Label_Header_KAUF_STK"_s)}},
                {u"FRM_DEPOT_LISTE_ID_EK_DATUM="_s, {T::caption(u"Label_Header_KAUF_Datum"_s)}},
                {u"FRM_DEPOT_LISTE_ID_EK_KURS="_s, {T::caption(u"Label_Header_KAUF_Kurs"_s)}},
                {u"FRM_DEPOT_LISTE_ID_EK_SUMME="_s, {T::caption(u"Label_Header_KAUF_Summe"_s)}},
                {u"FRM_DEPOT_LISTE_ID_VK_DATUM="_s, {T::caption(u"Label_Header_VK_Datum"_s)}},
                {u"FRM_DEPOT_LISTE_ID_VK_KURS="_s, {T::caption(u"Label_Header_VK_KURS"_s)}},
                {u"FRM_DEPOT_LISTE_ID_VK_SUMME="_s, {T::caption(u"Label_Header_VK_Summe"_s)}},
                {u"FRM_DEPOT_LISTE_ID_AUSW_TAGE="_s, {T::caption(u"Label_HEADER_AUSW_TAGE"_s)}},
                {u"FRM_DEPOT_LISTE_ID_AUSW_EK_MINUS_VK="_s, {T::caption(u"Label_Header_AUSW_VK_MINUS_EK"_s)}},
                {u"FRM_DEPOT_LISTE_ID_AUSW_SUMME="_s, {T::caption(u"Label_Header_AUSW_Summe"_s)}},
                {u"FRM_DEPOT_LISTE_ID_AUSW_PCT="_s, {T::caption(u"Label_Header_AUSW_PCT"_s)}},
                {u"FRM_DEPOT_LISTE_ID_AUSW_KURSZIEL="_s, {T::caption(u"Label_Header_AUSW_KURSZIEL"_s)}},
                {u"FRM_DEPOT_LISTE_ID_FRAME_DEPOTAUSWERTUNG="_s, {T::caption(u"Frame_DepotAuswertung"_s)}},
                {u"FRM_DEPOT_LISTE_ID_IMG_ADD_STOCK_TO_DEPOT_TOOLTIP="_s, {T::toolTip(u"IMG_ADD_STOCK_TO_DEPOT"_s)}},
                {u"FRM_DEPOT_LISTE_ID_LABEL_ANZEIGE_POSITIONEN_OFFEN="_s,
                 {T::caption(u"Label_Anzeige_Positionen_Offen"_s)}},
                {u"FRM_DEPOT_LISTE_ID_LABEL_ANZEIGE_POSITIONEN_VERKAUFT="_s,
                 {T::caption(u"Label_Anzeige_Positionen_Verkauft"_s)}},
                {u"FRM_DEPOT_LISTE_ID_LABEL_ANZEIGE_POSITIONEN_GESAMT="_s,
                 {T::caption(u"Label_Anzeige_Positionen_GESAMT"_s)}},
                {u"FRM_DEPOT_LISTE_ID_CMD_CLOSE="_s, {T::caption(u"CMD_SCHLIESSEN"_s)}},
            }};
}

// A function-local static is built once, on the first call, and lives until the program ends, so
// the returned reference stays valid; with no caller variable in it, one table serves every call.
const localisation::WindowTextTable& Frm_DEPOT_ADD_AKTIE_Text_Table() {
    // The look-up button is named CMD_SEARCH_STOCKVALUE in both the buy and the sale dialog; the
    // keys differ because each lives in its own section. The cancel button is named CMD_Abbruch
    // here and CMD_ABBRUCH in the sale dialog: each table names the control as its own window
    // does.
    static const localisation::WindowTextTable table{
        u"[FRM_DEPOT_ADD_AKTIE]"_s,
        {
            {u"FRM_DEPOT_ADD_AKTIE_ID_FORM_HEADER="_s, {T::windowCaption()}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_DESCRIPTION="_s, {T::caption(u"Label_Beschreibung"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_FRAME_KAUFANGABEN="_s, {T::caption(u"Frame_Kaufangaben"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_SYMBOL="_s, {T::caption(u"Label_DUM_Symbol"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_KAUFDATUM="_s, {T::caption(u"Label_DUM_Kaufdatum"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_KAUFKURS="_s, {T::caption(u"Label_DUM_Kaufkurs"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_KAUFMENGE="_s, {T::caption(u"Label_DUM_KaufMenge"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_TARGET="_s, {T::caption(u"Label_DUM_Kursziel"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_DEPOTGEBUEHREN="_s, {T::caption(u"Label_DUM_Depotgebuehren"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_LABEL_KAUFSUMME="_s, {T::caption(u"Label_DUM_Kaufsumme"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_CMD_DEPOT_ZUGANG="_s, {T::caption(u"CMD_DEPOTZUGANG"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_CMD_CANCEL="_s, {T::caption(u"CMD_Abbruch"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_CMD_SUCHE_KURS="_s, {T::caption(u"CMD_SEARCH_STOCKVALUE"_s)}},
            {u"FRM_DEPOT_ADD_AKTIE_ID_CMD_DIDAZODUV_RAT="_s, {T::caption(u"CMD_Didazoduv_Urteil"_s)}},
        }};
    // Returned by reference; callers get the same table on every call.
    return table;
}

// The sale dialog's table, built once like the buy dialog's.
const localisation::WindowTextTable& Frm_DEPOT_SUB_AKTIE_Text_Table() {
    // The section name is what separates these keys from the buy dialog's, which share the same
    // look-up caption target.
    static const localisation::WindowTextTable table{
        u"[FRM_DEPOT_SUB_AKTIE]"_s,
        {
            {u"FRM_DEPOT_SUB_AKTIE_ID_FORM_HEADER="_s, {T::windowCaption()}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_FRAME_DEPOTABGANG="_s, {T::caption(u"Frame_DEPOTABGANG"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_AKTIEN_NAME="_s, {T::caption(u"Label_AKTIEN_NAME"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_VERKAUFSDATUM="_s, {T::caption(u"Label_Verkaufsdatum"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_VKKURS="_s, {T::caption(u"Label_Verkaufskurs"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_VKMENGE="_s, {T::caption(u"Label_Verkaufs_Menge"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_VKGEBUEHR="_s, {T::caption(u"Label_Verkaufs_Provision"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_CMD_DEPOT_ABBRUCH="_s, {T::caption(u"CMD_ABBRUCH"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_CMD_DEPOT_ABGANG="_s, {T::caption(u"CMD_DEPOT_ABGANG"_s)}},
            {u"FRM_DEPOT_SUB_AKTIE_ID_CMD_SUCHE_KURS="_s, {T::caption(u"CMD_SEARCH_STOCKVALUE"_s)}},
        }};
    // Returned by reference, the same table on every call.
    return table;
}

// Built on every call, like the depot list's table, because it refers to the caller's
// Txt_Watchlist_Amount_Label.
localisation::WindowTextTable Frm_WATCHLISTE_Text_Table(QString& Txt_Watchlist_Amount_Label) {
    // The amount entry has two targets: its value goes both into the caller's variable and into
    // the caption of Label_DUM_Watchlist_AMOUNT. An entry with an empty target list is still part
    // of the table but sets nothing.
    return {u"[FRM_WATCHLISTE]"_s,
            {
                {u"FRM_WATCHLISTE_ID_FORM_HEADER="_s, {T::windowCaption()}},
                {u"FRM_WATCHLISTE_ID_MENU_FILE="_s, {T::caption(u"MENU_Watchliste"_s)}},
                {u"FRM_WATCHLISTE_ID_MENU_WATCHLIST_LOAD="_s, {T::caption(u"MENU_WATCHLIST_LOAD"_s)}},
                {u"FRM_WATCHLISTE_ID_MENU_WATCHLIST_SAVE="_s, {T::caption(u"MENU_WATCHLIST_SAVE"_s)}},
                {u"FRM_WATCHLISTE_ID_LABEL_HEADER="_s, {T::caption(u"Label_Header"_s)}},
                {u"FRM_WATCHLISTE_ID_LABEL_DUM_WATCHLIST_AMOUNT="_s,
                 {T::textVariable(Txt_Watchlist_Amount_Label), T::caption(u"Label_DUM_Watchlist_AMOUNT"_s)}},
                {u"FRM_WATCHLISTE_ID_FRAME_STOCKWATCHER="_s, {T::caption(u"Frame_Stockwatcher"_s)}},
                {u"FRM_WATCHLISTE_ID_COLUMNHEADER_ADMIN="_s, {T::caption(u"Label_DUM_Admin"_s)}},
                {u"FRM_WATCHLISTE_ID_COLUMNHEADER_SYMBOL="_s, {T::caption(u"Label_DUM_SYMBOL"_s)}},
                {u"FRM_WATCHLISTE_ID_COLUMNHEADER_NAME="_s, {T::caption(u"Label_DUM_STOCKNAME"_s)}},
                {u"FRM_WATCHLISTE_ID_COLUMNHEADER_INDIKATOR="_s, {T::caption(u"Label_DUM_INDIKATOR"_s)}},
                // Looked up and used nowhere: the delete pictures keep their tool tip in every
                // language.
                {u"FRM_WATCHLISTE_ID_IMG_LOESCHEN_TOOLTIP="_s, {}},
                {u"FRM_WATCHLISTE_ID_CMD_ADD_STOCK_TOOLTIP="_s, {T::toolTip(u"CMD_ADD_STOCK_TO_WATCHLIST"_s)}},
                {u"FRM_WATCHLISTE_ID_CMD_LAST_VALUE_TOOLTIP="_s, {T::toolTip(u"IMG_LAST_VALUE"_s)}},
                {u"FRM_WATCHLISTE_ID_CMD_OK="_s, {T::caption(u"CMD_OK"_s)}},
                {u"FRM_WATCHLISTE_ID_CMD_CANCEL="_s, {T::caption(u"CMD_Abbruch"_s)}},
            }};
}

// The window caption's key here ends in ID_HEADER, not ID_FORM_HEADER as in the other tables; the
// target decides what is set, not the key's spelling.
const localisation::WindowTextTable& Frm_WATCHLISTE_ADD_STOCK_Text_Table() {
    // Built once and kept, since no target refers to a caller's variable.
    static const localisation::WindowTextTable table{
        u"[FRM_WATCHLISTE_ADD_STOCK]"_s,
        {
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_HEADER="_s, {T::windowCaption()}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DESCRIPTION="_s, {T::caption(u"Label_DUM_BESCHREIBUNG"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DUM_AKTIEN_SYMBOL="_s, {T::caption(u"Label_DUM_AKTIEN_SYMBOL"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DUM_AKTIEN_NAME="_s, {T::caption(u"Label_DUM_AKTIEN_NAME"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DUM_INDIKATOR="_s, {T::caption(u"Label_DUM_INDIKATOR"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DUM_LETZTER_WERT="_s, {T::caption(u"Label_DUM_LAST_VALUE"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DUM_OBERE_SCHWELLE="_s, {T::caption(u"Label_DUM_OBERE_SCHWELLE"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_DUM_UNTERE_SCHWELLE="_s, {T::caption(u"Label_DUM_UNTERE_SCHWELLE"_s)}},
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_CMD_AKTIE_TO_WATCHLISTE="_s, {T::caption(u"CMD_ADD_STOCK"_s)}},
            // The cancel button is CMD_CANCEL; the file's key spells it CMD_Cancel.
            {u"FRM_WATCHLISTE_ADD_STOCK_ID_CMD_CANCEL="_s, {T::caption(u"CMD_CANCEL"_s)}},
        }};
    // Returned by reference, the same table on every call.
    return table;
}

using localisation::applyWindowTexts;

// The caller passes its own Txt_Depot_Amount_Label, which receives the amount entry's value during
// this call.
void Apply_Language_Texts_Frm_DEPOT_LISTE(const FileServices& files, const QString& languageFilePath, QWidget& window,
                                          QString& Txt_Depot_Amount_Label) {
    // The temporary table, with its reference to the caller's variable, lives until this call
    // returns, which is as long as applyWindowTexts needs it.
    applyWindowTexts(files, languageFilePath, Frm_DEPOT_LISTE_Text_Table(Txt_Depot_Amount_Label), window);
}

// The buy dialog's texts; no caller variable is involved, so the kept table is reused.
void Apply_Language_Texts_Frm_DEPOT_ADD_AKTIE(const FileServices& files, const QString& languageFilePath,
                                              QWidget& window) {
    // The table is the static one, so repeated loads of the dialog build it only once.
    applyWindowTexts(files, languageFilePath, Frm_DEPOT_ADD_AKTIE_Text_Table(), window);
}

// The sale dialog's texts, applied from its kept table.
void Apply_Language_Texts_Frm_DEPOT_SUB_AKTIE(const FileServices& files, const QString& languageFilePath,
                                              QWidget& window) {
    // The window passed must be the sale dialog, whose control names the table lists.
    applyWindowTexts(files, languageFilePath, Frm_DEPOT_SUB_AKTIE_Text_Table(), window);
}

// The caller's Txt_Watchlist_Amount_Label receives the amount entry's value during this call,
// besides the label that shows it.
void Apply_Language_Texts_Frm_WATCHLISTE(const FileServices& files, const QString& languageFilePath, QWidget& window,
                                         QString& Txt_Watchlist_Amount_Label) {
    // As for the depot list, the table holding the variable's reference is a temporary that lives
    // only through this call.
    applyWindowTexts(files, languageFilePath, Frm_WATCHLISTE_Text_Table(Txt_Watchlist_Amount_Label), window);
}

// The watchlist add dialog's texts, applied from its kept table.
void Apply_Language_Texts_Frm_WATCHLISTE_ADD_STOCK(const FileServices& files, const QString& languageFilePath,
                                                   QWidget& window) {
    // The window passed must be the add dialog, whose control names the table lists.
    applyWindowTexts(files, languageFilePath, Frm_WATCHLISTE_ADD_STOCK_Text_Table(), window);
}
