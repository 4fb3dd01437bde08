// The settings store and the program folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

namespace {
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}
}  // namespace

TEST(SettingsStore, MatchesSectionAndKeyWithoutRegardToCase) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/conf/KORVALIN-VESKA.conf";
    {
        platform::SettingsStore store(path);
        EXPECT_TRUE(store.setValue("CHART", "Chart_FAV_Indikator", "MACD"));
        EXPECT_EQ(store.value("Chart", "chart_fav_indikator"), "MACD");
        EXPECT_TRUE(store.setValue("chart", "CHART_FAV_INDIKATOR", "RSI"));
        EXPECT_TRUE(store.setValue("SOUND", "SOUND_Programmende", "C:\\x\\end.wav"));
        EXPECT_TRUE(store.setValue("Notiz", "Mehrzeilig=ja", "a\nb\\c"));
        EXPECT_EQ(store.value("Chart", "missing"), "");
    }
    platform::SettingsStore reloaded(path);  // as after a restart
    EXPECT_EQ(reloaded.value("Chart", "chart_fav_indikator"), "RSI");
    EXPECT_EQ(reloaded.value("sound", "SOUND_PROGRAMMENDE"), "C:\\x\\end.wav");
    EXPECT_EQ(reloaded.value("NOTIZ", "mehrzeilig=JA"), "a\nb\\c");
    const QByteArray text = readBytes(path);
    EXPECT_TRUE(text.contains("[CHART]\nChart_FAV_Indikator=RSI\n")) << text.constData();
    EXPECT_FALSE(text.contains("[chart]"));
}

TEST(SettingsStore, KeepsUmlautsInKeysAndValues) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/s.conf";
    platform::SettingsStore(path).setValue("CHART", "Chart_Farbe_Füllfläche", "Grün");
    EXPECT_EQ(platform::SettingsStore(path).value("chart", "CHART_FARBE_FÜLLFLÄCHE"), "Grün");
}

TEST(SettingsStore, AFailedWriteLeavesTheFileUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/s.conf";
    platform::SettingsStore store(path);
    ASSERT_TRUE(store.setValue("_Programm", "Sprache", "English"));
    const QByteArray before = readBytes(path);
    {
        signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(store.setValue("_Programm", "Pfad_YGHD", QString(500, 'x')));
        setrlimit(RLIMIT_FSIZE, &old);
    }
    EXPECT_FALSE(store.lastError().isEmpty());
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(platform::SettingsStore(path).value("_programm", "sprache"), "English");
}

TEST(ProgramFolder, SeedsMissingFilesAndNeverOverwrites) {
    QTemporaryDir dir;
    const QString shipped = dir.path() + "/shipped";
    writeBytes(shipped + "/DATA/Kurse/AAPL.csv", "shipped aapl");
    writeBytes(shipped + "/DATA/Kurse/MSFT.csv", "shipped msft");
    writeBytes(shipped + "/Localization/Language_GER.txt", "ger");
    const QString root = dir.path() + "/program";
    writeBytes(root + "/data/kurse/aapl.csv", "user aapl");  // the user's own, other case

    platform::ProgramFolder folder(root);
    QStringList problems;
    EXPECT_TRUE(folder.prepare(shipped, &problems)) << problems.join("\n").toStdString();
    EXPECT_EQ(readBytes(root + "/data/kurse/aapl.csv"), "user aapl");
    EXPECT_FALSE(QFile::exists(root + "/DATA/Kurse/AAPL.csv"));
    EXPECT_EQ(readBytes(root + "/data/kurse/MSFT.csv"), "shipped msft");
    EXPECT_EQ(readBytes(root + "/Localization/Language_GER.txt"), "ger");
    for (const char* canonicalText : {"DATA/PORTFOLIOS", "DATA/SECTORS", "DATA/FUNDAMENTAL",
                                     "DATA/HANDELS_SIM", "DATA/FILTER", "DATA/DEPOT",
                                     "DATA/STOCKWATCHER", "Auswertungen", "Multimedia", "bilder"}) {
        const QString canonical = QString::fromLatin1(canonicalText);
        const QString onDisk = canonical.startsWith("DATA/") ? "data/" + canonical.mid(5) : canonical;
        EXPECT_TRUE(QFileInfo(root + "/" + onDisk).isDir()) << canonicalText;
    }
    // The user's "data" folder is reused, not doubled.
    EXPECT_FALSE(QFileInfo(root + "/DATA").exists());

    writeBytes(root + "/Localization/Language_GER.txt", "edited");
    EXPECT_TRUE(folder.prepare(shipped));
    EXPECT_EQ(readBytes(root + "/Localization/Language_GER.txt"), "edited");
}

TEST(ProgramFolder, JoinsSystemPaths) {
    platform::ProgramFolder folder("/tmp/kv/");
    EXPECT_EQ(folder.path(), "/tmp/kv");
    EXPECT_EQ(folder.file("\\DATA\\Indices.List"), "/tmp/kv/DATA/Indices.List");
}
