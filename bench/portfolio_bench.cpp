// The portfolio table and the price data check over 500 shares: the price files of a real
// data folder (KV_PRICE_DATA names a folder holding DATA/Kurse, for example the project's
// shared data), each copied five times under other names into a temporary program folder.
// The table is built with its indicator columns on the batch workers, alone and as the
// window fills it (offscreen); the check reads the same 500 files (KV_BENCH_BRIEF: 50).
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

#include "BenchBrief.h"
#include "BenchProgram.h"
#include "BenchPriceFiles.h"
#include "OffscreenApplication.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/Fundamentals.h"
#include "marketdata/IndexComposition.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PortfolioSelection.h"
#include "marketdata/PortfolioTable.h"
#include "marketdata/PriceDataCheck.h"
#include "marketdata/QuoteService.h"
#include "marketdata/gui/Frm_PORTFOLIO_LISTE.h"
#include "platform/HttpClient.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/PortfolioTree.h"
#include "shell/ShellState.h"

namespace {

const int kShares = bench::brief() ? 50 : 500;
constexpr int kCopies = 5;

struct SilentBoxes final : platform::MessageBoxBackend {
    int show(const QString&, const QString&, int) override { return platform::MsgAnswerOk; }
};
struct Connected final : platform::ConnectionState {
    bool isConnected() override { return true; }
};

struct PortfolioBench : PortfolioWindowsHost {
    QTemporaryDir root;
    std::unique_ptr<BenchPriceFiles> price;
    QStringList symbols;
    IndicatorParameters parameters;

    // The rest of the modules the table window takes.
    SilentBoxes boxes;
    bench::NoLauncher launcher;
    Connected connection;
    platform::PlatformServices services;
    std::unique_ptr<platform::MessageBoxService> msg;
    std::unique_ptr<LanguageTexts> texts;
    std::unique_ptr<platform::HttpClient> http;
    std::unique_ptr<marketdata::QuoteService> quotes;
    std::unique_ptr<marketdata::Fundamentals> fundamentals;
    std::unique_ptr<PortfolioLists> portfolios;
    std::unique_ptr<PortfolioTree> tree;
    ShellState shell;
    std::unique_ptr<marketdata::IndexComposition> composition;
    std::unique_ptr<marketdata::OutsideDownloader> downloader;
    std::unique_ptr<marketdata::DownloadCommands> downloads;
    std::unique_ptr<marketdata::PortfolioSelection> selection;
    std::unique_ptr<marketdata::PortfolioTable> table;
    std::unique_ptr<Frm_STATUS> statusWindow;

    // False when the data folder is not named or holds no price files.
    bool prepare() {
        const QString data = qEnvironmentVariable("KV_PRICE_DATA");
        if (data.isEmpty()) return false;
        const QStringList files = QDir(data + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files, QDir::Name);
        if (files.isEmpty()) return false;
        const QString program = root.path() + "/program";
        QDir().mkpath(program + "/DATA/Kurse");
        for (int copy = 0; copy < kCopies && symbols.size() < kShares; ++copy)
            for (const QString& file : files) {
                if (symbols.size() >= kShares) break;
                const QString symbol = file.chopped(4) + (copy == 0 ? QString() : QString("_%1").arg(copy));
                QFile::copy(data + "/DATA/Kurse/" + file, program + "/DATA/Kurse/" + symbol + ".csv");
                symbols.append(symbol);
            }
        price = std::make_unique<BenchPriceFiles>(program, root.path() + "/KORVALIN-VESKA.conf");
        price->prices.Analysis_Days = 1000;  // the chart's width
        parameters = IndicatorSettings::Default_Parameters();
        msg = std::make_unique<platform::MessageBoxService>(boxes);
        texts = std::make_unique<LanguageTexts>(price->files, *msg);
        http = std::make_unique<platform::HttpClient>();
        quotes = std::make_unique<marketdata::QuoteService>(*http, price->settings, price->files);
        fundamentals = std::make_unique<marketdata::Fundamentals>(*quotes, price->files, *msg);
        portfolios = std::make_unique<PortfolioLists>(price->files, *msg, *texts);
        portfolios->Portfolio_Symbols = symbols;
        portfolios->Portfolio_Count = static_cast<int>(symbols.size());
        tree = std::make_unique<PortfolioTree>(price->files, [](const QString&) { return QStringList(); });
        composition = std::make_unique<marketdata::IndexComposition>(*quotes, *portfolios, *msg, *texts);
        downloader =
            std::make_unique<marketdata::OutsideDownloader>(price->files, price->settings, *msg, *texts, launcher);
        downloads = std::make_unique<marketdata::DownloadCommands>(marketdata::DownloadCommandsDeps{
            price->files, *msg, *texts, connection, *downloader, *portfolios, *fundamentals});
        selection = std::make_unique<marketdata::PortfolioSelection>(
            marketdata::PortfolioSelectionDeps{price->files, *msg, *texts, price->settings, shell, connection,
                                               *portfolios, price->loader, *quotes, *fundamentals, *composition});
        table = std::make_unique<marketdata::PortfolioTable>(price->files, price->loader, *fundamentals, parameters,
                                                             price->prices);
        return true;
    }

    PortfolioWindowModules modules() {
        return {services,      *msg,        price->files, price->settings, *texts,  shell,
                price->loader, *portfolios, *tree,        parameters,      *quotes, *fundamentals,
                *downloader,   *downloads,  *selection,   *table};
    }

    // The main window as the table window sees it: nothing of interest.
    QString Label_AktienSymbol() override { return QString(); }
    void Set_Label_AktienSymbol(const QString&) override {}
    QString Label_PortfolioName() override { return QString(); }
    void Set_Label_PortfolioName(const QString&) override {}
    QString Selected_Portfolio_Node_Path() override { return QString(); }
    void Show_Main_Window() override {}
    void Fill_TreeView_Portfolio() override {}
    void Show_Stock(const QString&) override {}
    Frm_STATUS& status() override {
        if (!statusWindow) statusWindow = std::make_unique<Frm_STATUS>();
        return *statusWindow;
    }
    Frm_PORTFOLIO_AUSWAHL& portfolioAuswahl() override { std::abort(); }
    Frm_RT_SINGLE_STOCK& rtSingleStock() override { std::abort(); }
};

PortfolioBench& bench() {
    // The application first (the HTTP client's thread wants one); the bench outlives the
    // run, so its threads never end after the application's.
    offscreenApplication();
    static PortfolioBench* instance = new PortfolioBench;
    static const bool ready = instance->prepare();
    (void)ready;
    return *instance;
}

bool ready(benchmark::State& state) {
    if (bench().symbols.size() == kShares) return true;
    state.SkipWithError("KV_PRICE_DATA names no folder with DATA/Kurse holding enough price files");
    return false;
}

// The table of 500 shares with its 24 indicator columns (19 calculations a share).
void BM_PortfolioTable500_WithIndicators(benchmark::State& state) {
    if (!ready(state)) return;
    PortfolioBench& b = bench();
    for (auto _ : state) {
        const auto table = b.table->Build_Portfolio_Table(b.symbols, true, {}, {static_cast<int>(state.range(0)), 50});
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kShares);
}
BENCHMARK(BM_PortfolioTable500_WithIndicators)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same table as the window fills it: the build on the default number of workers and
// the 500 rows of 39 columns into the list view.
void BM_PortfolioTableWindow500_WithIndicators(benchmark::State& state) {
    if (!ready(state)) return;
    PortfolioBench& b = bench();
    Frm_PORTFOLIO_LISTE window(b.modules(), b);
    window.Check_Indikator_Stand_anzeigen->setChecked(true);
    for (auto _ : state) {
        window.CMD_Aktienliste_anzeigen_Click();
        benchmark::DoNotOptimize(window.ListView1->topLevelItemCount());
    }
    state.SetItemsProcessed(state.iterations() * kShares);
}
BENCHMARK(BM_PortfolioTableWindow500_WithIndicators)->Unit(benchmark::kMillisecond)->UseRealTime();

// The price data check over the same 500 files, every check on.
void BM_PriceDataCheck500(benchmark::State& state) {
    if (!ready(state)) return;
    PortfolioBench& b = bench();
    for (auto _ : state) {
        const auto result =
            marketdata::Check_Price_Data(b.price->files, {}, {}, {static_cast<int>(state.range(0)), 50});
        benchmark::DoNotOptimize(result.Kurse_Folder_Count);
    }
    state.SetItemsProcessed(state.iterations() * kShares);
}
BENCHMARK(BM_PriceDataCheck500)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
