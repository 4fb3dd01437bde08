// The price loader's number reader must give exactly what the lenient reader gives.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "marketdata/PriceFileParser.h"
#include "platform/NumberText.h"

namespace {

// One reading of a number: its value and how many characters from the field's start the reader
// used. The offset lets the two readers be compared even though they read different buffers.
struct Reading {
    double value;
    std::ptrdiff_t stop;
};

// Reads the number at the start of 'field' as it stands in a line of a price file.
Reading fastReading(const std::string& field) {
    marketdata::PriceFileBytes bytes;
    // The fast reader is given the field followed by a CRLF line end, as it would see the field in
    // a line of a price file. The field starts the line, so the stop offset still counts from the
    // field's first character.
    const std::string line = field + "\r\n";
    bytes.assign(line.data(), line.size());
    const char* stop = nullptr;
    const double value = marketdata::readPriceNumber(bytes.data(), &stop);
    return {value, stop - bytes.data()};
}

Reading lenientReading(const std::string& field) {
    const char* stop = nullptr;
    // The lenient reader gets explicit begin and end pointers, so it sees only the field's own
    // characters and no line end.
    const double value = platform::lenientNumberPrefix(field.data(), field.data() + field.size(), &stop);
    return {value, stop - field.data()};
}

void expectSameReading(const std::string& field) {
    const Reading fast = fastReading(field);
    const Reading lenient = lenientReading(field);
    // Values are compared bit by bit with memcmp. So 0 and -0 count as different, and two NaNs
    // with the same bits count as equal, which EXPECT_EQ on doubles would not do.
    EXPECT_EQ(std::memcmp(&fast.value, &lenient.value, sizeof(double)), 0)
        << "field \"" << field << "\": " << fast.value << " vs " << lenient.value;
    EXPECT_EQ(fast.stop, lenient.stop) << "field \"" << field << "\"";
}

}  // namespace

TEST(PriceNumber, ReadsFieldsAsTheLenientReaderDoes) {
    // The fields cover signs, leading blanks, exponents, commas and trailing text. They also
    // include numbers too long for 64 bits and 9007199254740993, which is 2^53 + 1 and has no
    // exact double.
    const char* fields[] = {
        "133.5",      "131.3001",   "84922400",      "0",          "0.0001",      "5.",
        ".5",         "-2.5",       "+7",            " 12",        "\t3.25",      "N/A",
        "",           "1e5",        "2.5E-3",        "1e",         "1.2.3",       "12abc",
        "12,34",      "99999999",   "123456789",     "1234567890123456789",
        "12345678901234567890",     "0.12345678901234567890123", "9007199254740993",
        "00000000000000000001.5",   "3.14159265358979", "0.1",     "1234.56789",  "7,300,1",
        "12345678.12345678",        "100000000.5",  "4,5",         "1 2",
    };
    for (const char* field : fields) expectSameReading(field);
}

TEST(PriceNumber, RandomFieldsReadAsTheLenientReaderDoes) {
    // The digits are repeated four times, so most characters in a field are digits, mixed with
    // dots, exponent letters, signs, blanks, commas and x.
    const std::string alphabet = "0123456789012345678901234567890123456789..eE+- ,x";
    // The seed is fixed, so every run checks the same 20000 fields and a failure can be repeated.
    std::mt19937 random(20260412);
    std::uniform_int_distribution<std::size_t> length(0, 28), pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        std::string field;
        for (std::size_t k = length(random); k > 0; --k) field += alphabet[pick(random)];
        expectSameReading(field);
        // The loop stops at the first mismatch, so one fault does not print thousands of failures.
        if (HasFailure()) return;
    }
}
