/*
 * Sets up screener tests in a temporary program folder: a fixed list of fixture shares, the
 * criteria the window starts with, a view that records what a run reports, and helpers that write
 * price, list and fundamentals files. A test usually calls listOf, which copies shares, writes the
 * ^TEST list and starts from allOff. It then switches on one criterion and calls run, which hands
 * fresh modules, the settings and the shared view to Run_Filter. Results are read back through
 * results().
 */
#include "screener/ScreenerFixture.h"

#include <QFile>

#include "screener/FilterFile.h"
#include "screener/FilterSetup.h"

namespace screenertest {

// A function-local static, built on first use, so the returned reference stays valid for the whole
// test program.
const QStringList& fixtureShares() {
    static const QStringList shares{"ADBE", "AMD", "CSCO", "EOG", "HPQ", "IBM",
                                    "INTC", "MSFT", "NVDA", "ORCL", "QCOM", "TXN"};
    return shares;
}

// Starts from each combo's default for today, then sets every State key to "1" and every Position
// key to "14". The explicit sets after the loops run last, so they apply to those controls
// whatever the loops wrote.
screener::FilterSettings startingSettings(const QDate& today) {
    screener::FilterSettings s;
    for (const screener::ComboSetup& combo : screener::Filter_Combo_Setup(today))
        s.set(QString::fromUtf8(combo.control), combo.selected);
    for (const screener::FilterFileKey& key : screener::Filter_File_Keys()) {
        const QString control = QString::fromUtf8(key.control);
        if (key.kind == screener::FilterValueKind::State) s.set(control, QStringLiteral("1"));
        if (key.kind == screener::FilterValueKind::Position) s.set(control, QStringLiteral("14"));
    }
    for (const char* off : {"Check_Volatilität_Kurs", "Check_Volatilität_Kurs_Zeitraum", "Check_Volatilität_Volumen",
                            "Check_CS_ANALYSE"})
        s.set(QString::fromUtf8(off), QStringLiteral("0"));
    s.set(QStringLiteral("Check_Alter_Absolut"), QStringLiteral("0"));
    s.set(QStringLiteral("Combo_Datum"), screener::Filter_Date_Text(today));
    s.set(QStringLiteral("Option_INPUT"), QStringLiteral("0"));
    return s;
}

// Clears every State key that startingSettings switched on, keeping its other values.
screener::FilterSettings allOff(const QDate& today) {
    screener::FilterSettings s = startingSettings(today);
    for (const screener::FilterFileKey& key : screener::Filter_File_Keys())
        if (key.kind == screener::FilterValueKind::State) s.set(QString::fromUtf8(key.control), QStringLiteral("0"));
    // The sides of BB-Ausreisser are no criteria of their own.
    s.set(QStringLiteral("Check_Bollinger_Oben"), QStringLiteral("1"));
    // These two run after the loop, so they stay on even if the loop cleared them.
    s.set(QStringLiteral("Check_Bollinger_Unten"), QStringLiteral("1"));
    return s;
}

std::function<bool(std::size_t, std::size_t)> RecordingView::Start_Progress() {
    // The callback captures this, so the view must outlive the run. Continues while cancelFromCall
    // is negative; otherwise, with cancelFromCall 3, calls 1 and 2 return true and call 3 and
    // every later call return false.
    return [this](std::size_t, std::size_t) {
        ++progressCalls;
        return cancelFromCall < 0 || progressCalls < cancelFromCall;
    };
}

ScreenerFixture::ScreenerFixture() {
    // services.services is moved into the program modules, so this has to be done once, before
    // anything uses the program.
    program = std::make_unique<ProgramModules>(std::move(services.services), folder.programPath(), folder.configPath());
    // Indicator settings are loaded before any run can read them.
    program->indicatorSettings.Load_Indicator_Settings();
    // One worker per share as a rule; tests that compare thread counts set their own.
    program->screener.batchOptions.threads = 4;
}

// Taken from the program's own clock, so dates in the settings match what the screener sees.
QDate ScreenerFixture::today() const { return program->platform.clock->now().date(); }

void copyFixtureShare(const testsupport::TempProgramFolder& folder, const QString& symbol, const QString& asName) {
    QFile file(testsupport::testDataPath("SCREENER/Kurse/" + symbol + ".csv"));
    // A fixture file that cannot be opened is skipped without error, so that share is simply
    // absent from DATA/Kurse.
    if (!file.open(QIODevice::ReadOnly)) return;
    folder.writeFile("DATA/Kurse/" + (asName.isEmpty() ? symbol : asName) + ".csv", file.readAll());
}

void ScreenerFixture::copyShare(const QString& symbol, const QString& asName) { copyFixtureShare(folder, symbol, asName); }

void ScreenerFixture::copyShares(const QStringList& symbols) {
    for (const QString& symbol : symbols) copyShare(symbol);
}

void ScreenerFixture::writeList(const QString& name, const QStringList& symbols) {
    // Each symbol is followed by CRLF, the last one included; an empty list writes a lone CRLF.
    folder.writeFile("DATA/PORTFOLIOS/" + name + ".List", (symbols.join("\r\n") + "\r\n").toUtf8());
}

void ScreenerFixture::writeFundamentals(const QString& symbol, const QString& capitalisation, const QString& eps,
                                        const QString& kgv, const QString& ebitda, const QString& industry) {
    // The column order (name, KGV, EPS, a fixed 10, EBITDA, capitalisation, industry) differs from
    // the parameter order, so keep both in step.
    const QString line = QStringList{symbol + " Inc.", kgv, eps, "10", ebitda, capitalisation, industry}.join(u',');
    folder.writeFile("DATA/FUNDAMENTAL/" + symbol + ".csv", (line + "\r\n").toUtf8());
}

screener::FilterSettings ScreenerFixture::listOf(const QStringList& symbols) {
    copyShares(symbols);
    // Each call overwrites the same ^TEST list.
    writeList("^TEST", symbols);
    screener::FilterSettings settings = allOff(today());
    settings.set(QStringLiteral("Combo_Index"), QStringLiteral("^TEST"));
    return settings;
}

bool ScreenerFixture::run(const screener::FilterSettings& settings) {
    // Modules are rebuilt from the program for each run; the run's boolean result is returned
    // unchanged.
    screener::ScreenerModules m = modules();
    return screener::Run_Filter(m, settings, view);
}

}  // namespace screenertest
