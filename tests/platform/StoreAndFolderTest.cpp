// The settings store and the program folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "FileBytes.h"
#include "platform/CoreServices.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

using platformtest::readBytes;
using platformtest::writeBytes;

// Each section and key keeps the spelling it was first written with: a later write in other case
// replaces the value under the old spelling, so the file ends up with "[CHART]" and no "[chart]"
// beside it.
TEST(SettingsStore, MatchesSectionAndKeyWithoutRegardToCase) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/conf/KORVALIN-VESKA.conf";
    {
        platform::SettingsStore store(path);
        EXPECT_TRUE(store.setValue("CHART", "Chart_FAV_Indikator", "MACD"));
        EXPECT_EQ(store.value("Chart", "chart_fav_indikator"), "MACD");
        EXPECT_TRUE(store.setValue("chart", "CHART_FAV_INDIKATOR", "RSI"));
        EXPECT_TRUE(store.setValue("SOUND", "SOUND_Programmende", "C:\\x\\end.wav"));
        // The key holds "=" and the value holds a newline and a backslash, so the store must
        // escape them when writing for the reload below to give them back unchanged.
        EXPECT_TRUE(store.setValue("Notiz", "Mehrzeilig=ja", "a\nb\\c"));
        EXPECT_EQ(store.value("Chart", "missing"), "");
    }
    platform::SettingsStore reloaded(path);  // as after a restart
    EXPECT_EQ(reloaded.value("Chart", "chart_fav_indikator"), "RSI");
    EXPECT_EQ(reloaded.value("sound", "SOUND_PROGRAMMENDE"), "C:\\x\\end.wav");
    EXPECT_EQ(reloaded.value("NOTIZ", "mehrzeilig=JA"), "a\nb\\c");
    // The raw file is checked too: the section header and the key in their first spelling, with
    // the latest value, each on its own line.
    const QByteArray text = readBytes(path);
    EXPECT_TRUE(text.contains("[CHART]\nChart_FAV_Indikator=RSI\n")) << text.constData();
    EXPECT_FALSE(text.contains("[chart]"));
}

TEST(SettingsStore, KeepsUmlautsInKeysAndValues) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/s.conf";
    // Each store here is a temporary, so the read on the next line comes from the file; its
    // upper-case key with "Ü" and "Ä" still matches, so case folding covers letters beyond ASCII.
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
        // A process that writes past its file size limit gets SIGXFSZ, which ends it by default;
        // with the signal ignored, the write fails with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // The 8-byte cap is smaller than the file already is, so the rewrite with the
        // 500-character value cannot complete.
        limit.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(store.setValue("_Programm", "Pfad_YGHD", QString(500, 'x')));
        // The old limit comes back before any check, so the following reads and the later tests
        // can write files again.
        setrlimit(RLIMIT_FSIZE, &old);
    }
    EXPECT_FALSE(store.lastError().isEmpty());
    // Equal bytes show that the failed save left the earlier file in place, not a partly written
    // one.
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(platform::SettingsStore(path).value("_programm", "sprache"), "English");
}

// Shipped files are copied only where the program folder has no file of that path, with paths
// compared without regard to case: the user's "data/kurse/aapl.csv" blocks "DATA/Kurse/AAPL.csv",
// and MSFT.csv is put into the existing "data/kurse" folder.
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
        // The folders under "DATA/" are looked for in the user's "data" folder: "DATA/SECTORS"
        // becomes "data/SECTORS", as mid(5) drops the five characters of "DATA/".
        const QString onDisk = canonical.startsWith("DATA/") ? "data/" + canonical.mid(5) : canonical;
        EXPECT_TRUE(QFileInfo(root + "/" + onDisk).isDir()) << canonicalText;
    }
    // The user's "data" folder is reused, not doubled.
    EXPECT_FALSE(QFileInfo(root + "/DATA").exists());

    // The second prepare runs after the user edited a seeded file and must leave that edit in
    // place.
    writeBytes(root + "/Localization/Language_GER.txt", "edited");
    EXPECT_TRUE(folder.prepare(shipped));
    EXPECT_EQ(readBytes(root + "/Localization/Language_GER.txt"), "edited");
}

TEST(ProgramFolder, JoinsSystemPaths) {
    platform::ProgramFolder folder("/tmp/kv/");
    EXPECT_EQ(folder.path(), "/tmp/kv");
    // Backslashes in the relative name become "/", the leading one adds no second separator, and
    // the root's trailing "/" is dropped.
    EXPECT_EQ(folder.file("\\DATA\\Indices.List"), "/tmp/kv/DATA/Indices.List");
}

namespace {
// The inode of the file: an atomic rewrite gives the file a new one.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    // A path that stat cannot read gives 0.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
}  // namespace

// Each value is read twice: first from the hand-written file, then after a save to another section
// has rewritten the file, so the store must write a hand-written value back in a form that reads
// the same; the cases mix literal backslashes with the store's own escapes, in values and in keys.
TEST(SettingsStore, AHandWrittenValueReadsAsItStandsUnlessTheStoreEscapedIt) {
    struct Case {
        const char* line;  // as it stands in the file, after "[_Programm]"
        const char* key;
        const char* value;
    } cases[] = {
        {"Pfad_YGHD=C:\\neu\\bilder\\ydl.exe", "Pfad_YGHD", "C:\\neu\\bilder\\ydl.exe"},
        {"Pfad_YGHD=C:\\Programme\\YGHD\\ydownloaderpr.exe", "Pfad_YGHD", "C:\\Programme\\YGHD\\ydownloaderpr.exe"},
        {"SOUND=\\\\server\\klang\\ende.wav", "SOUND", "\\\\server\\klang\\ende.wav"},
        {"Ordner=C:\\", "Ordner", "C:\\"},
        // What the store itself writes: every "\" begins one of its escapes.
        {"Pfad_YGHD=C:\\\\Programme\\\\ydl.exe", "Pfad_YGHD", "C:\\Programme\\ydl.exe"},
        {"Notiz=Zeile 1\\r\\nZeile 2\\\\", "Notiz", "Zeile 1\r\nZeile 2\\"},
        {"Gleich\\ezeichen=ja", "Gleich=zeichen", "ja"},
        {"C:\\temp=ja", "C:\\temp", "ja"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/KORVALIN-VESKA.conf";
        // The lines end in "\r\n", and the expected values show that no "\r" stays on them.
        writeBytes(path, QByteArray("[_Programm]\r\n") + c.line + "\r\n");
        platform::SettingsStore store(path);
        EXPECT_EQ(store.value("_Programm", QString::fromUtf8(c.key)), QString::fromUtf8(c.value)) << c.line;
        // A save elsewhere rewrites the file; the value keeps reading the same.
        ASSERT_TRUE(store.setValue("CHART", "Chart_KAMA_Flag", "1"));
        const platform::SettingsStore reloaded(path);
        EXPECT_EQ(reloaded.value("_programm", QString::fromUtf8(c.key)), QString::fromUtf8(c.value)) << c.line;
    }
}

TEST(SettingsStore, ValuesTheProgramWroteKeepTheirText) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/s.conf";
    // Text that looks like an escape must come back as written: "\\n" here is a backslash and an
    // "n", "\\" is one backslash, and only "a\nb" holds a real newline.
    const QString values[] = {"C:\\neu\\bilder\\ydl.exe", "\\n", "\\", "a\nb", "\\\\server\\x", "ends with \\", "="};
    {
        platform::SettingsStore store(path);
        for (int k = 0; k < 7; ++k) ASSERT_TRUE(store.setValue("Test", "Wert" + QString::number(k), values[k]));
    }
    platform::SettingsStore reloaded(path);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(reloaded.value("Test", "Wert" + QString::number(k)), values[k]) << k;
}

TEST(SettingsStore, ABatchIsWrittenOnceAtItsEnd) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/s.conf";
    platform::SettingsStore store(path);
    ASSERT_TRUE(store.setValue("CHART", "Chart_KAMA_Flag", "1"));  // a single toggle: written at once
    EXPECT_TRUE(readBytes(path).contains("Chart_KAMA_Flag=1"));

    // Comparing inodes tells whether the file was replaced, because each write gives it a new
    // inode.
    const ino_t before = inodeOf(path);
    store.beginBatch();
    store.beginBatch();  // a saver of its own inside the quit's batch
    EXPECT_TRUE(store.setValue("Indikatoren", "REG_RSI_User_Setting", "14"));
    // Batches nest: ending the inner one writes nothing, and its value waits for the outer end.
    EXPECT_TRUE(store.endBatch());
    EXPECT_TRUE(store.setValue("CHART", "Chart_FormSize_X", "12000"));
    EXPECT_TRUE(store.setValue("CHART", "Chart_KAMA_Flag", "0"));
    EXPECT_EQ(inodeOf(path), before);  // nothing written inside the batch
    EXPECT_TRUE(store.inBatch());
    // Only the outer end writes, once, with all three changes, the inner batch's among them.
    EXPECT_TRUE(store.endBatch());
    EXPECT_NE(inodeOf(path), before);
    const QByteArray written = readBytes(path);
    for (const char* line : {"REG_RSI_User_Setting=14", "Chart_FormSize_X=12000", "Chart_KAMA_Flag=0"})
        EXPECT_TRUE(written.contains(line)) << line;

    // Saving what the file already holds writes nothing; neither does an empty batch.
    const ino_t unchanged = inodeOf(path);
    // The same value under another spelling of section and key changes nothing, so nothing is
    // written.
    EXPECT_TRUE(store.setValue("chart", "CHART_KAMA_FLAG", "0"));
    store.beginBatch();
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(inodeOf(path), unchanged);
}

// The quit confirmed inside a command that holds a batch open: the quit's values are written
// at once, and nothing the command saves until the program has ended is written after them.
TEST(SettingsStore, TheLastWriteWritesInsideABatchAndNothingIsWrittenAfterIt) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/s.conf";
    platform::SettingsStore store(path);
    ASSERT_TRUE(store.setValue("CHART", "Chart_FAV_Typ", "1"));
    store.beginBatch();  // the command's own
    store.beginBatch();  // the quit's
    EXPECT_TRUE(store.setValue("Portfolio", "Portfolio_Last_Stock_Show", "MSFT"));
    EXPECT_TRUE(store.endBatch());
    const ino_t beforeTheLast = inodeOf(path);
    // writeLast writes at once, though both batches are still open.
    EXPECT_TRUE(store.writeLast());
    EXPECT_NE(inodeOf(path), beforeTheLast);
    const QByteArray last = readBytes(path);
    EXPECT_TRUE(last.contains("Portfolio_Last_Stock_Show=MSFT")) << last.constData();

    const ino_t written = inodeOf(path);
    // After writeLast, saves still change the values in memory, but no end of a batch and no
    // second writeLast touches the file again: its inode and bytes stay as they were.
    EXPECT_TRUE(store.setValue("CHART", "Chart_FAV_Typ", "4"));
    EXPECT_TRUE(store.endBatch());
    store.beginBatch();
    EXPECT_TRUE(store.setValue("Handels-Simulation", "Simulation_Portfolio", "^TEST"));
    EXPECT_TRUE(store.endBatch());
    EXPECT_TRUE(store.writeLast());
    EXPECT_EQ(inodeOf(path), written);
    EXPECT_EQ(readBytes(path), last);
    EXPECT_EQ(store.value("Chart", "chart_fav_typ"), "4");  // in memory for what still runs
}

TEST(SettingsStore, AFailedBatchWriteIsReportedAndRepeatedByTheNextWrite) {
    QTemporaryDir dir;
    writeBytes(dir.path() + "/blocked", "a file where the config folder should be");
    // A plain file stands where the config folder has to be, so the folder cannot be made and
    // every write fails.
    platform::SettingsStore store(dir.path() + "/blocked/s.conf");
    store.beginBatch();
    EXPECT_TRUE(store.setValue("CHART", "Chart_FAV_Typ", "4"));
    // Inside the batch, setValue did not write and so reported success; only the batch's end tries
    // the file and reports the failure.
    EXPECT_FALSE(store.endBatch());
    EXPECT_FALSE(store.lastError().isEmpty());
    EXPECT_EQ(store.value("Chart", "chart_fav_typ"), "4");  // kept for the run
    EXPECT_FALSE(store.setValue("CHART", "Chart_FAV_Typ", "4"));  // still unwritten: tried again
}

TEST(RegionalSettings, HoldForTheRunWhenTheConfigFolderCannotBeWritten) {
    QTemporaryDir dir;
    writeBytes(dir.path() + "/blocked", "x");
    platform::FileRegionalSettings regional(dir.path() + "/blocked/regional.conf");
    // Seeded from the system's locale although the seed could not be stored.
    EXPECT_EQ(regional.value("sDecimal"), QString(QLocale::system().decimalPoint()));
    // The write fails, yet the new value holds in memory for the run.
    EXPECT_FALSE(regional.setValue("sDecimal", ","));
    EXPECT_EQ(regional.value("sDecimal"), ",");

    // With a writable path, a value set through one temporary object is read by a fresh one, so it
    // reached the file.
    platform::FileRegionalSettings(dir.path() + "/conf/regional.conf").setValue("sThousand", "'");
    EXPECT_EQ(platform::FileRegionalSettings(dir.path() + "/conf/regional.conf").value("sThousand"), "'");
}
