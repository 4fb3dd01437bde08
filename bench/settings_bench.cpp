// Saving the settings: the quit's per-run settings and one menu toggle, each a single
// atomic write of the whole settings file (with its fsync), with the settings a fresh
// installation writes at its first quit and with one further value of 20 MB in the file;
// start-up with settings files whose window places are broken, and with large language
// files.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "OffscreenApplication.h"
#include "app/AppContext.h"
#include "charts/gui/FRM_CHART.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/GuiServices.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

// Answers every box at once (OK, Yes to a question), so nothing waits for a user.
class AnsweringBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString&, int style) override {
        return style == platform::MsgStyleQuestionYesNo ? platform::MsgAnswerYes : platform::MsgAnswerOk;
    }
};

// The desktop's services with boxes that answer themselves.
platform::PlatformServices benchServices(const QString& config) {
    platform::PlatformServices services = platform::makeDesktopServices(config);
    services.messageBoxes = std::make_unique<AnsweringBoxes>();
    return services;
}

// The program over a fresh installation's program folder whose settings file holds what the first quit
// writes, plus a value of 'extraBytes' characters when that is not 0.
struct SavingProgram {
    QTemporaryDir dir;
    QString program = dir.path() + "/program", config = dir.path() + "/config";
    std::unique_ptr<AppContext> app;

    explicit SavingProgram(qsizetype extraBytes) {
        offscreenApplication();
        platform::ProgramFolder(program).prepare(QStringLiteral(KV_SHIPPED_DATA));
        QDir().mkpath(config);
        app = std::make_unique<AppContext>(benchServices(config), program, config);
        app->settings.Load_All_Settings();
        app->main().Save_Settings_On_Exit();
        if (extraBytes > 0) app->settings.Save_Setting("_Programm", "Notiz", QString(extraBytes, u'x'));
    }
    qint64 fileSize() const { return QFileInfo(config + "/" + settingsFileName()).size(); }
};

}  // namespace

// Arg: the further value's size in MB. Each quit changes the share shown, so each writes.
static void BM_Quit_Saves_The_Settings(benchmark::State& state) {
    SavingProgram program(state.range(0) * 1000 * 1000);
    Frm_MAIN& window = program.app->main();
    int k = 0;
    for (auto _ : state) {
        window.Label_AktienSymbol->setText(++k % 2 ? "AAPL" : "MSFT");
        window.Save_Settings_On_Exit();
    }
    state.counters["file_MB"] = static_cast<double>(program.fileSize()) / 1e6;
}
BENCHMARK(BM_Quit_Saves_The_Settings)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg as above. The grid entry of the chart menu: its key is saved and the (empty) share
// display redrawn.
static void BM_Menu_Toggle_Saves_Its_Key(benchmark::State& state) {
    SavingProgram program(state.range(0) * 1000 * 1000);
    QAction* grid = program.app->chart().menuEntry("MENU_GRID_SHOW");
    for (auto _ : state) grid->trigger();
    state.counters["file_MB"] = static_cast<double>(program.fileSize()) / 1e6;
}
BENCHMARK(BM_Menu_Toggle_Saves_Its_Key)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of both: writing the settings file's bytes atomically (with its fsync) and
// nothing else.
static void BM_Atomic_Write_Of_The_Settings_Bytes(benchmark::State& state) {
    SavingProgram program(state.range(0) * 1000 * 1000);
    const QByteArray bytes = program.app->store.serialise();
    const QString path = program.config + "/copy.conf";
    for (auto _ : state)
        if (!platform::writeFileAtomic(path, bytes)) state.SkipWithError("write failed");
}
BENCHMARK(BM_Atomic_Write_Of_The_Settings_Bytes)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Times start-up (the main window's load, its windows created on the way) over a fresh
// installation that 'prepare' changes first, untimed.
void timeStartUp(benchmark::State& state, const std::function<void(const QString& program, const QString& config)>& prepare) {
    offscreenApplication();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString program = dir.path() + "/program", config = dir.path() + "/config";
        platform::ProgramFolder(program).prepare(QStringLiteral(KV_SHIPPED_DATA));
        QDir().mkpath(config);
        prepare(program, config);
        state.ResumeTiming();
        auto app = std::make_unique<AppContext>(benchServices(config), program, config);
        if (!app->main().Form_Load()) state.SkipWithError("start-up ended");
        if (!app->chart().isVisible()) state.SkipWithError("no chart window");
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}

}  // namespace

// Start-up with the settings files of a width at the int range (0), a height and top near
// it (1), and unreadable and negative sizes (2).
static void BM_Start_With_Broken_Window_Places(benchmark::State& state) {
    static const char* const files[] = {
        "[CHART]\nChart_FormSize_X=2147483647\n",
        "[CHART]\nChart_FormSize_Y=2147483000\nChart_FormSize_TOP=2000000000\nChart_FormSize_INDI_Y=2147483647\n",
        "[CHART]\nChart_FormSize_X=abc\nChart_FormSize_Y=-7300\nChart_FormSize_INDI_Y=nan\n",
    };
    timeStartUp(state, [&](const QString&, const QString& config) {
        writeFile(config + "/" + settingsFileName(), files[state.range(0)]);
    });
}
BENCHMARK(BM_Start_With_Broken_Window_Places)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up with the shipped German language file (0), the same file with ten of its first
// values grown to 1 MB each, 10 MB in all (1), and with lines of 4,000 characters ahead of
// its texts up to just under the 1 MB a language file is read to (2: every key missing
// from the file is searched through them).
static void BM_Start_With_A_Large_Language_File(benchmark::State& state) {
    offscreenApplication();
    QFile shipped(QStringLiteral(KV_SHIPPED_DATA) + "/Localization/Language_GER.txt");
    shipped.open(QIODevice::ReadOnly);
    QByteArray language = shipped.readAll();
    if (state.range(0) == 1) {
        qsizetype at = language.indexOf("\r\n") + 2;
        for (int k = 0; k < 10; ++k) {
            at = language.indexOf('=', at) + 1;
            const qsizetype end = language.indexOf("\r\n", at);
            language.replace(at, end - at, QByteArray(1 << 20, 'x'));
            at += (1 << 20) + 2;
        }
    } else if (state.range(0) == 2) {
        QByteArray padding;
        for (int k = 0; padding.size() + language.size() + 4100 < (1 << 20); ++k)
            padding += "PADDING_" + QByteArray::number(k) + "=" + QByteArray(4000, 'x') + "\r\n";
        language.insert(language.indexOf("\r\n") + 2, padding);
    }
    timeStartUp(state, [&](const QString& program, const QString&) {
        writeFile(program + "/Localization/Language_GER.txt", language);
    });
    state.counters["file_MB"] = static_cast<double>(language.size()) / (1 << 20);
}
BENCHMARK(BM_Start_With_A_Large_Language_File)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
