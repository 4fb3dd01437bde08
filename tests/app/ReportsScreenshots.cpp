// Pictures of the report windows inside the whole program, for looking at by eye: the
// dashboard with five checked slots, the correlation dialog and the result list of a run
// over the shipped shares, and the HTML report's files (copied beside the pictures, to be
// opened in a browser). Runs only when KV_SCREENSHOT_DIR names a folder for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include "ProgramFixture.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/PictureCommand.h"

namespace {

void settle() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

}  // namespace

TEST(ReportsScreenshots, DashboardCorrelationAndReport) {
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    QDir().mkpath(out);

    ProgramFixture program;
    Frm_MAIN& main = program.main();
    ASSERT_TRUE(main.Form_Load());
    AppContext& app = program.context();
    const QString symbol = QStringLiteral("MSFT");
    main.Label_AktienSymbol->setText(symbol);
    app.shareDisplay().Show_Stock(symbol);

    const char* checkedSlots[][2] = {{"REG_TREND_01", "ADX"},
                                     {"REG_TREND_02", "AROON"},
                                     {"REG_OSZILLATOR_01", "RSI"},
                                     {"REG_BAND_01", "BOLLINGER"},
                                     {"REG_NichtLinear_01", "SMA"}};
    for (const auto& slot : checkedSlots) {
        app.store.setValue("DASHBOARD", QString::fromLatin1(slot[0]) + "_FLAG", "1");
        app.store.setValue("DASHBOARD", QString::fromLatin1(slot[0]) + "_INDI", QString::fromLatin1(slot[1]));
    }
    app.indikator().CMD_INDI_DASHBOARD->click();
    settle();
    ASSERT_TRUE(app.dashboard().grab().save(out + "/dashboard_five_slots.png"));

    QStringList shares = QDir(program.folder.programPath() + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files);
    for (QString& share : shares) share.chop(4);
    program.folder.writeFile("DATA/PORTFOLIOS/^_ALLE_AKTIEN.List", shares.join("\r\n").toLatin1() + "\r\n");
    app.chart().CMD_CORRELATION->click();
    Frm_CORR_Auswahl& dialog = app.corrAuswahl();
    dialog.Option_CORR_2DIM_AKTIEN->click();
    settle();
    ASSERT_TRUE(dialog.grab().save(out + "/correlation_dialog.png"));
    dialog.CMD_CORR_AUSFÜHREN->click();
    settle();
    ASSERT_TRUE(app.filterErgebnis().grab().save(out + "/correlation_result.png"));

    main.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
    const QString reports = program.folder.programPath() + "/Auswertungen";
    QDir().mkpath(out + "/report");
    for (const QString& file : QDir(reports).entryList({"*.htm", "*.png"}, QDir::Files)) {
        QFile::remove(out + "/report/" + file);
        ASSERT_TRUE(QFile::copy(reports + "/" + file, out + "/report/" + file)) << qPrintable(file);
    }
}
