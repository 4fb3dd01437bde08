#pragma once
// A share and a trading system on it whose backtest makes exactly two trades, each bought
// when the close rises through 50 and sold when it falls through 55.
#include <QByteArray>
#include <QDate>
#include <vector>

namespace testsupport {

// A price file of weekdays from Monday 2010/03/01: `flatDays` closes of 45 (no signal; a
// share long enough for the chart), then the twenty closes that give the system two trades.
inline QByteArray handFixtureShare(int flatDays = 0) {
    std::vector<double> closes(static_cast<std::size_t>(flatDays), 45.0);
    for (double close : {45, 46, 48, 52, 55, 57, 54, 49, 47, 51, 53, 56, 48, 47, 47, 46, 47, 48, 49, 50})
        closes.push_back(close);
    QByteArray text;
    QDate day(2010, 3, 1);
    for (double close : closes) {
        while (day.dayOfWeek() > 5) day = day.addDays(1);
        const QByteArray c = QByteArray::number(close);
        text += day.toString("yyyy/MM/dd").toLatin1() + ',' + c + ',' + c + ',' + c + ',' + c + ",1000\r\n";
        day = day.addDays(1);
    }
    return text;
}

// The system as its .SIM file holds it.
inline constexpr char kHandFixtureSystem[] =
    "HS_START=\r\nHS_ENDE=\r\nKAUF_INDIKATOR_1=CLOSE\r\nKAUF_INDIKATOR_PERIODE_1=14\r\n"
    "KAUF_BEDINGUNG_1=Durchstösst von unten\r\nKAUF_PARAMETER_1=50\r\nKAUF_PARAMETER_PERIODE_1=14\r\n"
    "VERKAUF_INDIKATOR_1=CLOSE\r\nVERKAUF_INDIKATOR_PERIODE_1=14\r\nVERKAUF_BEDINGUNG_1=Durchstösst von oben\r\n"
    "VERKAUF_PARAMETER_1=55\r\nVERKAUF_PARAMETER_PERIODE_1=14\r\n\r\n";

}  // namespace testsupport
