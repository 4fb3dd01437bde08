#pragma once
// The texts of the depot and watchlist windows from their sections of the language file:
// the depot list [FRM_DEPOT_LISTE], the buy dialog [FRM_DEPOT_ADD_AKTIE], the sale dialog
// [FRM_DEPOT_SUB_AKTIE], the watchlist window [FRM_WATCHLISTE] and its add dialog
// [FRM_WATCHLISTE_ADD_STOCK]. Each window applies its section first thing in its load.
// The depot list and the watchlist window also fill the text that their count label puts
// behind the number (the module's Txt_Depot_Amount_Label, Txt_Watchlist_Amount_Label).
#include <QString>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

localisation::WindowTextTable Frm_DEPOT_LISTE_Text_Table(QString& Txt_Depot_Amount_Label);
const localisation::WindowTextTable& Frm_DEPOT_ADD_AKTIE_Text_Table();
const localisation::WindowTextTable& Frm_DEPOT_SUB_AKTIE_Text_Table();
localisation::WindowTextTable Frm_WATCHLISTE_Text_Table(QString& Txt_Watchlist_Amount_Label);
const localisation::WindowTextTable& Frm_WATCHLISTE_ADD_STOCK_Text_Table();

// The appliers: each sets the texts its section holds on the window (and the count text).
void Apply_Language_Texts_Frm_DEPOT_LISTE(const FileServices& files, const QString& languageFilePath,
                                          QWidget& window, QString& Txt_Depot_Amount_Label);
void Apply_Language_Texts_Frm_DEPOT_ADD_AKTIE(const FileServices& files, const QString& languageFilePath,
                                              QWidget& window);
void Apply_Language_Texts_Frm_DEPOT_SUB_AKTIE(const FileServices& files, const QString& languageFilePath,
                                              QWidget& window);
void Apply_Language_Texts_Frm_WATCHLISTE(const FileServices& files, const QString& languageFilePath, QWidget& window,
                                         QString& Txt_Watchlist_Amount_Label);
void Apply_Language_Texts_Frm_WATCHLISTE_ADD_STOCK(const FileServices& files, const QString& languageFilePath,
                                                   QWidget& window);
