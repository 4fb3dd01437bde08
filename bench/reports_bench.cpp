// The analyses part's reports over real price data: the correlation of every pair of a
// list (mode 2) and the portfolio analysis export over the shares of a folder, both on the
// worker pool and on one thread, and the HTML report of one share with its 44 pictures;
// and the filling of report templates of 256 KB to 4 MB (no price data needed).
// The shares are the price files of KV_SHARED_DATA/DATA/Kurse (for example the project's
// shared data folder, about 100 shares of 5,400 days).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "analyses/AnalysisExports.h"
#include "analyses/Correlation.h"
#include "analyses/HtmlReport.h"
#include "analyses/AnalysisShare.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "platform/CoreServices.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"

namespace {

// The chart's analysed days on a wide screen.
constexpr int kAnalysisDays = 1000;

QString sharedData() { return qEnvironmentVariable("KV_SHARED_DATA"); }

QStringList shares() {
    QStringList names =
        QDir(sharedData() + QStringLiteral("/DATA/Kurse")).entryList({QStringLiteral("*.csv")}, QDir::Files);
    for (QString& name : names) name.chop(4);
    return names;
}

// The user parameters as a new program has them.
IndicatorParameters defaults() {
    IndicatorParameters p;
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows()) {
        if (row.integer) p.*(row.integer) = static_cast<std::int16_t>(row.defaultValue);
        if (row.single) p.*(row.single) = static_cast<float>(row.defaultValue);
    }
    return p;
}

void BM_Correlation_AllPairs(benchmark::State& state) {
    const QStringList list = shares();
    if (list.isEmpty()) return state.SkipWithError("KV_SHARED_DATA names no folder with DATA/Kurse");
    analyses::CorrelationRequest request;
    request.programFolder = sharedData();
    request.symbols = list;
    request.days = static_cast<int>(state.range(1));
    request.options.threads = static_cast<int>(state.range(0));
    int lines = 0;
    for (auto _ : state) {
        const analyses::CorrelationRun run = analyses::Run_Corr_2Dim_Shares(request);
        lines = run.lines;
        benchmark::DoNotOptimize(run.Corr_Result_Text.size());
    }
    state.counters["shares"] = static_cast<double>(list.size());
    state.counters["lines"] = lines;
}
// Threads (0: one per core) and N.
BENCHMARK(BM_Correlation_AllPairs)
    ->Args({0, 200})
    ->Args({0, 1000})
    ->Args({1, 200})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PortfolioAnalysis(benchmark::State& state) {
    const QStringList list = shares();
    if (list.isEmpty()) return state.SkipWithError("KV_SHARED_DATA names no folder with DATA/Kurse");
    analyses::PortfolioAnalysisRequest request;
    request.programFolder = sharedData();
    request.symbols = list;
    request.user = defaults();
    request.analysisDays = kAnalysisDays;
    request.options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const analyses::PortfolioAnalysisRun run = analyses::Portfolio_Analysis_Text(request);
        benchmark::DoNotOptimize(run.text.size());
    }
    state.counters["shares"] = static_cast<double>(list.size());
}
BENCHMARK(BM_PortfolioAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The report of AAPL on a 1,000-pixel chart: the price chart and the 43 indicators of the
// indicator window's list, each drawn and written as a PNG file, and the page.
void BM_HtmlReport(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "reports_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    if (!analyses::Load_Analysis_Share(sharedData(), QStringLiteral("AAPL"), prices, bytes))
        return state.SkipWithError("KV_SHARED_DATA holds no AAPL price file");
    prices.Analysis_Days = kAnalysisDays;
    IndicatorEngine engine(prices);
    static_cast<IndicatorParameters&>(engine) = defaults();
    QTemporaryDir folder;
    platform::SystemClock clock;
    FileServices files(folder.path(), clock);
    QFile shipped(QStringLiteral(KV_SHIPPED_DATA "/Auswertungen/TEMPLATE_AKTIEN_AUSWERTUNG.htm"));
    if (!shipped.open(QIODevice::ReadOnly)) return state.SkipWithError("no shipped template");
    const QString templateText = QString::fromUtf8(shipped.readAll());

    analyses::HtmlReportInputs in;
    in.symbol = QStringLiteral("AAPL");
    in.fundamentals = {QStringLiteral("Apple Inc."), QStringLiteral("Technology"), QStringLiteral("120B"),
                       QStringLiteral("28.1"),       QStringLiteral("2.2T"),       QStringLiteral("150")};
    in.today = QStringLiteral("13.12.26");
    in.priceChart = QImage(1000, 400, QImage::Format_RGB32);
    in.priceChart.fill(Qt::black);
    for (const std::string& n : Indicator_List_Names()) in.indicators << QString::fromStdString(n);
    in.period = 14;
    in.pane = charts::PixelSurface(1000, 180);
    in.pane.setBackColor(charts::RGB(192, 192, 192));
    int pictures = 0;
    for (auto _ : state) {
        const analyses::HtmlReportOutcome outcome =
            analyses::Write_HTML_Report_Files(engine, files, folder.path(), templateText, in, [](int) {});
        if (!outcome.written) return state.SkipWithError("the report was not written");
        pictures = outcome.pictures;
    }
    state.counters["pictures"] = pictures;
}
BENCHMARK(BM_HtmlReport)->Unit(benchmark::kMillisecond)->UseRealTime();

// Filling a template of range(0) KB: a table row with five of the placeholders again and
// again, and a placeholder the template never holds (each search for it reads to the end
// of the text). The fill takes each word's next place from where the last search left
// it, so the time grows with the size, not with its square (the fill that searched every
// word anew from each place took 10.7 s for 256 KB and 145 s for 1 MB).
void BM_ReportTemplateFill(benchmark::State& state) {
    const qsizetype size = state.range(0) * 1024;
    const QString row = QStringLiteral(
        "<tr><td>AKTIEN_SYMBOL</td><td>AKTIEN_FULLNAME</td><td>KGV_VALUE &amp; EBITA_VALUE</td>"
        "<td>HEUTIGES_DATUM</td><td class=\"plain\">no placeholder in this cell</td></tr>\r\n");
    QString templateText = QStringLiteral("<html><body><table>\r\n");
    while (templateText.size() < size) templateText += row;
    templateText += QStringLiteral("</table>CHARTS_TO_REPLACE</body></html>\r\n");
    const std::vector<analyses::ReportPlaceholder> placeholders = {
        {QStringLiteral("CHARTS_TO_REPLACE"), QStringLiteral("<p><b>RSI(14) = 55.00</b></p>")},
        {QStringLiteral("AKTIEN_SYMBOL"), QStringLiteral("AAPL")},
        {QStringLiteral("AKTIEN_FULLNAME"), analyses::Html_Escape(QStringLiteral("Apple <Inc.> & KGV_VALUE"))},
        {QStringLiteral("BRANCHE_VALUE"), QStringLiteral("Technology")},
        {QStringLiteral("EBITA_VALUE"), QStringLiteral("120B")},
        {QStringLiteral("KGV_VALUE"), QStringLiteral("28.1")},
        {QStringLiteral("KAPITALISIERUNG_VALUE"), QStringLiteral("2.2T")},
        {QStringLiteral("HEUTIGES_DATUM"), QStringLiteral("13.12.26")},
        {QStringLiteral("ANALYSE_ZEITRAUM"), QStringLiteral("2026/12/11 bis 2022/12/13 = (1000) Tage")},
        {QStringLiteral("ZIEL_VALUE"), QStringLiteral("150")},
    };
    qsizetype length = 0;
    for (auto _ : state) {
        const QString page = analyses::Replace_Report_Placeholders(templateText, placeholders);
        length = page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    state.counters["template_KB"] = static_cast<double>(templateText.size()) / 1024.0;
    state.counters["page_KB"] = static_cast<double>(length) / 1024.0;
    state.SetBytesProcessed(state.iterations() * templateText.size() * static_cast<qsizetype>(sizeof(QChar)));
}
BENCHMARK(BM_ReportTemplateFill)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
