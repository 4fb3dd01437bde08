// Pictures of the screener window after a run over the fixture shares and of a criterion
// list in the result window, for looking at by eye. Runs only when KV_SCREENSHOT_DIR names
// a folder for the PNG files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "platform/gui/Frm_STATUS.h"
#include "screener/FilterBench.h"
#include "screener/ScreenerFixture.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScreenDuringRun.h"

TEST(FilterScreenshots, TheWindowAfterARunAndAList) {
    // An unset or empty variable skips the test. mkpath creates any missing parent folders and
    // succeeds when the folder already exists.
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    QDir().mkpath(out);

    testsupport::ProgramFolderFixture f;
    // With the clock fixed at 30 April 2021, ten o'clock, the date-driven boxes get the same items
    // on every run, whatever day the pictures are taken.
    f.services.clock->at = QDateTime(QDate(2021, 4, 30), QTime(10, 0));
    FilterBench bench(std::move(f.services.services), f.folder.programPath(), f.folder.configPath());
    // The indicator settings and the German texts are loaded before bench.filter() is first called
    // below, so the window's captions and messages come from the shipped language file.
    bench.indicatorSettings.Load_Indicator_Settings();
    bench.texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
    bench.texts.Load_Other_Texts(bench.texts.Language_File_Path);
    bench.texts.Load_Message_Texts(bench.texts.Language_File_Path);
    // Every fixture share's prices are copied. The portfolio file then names them one per line,
    // each ending in CRLF, including the last.
    for (const QString& symbol : screenertest::fixtureShares()) screenertest::copyFixtureShare(f.folder, symbol);
    f.folder.writeFile("DATA/PORTFOLIOS/^TECHNOLOGIE.List",
                       (screenertest::fixtureShares().join("\r\n") + "\r\n").toUtf8());

    // The window is taken only after the price files and the portfolio file exist, so its set-up
    // lists "^TECHNOLOGIE" and can be pointed at it.
    Frm_FILTER& w = bench.filter();
    w.Combo_Index->setEditText("^TECHNOLOGIE");
    w.Combo_Aktienalter->setEditText("30");
    // A click on this master box switches the fundamental criteria off, as Frm_FILTER_Test shows.
    // The indicators left on, the price swing and the three candlestick patterns then decide the
    // run.
    w.CHK_ALL_FUNDAMENTALDATEN->click();
    w.Check_ADX->setChecked(false);
    w.Check_DMI->setChecked(false);
    w.Check_Bollinger_ENGPASS->setChecked(false);
    w.Check_Bollinger_Ausreisser->setChecked(false);
    w.Check_Bollinger_Trends->setChecked(false);
    w.Check_Bollinger_Indikator->setChecked(false);
    w.Check_Bollinger_VOLATILITÄT->setChecked(false);
    w.Check_GD1->setChecked(false);
    w.Check_KAMA->setChecked(false);
    w.Check_DM_PLUS_MINUS->setChecked(false);
    w.Check_CCI->setChecked(false);
    for (QComboBox* box :
         {w.Combo_RSI_Größer_als, w.Combo_MFI_Größer_als, w.Combo_K_PCT_D_Größer_als, w.Combo_RVI_Größer_als})
        box->setEditText("20");
    w.Combo_Momentum_Größer_als->setEditText("80");
    w.Combo_TBI_Größer_als->setEditText("80");
    w.Combo_ROC_Größer_als->setEditText("-50");
    w.Combo_VELTRAKE_Größer_als->setEditText("-50");
    w.Combo_Williams_Kleiner_als->setEditText("100");
    w.Check_Volatilität_Kurs->setChecked(true);
    // findItems(...).value(0) yields a null item when a name is not in the pool. Each name found
    // becomes the current item and is added to the selection.
    for (const char* name : {"BULL Harami", "BEAR Engulfing", "BULL Engulfing"}) {
        w.List_CANDLE_POOL->setCurrentItem(w.List_CANDLE_POOL->findItems(name, Qt::MatchExactly).value(0));
        w.CMD_CANDLE_ADD->click();
    }
    w.Combo_Candle_Periode->setEditText("15");
    w.show();
    // The screen once while the shares are tested (under xvfb with a window manager: the
    // captions of both windows show).
    bench.screener.batchOptions.threads = 1;
    // The short progress interval gives the status window many updates within one run. The saver
    // therefore has changing captions to test against its predicate.
    bench.screener.batchOptions.progressIntervalMs = 5;
    Frm_STATUS& status = bench.status();
    // Only a status caption beginning with "Analyse" makes the saver write Frm_FILTER_running.png.
    // The connection is cut right after the click, so later caption changes write nothing.
    const QMetaObject::Connection picture = testsupport::saveScreenDuringRun(
        status, out + "/Frm_FILTER_running.png", [](const QString& caption) { return caption.startsWith("Analyse"); });
    w.CMD_FILTER->click();
    QObject::disconnect(picture);
    // Pending events from the run, such as repaints and the hiding of the status window, are
    // handled here before grab() renders the screener window.
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(out + "/Frm_FILTER.png"));

    // Emitting the count label's clicked signal directly opens its criterion list, as a mouse
    // click would. bench.filterErgebnis() then gives that same result window.
    w.Label_RSI_OUTPUT->clicked();
    Frm_FILTER_ERGEBNIS& list = bench.filterErgebnis();
    QApplication::processEvents();
    EXPECT_TRUE(list.grab().save(out + "/Frm_FILTER_ERGEBNIS_RSI.png"));
    // The candlestick count label refills the same result window, so the second picture shows its
    // rows in place of the RSI list.
    w.Label_CS_Output_passed->clicked();
    QApplication::processEvents();
    EXPECT_TRUE(list.grab().save(out + "/Frm_FILTER_ERGEBNIS_Candlesticks.png"));
}
