#include "marketdata/RealtimeBoard.h"

#include <algorithm>

#include "marketdata/IndexNames.h"
#include "shell/LanguageTexts.h"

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
    if (update.failure)
        (update.failure.kind == ShareAnswerFailure::Kind::ErrorStatus ? errorAnswers : noShareAnswer)
            .append(Share_Failure_Entry(symbol, update.failure));
}

QString Realtime_Board_Line(const RealtimeRefresh& refresh, const LanguageTexts& texts, const QString& noConnection) {
    // A service that let the request run to its time-out is reachable: it did not answer.
    const QString& noAnswer = texts.Txt_Realtime_No_Answer;
    if (refresh.noAnswer) return refresh.serviceDidNotAnswer && !noAnswer.isEmpty() ? noAnswer : noConnection;
    const QString separator = QStringLiteral(", ");
    QStringList parts;
    const auto add = [&](const QString& text, const QStringList& shares) {
        if (!shares.isEmpty()) parts.append(text + shares.join(separator));
    };
    add(texts.Txt_Realtime_Error_Answer, refresh.errorAnswers);
    add(texts.Txt_Realtime_Share_No_Answer, refresh.noShareAnswer);
    add(texts.Txt_Realtime_Unreadable, refresh.unreadable);
    add(texts.Txt_Realtime_Refused, refresh.refused);
    return parts.join(QStringLiteral("; "));
}

}  // namespace marketdata
