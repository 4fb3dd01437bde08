// A harness for changes to the engine's arithmetic, run by hand: it writes every series
// of every calculation (with the scale values and lists they leave), and the candle
// geometry with the scan of every box, for price files named from outside, and compares
// such a dump with an earlier one bit for bit, reporting per series the days that differ
// and the largest difference. Skipped unless KV_ENGINE_DUMP names a folder:
//
//   KV_ENGINE_DUMP=/tmp/after KV_ENGINE_DUMP_SHARES=/path/IBM.csv,/path/AAPL.csv
//   KV_ENGINE_DUMP_COMPARE=/tmp/before indicator_tests --gtest_filter=EngineSeriesDump.*
//
// Each share is computed with Analysis_Days 250 days short of its loaded days, and once
// more repeated to the whole capacity of 30000 days.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "indicators/Indikatoren_CDL.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string for an unset variable, so callers only have to test for emptiness.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty pieces are dropped: "a.csv,,b.csv," gives two paths, and an empty text gives none.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Named value lists of one run, written one after the other.
class DumpWriter {
public:
    void add(const std::string& name, const std::vector<double>& values) { entries_[name] = values; }
    void add(const std::string& name, double value) { entries_[name] = {value}; }
    // Each entry is written as a 64-bit name length, the name's bytes, a 64-bit value count and
    // the raw doubles, in host byte order and with no header, so readDump can only read files
    // written on a machine of the same layout.
    void write(const fs::path& file) const {
        std::ofstream out(file, std::ios::binary);
        for (const auto& [name, values] : entries_) {
            const std::uint64_t nameSize = name.size(), count = values.size();
            out.write(reinterpret_cast<const char*>(&nameSize), sizeof nameSize);
            out.write(name.data(), static_cast<std::streamsize>(nameSize));
            out.write(reinterpret_cast<const char*>(&count), sizeof count);
            out.write(reinterpret_cast<const char*>(values.data()),
                      static_cast<std::streamsize>(count * sizeof(double)));
        }
    }

private:
    // Kept in a std::map, so entries are written in name order, and a second add under the same
    // name replaces the first.
    std::map<std::string, std::vector<double>> entries_;
};

std::map<std::string, std::vector<double>> readDump(const fs::path& file) {
    std::map<std::string, std::vector<double>> entries;
    std::ifstream in(file, std::ios::binary);
    // Reads one record per pass and stops when the name length can no longer be read at the end of
    // the file; a file that does not exist gives an empty map.
    for (std::uint64_t nameSize = 0; in.read(reinterpret_cast<char*>(&nameSize), sizeof nameSize);) {
        std::string name(nameSize, '\0');
        in.read(name.data(), static_cast<std::streamsize>(nameSize));
        std::uint64_t count = 0;
        in.read(reinterpret_cast<char*>(&count), sizeof count);
        std::vector<double> values(count);
        in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(count * sizeof(double)));
        entries[name] = std::move(values);
    }
    return entries;
}

// Compares bits, not values: +0 and -0 count as different, and a NaN matches a NaN with the same
// bits, where == would report it as different on every run.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Compares two dumps of one run; returns the report lines of what differs.
std::vector<std::string> compareDumps(const fs::path& before, const fs::path& after) {
    std::vector<std::string> report;
    // When the earlier file is absent it reads as empty, and every entry is then reported as not
    // in the earlier dump.
    const auto old = readDump(before), now = readDump(after);
    for (const auto& [name, values] : now) {
        const auto found = old.find(name);
        if (found == old.end()) {
            report.push_back(name + ": not in the earlier dump");
            continue;
        }
        const std::vector<double>& earlier = found->second;
        // Lists of different lengths are reported by their sizes alone, because comparing day by
        // day needs equal lengths.
        if (earlier.size() != values.size()) {
            report.push_back(name + ": " + std::to_string(earlier.size()) + " values before, " +
                             std::to_string(values.size()) + " now");
            continue;
        }
        // A "day" here is the position in the value list; for series entries that is the day
        // number, because wholeSeries stores day d at index d.
        int differing = 0, firstDay = -1, lastDay = -1, worstDay = -1;
        double largest = 0, largestRelative = 0;
        for (std::size_t d = 0; d < values.size(); ++d) {
            if (sameBits(earlier[d], values[d])) continue;
            ++differing;
            if (firstDay < 0) firstDay = static_cast<int>(d);
            lastDay = static_cast<int>(d);
            const double difference = std::fabs(earlier[d] - values[d]);
            // Written as a negated comparison so that a NaN difference, where one side is NaN,
            // still counts as the largest and is reported.
            if (!(difference <= largest)) {
                largest = difference;
                worstDay = static_cast<int>(d);
                // The 1e-300 floor keeps the division finite when the earlier value is zero. For
                // example, 0.5 before and 0.5000001 now give a difference of 1e-7 and a relative
                // difference of 2e-7.
                largestRelative = difference / std::max(std::fabs(earlier[d]), 1e-300);
            }
        }
        if (differing == 0) continue;
        std::ostringstream line;
        line.precision(9);
        line << name << ": " << differing << " values differ (days " << firstDay << ".." << lastDay
             << "), largest difference " << largest << " (relative " << largestRelative << ") at day " << worstDay
             << ": " << earlier[worstDay] << " before, " << values[worstDay] << " now";
        report.push_back(line.str());
    }
    // A second pass catches names that only the earlier dump holds.
    for (const auto& [name, values] : old)
        if (!now.count(name)) report.push_back(name + ": missing now");
    return report;
}

// Index d holds day d for days 0 through kMaxDays, so day 0 and the days beyond the loaded ones
// are compared too.
std::vector<double> wholeSeries(const IndicatorEngine& engine, const SeriesRef& series) {
    std::vector<double> values(kSeriesSize);
    for (int d = 0; d <= kMaxDays; ++d) values[d] = series.value(engine, d);
    return values;
}

template <class List>
std::vector<double> asDoubles(const List& list, std::size_t count = SIZE_MAX) {
    return std::vector<double>(list.begin(), list.begin() + std::min<std::size_t>(count, list.size()));
}

// What a calculation leaves besides its series: the scale values, the squeeze day and
// the lists of the zigzag and the block extremes.
void addValuesBesideSeries(DumpWriter& dump, const IndicatorEngine& e) {
    // Each scalar becomes an entry of one value under its own name; the counts are stored as
    // doubles too.
    const std::pair<const char*, double> values[] = {
        {"Scale_MACD", e.Scale_MACD},
        {"Scale_PPO", e.Scale_PPO},
        {"Scale_GAPO", e.Scale_GAPO},
        {"Scale_PFE", e.Scale_PFE},
        {"Scale_LinReg", e.Scale_LinReg},
        {"Scale_Max_AO", e.Scale_Max_AO},
        {"Scale_Max_PAIN", e.Scale_Max_PAIN},
        {"Scale_Max_TCF", e.Scale_Max_TCF},
        {"Scale_Max_TDI", e.Scale_Max_TDI},
        {"Scale_Max_Elder_Ray", e.Scale_Max_Elder_Ray},
        {"Scale_Min", e.Scale_Min},
        {"Scale_Max", e.Scale_Max},
        {"Scale_Mid", e.Scale_Mid},
        {"Bollinger_Squeeze_Day", e.Bollinger_Squeeze_Day},
        {"Volume_Min", e.Volume_Min},
        {"Volume_Max", e.Volume_Max},
        {"Volume_Range", e.Volume_Range},
        {"Volume_Avg", e.Volume_Avg},
        {"ZigZag_Count", e.ZigZag_Count},
        {"Block_Low_Count", e.Block_Low_Count},
        {"Block_High_Count", e.Block_High_Count},
    };
    for (const auto& [name, value] : values) dump.add(name, value);
    // The entries the counts cover.
    dump.add("ZigZag_Turn_List", asDoubles(e.ZigZag_Turn_List, e.ZigZag_Count + 1u));
    dump.add("Block_Low_Value_List", asDoubles(e.Block_Low_Value_List, e.Block_Low_Count));
    dump.add("Block_Low_Day_List", asDoubles(e.Block_Low_Day_List, e.Block_Low_Count));
    dump.add("Block_High_Value_List", asDoubles(e.Block_High_Value_List, e.Block_High_Count));
    dump.add("Block_High_Day_List", asDoubles(e.Block_High_Day_List, e.Block_High_Count));
}

// The geometry, the scan's result text (as its bytes) and every hit count.
void addCandleScan(DumpWriter& dump, Indikatoren_CDL& candles) {
    CandlestickBoxValues all;
    // Every box is set to true so that the scan runs each finder it covers.
    all.fill(true);
    // The geometry is computed before the scan runs.
    candles.Calc_CDL_Candle_Geometry();
    candles.Run_CDL_Scan(all);
    for (int f = 0; f < kCandleFinderCount; ++f) {
        const CandleFinder finder = static_cast<CandleFinder>(f);
        candles.Run_Finder(finder);  // the one the scan leaves out as well
        dump.add(std::string(Candle_Finder_Name(finder)) + " count", candles.Hit_Count(finder));
    }
    const std::string& text = candles.Result_List_Text;
    // Each character becomes one double, so a changed result text is reported by the positions
    // that differ.
    dump.add("Result_List_Text", std::vector<double>(text.begin(), text.end()));
    const std::pair<const char*, const ZeroPageArray<float>*> geometry[] = {
        {"Candle_Range_Series", &candles.Candle_Range_Series},
        {"Candle_Body_Series", &candles.Candle_Body_Series},
        {"Candle_Body_Pct_Series", &candles.Candle_Body_Pct_Series},
        {"Candle_White_Body_Pct_Series", &candles.Candle_White_Body_Pct_Series},
        {"Candle_Black_Body_Pct_Series", &candles.Candle_Black_Body_Pct_Series},
        {"Candle_Upper_Shadow_Series", &candles.Candle_Upper_Shadow_Series},
        {"Candle_Upper_Shadow_Pct_Series", &candles.Candle_Upper_Shadow_Pct_Series},
        {"Candle_Lower_Shadow_Series", &candles.Candle_Lower_Shadow_Series},
        {"Candle_Lower_Shadow_Pct_Series", &candles.Candle_Lower_Shadow_Pct_Series},
    };
    for (const auto& [name, series] : geometry) dump.add(name, asDoubles(*series));
    std::vector<double> colours;
    // BLACK maps to 1 and any other colour text to 0, so only changes into or out of BLACK show
    // up.
    for (const std::string& colour : candles.Candle_Colour_Series) colours.push_back(colour == "BLACK" ? 1 : 0);
    dump.add("Candle_Colour_Series", colours);
}

// For example, "IBM GD SMA 14" becomes "IBM_GD_SMA_14"; both dump folders get the same names,
// which is how a comparison finds its counterpart.
std::string fileNameOf(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

}  // namespace

TEST(EngineSeriesDump, EverySeriesOfEveryCalculationOnRealShares) {
    const std::string folder = environment("KV_ENGINE_DUMP");
    if (folder.empty()) GTEST_SKIP() << "KV_ENGINE_DUMP is not set";
    const std::vector<std::string> files = splitAtCommas(environment("KV_ENGINE_DUMP_SHARES"));
    // The ASSERT ends the test here when no price file is named.
    ASSERT_FALSE(files.empty()) << "KV_ENGINE_DUMP_SHARES names no price file";
    const std::string compareWith = environment("KV_ENGINE_DUMP_COMPARE");
    // Creates missing parent folders as well; files left by an earlier run under the same names
    // are overwritten.
    fs::create_directories(folder);

    std::vector<std::string> report;
    int compared = 0;
    // For each calculation and period this writes one dump, then writes one candle-scan dump for
    // the share, comparing each with the file of the same name in the compare folder when one is
    // given.
    auto runShare = [&](const std::string& shareName, const PriceSeries& loaded, const std::vector<int>& periods) {
        for (const enginetest::Calculation& calc : enginetest::allCalculations()) {
            // A fresh engine per calculation, so the days a calculation leaves unwritten
            // are the same zeros before and after.
            auto prices = std::make_unique<PriceSeries>(loaded);
            // The engine lives across the periods loop, so within one calculation each period
            // starts from what the previous period left in the engine.
            auto engine = std::make_unique<IndicatorEngine>(*prices);
            enginetest::setDefaultParameters(*engine);
            for (int period : periods) {
                calc.run(*engine, period);
                DumpWriter dump;
                for (std::size_t i = 0; i < calc.outputs.size(); ++i)
                    dump.add("series " + std::to_string(i), wholeSeries(*engine, calc.outputs[i]));
                addValuesBesideSeries(dump, *engine);
                const std::string run = shareName + " " + calc.name + " " + std::to_string(period);
                // A renamed calculation or share gives a new file name, and its comparison then
                // finds no earlier entries.
                const fs::path file = fs::path(folder) / (fileNameOf(run) + ".dump");
                dump.write(file);
                if (!compareWith.empty()) {
                    for (const std::string& line : compareDumps(fs::path(compareWith) / file.filename(), file))
                        report.push_back(run + ", " + line);
                    // Counts dump files compared, not series.
                    ++compared;
                }
            }
        }
        auto prices = std::make_unique<PriceSeries>(loaded);
        // The candle scan works on its own copy of the prices and takes no period.
        Indikatoren_CDL candles(*prices);
        DumpWriter dump;
        addCandleScan(dump, candles);
        const fs::path file = fs::path(folder) / (fileNameOf(shareName + " candle scan") + ".dump");
        dump.write(file);
        if (!compareWith.empty()) {
            for (const std::string& line : compareDumps(fs::path(compareWith) / file.filename(), file))
                report.push_back(shareName + " candle scan, " + line);
            ++compared;
        }
    };

    for (const std::string& path : files) {
        auto prices = std::make_unique<PriceSeries>();
        const int days = enginetest::loadPriceFileAt(*prices, path);
        // More than 600 days are required, which leaves over 350 analysed days after the 250 held
        // back below; a failing ASSERT ends the whole test.
        ASSERT_GT(days, 600) << path;
        // Day 0 gets the close of the oldest loaded day, because loadPriceFileAt puts the newest
        // line at day 1 and the oldest at day `days`.
        prices->Close_Series.write()[0] = prices->Close_Series[days];
        // For example, 1000 loaded days leave 750 analysed days, with 250 older days behind them.
        prices->Analysis_Days = days - 250;
        const std::string name = fs::path(path).stem().string();
        runShare(name, *prices, {1, 2, 5, 14, 50, 200});

        // The same history repeated into the past up to the capacity, all days analysed.
        if (&path == &files.front()) {
            auto whole = std::make_unique<PriceSeries>(*prices);
            for (int d = days + 1; d <= kMaxDays; ++d) {
                // Walks the loaded days again from the newest: with 1000 days, day 1001 copies day
                // 1, day 2000 copies day 1000 and day 2001 copies day 1 again.
                const int from = (d - 1) % days + 1;
                whole->Open_Series.write()[d] = prices->Open_Series[from];
                whole->High_Series.write()[d] = prices->High_Series[from];
                whole->Low_Series.write()[d] = prices->Low_Series[from];
                whole->Close_Series.write()[d] = prices->Close_Series[from];
                whole->Volume_Series.write()[d] = prices->Volume_Series[from];
                whole->Date_Series[d] = prices->Date_Series[from];
            }
            // Day 0 is set again, now to the close of the oldest day of the extended history.
            whole->Close_Series.write()[0] = whole->Close_Series[kMaxDays];
            whole->Days_Loaded = whole->Analysis_Days = kMaxDays;
            runShare(name + " whole capacity", *whole, {1, 14, 200});
        }
    }
    // Without a compare folder, the dumps are only written and nothing is checked.
    if (compareWith.empty()) return;
    std::cout << compared << " runs compared with " << compareWith << "; " << report.size() << " series differ\n";
    for (const std::string& line : report) std::cout << "  " << line << "\n";
    // The report is printed first, so a failure here shows every series that differed.
    EXPECT_TRUE(report.empty());
}
