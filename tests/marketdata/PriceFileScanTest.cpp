// The quick look at a stored price file (PriceFileScan.h) with each instruction set the
// processor has: a file it finds clean is one the line-by-line reader (PriceFileLines.h)
// reads as dated records in date order, each day once, line for line.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StoredPriceFiles.h"
#include "marketdata/PriceFileLines.h"
#include "marketdata/PriceFileScan.h"
#include "platform/AtomicFile.h"
#include "support/TestSupport.h"

using marketdata::PriceFileLine;
using marketdata::ScanInstructions;

namespace {

std::vector<ScanInstructions> availableInstructions() {
    std::vector<ScanInstructions> available;
    for (const ScanInstructions instructions : {ScanInstructions::Sse2, ScanInstructions::Avx2})
        if (marketdata::scanInstructionsAvailable(instructions)) available.push_back(instructions);
    return available;
}

const char* nameOf(ScanInstructions instructions) { return instructions == ScanInstructions::Sse2 ? "SSE2" : "AVX2"; }

// A clean file's lines as the line-by-line reader gives them: each dated, in date order.
void expectSameAsLineByLine(const std::string& file, const std::vector<PriceFileLine>& scanned, long long newestDay,
                            const char* what) {
    const std::vector<PriceFileLine> read = marketdata::readPriceFileLines(file);
    ASSERT_EQ(read.size(), scanned.size()) << what;
    for (std::size_t k = 0; k < read.size(); ++k) {
        ASSERT_TRUE(read[k].dated) << what << " line " << k;
        ASSERT_EQ(read[k].text, scanned[k].text) << what << " line " << k;
        ASSERT_EQ(read[k].end(), scanned[k].end()) << what << " line " << k;
        ASSERT_EQ(read[k].day, scanned[k].day) << what << " line " << k;
        if (k > 0) {
            ASSERT_GT(read[k].day, read[k - 1].day) << what << " line " << k;
        }
    }
    ASSERT_FALSE(read.empty()) << what;
    EXPECT_EQ(read.back().day, newestDay) << what;
}

// Records of days after 1 January 2000, each a few days after the one before, with values
// of the forms price files hold, and every line end.
std::string randomCleanFile(std::mt19937& random, int lines) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string file;
    QDate day(2000, 1, 1);
    for (int k = 0; k < lines; ++k) {
        day = day.addDays(1 + pick(4));
        file += day.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
        for (int v = 0; v < 5 + pick(2); ++v) {
            file += ',';
            file += std::to_string(pick(100000));
            if (pick(2)) file += ".25";
        }
        static const char* const kEnds[] = {"\r\n", "\n"};
        if (k + 1 < lines || pick(2)) file += kEnds[pick(2)];
    }
    return file;
}

}  // namespace

// Each case as the line-by-line reader sees it: clean, or looked at line by line.
TEST(PriceFileScan, EachCaseIsCleanOnlyWhenEveryLineIsADayAfterTheOneBefore) {
    const std::string day4 = "2012/01/04,10.1,10.5,9.9,10.2,1000";
    const std::string day5 = "2012/01/05,10.2,10.8,10,10.7,2000";
    // A file long enough that a line end falls on each place of a 64-byte chunk and of a
    // batch of chunks.
    std::string longFile;
    for (QDate day(2000, 1, 3); day < QDate(2012, 1, 1); day = day.addDays(1))
        longFile += day.toString(QStringLiteral("yyyy/MM/dd")).toStdString() + "," + std::to_string(day.day()) +
                    ",2,1,1.5," + std::string(static_cast<std::size_t>(day.dayOfYear() % 7), '7') + "\r\n";
    std::string loneReturnInLongFile = longFile;
    loneReturnInLongFile[loneReturnInLongFile.size() / 2 + 5] = '\r';
    const struct {
        const char* what;
        std::string file;
        bool clean;
    } cases[] = {
        {"CR LF", day4 + "\r\n" + day5 + "\r\n", true},
        {"LF", day4 + "\n" + day5 + "\n", true},
        {"no line end at the end", day4 + "\r\n" + day5, true},
        {"seven columns", day4 + ",10.2\r\n" + day5 + ",10.7\r\n", true},
        {"a value of 38 digits", day4 + "\r\n2012/01/05,1," + std::string(38, '9') + ",1,1,1\r\n", true},
        {"a value of 39 digits", day4 + "\r\n2012/01/05,1," + std::string(39, '9') + ",1,1,1\r\n", false},
        {"29 February of a leap year", "2012/02/28,1,1,1,1,1\r\n2012/02/29,1,1,1,1,1\r\n", true},
        {"29 February of another year", "2011/02/28,1,1,1,1,1\r\n2011/02/29,1,1,1,1,1\r\n", false},
        {"31 April", "2012/04/30,1,1,1,1,1\r\n2012/04/31,1,1,1,1,1\r\n", false},
        {"day 00", "2012/04/00,1,1,1,1,1\r\n", false},
        {"month 00", "2012/00/10,1,1,1,1,1\r\n", false},
        {"month 13", "2012/13/10,1,1,1,1,1\r\n", false},
        {"year 0000", "0000/01/10,1,1,1,1,1\r\n", false},
        {"the same day twice", day4 + "\r\n" + day4 + "\r\n", false},
        {"out of order", day5 + "\r\n" + day4 + "\r\n", false},
        {"a dashed date", "2012-01-04,10.1,10.5,9.9,10.2,1000\r\n", false},
        {"a lone CR", day4 + "\r" + day5 + "\r\n", false},
        {"a lone CR at the end", day4 + "\r\n" + day5 + "\r", false},
        {"two CRs before the LF", day4 + "\r\r\n", false},
        {"an empty line", day4 + "\r\n\r\n" + day5 + "\r\n", false},
        {"an empty line at the end", day4 + "\r\n" + day5 + "\r\n\r\n", false},
        {"four commas", day4 + "\r\n2012/01/05,1,1,1,1\r\n", false},
        {"a negative value", day4 + "\r\n2012/01/05,1,-1,1,1,1\r\n", false},
        {"an exponent", day4 + "\r\n2012/01/05,1,1e3,1,1,1\r\n", false},
        {"N/A", day4 + "\r\n2012/01/05,1,1,1,1,N/A\r\n", false},
        {"a blank", day4 + "\r\n2012/01/05,1, 1,1,1,1\r\n", false},
        {"a byte-order mark inside", day4 + "\r\n\xEF\xBB\xBF" + day5 + "\r\n", false},
        {"a leading blank", " " + day4 + "\r\n", false},
        {"a short date", "2012/1/4,1,1,1,1,1\r\n", false},
        {"a header", "Date,Open,High,Low,Close,Volume\r\n" + day4 + "\r\n", false},
        {"a short line", "1,,,,,\r\n", false},
        {"nothing", "", false},
        {"a long file", longFile, true},
        {"a lone CR in a long file", loneReturnInLongFile, false},
    };
    for (const ScanInstructions instructions : availableInstructions())
        for (const auto& c : cases) {
            std::vector<PriceFileLine> lines;
            const marketdata::ScannedPriceFile scanned =
                marketdata::scanCleanPriceFileWith(instructions, c.file, marketdata::kNoLatestDay, &lines);
            EXPECT_EQ(scanned.clean, c.clean) << c.what << " (" << nameOf(instructions) << ")";
            if (scanned.clean) expectSameAsLineByLine(c.file, lines, scanned.newestDay, c.what);
        }
}

// The newest day may be the latest day allowed, not later; it is the last line's.
TEST(PriceFileScan, TheNewestDayIsTheLastLinesAndNotAfterTheLatestAllowed) {
    const std::string file = "2012/01/04,1,1,1,1,1\r\n2012/01/05,2,2,2,2,2\r\n";
    const long long fifth = QDate(2012, 1, 5).toJulianDay();
    for (const ScanInstructions instructions : availableInstructions()) {
        const marketdata::ScannedPriceFile scanned = marketdata::scanCleanPriceFileWith(instructions, file, fifth);
        EXPECT_TRUE(scanned.clean) << nameOf(instructions);
        EXPECT_EQ(scanned.newestDay, fifth);
        EXPECT_EQ(scanned.newestLine, "2012/01/05,2,2,2,2,2");
        EXPECT_FALSE(marketdata::scanCleanPriceFileWith(instructions, file, fifth - 1).clean) << nameOf(instructions);
    }
}

// The real histories of the test data are clean, as every writer of the program leaves
// its files.
TEST(PriceFileScan, RealHistoriesAreClean) {
    for (const char* name : {"AAPL", "XOM"}) {
        QByteArray bytes;
        ASSERT_TRUE(
            platform::readFileBytes(testsupport::testDataPath(QStringLiteral("DATA/Kurse/%1.csv").arg(name)), bytes));
        const std::string file = bytes.toStdString();
        for (const ScanInstructions instructions : availableInstructions()) {
            std::vector<PriceFileLine> lines;
            const marketdata::ScannedPriceFile scanned =
                marketdata::scanCleanPriceFileWith(instructions, file, marketdata::kNoLatestDay, &lines);
            ASSERT_TRUE(scanned.clean) << name << " (" << nameOf(instructions) << ")";
            EXPECT_EQ(scanned.newestDay, QDate(2021, 4, 21).toJulianDay());
            expectSameAsLineByLine(file, lines, scanned.newestDay, name);
        }
    }
}

// Odd files and clean ones of every length: whatever the quick look finds clean, the
// line-by-line reader reads as dated records in date order, line for line; the two
// instruction sets agree.
TEST(PriceFileScan, WhatTheQuickLookFindsCleanTheLineByLineReaderReadsSo) {
    std::mt19937 random(2026);
    const std::vector<ScanInstructions> instructions = availableInstructions();
    int clean = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string file = round % 2 == 0 ? storedfiles::randomStoredFile(random)
                                                : randomCleanFile(random, static_cast<int>(random() % 200));
        std::vector<bool> verdicts;
        for (const ScanInstructions set : instructions) {
            std::vector<PriceFileLine> lines;
            const marketdata::ScannedPriceFile scanned =
                marketdata::scanCleanPriceFileWith(set, file, marketdata::kNoLatestDay, &lines);
            verdicts.push_back(scanned.clean);
            if (scanned.clean)
                expectSameAsLineByLine(file, lines, scanned.newestDay, testing::PrintToString(file).c_str());
        }
        ASSERT_TRUE(std::adjacent_find(verdicts.begin(), verdicts.end(), std::not_equal_to<>()) == verdicts.end())
            << testing::PrintToString(file);
        clean += !verdicts.empty() && verdicts.front() ? 1 : 0;
    }
    // The clean files are found so (but for an empty one).
    if (!instructions.empty()) {
        EXPECT_GT(clean, 1500);
    }
}
