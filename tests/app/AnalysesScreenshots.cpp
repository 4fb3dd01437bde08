// Pictures of the analyses windows inside the whole program, on a share the program ships,
// for looking at by eye: the indicator window with the best trades marked and the result
// panel below it, the optimizer window after a run over all four slots, and the trading
// map and its accumulated form. Runs only when KV_SCREENSHOT_DIR names a folder for the
// PNG files (KV_SCREENSHOT_SHARE picks the share, XOM by default).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "ProgramFixture.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "shell/gui/PictureCommand.h"

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The windows one below the other, as they stand on the screen.
QPixmap stacked(std::initializer_list<QWidget*> windows) {
    QList<QPixmap> pictures;
    int width = 0, height = 0;
    for (QWidget* window : windows) {
        pictures << window->grab();
        width = std::max(width, pictures.back().width());
        height += pictures.back().height();
    }
    QPixmap all(width, height);
    all.fill(Qt::white);
    QPainter painter(&all);
    int y = 0;
    for (const QPixmap& picture : pictures) {
        painter.drawPixmap(0, y, picture);
        y += picture.height();
    }
    return all;
}

}  // namespace

TEST(AnalysesScreenshots, PanelOptimizerAndTradingMaps) {
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    const QString symbol = qEnvironmentVariable("KV_SCREENSHOT_SHARE", QStringLiteral("XOM"));
    QDir().mkpath(out);

    ProgramFixture program;
    Frm_MAIN& main = program.main();
    ASSERT_TRUE(main.Form_Load());
    AppContext& app = program.context();
    main.Label_AktienSymbol->setText(symbol);
    Frm_INDIKATOR& indikator = app.indikator();
    indikator.Combo_Indikatoren->setEditText(QStringLiteral("RSI"));
    app.shareDisplay().Show_Stock(symbol);
    indikator.Check_Finde_Optimum->setChecked(true);
    indikator.CMD_Optimiere_Indikator_Werte_Click();
    settle();
    ASSERT_TRUE(app.hasIndiOpt());
    ASSERT_TRUE(stacked({&indikator, &app.indiOpt()}).save(out + QStringLiteral("/indicator_window_with_panel.png")));

    main.MENU_Analysen_Indikatoren_OPTIMIZER->trigger();
    Frm_OPTIMIERUNG& optimizer = app.optimierung();
    for (OptimizerSlotControls& slot : optimizer.HS) slot.Check->setChecked(true);
    optimizer.CMD_AUSWERTUNG_Click();
    optimizer.Show_Opt_Cursor_Values(360);
    settle();
    ASSERT_TRUE(optimizer.grab().save(out + QStringLiteral("/optimizer_after_run.png")));

    main.Open_Trading_Map(true);
    FRM_TRADING_MAP& map = app.tradingMap();
    settle();
    ASSERT_TRUE(map.grab().save(out + QStringLiteral("/trading_map.png")));
    map.Text_untere_Grenze->setText(QStringLiteral("10"));
    map.Text_obere_Grenze->setText(QStringLiteral("20"));
    map.CMD_AKKUMULIEREN_Click();
    settle();
    ASSERT_TRUE(map.grab().save(out + QStringLiteral("/trading_map_accumulated.png")));
    // The map alone, enlarged, to see its cells.
    ASSERT_TRUE(
        map.Picture_HEATMAP->grab().scaled(420, 420).save(out + QStringLiteral("/trading_map_accumulated_x4.png")));
    emit main.IMG_WORLD->clicked();
    settle();
    ASSERT_TRUE(app.maps().grab().save(out + QStringLiteral("/map_display_window.png")));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(out + QStringLiteral("/screen.png"));
}
