// The price table of every page of a corpus of history pages is what a browser shows: the
// rows html5lib (an HTML5 parser, Debian's python3-html5lib) builds of each page, laid out
// in the grid of slots the standard's table processing model forms (the reference's own
// port of it) and read by the same rules (tests/marketdata/html5_reference.py builds the
// pages and says what each gives: also which cell of each row is each price column's value,
// or that the row is not whole; whether a cell of a row above spans into each row; the first
// dated row the page draws), or the same reason why the page is no whole price table.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "marketdata/HistoryPageTable.h"

namespace {

// What the reader makes of the answer, in the reference's words: each row as its cells,
// each cell as its first slot, the slots it covers and its text, the row's slots, the cell of
// each price column when the row is whole (null when it is not) and whether a cell spans
// into it from above; the first dated row drawn.
QJsonObject readingOf(const marketdata::HistoryPageAnswer& answer) {
    QJsonArray rows;
    const marketdata::PriceTableReading reading = marketdata::readPriceTable(
        answer, [&rows](const marketdata::PriceTableColumns& columns, const marketdata::PriceTableRowCells& row) {
            QJsonArray cells;
            for (qsizetype k = 0; k < row.texts.size(); ++k) {
                const auto& place = row.cellSlots[static_cast<std::size_t>(k)];
                QJsonArray cell{place.x, place.width, row.texts[k]};
                // Where a browser shows the cell's characters in another order.
                if (!row.shown.isEmpty() && !row.shown[k].isEmpty()) cell.append(row.shown[k]);
                cells.append(cell);
            }
            QJsonValue prices;
            if (const auto at = row.priceCells(columns))
                prices = QJsonArray{(*at)[0], (*at)[1], (*at)[2], (*at)[3], (*at)[4], (*at)[5]};
            rows.append(QJsonObject{{"cells", cells},
                                    {"width", row.width},
                                    {"cut", row.cut},
                                    {"prices", prices},
                                    {"spanned", row.spannedInto}});
            return true;
        });
    return {{"found", reading.found},
            {"refusal", QString::fromStdString(reading.refusal.reason())},
            {"rows", rows},
            {"datedRow", QString::fromStdString(reading.datedRow)}};
}

}  // namespace

TEST(HistoryPage, ThePriceTableOfEveryPageOfTheCorpusIsWhatAnHtml5ParserBuilds) {
    QProcess reference;
    reference.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KV_HTML5_REFERENCE)});
    ASSERT_TRUE(reference.waitForFinished(10 * 60 * 1000)) << "the reference did not end";
    ASSERT_EQ(reference.exitCode(), 0) << "the reference (python3-html5lib, scripts/install-deps.sh) failed:\n"
                                       << reference.readAllStandardError().toStdString();
    int pages = 0;
    QStringList mismatches;
    for (const QByteArray& line : reference.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonObject page = QJsonDocument::fromJson(line).object();
        const marketdata::HistoryPageAnswer answer{QByteArray::fromBase64(page["body"].toString().toLatin1()),
                                                   page["contentType"].toString().toUtf8(),
                                                   page["lengthMet"].toBool()};
        const QJsonObject got = readingOf(answer);
        ++pages;
        if (got != page["expected"].toObject())
            mismatches.append(page["name"].toString() + "\n  expected " +
                              QJsonDocument(page["expected"].toObject()).toJson(QJsonDocument::Compact) +
                              "\n  read     " + QJsonDocument(got).toJson(QJsonDocument::Compact));
    }
    EXPECT_GE(pages, 500);
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.size() << " of " << pages << " pages read otherwise:\n"
                                      << mismatches.mid(0, 25).join("\n").toStdString();
}
