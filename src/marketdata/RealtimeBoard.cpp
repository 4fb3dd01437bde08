#include "marketdata/RealtimeBoard.h"

#include <algorithm>

#include "marketdata/IndexNames.h"

namespace marketdata {

RealtimeScroll Realtime_Scroll_For(int count) {
    if (count > kRealtimeRows) return {true, count - kRealtimeRows};
    return {};
}

int Realtime_Rows_Shown(int count) { return std::clamp(count, 0, kRealtimeRows); }

int Realtime_Row_Base_Colour(int row) { return row % 2 == 0 ? 0xFFFFFF : kBoardBackColour; }

QString Realtime_Board_Display_Name(const QString& portfolioName, const QString& unknown) {
    // The board knows the indices of the selection table but the Dow Jones transport and
    // utilities averages, and writes the TecDAX its own way.
    if (portfolioName == QLatin1String("^TECDAX")) return QStringLiteral("TECHDAX Index");
    if (portfolioName == QLatin1String("^DJT") || portfolioName == QLatin1String("^DJU")) return unknown;
    return selectionIndexDisplayName(portfolioName, unknown);
}

void RealtimeRefresh::add(const QString& symbol, const RealtimeRowUpdate& update) {
    ++asked;
    if (update.read) ++read;
    if (update.noInternet) {
        noAnswer = true;
        serviceDidNotAnswer = serviceDidNotAnswer || update.serviceDidNotAnswer;
    }
    if (update.unreadable) unreadable.append(symbol);
    if (update.nameRefused) refused.append(symbol);
}

QString Realtime_Board_Line(const RealtimeRefresh& refresh, const QString& noAnswer, const QString& noConnection,
                            const QString& unreadable, const QString& refused) {
    // A service that let the request run to its time-out is reachable: it did not answer.
    if (refresh.noAnswer) return refresh.serviceDidNotAnswer && !noAnswer.isEmpty() ? noAnswer : noConnection;
    const QString separator = QStringLiteral(", ");
    QStringList parts;
    if (!refresh.unreadable.isEmpty()) parts.append(unreadable + refresh.unreadable.join(separator));
    if (!refresh.refused.isEmpty()) parts.append(refused + refresh.refused.join(separator));
    return parts.join(QStringLiteral("; "));
}

}  // namespace marketdata
