#include "screener/gui/CandleScanResult.h"

#include <QLabel>

#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

void Show_CDL_Scan_Result(Frm_FILTER_ERGEBNIS& window, const std::string& Result_List_Text,
                          const QString& Txt_Found_Candlestick_Formations) {
    Show_Form_Topmost(&window, 1);
    window.IMG_Typ->setPixmap(window.IMG_Find->pixmap());
    window.Label_Header_Text->setText(Txt_Found_Candlestick_Formations + QStringLiteral("\r\n"));
    window.Fill_ListView_From_CSV_Ergebnis(QString::fromStdString(Result_List_Text));
}
