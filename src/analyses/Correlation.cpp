/*
 * Computes Pearson correlations of closing prices: a reference share against each listed share,
 * every pair within a list, or every pair of indicators on one share. The share runs load the list
 * on a BatchRun worker pool. Each task copies its share's newest closes out of its worker's reused
 * price series into a ShareCloses, and everything afterwards reads only those copies. Result text
 * starts with a header and gets one CR LF ended line per coefficient. Shares that failed to load
 * go to missing, and loaded shares with too few days go to tooShort.
 */
#include "analyses/Correlation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "analyses/AnalysisShare.h"
#include "indicators/IndicatorEngine.h"
#include "marketdata/ListFiles.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The closes of one share, days 1..its length (element 0 is no day).
struct ShareCloses {
    // False for an unsafe name, a missing file or a file without days. Such a share gets no line
    // and is listed as missing.
    bool loaded = false;
    // Compared with the days asked for when reporting the share as too short.
    int days = 0;  // of the whole history
    // Only the newest min(asked, loaded) days, at most kMaxDays; element d is day d.
    std::vector<float> closes;
};

// The closes are copied because the next share the same worker loads overwrites worker.prices. For
// example, 250 days asked of a 200-day share gives 201 elements, and Calc_Pearson_Correlation then
// returns no coefficient for it.
ShareCloses loadCloses(AnalysisWorker& worker, const QString& programFolder, const QString& symbol, int days) {
    ShareCloses share;
    share.loaded = Load_Analysis_Share(programFolder, symbol, worker.prices, worker.bytes);
    if (!share.loaded) return share;
    share.days = worker.prices.Days_Loaded;
    const int n = std::clamp(std::min(days, worker.prices.Days_Loaded), 0, kMaxDays);
    share.closes.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int d = 1; d <= n; ++d)
        share.closes[static_cast<std::size_t>(d)] = static_cast<float>(worker.prices.Close_Series[d]);
    return share;
}

// Every share of the list loaded on the worker pool, by list index.
struct LoadedList {
    std::vector<ShareCloses> shares;
    bool cancelled = false;
};

// Thread setup only hands out each thread's kept worker; no indicator parameters are set, since
// only closes are read.
LoadedList loadList(const CorrelationRequest& request, AnalysisWorkers& workers, const BatchProgress& progress) {
    using Run = platform::BatchRun<AnalysisWorker*, ShareCloses>;
    const Run::Outcome outcome = Run::run(
        static_cast<std::size_t>(request.symbols.size()), [&](std::size_t t) { return &workers.of(t); },
        [&](AnalysisWorker* worker, std::size_t i) {
            return loadCloses(*worker, request.programFolder, Corr_Symbol(request.symbols[static_cast<qsizetype>(i)]),
                              request.days);
        },
        progress, request.options);
    LoadedList list;
    list.cancelled = outcome.cancelled;
    for (const std::optional<ShareCloses>& share : outcome.results)
        list.shares.push_back(share.value_or(ShareCloses{}));
    return list;
}

// Over the N days asked for; a share with fewer has no coefficient.
std::optional<double> coefficientOf(const ShareCloses& a, const ShareCloses& b, int days) {
    // The same N goes in for both shares, so a shorter share gets no coefficient rather than one
    // over fewer days.
    return Calc_Pearson_Correlation(days, a.closes, b.closes);
}

// Every line ends with CR LF, the last included; lines counts coefficient lines, not the header.
void appendLine(CorrelationRun& run, const QString& line) {
    run.Corr_Result_Text += line;
    run.Corr_Result_Text += kLineEnd;
    ++run.lines;
}

// Unloaded shares by normalised symbol, each once even if the list repeats it.
QStringList missingOf(const QStringList& symbols, const std::vector<ShareCloses>& shares) {
    QStringList missing;
    for (std::size_t i = 0; i < shares.size(); ++i)
        if (!shares[i].loaded) {
            const QString symbol = Corr_Symbol(symbols[static_cast<qsizetype>(i)]);
            if (!missing.contains(symbol)) missing << symbol;
        }
    return missing;
}

// The loaded shares with fewer days than the N compared, in list order, each once.
void addTooShort(std::vector<ShareDays>& tooShort, const QString& symbol, const ShareCloses& share, int days) {
    // Unloaded shares are skipped here; they are reported as missing instead.
    if (!share.loaded || share.days >= days) return;
    if (std::none_of(tooShort.begin(), tooShort.end(), [&](const ShareDays& s) { return s.symbol == symbol; }))
        tooShort.push_back({symbol, share.days});
}
void addTooShortOfList(CorrelationRun& run, const CorrelationRequest& request, const std::vector<ShareCloses>& shares) {
    for (std::size_t i = 0; i < shares.size(); ++i)
        addTooShort(run.tooShort, Corr_Symbol(request.symbols[static_cast<qsizetype>(i)]), shares[i], request.days);
}

// The header goes in first, so a run that stops on a status still carries it.
CorrelationRun started(const QString& header) {
    CorrelationRun run;
    run.Corr_Result_Text = header + kLineEnd;
    return run;
}

}  // namespace

// Works in two passes, means first and then centred sums. For a = 1,2,3 and b = 2,4,6: the means
// are 2 and 4, sab = 4, saa = 2, sbb = 8, so r = 4 / √16 = 1. A variance test written as !(x > 0)
// also rejects NaN.
std::optional<double> Calc_Pearson_Correlation(int n, const std::vector<float>& a, const std::vector<float>& b) {
    // A window longer than a series would compare days the share does not have.
    if (n < 2 || n > static_cast<int>(a.size()) - 1 || n > static_cast<int>(b.size()) - 1) return std::nullopt;
    double sumA = 0.0, sumB = 0.0;
    for (int d = 1; d <= n; ++d) {
        sumA += a[static_cast<std::size_t>(d)];
        sumB += b[static_cast<std::size_t>(d)];
    }
    const double meanA = sumA / n, meanB = sumB / n;
    double sab = 0.0, saa = 0.0, sbb = 0.0;
    for (int d = 1; d <= n; ++d) {
        const double da = a[static_cast<std::size_t>(d)] - meanA;
        const double db = b[static_cast<std::size_t>(d)] - meanB;
        sab += da * db;
        saa += da * da;
        sbb += db * db;
    }
    // A series that does not vary has no coefficient (its denominator is 0).
    if (!(saa > 0.0) || !(sbb > 0.0)) return std::nullopt;
    const double r = sab / std::sqrt(saa * sbb);
    if (!std::isfinite(r)) return std::nullopt;
    // Rounding can push r slightly past ±1, and the clamp keeps it inside.
    return std::clamp(r, -1.0, 1.0);
}

QString Corr_Coefficient_Text(const std::optional<double>& coefficient) {
    if (!coefficient) return QStringLiteral("N/A");
    // No coefficient gives N/A; otherwise the value is formatted in single precision.
    return QString::fromStdString(platform::formatPatternSingle(static_cast<float>(*coefficient), "###0.00"));
}

QStringList Corr_Portfolio_Names(const QStringList& fileNames) {
    QStringList names;
    for (const QString& file : fileNames) {
        // Matches case-insensitively, so .list counts too; chopped(5) drops those five characters,
        // turning ^Tech.List into ^Tech.
        if (!file.endsWith(QStringLiteral(".List"), Qt::CaseInsensitive)) continue;
        const QString name = file.chopped(5);
        // Only names starting with '^' are kept.
        if (name.startsWith(u'^')) names << name;
    }
    return names;
}

QStringList Load_Corr_Symbol_List(const FileServices& files, const QString& path) {
    return marketdata::readListFile(files, path);
}

// Every symbol passes through here before comparison, lookup or output, so " abc " and "ABC" are
// the same share.
QString Corr_Symbol(const QString& typed) { return typed.trimmed().toUpper(); }

CorrelationRun Run_Corr_1Dim_Shares(const CorrelationRequest& request, const BatchProgress& progress) {
    CorrelationRun run = started(kCorrHeaderShares);
    std::optional<AnalysisWorkers> ownWorkers;
    AnalysisWorkers& workers = request.workers ? *request.workers : ownWorkers.emplace();
    // The reference is read before the list, on a worker the list's run reads with later.
    const ShareCloses reference =
        loadCloses(workers.of(0), request.programFolder, Corr_Symbol(request.reference), request.days);
    // The reference was loaded on worker 0 and copied out, so the list's run may reuse that
    // worker. Without a reference, the list is never loaded.
    if (!reference.loaded) {
        run.status = CorrelationRun::Status::ReferenceMissing;
        return run;
    }
    const LoadedList list = loadList(request, workers, progress);
    if (list.cancelled) {
        run.status = CorrelationRun::Status::Cancelled;
        return run;
    }
    for (std::size_t i = 0; i < list.shares.size(); ++i) {
        // Unloaded shares get no line; they appear in missing.
        if (!list.shares[i].loaded) continue;
        appendLine(run, Corr_Symbol(request.symbols[static_cast<qsizetype>(i)]) + u',' +
                            Corr_Coefficient_Text(coefficientOf(reference, list.shares[i], request.days)));
    }
    run.missing = missingOf(request.symbols, list.shares);
    // The reference is added first, so it heads tooShort.
    addTooShort(run.tooShort, Corr_Symbol(request.reference), reference, request.days);
    addTooShortOfList(run, request, list.shares);
    return run;
}

CorrelationRun Run_Corr_2Dim_Shares(const CorrelationRequest& request, const BatchProgress& progress) {
    CorrelationRun run = started(kCorrHeaderPairs);
    std::optional<AnalysisWorkers> ownWorkers;
    AnalysisWorkers& workers = request.workers ? *request.workers : ownWorkers.emplace();
    const LoadedList list = loadList(request, workers, progress);
    if (list.cancelled) {
        run.status = CorrelationRun::Status::Cancelled;
        return run;
    }
    const std::size_t count = list.shares.size();
    QStringList symbols;
    for (const QString& s : request.symbols) symbols << Corr_Symbol(s);
    // One row per first share, each computed on its own on the pool and joined in list
    // order; a symbol listed twice is not compared with itself.
    struct Row {
        QString text;
        int lines = 0;
    };
    // No per-thread state is needed, since the closes are already in memory; each row is built on
    // its own.
    struct NoWorker {};
    using Run = platform::BatchRun<NoWorker, Row>;
    const Run::Outcome rows = Run::run(
        count, [] { return NoWorker{}; },
        [&](NoWorker&, std::size_t i) {
            Row row;
            // An unloaded first share gives an empty row.
            if (!list.shares[i].loaded) return row;
            const QString& first = symbols[static_cast<qsizetype>(i)];
            // Only j > i, so each pair appears once: 4 loaded, distinct shares give 3 + 2 + 1 = 6
            // lines.
            for (std::size_t j = i + 1; j < count; ++j) {
                const QString& second = symbols[static_cast<qsizetype>(j)];
                if (!list.shares[j].loaded || second == first) continue;
                // The argument order does not change the value, because the coefficient is
                // symmetric.
                row.text += first + u',' + second + u',' +
                            Corr_Coefficient_Text(coefficientOf(list.shares[j], list.shares[i], request.days)) +
                            kLineEnd;
                ++row.lines;
            }
            return row;
        },
        progress, request.options);
    if (rows.cancelled) {
        run.status = CorrelationRun::Status::Cancelled;
        return run;
    }
    // Not cancelled, so every row is present; rows are joined in list order.
    for (const std::optional<Row>& row : rows.results) {
        run.Corr_Result_Text += row->text;
        run.lines += row->lines;
    }
    run.missing = missingOf(request.symbols, list.shares);
    addTooShortOfList(run, request, list.shares);
    return run;
}

CorrelationRun Run_Corr_2Dim_Indicators(const CorrelationRequest& request) {
    CorrelationRun run = started(kCorrHeaderIndicators);
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    // Loaded into local series rather than a worker's, since this run reads a single share.
    if (!Load_Analysis_Share(request.programFolder, Corr_Symbol(request.reference), prices, bytes)) {
        run.status = CorrelationRun::Status::ReferenceMissing;
        return run;
    }
    // Checked only after the reference loads, so a missing share is reported before a wrong
    // period.
    if (request.period < kCorrPeriodMin || request.period > kCorrPeriodMax) {
        run.status = CorrelationRun::Status::WrongPeriod;
        return run;
    }
    IndicatorEngine engine(prices);
    // The user's parameters go into the engine's parameter base; Calc_Corr_Indicator_Series gets
    // the period from the request.
    static_cast<IndicatorParameters&>(engine) = request.user;
    // Asked days clamped into 0..kMaxDays; with n below 2, every pair is N/A.
    const int n = std::clamp(request.days, 0, kMaxDays);
    // Each indicator once; the pairs then read the series computed.
    const QStringList& names = Corr_Indicator_Names();
    std::vector<std::vector<float>> series(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        Calc_Corr_Indicator_Series(engine, names[i], request.period, n, series[static_cast<std::size_t>(i)]);
    for (qsizetype a = 0; a < names.size(); ++a)
        for (qsizetype b = a + 1; b < names.size(); ++b)
            appendLine(run, names[a] + u',' + names[b] + u',' +
                                Corr_Coefficient_Text(Calc_Pearson_Correlation(n, series[static_cast<std::size_t>(a)],
                                                                               series[static_cast<std::size_t>(b)])));
    // Why a coefficient is "N/A" for want of days: the share has fewer than the N, or an
    // indicator's values on them would read days before its first price.
    run.referenceDays = prices.Days_Loaded;
    // A share that is too short explains every N/A. Only when the share has the days is each
    // indicator checked, and one whose series holds fewer than n days is listed.
    if (prices.Days_Loaded < request.days) {
        run.tooShort.push_back({Corr_Symbol(request.reference), prices.Days_Loaded});
    } else {
        for (qsizetype i = 0; i < names.size(); ++i)
            if (static_cast<int>(series[static_cast<std::size_t>(i)].size()) - 1 < n) run.indicatorsTooShort << names[i];
    }
    return run;
}

}  // namespace analyses
