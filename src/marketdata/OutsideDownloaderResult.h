#pragma once
// What a price download the program started leaves for it: the program names a file in
// the environment variable KV_DOWNLOAD_RESULT of the downloader it starts, and kv-download
// writes there when it ends, one "key=value" a line: "symbols=N", "failed=K",
// "changed=C", "ended=yyyy-mm-ddThh:mm:ss", for each symbol that failed
// "failedSymbol=S,<reason>" and for each symbol whose stored days the answer changed
// "changedSymbol=S,<changed days>,<stored days>,<largest change in %>,<field>,<date>"
// (field: open, high, low, close or volume; the last three are empty when no change was
// measured); a download the user cancelled also "cancelled=C" and "cancelledSymbol=S" for
// each symbol it did not download for the cancel (counted apart from the failed ones; its
// file stays as it was). The texts (symbol, reason, date) are percent-encoded where they hold a comma,
// a "%" or a control character, so each stays one field of one line. A result of an
// earlier kv-download ("failedSymbol=S", no changedSymbol lines) reads as before: the
// symbols without reasons, the count of changed shares without names. Another downloader
// passes the variable over; the program then learns nothing, as before.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

namespace marketdata {

inline constexpr const char* kDownloadResultVariable = "KV_DOWNLOAD_RESULT";
// The time kv-download takes as now (yyyy-mm-ddThh:mm:ss) instead of the system's: the
// day it asks the history up to, and the end it leaves in the result. For tests.
inline constexpr const char* kDownloadNowVariable = "KV_DOWNLOAD_NOW";

// The fields a change is measured in, in kv-download's order (0 = open ... 4 = volume).
inline constexpr const char* kChangedFields[] = {"open", "high", "low", "close", "volume"};
// The field's name of kChangedFields; "" for none.
QString Changed_Field_Name(int field);

// A symbol whose answer changed stored days: how many of how many, and the largest
// relative change with its field and date (field "" when none was measured).
struct ChangedShare {
    QString symbol;
    int changedDays = 0;
    int storedDays = 0;
    double largestChangePercent = 0.0;
    QString field;
    QString date;
};

struct DownloadResult {
    int symbols = 0;            // symbols of the list
    int failed = 0;             // symbols whose file was left as it was
    int changed = 0;            // symbols whose answer changed stored days
    QDateTime ended;            // when the download ended (invalid: not said)
    QStringList failedSymbols;  // the symbols that failed, in the list's order
    QStringList failedReasons;  // why each of failedSymbols failed ("" when not said)
    QList<ChangedShare> changedShares;  // in the list's order (none from an earlier kv-download)
    // Symbols not downloaded because the user cancelled (besides the failed ones), in the
    // list's order; 0 for a download that ran to its end. Given their initial values here,
    // so a brace list of the fields above need not name them.
    int cancelled = 0;
    QStringList cancelledSymbols{};
};

QByteArray Download_Result_Text(const DownloadResult& result);
// nullopt for a text that does not hold the counts of symbols and failed ones as whole
// numbers with failed + cancelled <= symbols; the other lines are taken where they can be
// read.
std::optional<DownloadResult> Read_Download_Result(const QByteArray& text);

}  // namespace marketdata
