/*
 * Reads the version published on the version page into three numbers. readVersionCell finds the
 * text of the cell after the "Version" cell, and readVersionNumbers splits that text into exactly
 * three digit-only parts. Fetch_Server_Version keeps the numbers only when both steps succeed;
 * otherwise it logs the whole page.
 */
#include "marketdata/UpdateCheck.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "marketdata/QuoteService.h"

namespace marketdata {

// Example: for "<td>Version</td><td>1.2.695</td>", the first '>' after the marker closes the next
// "<td", and the following "</td>" ends the cell, giving "1.2.695". Attributes in that opening tag
// are skipped the same way.
std::optional<QString> readVersionCell(const QString& page) {
    const QString marker = QStringLiteral("Version</td>");
    const qsizetype at = page.indexOf(marker);
    if (at < 0) return std::nullopt;
    const qsizetype open = page.indexOf(u'>', at + marker.size());
    if (open < 0) return std::nullopt;
    const qsizetype close = page.indexOf(QStringLiteral("</td>"), open);
    if (close < 0) return std::nullopt;
    const QString text = page.mid(open + 1, close - open - 1);
    // Markup inside the cell means the '>' or "</td>" found belongs to something else, so the cell
    // is refused.
    if (text.contains(u'<')) return std::nullopt;
    return text;
}

// The whole text is trimmed but its parts are not. "1.2.695" gives {1,2,695}. "1.2", "1. 2.3",
// "+1.2.3" and a part too large for int all give nullopt.
std::optional<ProgramVersion> readVersionNumbers(const QString& text) {
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 3) return std::nullopt;
    std::array<int, 3> numbers{};
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        const QString& part = parts[k];
        const int value = part.toInt(&ok);
        // Digits only: no sign, no blank, no other notation.
        const bool digits = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        if (!ok || !digits) return std::nullopt;
        numbers[static_cast<std::size_t>(k)] = value;
    }
    return ProgramVersion{numbers[0], numbers[1], numbers[2]};
}

UpdateCheck::UpdateCheck(QuoteService& quotes) : quotes_(quotes) {}

bool UpdateCheck::Fetch_Server_Version() {
    const QString page = quotes_.Fetch_Server_Version_Page();
    // An empty page counts as no answer and is not logged; Last_Failure then reports what the
    // request met.
    if (page.isEmpty()) return false;
    const std::optional<QString> cell = readVersionCell(page);
    const std::optional<ProgramVersion> version = cell ? readVersionNumbers(*cell) : std::nullopt;
    if (!version) {
        quotes_.Log_Unreadable_Answer("Fetch_Server_Version", QStringLiteral("version page"), page);
        return false;
    }
    // All three numbers are set together, so a failed read leaves the previous version whole.
    Server_Version_Major = version->Major;
    Server_Version_Minor = version->Minor;
    Server_Version_Revision = version->Revision;
    return true;
}

RequestFailure UpdateCheck::Last_Failure() const { return quotes_.Last_Request_Failure(); }

QString Version_Text(const ProgramVersion& version) {
    return QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Revision);
}

}  // namespace marketdata
