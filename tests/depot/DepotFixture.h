#pragma once
// What the depot, watchlist and position-sizing tests build first: a temporary program
// folder with the fixture shares, the file services, settings, shell state, recorded
// message boxes with recognisable texts, and the price files.
#include <QDir>
#include <QFile>

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceFiles.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "shell/ShellState.h"
#include "support/ShellFixtures.h"

namespace depottest {

struct DepotFixture : testsupport::SettingsParts {
    testsupport::RecordingMessageBoxes boxes;
    platform::MessageBoxService msg{boxes};
    LanguageTexts texts{files, msg};
    ShellState shell;
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles priceFiles{prices, statistics, files, settings, clock};

    DepotFixture() {
        shell.Set_Start_Values(files.App_Path());
        // Every message text names its key, so a test sees which box was shown.
        for (const LanguageTextKey& key : messageTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
        for (const LanguageTextKey& key : otherTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
        QDir().mkpath(folder.programPath() + "/DATA/DEPOT");
        QDir().mkpath(folder.programPath() + "/DATA/STOCKWATCHER");
    }

    // Copies a share of tests/data into the program folder's DATA/Kurse.
    void copyShare(const QString& symbol) {
        QFile source(testsupport::testDataPath("DATA/Kurse/" + symbol + ".csv"));
        if (source.open(QIODevice::ReadOnly)) folder.writeFile("DATA/Kurse/" + symbol + ".csv", source.readAll());
    }
    // Writes a price file from "yyyy/mm/dd,open,high,low,close,volume" lines, oldest first.
    void writeShare(const QString& symbol, const QStringList& lines) {
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", (lines.join("\r\n") + "\r\n").toUtf8());
    }
    QString path(const QString& relative) const { return files.App_Path() + "/" + relative; }
    QByteArray bytes(const QString& relative) const { return folder.readFile(relative); }
    // The titles of the boxes shown so far, and forgetting them.
    QStringList titles() const {
        QStringList all;
        for (const testsupport::RecordedBox& box : boxes.boxes) all.append(box.title);
        return all;
    }
    void forgetBoxes() { boxes.boxes.clear(); }
};

}  // namespace depottest

#include "shell/IndicatorSettings.h"

namespace depottest {

// The user's indicator parameters as a new installation has them.
inline IndicatorParameters defaultIndicatorParameters() {
    IndicatorParameters parameters;
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows()) {
        if (row.integer) parameters.*row.integer = static_cast<std::int16_t>(row.defaultValue);
        if (row.single) parameters.*row.single = static_cast<float>(row.defaultValue);
    }
    return parameters;
}

}  // namespace depottest
