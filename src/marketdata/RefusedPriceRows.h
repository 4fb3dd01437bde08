#pragma once
// The file beside a price file that keeps the stored rows an update took out of it (rows
// that can be no trading day of the share: PriceFileLines.h), so nothing a user or another
// program put into a price file is lost. Both writers of price files use it: the share
// click's update and kv-download's join.
//
// Its name, ".<price file's name>.refused" ("DATA/Kurse/.AAPL.csv.refused"), is no price
// file's: it does not end in ".csv" (the price data check, the symbol search, the download
// of all prices and the portfolio windows take only those), and it begins with a dot, so
// the folder listings that take every file of DATA/Kurse for a share (the chart's second
// share, the trading map, the correlations) do not list it.
#include <QString>
#include <QStringList>
#include <vector>

#include "marketdata/PriceFileLines.h"

namespace marketdata {

// The error log's number of a move of stored rows out of a price file.
inline constexpr int kStoredRowsMovedError = 13;

QString refusedRowsPath(const QString& priceFilePath);

// Adds the rows the file does not hold yet, each a line ended by CR LF, after what it holds
// (the file is made when missing; written atomically). So a row put aside twice (a write of
// the price file that had to be tried again) is kept once. False, with *error (why; the
// caller names the file, refusedRowsPath), when the file could not be written: then the
// price file must keep its rows.
bool putRefusedRowsAside(const QString& priceFilePath, const std::vector<RefusedPriceRow>& rows,
                         QString* error = nullptr);

// The dates of the rows (the text before the first comma, quotedPart), for a message.
QStringList refusedRowDates(const std::vector<RefusedPriceRow>& rows);

// One line of the rows for a log or a printed line: each row (quotedPart: the row stays
// whole in the file beside) with why it was taken out,
// "2099/12/31,505,505,505,505,100 (2099/12/31 lies after tomorrow, ...); ...".
QString refusedRowsText(const std::vector<RefusedPriceRow>& rows);

}  // namespace marketdata
