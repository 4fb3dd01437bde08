#pragma once
// Shows the candlestick scan's result text in the shared result window.
#include <QString>
#include <string>

class Frm_FILTER_ERGEBNIS;

// Shows the window above the others (an open window stays where it is), puts the find
// picture beside the header, sets the header to the "found candlestick formations" text
// of the language file followed by the share scanned ("Gefundene Candlestick-Formationen:
// AAPL": the list stays when another share is drawn) and fills the list from the result
// text. The window's caption stays as it is.
void Show_CDL_Scan_Result(Frm_FILTER_ERGEBNIS& window, const std::string& Result_List_Text,
                          const QString& Txt_Found_Candlestick_Formations, const QString& share);
