#pragma once
// What a price download the program started leaves for it: the program names a file in
// the environment variable KV_DOWNLOAD_RESULT of the downloader it starts, and kv-download
// writes there when it ends, one "key=value" a line: "symbols=N", "failed=K",
// "changed=C", "ended=yyyy-mm-ddThh:mm:ss", for each symbol that failed
// "failedSymbol=S,<reason>" and for each symbol whose stored days the answer changed
// "changedSymbol=S,<changed days>,<stored days>,<largest change in %>,<field>,<date>"
// (field: open, high, low, close or volume; the last three are empty when no change was
// measured). After a failed symbol's reason come the fields the program says it with in
// its own language: "<kind>,<line>,<fault>,<date>,<value>,<limit>,<file>,<detail>"
// (DownloadFailure, empty fields where the kind has none). For each symbol whose stored
// rows were moved out of its price file: "movedSymbol=S,<rows>,<file>,<date>,<date>..."
// (the dates of the first kNamedMovedDates rows). A download the user cancelled also writes
// "cancelled=C" and "cancelledSymbol=S" for each symbol it did not download for the cancel
// (counted apart from the failed ones; its file stays as it was). The texts (symbol, reason, date, file) are
// percent-encoded where they hold a comma, a "%" or a control character, so each stays one
// field of one line. A result of an earlier kv-download ("failedSymbol=S" or
// "failedSymbol=S,<reason>", no changedSymbol or movedSymbol lines) reads as before: the
// symbols with the reasons as printed, the count of changed shares without names. Another
// downloader passes the variable over; the program then learns nothing, as before.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

#include "marketdata/PriceRowCheck.h"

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

// Why a symbol failed, as the program says it in the language of its user interface.
struct DownloadFailure {
    enum class Kind {
        Unknown,         // said only by kv-download's English reason (an earlier kv-download)
        InvalidSymbol,   // a symbol that is no name the program takes for a file
        NoAnswer,        // the quote service did not answer in time
        NotReached,      // it could not be reached (detail: the address's host)
        HttpStatus,      // it answered with another status (detail: the status)
        TooLarge,        // its answer was larger than kv-download takes
        InvalidAddress,  // the history address is none
        NoHistory,       // the answer is no price history: it does not begin with its header
        NoDay,           // line 'line' of the answer is no day ('value' quotes it)
        NoDays,          // the answer holds no daily prices
        Refused,         // a row the price row check refuses: 'line' (0: the answer as a whole),
                         // 'fault', 'date', 'value', 'limit' (PriceRowCheck.h)
        NotRead,         // the stored price file 'file' cannot be read
        NotPutAside,     // the stored rows that can be no prices could not be kept in 'file' (detail: why)
        NotWritten,      // the price file 'file' could not be written (detail: why)
        KeptChanging,    // the price file 'file' kept changing while it was written
        NoFolder,        // the price folder 'file' cannot be created
        Cut,             // its connection closed before the answer came whole (detail: the client's words)
        Closed,          // it took the connection and closed it without an answer
    };
    Kind kind = Kind::Unknown;
    int line = 0;
    PriceRowFault fault = PriceRowFault::None;
    QString date;
    QString value;
    QString limit;
    QString file;
    QString detail;
};

// A symbol whose stored rows that can be no prices were moved out of its price file: how
// many, the file that keeps them, and the dates of the first kNamedMovedDates.
struct MovedShare {
    QString symbol;
    int rows = 0;
    QString file;
    QStringList dates;
};
inline constexpr int kNamedMovedDates = 20;

struct DownloadResult {
    int symbols = 0;            // symbols of the list
    int failed = 0;             // symbols whose file was left as it was
    int changed = 0;            // symbols whose answer changed stored days
    QDateTime ended;            // when the download ended (invalid: not said)
    QStringList failedSymbols;  // the symbols that failed, in the list's order
    QStringList failedReasons;  // why each of failedSymbols failed, as printed ("" when not said)
    QList<ChangedShare> changedShares;  // in the list's order (none from an earlier kv-download)
    // Why each of failedSymbols failed, for the program's own words (Unknown where the
    // result does not say).
    QList<DownloadFailure> failures{};
    QList<MovedShare> movedShares{};  // in the list's order (none from an earlier kv-download)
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
