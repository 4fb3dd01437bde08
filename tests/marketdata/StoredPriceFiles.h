#pragma once
// Stored price files as users and other programs leave them, for the tests of both writers
// (the share click's update and kv-download's join) and of the quick look at a stored file:
// a table of files, each with what stays in it and what leaves it, and a generator of odd
// files made of the lines such files hold.
#include <QByteArray>
#include <random>
#include <string>
#include <vector>

namespace storedfiles {

// Two stored days up to 5 January 2012 (the newest day a writer starts from).
inline const QByteArray kFourth = "2012/01/04,10.1,10.5,9.9,10.2,1000\r\n";
inline const QByteArray kFifth = "2012/01/05,10.2,10.8,10,10.7,2000\r\n";

// The days after them, on 10 January 2012, as kv-download stores them from the service's
// CSV (the share click writes the same numbers from its page in the program's own form,
// "10.7" for "10.70").
inline const QByteArray kNewDays =
    "2012/01/06,10.70,11.00,10.60,10.90,800100\r\n"
    "2012/01/09,10.90,11.10,10.80,11.00,900000\r\n"
    "2012/01/10,11.00,11.50,10.90,11.40,1234500\r\n";
inline const QByteArray kNewDaysCsv =
    "Date,Open,High,Low,Close,Volume,Adj Close\n"
    "2012-01-10,11.00,11.50,10.90,11.40,1234500,11.40\n"
    "2012-01-09,10.90,11.10,10.80,11.00,900000,11.00\n"
    "2012-01-06,10.70,11.00,10.60,10.90,800100,10.90\n";

struct StoredFileCase {
    const char* symbol;
    QByteArray stored;
    QByteArray kept;    // the stored lines that stay, as both writers leave them before the new days
    QByteArray aside;   // the rows moved into the file beside it ("" none), in the file's order
    QByteArray joined;  // kv-download's kept lines where they differ from the share click's ("": the same)
};

// Every line a record whose first field is no calendar day in the program's form, or a day
// held twice, leaves the file; the rest stays in date order.
inline std::vector<StoredFileCase> storedFileCases() {
    const QByteArray days = kFourth + kFifth;
    const QByteArray other5th = "2012/01/05,10.2,10.8,10,10.9,2100\r\n";
    return {
        {"CLEAN", days, days, "", ""},
        {"MONTH13", days + "2012/13/01,1,1,1,1,1\r\n", days, "2012/13/01,1,1,1,1,1\r\n", ""},
        {"DAY32", kFourth + "2012/01/32,1,1,1,1,1\r\n" + kFifth, days, "2012/01/32,1,1,1,1,1\r\n", ""},
        {"SHORTDATE", kFourth + "2012/1/3,1,1,1,1,1\r\n" + kFifth, days, "2012/1/3,1,1,1,1,1\r\n", ""},
        {"BLANKDATE", kFourth + " 2012/01/03,1,1,1,1,1\r\n" + kFifth, days, " 2012/01/03,1,1,1,1,1\r\n", ""},
        {"DOTTED", days + "10.01.2012,1,1,1,1,1\r\n", days, "10.01.2012,1,1,1,1,1\r\n", ""},
        {"BOMINSIDE",
         kFourth +
             "\xEF\xBB\xBF"
             "2012/01/05,1,1,1,1,1\r\n" +
             kFifth,
         days,
         "\xEF\xBB\xBF"
         "2012/01/05,1,1,1,1,1\r\n",
         ""},
        // A leading byte-order mark is no part of the first line: the share click keeps the
        // stored bytes, the join writes the file anew without it.
        {"BOMFIRST", "\xEF\xBB\xBF" + days, "\xEF\xBB\xBF" + days, "", days},
        {"HEADER", "Date,Open,High,Low,Close,Volume\r\n" + days, days, "Date,Open,High,Low,Close,Volume\r\n", ""},
        {"TWICE", days + other5th, kFourth + other5th, kFifth, ""},
        {"TWICESAME", kFourth + kFifth + kFifth, days, kFifth, ""},
        {"THRICE", kFifth + kFourth + other5th + kFifth, days, kFifth + other5th, ""},
        {"OUTOFORDER", kFifth + kFourth, days, "", ""},
        {"NOTE", "Prices of ACME\r\n" + days, "Prices of ACME\r\n" + days, "", ""},
    };
}

// A stored file made of the lines such files hold, in any order: days of January 2012 in
// both forms (some twice), dates that are none, a byte-order mark inside and at the start,
// a header, notes, empty lines, values a row cannot hold, long values, seven columns, and
// every line end (a lone CR, none at the end).
inline std::string randomStoredFile(std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto day = [&](char separator) {
        std::string date = "2012/01/" + std::to_string(10 + pick(20));
        date[4] = date[7] = separator;
        return date;
    };
    const auto values = [&] {
        static const char* const kValues[] = {"10.5", "11", "9.75", "0", "1000", "2000.125", ""};
        std::string text;
        for (int k = 0; k < 5; ++k) text += std::string(",") + kValues[pick(7)];
        return text;
    };
    std::string file = pick(8) == 0 ? "\xEF\xBB\xBF" : "";
    const int lines = pick(12);
    for (int k = 0; k < lines; ++k) {
        switch (pick(16)) {
            case 0:
                file += day('-') + values();
                break;
            case 1:
                file += "2012/13/01" + values();
                break;
            case 2:
                file += "2012/1/3" + values();
                break;
            case 3:
                file += ' ' + day('/') + values();
                break;
            case 4:
                file += std::string("\xEF\xBB\xBF") + day('/') + values();
                break;
            case 5:
                file += "Date,Open,High,Low,Close,Volume";
                break;
            case 6:
                file += "a note, not a day";
                break;
            case 7:
                break;  // an empty line
            case 8:
                file += day('/') + ",1,-2,3,4,5";
                break;
            case 9:
                file += day('/') + ",1,2,3,4,N/A";
                break;
            case 10:
                file += day('/') + ",1,2," + std::string(39, '9') + ",4,5";
                break;
            case 11:
                file += day('/') + values() + ",7";
                break;
            case 12:
                file += "2099/12/31" + values();
                break;
            default:
                file += day('/') + values();
                break;
        }
        static const char* const kEnds[] = {"\r\n", "\r\n", "\n", "\r"};
        if (k + 1 < lines || pick(3) != 0) file += kEnds[pick(4)];
    }
    return file;
}

// An answer as kv-download converts one: days of January 2012, oldest first, each once.
inline std::string randomAnswer(std::mt19937& random) {
    std::string answer;
    for (int d = 10; d < 30; ++d)
        if (random() % 3 == 0)
            answer += "2012/01/" + std::to_string(d) + ",20,21,19,20.5," + std::to_string(d) + "\r\n";
    return answer.empty() ? "2012/01/31,1,1,1,1,1\r\n" : answer;
}

}  // namespace storedfiles
