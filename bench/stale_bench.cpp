// The stale price update of a 100-share portfolio against the tests' local server: every
// share's file holds 5,400 days up to a week ago and the history page brings the five new
// days (goal: under 2 s). The pages answer after a delay like a real service's; the run
// asks 8 (or 1) pages at once, each worker with its own client. KV_BENCH_BRIEF: 10 shares.
// Also the page's reader alone, on a page as the service sends it, on pages as large as the
// client takes (32 MiB) and of 30,000 days (KV_BENCH_BRIEF: 4 MiB and 3,000 days), with the
// memory each reading takes.
// And the share click's update of one stored real history alone, and of a price file whose
// page is of the shortest dated rows there are, each a day of its own (4 and 11 MiB); and the
// decoding of a page of the client's size cap in each encoding a page may come in.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "BenchBrief.h"
#include "ProcessMemory.h"
#include "html/HtmlDecoding.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/HistoryPage.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/QuoteService.h"
#include "marketdata/StalePrices.h"
#include "platform/AtomicFile.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

namespace {

const int kShares = bench::brief() ? 10 : 100;
constexpr int kStoredDays = 5400;
const QDate kToday(2021, 4, 23);

void ensureApplication() {
    static int argc = 1;
    static char name[] = "stale_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
}

class BenchClock final : public platform::Clock {
public:
    QDateTime now() const override { return QDateTime(kToday, QTime(18, 0)); }
};

// 5,400 weekdays ending on Friday 16 April 2021, oldest first.
QByteArray storedFile() {
    QList<QDate> days;
    for (QDate day(2021, 4, 16); days.size() < kStoredDays; day = day.addDays(-1))
        if (day.dayOfWeek() <= 5) days.prepend(day);
    QByteArray file;
    double close = 40.0;
    for (const QDate& day : days) {
        close += (day.day() % 7 - 3) * 0.05;
        file += day.toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + ',' + QByteArray::number(close, 'f', 2) +
                ',' + QByteArray::number(close + 0.5, 'f', 2) + ',' + QByteArray::number(close - 0.5, 'f', 2) +
                ',' + QByteArray::number(close, 'f', 2) + ",1250000\r\n";
    }
    return file;
}

// The week after the stored newest day, newest first, down to that day.
QByteArray newWeekPage() {
    std::vector<testsupport::CannedQuoteService::HistoryPageRow> rows;
    for (QDate day(2021, 4, 23); day >= QDate(2021, 4, 16); day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            rows.push_back({QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "41.00", "41.80", "40.60",
                            "41.20", "1,300,000"});
    return testsupport::CannedQuoteService::historyPage(rows);
}

void BM_StalePortfolioUpdate(benchmark::State& state) {
    ensureApplication();
    const int threads = static_cast<int>(state.range(0));
    testsupport::LocalHttpServer server;
    testsupport::CannedQuoteService service(server);
    testsupport::CannedAnswer page = testsupport::CannedAnswer::html(newWeekPage());
    page.delayMs = static_cast<int>(state.range(1));
    server.on("/q/hp", page);

    QTemporaryDir root;
    QDir().mkpath(root.path() + "/DATA/Kurse");
    BenchClock clock;
    platform::SettingsStore store(root.path() + "/KORVALIN-VESKA.conf");
    service.pointSettingsAt(store);
    FileServices files(root.path(), clock);
    ProgramSettings settings(store, files);
    platform::HttpClient client;
    marketdata::QuoteService quotes(client, settings, files);
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles priceFiles(prices, statistics, files, settings, clock);
    marketdata::StalePrices stale(quotes, priceFiles, files, clock);

    const QByteArray stored = storedFile();
    QStringList symbols;
    for (int k = 0; k < kShares; ++k) symbols.append(QStringLiteral("S%1").arg(k));
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& symbol : symbols)
            platform::writeFileAtomic(root.path() + "/DATA/Kurse/" + symbol + ".csv", stored);
        state.ResumeTiming();
        const auto run = stale.Update_Stale_Kurse_Files(symbols, {}, threads);
        if (run.extended != kShares) {
            state.SkipWithError(QStringLiteral("%1 of %2 shares extended, first result %3")
                                    .arg(run.extended)
                                    .arg(kShares)
                                    .arg(static_cast<int>(run.updates.front().result))
                                    .toStdString()
                                    .c_str());
            break;
        }
    }
    state.counters["shares"] = kShares;
}
BENCHMARK(BM_StalePortfolioUpdate)
    ->Args({8, 0})
    ->Args({8, 50})
    ->Args({1, 50})
    ->ArgNames({"threads", "delay_ms"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::brief() ? 1 : 3);

// The pages of the reader's benchmark: a month as the service sends it, 30,000 days, and
// pages of the client's size cap (32 MiB): of price rows (a plain page), of one row of
// cells never closed, of rows of one note each, of tables nested in each other; a page
// of 160,000 attributes on one element beside the plain page of its size; and the month
// after the cap's worth of scripts written the old way (escaped, double-escaped), or of
// character references split by comments; and pages of the cap of one character only:
// bare "&", "<" and NUL; and the month after the cap's worth of markup left open: spans
// (nested beyond any page's depth), drawings, tables (each closing the one before) and
// links (each closed by the adoption agency); and rows of the fewest bytes a dated row
// takes, as a price table, two cells of 1000 slots each, or under a date spanning 65534 rows;
// and the cap's worth of what changes the order of a cell's characters: price rows in a
// table with "dir=rtl" (every cell laid out by the bidirectional algorithm; the first date
// refuses the page), rows of cells of a thousand first-strong isolates each, and rows of
// cells of 200 overrides nested in each other; and styles: the month after a style attribute
// of the cap's size (declarations that only colour), the cap's worth of price rows whose
// cells each carry a style that only colours and aligns, and of rows whose cells each hold
// a floated span (the first refuses the page: each is read all the same); and price rows
// whose date and values stand in rubies, each of two bases with their annotations (every
// base an isolate of its own); the cap's worth of price rows whose every cell holds its
// value in elements and attributes the reader lays out whole (each looked up in its lists),
// or an image beside it (the first refuses the page: each is noted all the same); and the
// month after one style attribute of the cap's size holding one declaration: a value of one
// long word, a font family list of one-letter names ("font-family:a,a,..."), or blocks
// opened in each other ("x:((((..."), and after the cap's worth of elements each with a
// style attribute (spans around a digit, coloured and of a readable size).
enum class PageKind {
    Month,
    AllDays,
    NoteRows,
    Nested,
    Plain,
    UnclosedCells,
    Attributes,
    PlainOfAttributesSize,
    OldScripts,
    References,
    Ampersands,
    LessThans,
    Nuls,
    OpenSpans,
    OpenDrawings,
    OpenTables,
    OpenLinks,
    DenseRows,
    WideCells,
    TallCells,
    RightToLeftRows,
    IsolateCharacters,
    NestedOverrides,
    StyleAttribute,
    StyledCells,
    FloatedSpans,
    RubyRows,
    LaidOutMarkup,
    UnreadElements,
    LongStyleValue,
    LongFamilyList,
    StyledElements,
    NestedStyleBlocks,
    HeaderAfterRows,
    UndatedTableRows
};

constexpr int kAttributes = 160000;

// Price rows, newest first, from 23 April 2021 back: 'days' of them, or as many as make a
// page of 'bytes' with 'before' in front of it.
QString priceRowsPage(int days, qsizetype bytes = 0, const QString& before = {}) {
    using testsupport::CannedQuoteService;
    const auto rowOf = [](const QDate& day) {
        return CannedQuoteService::HistoryPageRow{
            QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "41.00", "41.80", "40.60", "41.20", "1,300,000"};
    };
    if (bytes > 0) {
        const qsizetype empty = CannedQuoteService::historyPage({}).size();
        const qsizetype row = CannedQuoteService::historyPage({rowOf(QDate(2021, 4, 23))}).size() - empty;
        days = static_cast<int>(std::max<qsizetype>(0, (bytes - empty - before.size()) / row));
    }
    std::vector<CannedQuoteService::HistoryPageRow> rows;
    for (QDate day(2021, 4, 23); static_cast<int>(rows.size()) < days; day = day.addDays(-1))
        if (day.dayOfWeek() <= 5) rows.push_back(rowOf(day));
    return before + QString::fromUtf8(CannedQuoteService::historyPage(rows));
}

// One element before the month's page with the attributes a0="0" .. a159999="159999".
QString attributesPage() {
    QString tag = QStringLiteral("<div");
    for (int k = 0; k < kAttributes; ++k) tag += QStringLiteral(" a%1=\"%1\"").arg(k);
    return priceRowsPage(22, 0, tag + QStringLiteral(">"));
}

QString pageOf(PageKind kind) {
    const qsizetype cap = (bench::brief() ? 4 : 32) << 20;
    switch (kind) {
        case PageKind::Month:
            return priceRowsPage(22);
        case PageKind::AllDays:
            return priceRowsPage(bench::brief() ? 3000 : 30000);
        case PageKind::Plain:
            return priceRowsPage(0, cap);
        case PageKind::Attributes:
            return attributesPage();
        case PageKind::PlainOfAttributesSize:
            return priceRowsPage(0, attributesPage().size());
        case PageKind::NoteRows:
            // Each passed over.
            return QString::fromUtf8(testsupport::CannedQuoteService::historyPage(
                {}, QStringLiteral("<tr><td>*</td></tr>").repeated(cap / 19)));
        case PageKind::Nested:
            return QStringLiteral("<table><tr><td>").repeated(cap / 15) + priceRowsPage(22);
        case PageKind::UnclosedCells:
            return QString::fromUtf8(testsupport::CannedQuoteService::historyPage(
                {}, QStringLiteral("<tr>") + QStringLiteral("<td>1").repeated(cap / 5)));
        case PageKind::OldScripts: {
            const QString script = QStringLiteral(
                "<script><!-- document.write('<script src=\"/ad.js\"></script>'); var box = "
                "'</td></tr></table>'; //--></script>\n");
            return priceRowsPage(22, 0, script.repeated(cap / script.size()));
        }
        case PageKind::References: {
            const QString references = QStringLiteral("&nbsp;&#46;&notin;&amp<!-- - -->&#x3<!---->4;&bogus &#\n");
            return priceRowsPage(22, 0, references.repeated(cap / references.size()));
        }
        case PageKind::Ampersands:
            return QString(cap, u'&');
        case PageKind::LessThans:
            return QString(cap, u'<');
        case PageKind::Nuls:
            return QString(cap, QChar(0));
        case PageKind::OpenSpans:
            return priceRowsPage(22, 0, QStringLiteral("<span>").repeated(cap / 6));
        case PageKind::OpenDrawings:
            return priceRowsPage(22, 0, QStringLiteral("<svg><g>").repeated(cap / 8));
        case PageKind::OpenTables:
            return priceRowsPage(22, 0, QStringLiteral("<table>").repeated(cap / 7));
        case PageKind::OpenLinks:
            return priceRowsPage(22, 0, QStringLiteral("<a>").repeated(cap / 3));
        case PageKind::DenseRows: {
            const QString rows = QStringLiteral("<tr><td>3-Jan-12<td>1<td>2<td>1<td>1<td>5"
                                                "<tr><td>4-Jan-12<td>1<td>2<td>1<td>1<td>5");
            return QStringLiteral("<table><tr><td>Date<td>Open<td>High<td>Low<td>Close<td>Volume") +
                   rows.repeated(cap / rows.size()) + QStringLiteral("</table>");
        }
        case PageKind::WideCells: {
            const QString row = QStringLiteral("<tr><td colspan=1000>1<td colspan=1000>2");
            return QStringLiteral("<table><tr><td>Date<td>Open<td>High<td>Low<td>Close<td>Volume") +
                   row.repeated(cap / row.size()) + QStringLiteral("</table>");
        }
        case PageKind::RightToLeftRows:
            return priceRowsPage(0, cap).replace(QStringLiteral("<table class="),
                                                 QStringLiteral("<table dir=\"rtl\" class="));
        case PageKind::IsolateCharacters: {
            const QString cell = QStringLiteral("<td>") + QStringLiteral("\u20681").repeated(1000);
            const QString row = QStringLiteral("<tr>") + cell.repeated(7);
            return priceRowsPage(
                22, 0, QStringLiteral("<table>") + row.repeated(cap / (row.size() * 3)) + QStringLiteral("</table>"));
        }
        case PageKind::NestedOverrides: {
            const QString cell = QStringLiteral("<td>") + QStringLiteral("<bdo dir=rtl>").repeated(200) +
                                 QStringLiteral("1.5") + QStringLiteral("</bdo>").repeated(200);
            const QString row = QStringLiteral("<tr>") + cell.repeated(7);
            return priceRowsPage(
                22, 0, QStringLiteral("<table>") + row.repeated(cap / row.size()) + QStringLiteral("</table>"));
        }
        case PageKind::StyleAttribute:
            return priceRowsPage(22, 0,
                                 QStringLiteral("<div style=\"") + QStringLiteral("color:red;").repeated(cap / 10) +
                                     QStringLiteral("\">"));
        case PageKind::StyledCells:
            return priceRowsPage(0, cap).replace(QStringLiteral("<td class="),
                                                 QStringLiteral("<td style=\"text-align:right;color:#c00\" class="));
        case PageKind::FloatedSpans: {
            const QString cell = QStringLiteral("<td><span style=\"float:left\">1</span>");
            const QString row = QStringLiteral("<tr>") + cell.repeated(7);
            return QStringLiteral("<table><tr><td>Date<td>Open<td>High<td>Low<td>Close<td>Volume") +
                   row.repeated(cap / row.size()) + QStringLiteral("</table>");
        }
        case PageKind::RubyRows:
            // The rubies make a row about 1.6 times as long: the page stays within the cap.
            return priceRowsPage(0, cap / 8 * 5)
                .replace(QRegularExpression(QStringLiteral(">([0-9,]+)([.,][0-9]+)</td>")),
                         QStringLiteral("><ruby>\\1<rt>a</rt>\\2<rt>b</rt></ruby></td>"))
                .replace(QRegularExpression(QStringLiteral(">([0-9]+)-([A-Za-z]+-[0-9]+)</td>")),
                         QStringLiteral("><ruby>\\1<rt>d</rt></ruby>-\\2</td>"));
        case PageKind::LaidOutMarkup:
            return priceRowsPage(0, cap / 2)
                .replace(QRegularExpression(QStringLiteral("align=\"right\">([^<]*)</td>")),
                         QStringLiteral("align=\"right\" nowrap><span class=\"v\" title=\"x\" "
                                        "onclick=\"f()\"><b>\\1</b></span></td>"));
        case PageKind::UnreadElements:
            return priceRowsPage(0, cap / 3 * 2).replace(QStringLiteral("</td>"), QStringLiteral("<img src=x></td>"));
        case PageKind::HeaderAfterRows: {
            // The price rows before their header, which stands in a thead after them (a
            // browser draws it first): the page is read a second time with the header known.
            QString page = priceRowsPage(0, cap);
            const qsizetype start = page.indexOf(QStringLiteral("<tr>"));
            const qsizetype end = page.indexOf(QStringLiteral("</tr>"), start) + 5;
            const QString header = page.mid(start, end - start);
            page.remove(start, end - start);
            page.insert(start, QStringLiteral("<tbody>"));
            return page.replace(QStringLiteral("</table>"),
                                QStringLiteral("</tbody><thead>") + header + QStringLiteral("</thead></table>"));
        }
        case PageKind::UndatedTableRows: {
            // A table without a header before the month, of rows of seven cells, each of a
            // date's length and a digit first but none a date (half the cap: the table tags
            // stay below the tree construction's bound).
            const QString row = QStringLiteral("<tr>") + QStringLiteral("<td>12-345-6789").repeated(7);
            return priceRowsPage(
                22, 0, QStringLiteral("<table>") + row.repeated(cap / 2 / row.size()) + QStringLiteral("</table>"));
        }
        case PageKind::LongStyleValue:
            return priceRowsPage(22, 0,
                                 QStringLiteral("<div style=\"font-family:") + QString(cap - 40, u'a') +
                                     QStringLiteral("\">"));
        case PageKind::LongFamilyList:
            return priceRowsPage(22, 0,
                                 QStringLiteral("<div style=\"font-family:a") +
                                     QStringLiteral(",a").repeated((cap - 40) / 2) + QStringLiteral("\">"));
        case PageKind::NestedStyleBlocks:
            return priceRowsPage(22, 0,
                                 QStringLiteral("<div style=\"x:") + QString(cap - 40, u'(') + QStringLiteral("\">"));
        case PageKind::StyledElements: {
            const QString element = QStringLiteral("<span style=\"color:#c00;font-size:12px\">1</span>");
            return priceRowsPage(22, 0, element.repeated(cap / element.size()));
        }
        case PageKind::TallCells: {
            const QString row = QStringLiteral("<tr><td>1<td>2<td>1<td>1<td>5");
            return QStringLiteral(
                       "<table><tr><td>Date<td>Open<td>High<td>Low<td>Close<td>Volume"
                       "<tr><td rowspan=65534>3-Jan-12<td>1<td>2<td>1<td>1<td>5") +
                   row.repeated(cap / row.size()) + QStringLiteral("</table>");
        }
    }
    return {};
}

// The time of a reading, and the memory it takes beyond the page it is given: the
// process's peak resident set during the reading less the resident set before it, in
// megabytes and in parts of the page's size (its bytes, as the answer brings them: UTF-8,
// named so, its length met).
void BM_ReadHistoryPage(benchmark::State& state) {
    const marketdata::HistoryPageAnswer page{pageOf(static_cast<PageKind>(state.range(0))).toUtf8(),
                                             "text/html; charset=utf-8", true};
    const double pageMegabytes = static_cast<double>(page.body.size()) / (1 << 20);
    std::size_t rows = 0;
    bool refused = false;
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
#ifdef __GLIBC__
        malloc_trim(0);  // what earlier readings freed is no part of this one's peak
#endif
        const double before = benchmem::residentMegabytes();
        benchmem::resetPeak();
        state.ResumeTiming();
        const auto read = marketdata::readHistoryPage(page);
        rows = read ? read->rows.size() : 0;
        refused = !read || read->refusal;
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        peak = std::max(peak, benchmem::peakMegabytes() - before);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["page_MB"] = pageMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["peak_per_page"] = peak / pageMegabytes;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.body.size());
}
BENCHMARK(BM_ReadHistoryPage)
    ->Arg(static_cast<int>(PageKind::Month))
    ->Arg(static_cast<int>(PageKind::AllDays))
    ->Arg(static_cast<int>(PageKind::NoteRows))
    ->Arg(static_cast<int>(PageKind::Nested))
    ->Arg(static_cast<int>(PageKind::Plain))
    ->Arg(static_cast<int>(PageKind::UnclosedCells))
    ->Arg(static_cast<int>(PageKind::PlainOfAttributesSize))
    ->Arg(static_cast<int>(PageKind::Attributes))
    ->Arg(static_cast<int>(PageKind::OldScripts))
    ->Arg(static_cast<int>(PageKind::References))
    ->Arg(static_cast<int>(PageKind::Ampersands))
    ->Arg(static_cast<int>(PageKind::LessThans))
    ->Arg(static_cast<int>(PageKind::Nuls))
    ->Arg(static_cast<int>(PageKind::OpenSpans))
    ->Arg(static_cast<int>(PageKind::OpenDrawings))
    ->Arg(static_cast<int>(PageKind::OpenTables))
    ->Arg(static_cast<int>(PageKind::OpenLinks))
    ->Arg(static_cast<int>(PageKind::DenseRows))
    ->Arg(static_cast<int>(PageKind::WideCells))
    ->Arg(static_cast<int>(PageKind::TallCells))
    ->Arg(static_cast<int>(PageKind::RightToLeftRows))
    ->Arg(static_cast<int>(PageKind::IsolateCharacters))
    ->Arg(static_cast<int>(PageKind::NestedOverrides))
    ->Arg(static_cast<int>(PageKind::StyleAttribute))
    ->Arg(static_cast<int>(PageKind::StyledCells))
    ->Arg(static_cast<int>(PageKind::FloatedSpans))
    ->Arg(static_cast<int>(PageKind::RubyRows))
    ->Arg(static_cast<int>(PageKind::LaidOutMarkup))
    ->Arg(static_cast<int>(PageKind::UnreadElements))
    ->Arg(static_cast<int>(PageKind::LongStyleValue))
    ->Arg(static_cast<int>(PageKind::LongFamilyList))
    ->Arg(static_cast<int>(PageKind::StyledElements))
    ->Arg(static_cast<int>(PageKind::NestedStyleBlocks))
    ->Arg(static_cast<int>(PageKind::HeaderAfterRows))
    ->Arg(static_cast<int>(PageKind::UndatedTableRows))
    ->ArgName("page")
    ->Unit(benchmark::kMillisecond);

// The share click's update of one stored real history (5,402 days, every line read and
// checked) with a page of the week after it; the page comes without a request.
void BM_ShareClickUpdateOfARealFile(benchmark::State& state) {
    QFile real(QStringLiteral(KV_TEST_DATA_DIR "/DATA/Kurse/AAPL.csv"));
    if (!real.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the test data's history is missing");
        return;
    }
    const QByteArray stored = real.readAll();
    std::vector<testsupport::CannedQuoteService::HistoryPageRow> rows;
    for (QDate day(2021, 4, 28); day >= QDate(2021, 4, 21); day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            rows.push_back({QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "134.00", "135.10", "133.20",
                            "134.50", "70,000,000"});
    const marketdata::HistoryPageAnswer page{testsupport::CannedQuoteService::historyPage(rows),
                                             "text/html; charset=utf-8", true};
    QTemporaryDir folder;
    const QString path = folder.path() + "/AAPL.csv";
    for (auto _ : state) {
        state.PauseTiming();
        platform::writeFileAtomic(path, stored);
        state.ResumeTiming();
        const marketdata::StaleUpdate update = marketdata::updateStalePriceFile(
            path, QDate(2021, 4, 28), [&](const marketdata::HistoryPageRange&) { return page; });
        if (update.result != marketdata::StaleUpdate::Result::Extended || update.daysAdded != 5) {
            state.SkipWithError("the file was not extended by its five days");
            break;
        }
    }
}
BENCHMARK(BM_ShareClickUpdateOfARealFile)->Unit(benchmark::kMicrosecond);

// The decoding of a page of the client's size cap (KV_BENCH_BRIEF: 4 MiB): price rows, each
// with a note in the encoding's own script (as ICU writes it), or bytes at random, most of
// them invalid sequences in a multi-byte encoding. Each decoder takes one pass, whatever the
// bytes; the text takes two bytes a byte at most.
enum class Encoded : int { Utf8, Windows1252, Koi8R, ShiftJis, EucJp, Iso2022Jp, Gb18030, Big5, EucKr };
struct EncodedPage {
    const char* label;
    html::Encoding encoding;
    const char* note;
};
const EncodedPage kEncodedPages[] = {
    {"UTF-8", html::Encoding::Utf8, "Schlu\u00DFkurs \u7D42\u5024"},
    {"windows-1252", html::Encoding::Windows1252, "Schlu\u00DFkurs \u00E4\u00F6\u00FC"},
    {"KOI8-R", html::Encoding::Koi8R, "\u0426\u0435\u043D\u0430"},
    {"Shift_JIS", html::Encoding::ShiftJis, "\u7D42\u5024 \uFF76\uFF8C\uFF9E"},
    {"EUC-JP", html::Encoding::EucJp, "\u7D42\u5024 \uFF76\uFF8C\uFF9E"},
    {"ISO-2022-JP", html::Encoding::Iso2022Jp, "\u7D42\u5024"},
    {"gb18030", html::Encoding::Gb18030, "\u6536\u76D8\u4EF7 \u00E5"},
    {"Big5", html::Encoding::Big5, "\u6536\u76E4\u50F9"},
    {"EUC-KR", html::Encoding::EucKr, "\uC885\uAC00"},
};

void BM_DecodePage(benchmark::State& state) {
    const EncodedPage& kind = kEncodedPages[state.range(0)];
    const bool random = state.range(1) != 0;
    const qsizetype cap = (bench::brief() ? 4 : 32) << 20;
    QByteArray body;
    if (random) {
        std::mt19937 bytes(73);
        body.resize(cap);
        for (char& b : body) b = static_cast<char>(bytes() & 0xFF);
    } else {
        QStringEncoder encoder(kind.label);
        if (!encoder.isValid()) {
            state.SkipWithError("ICU has no encoder for the encoding");
            return;
        }
        const QByteArray row =
            encoder.encode(QStringLiteral("<tr><td>3-Jan-12</td><td>%1</td><td>1.00</td><td>2.00</td><td>1.00</td>"
                                          "<td>1.50</td><td>5,000</td><td>1.50</td></tr>\n")
                               .arg(QString::fromUtf8(kind.note)));
        body = row.repeated(cap / row.size());
    }
    std::size_t characters = 0;
    for (auto _ : state) {
        html::PageText text;
        html::decodePage(body, 0, kind.encoding, text);
        characters = text.view().size();
        benchmark::DoNotOptimize(characters);
    }
    state.counters["characters_per_byte"] = static_cast<double>(characters) / static_cast<double>(body.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * body.size());
    state.SetLabel(kind.label);
}
BENCHMARK(BM_DecodePage)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(Encoded::EucKr), 1), {0, 1}})
    ->ArgNames({"encoding", "random"})
    ->Unit(benchmark::kMillisecond);
// A page of 'megabytes' MiB of the fewest bytes a dated row takes, each row a day of its
// own (every calendar day back from 23 April 2021, a four-digit year, as many rows need),
// and the day before its oldest: the newest day of the file it extends.
QByteArray denseDistinctDaysPage(int megabytes, QDate& dayBefore) {
    const qsizetype bytes = qsizetype{megabytes} << 20;
    QByteArray page = "<table><tr><td>Date<td>Open<td>High<td>Low<td>Close<td>Volume";
    page.reserve(bytes + 64);
    QDate day(2021, 4, 23);
    for (; page.size() < bytes; day = day.addDays(-1))
        page += "<tr><td>" + QLocale::c().toString(day, QStringLiteral("d-MMM-yyyy")).toLatin1() +
                "<td>1<td>2<td>1<td>1<td>5";
    dayBefore = day;
    return page + "</table>";
}

// The share click's whole update of a file whose page is as dense as a page can be: its
// reading, the check of its rows, the lines of its new days and the file written, and the
// memory it takes beyond the page's bytes (as BM_ReadHistoryPage counts it).
void BM_ShareClickOfADensePage(benchmark::State& state) {
    QDate dayBefore;
    const marketdata::HistoryPageAnswer page{denseDistinctDaysPage(static_cast<int>(state.range(0)), dayBefore),
                                             "text/html; charset=utf-8", true};
    const double pageMegabytes = static_cast<double>(page.body.size()) / (1 << 20);
    const QByteArray stored = dayBefore.toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + ",1,2,1,1,5\r\n";
    QTemporaryDir folder;
    const QString path = folder.path() + "/DENSE.csv";
    double peak = 0.0;
    int days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::writeFileAtomic(path, stored);
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        const double before = benchmem::residentMegabytes();
        benchmem::resetPeak();
        state.ResumeTiming();
        const marketdata::StaleUpdate update =
            marketdata::updateStalePriceFile(path, kToday, [&](const marketdata::HistoryPageRange&) { return page; });
        state.PauseTiming();
        peak = std::max(peak, benchmem::peakMegabytes() - before);
        days = update.daysAdded;
        state.ResumeTiming();
        if (update.result != marketdata::StaleUpdate::Result::Extended) {
            state.SkipWithError(("the file was not extended: " + update.problem).toStdString().c_str());
            break;
        }
    }
    state.counters["days"] = days;
    state.counters["page_MB"] = pageMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["peak_per_page"] = peak / pageMegabytes;
}
// KV_BENCH_BRIEF: the 4 MiB page alone.
BENCHMARK(BM_ShareClickOfADensePage)
    ->Apply([](benchmark::internal::Benchmark* run) {
        run->Arg(4);
        if (!bench::brief()) run->Arg(11);
    })
    ->ArgName("MiB")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::brief() ? 1 : 5);

}  // namespace
