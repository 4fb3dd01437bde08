/*
 * Sets up the shared result window for a candlestick scan: the find picture, a header naming the
 * share, and the list from the result text.
 */
#include "screener/gui/CandleScanResult.h"

#include <QLabel>

#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

void Show_CDL_Scan_Result(Frm_FILTER_ERGEBNIS& window, const std::string& Result_List_Text,
                          const QString& Txt_Found_Candlestick_Formations, const QString& share) {
    Show_Form_Topmost(&window, 1);
    window.IMG_Typ->setPixmap(window.IMG_Find->pixmap());
    // With no share, the header is the language text alone, without a trailing blank.
    const QString named = share.isEmpty() ? Txt_Found_Candlestick_Formations
                                          : Txt_Found_Candlestick_Formations + u' ' + share;
    window.Label_Header_Text->setText(named + QStringLiteral("\r\n"));
    window.Fill_ListView_From_CSV_Ergebnis(QString::fromStdString(Result_List_Text));
}
