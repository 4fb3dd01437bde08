#pragma once
// The screener over a program folder of its own: the program's modules, the screener's
// modules made from them, the window's starting criteria and a recording run view; fixture
// shares from tests/data/SCREENER are copied in on request.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/ProgramModules.h"
#include "app/ScreenerModuleSet.h"
#include "screener/FilterSettings.h"
#include "screener/ScreenerRun.h"
#include "support/ProgramFolderFixture.h"

namespace screenertest {

// The twelve fixture shares (the newest 400 days of real price files).
const QStringList& fixtureShares();

// Copies a fixture share's price file into the folder's DATA/Kurse (under another name when
// one is given).
void copyFixtureShare(const testsupport::TempProgramFolder& folder, const QString& symbol,
                      const QString& asName = QString());

// The criteria as the window starts, with every criterion switched off: a test switches on
// what it tests.
screener::FilterSettings startingSettings(const QDate& today);
screener::FilterSettings allOff(const QDate& today);

// Count labels in a table; progress calls counted, cancelled from the given call on.
class RecordingView : public screener::FilterRunView {
public:
    QString Label(const QString& name) const override { return labels.value(name, QStringLiteral("0")); }
    void Set_Label(const QString& name, const QString& caption) override { labels.insert(name, caption); }
    void Set_Caption(const QString& text) override {
        caption = text;
        captions.append(text);
    }
    void Set_Filter_Enabled(bool on) override { enabled = on; }
    std::function<bool(std::size_t, std::size_t)> Start_Progress() override;
    void Finish_Progress() override { ++finished; }
    void Show_Progress_Text(const QString& caption, const QString& statusText) override {
        progressTexts.append(caption + u'|' + statusText);
    }

    QHash<QString, QString> labels;
    QString caption;
    QStringList captions;       // every caption set, in order
    QStringList progressTexts;  // "progress caption|status text" of every report
    bool enabled = true;
    int progressCalls = 0;
    int cancelFromCall = -1;  // -1: never
    int finished = 0;
};

struct ScreenerFixture : testsupport::ProgramFolderFixture {
    ScreenerFixture();
    // Copies fixture shares into DATA/Kurse, each under its own name or under the name given.
    void copyShare(const QString& symbol, const QString& asName = QString());
    void copyShares(const QStringList& symbols);
    // Writes DATA/PORTFOLIOS/<name>.List with the symbols.
    void writeList(const QString& name, const QStringList& symbols);
    // A fundamentals file: capitalisation, EPS, KGV, EBITDA and industry.
    void writeFundamentals(const QString& symbol, const QString& capitalisation, const QString& eps,
                           const QString& kgv, const QString& ebitda, const QString& industry = QString());
    // The fixture shares copied in and listed in ^TEST, and the criteria all switched off
    // with ^TEST as the list.
    screener::FilterSettings listOf(const QStringList& symbols);
    // Runs the screener over the settings with the view.
    bool run(const screener::FilterSettings& settings);

    QDate today() const;
    std::unique_ptr<ProgramModules> program;
    screener::ScreenerModules modules() { return screenerModulesOf(*program); }
    screener::FilterResults& results() { return program->screener.results; }
    RecordingView view;
};

}  // namespace screenertest
