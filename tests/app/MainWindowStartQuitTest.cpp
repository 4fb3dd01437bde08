// The start sequence in its order, the number-format refusal, the sounds, and the quit
// sequence with the keys it writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSlider>
#include <QTreeWidget>

#include "ProgramFixture.h"
#include "platform/WindowGeometry.h"
#include "platform/gui/WindowPlacement.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "shell/StartAndQuit.h"
#include "platform/TextCodec.h"
#include "shell/IndicatorSettings.h"

namespace {

struct MainWindowStartQuitTest : ::testing::Test, ProgramFixture {
    void writeSounds() {
        folder.writeFile("Multimedia/startveska.wav", "RIFF");
        folder.writeFile("Multimedia/goodbye.wav", "RIFF");
    }
    QString soundFile(const char* name) const { return folder.programPath() + "/Multimedia/" + name; }
};

// Every "section/key" of a settings file.
QSet<QString> keysOf(const QByteArray& file) {
    QSet<QString> keys;
    QString section;
    for (const QString& line : platform::splitLines(platform::decodeText(file))) {
        if (line.startsWith(u'[') && line.endsWith(u']')) section = line.mid(1, line.size() - 2);
        else if (line.contains(u'=')) keys.insert(section.toUpper() + u'/' + line.left(line.indexOf(u'=')).toUpper());
    }
    return keys;
}

// Records every step of interest in the order it happens.
struct StepLog {
    std::vector<QString> steps;
};

class LoggingBoxes final : public platform::MessageBoxBackend {
public:
    explicit LoggingBoxes(StepLog& log) : log_(log) {}
    int show(const QString&, const QString&, int style) override {
        log_.steps.push_back(style == platform::MsgStyleQuestionYesNo ? "number format question" : "message");
        return style == platform::MsgStyleQuestionYesNo ? platform::MsgAnswerYes : platform::MsgAnswerOk;
    }

private:
    StepLog& log_;
};

class LoggingSound final : public platform::SoundPlayer {
public:
    LoggingSound(StepLog& log, std::function<QString()> state) : log_(log), state_(std::move(state)) {}
    void play(const QString&) override { log_.steps.push_back("start sound (" + state_() + ")"); }

private:
    StepLog& log_;
    std::function<QString()> state_;
};

}  // namespace

TEST_F(MainWindowStartQuitTest, TheStartSequenceRunsInItsOrder) {
    writeSounds();
    regional->values["sDecimal"] = ",";
    StepLog log;
    services.services.messageBoxes = std::make_unique<LoggingBoxes>(log);
    AppContext* context = nullptr;
    services.services.sound = std::make_unique<LoggingSound>(log, [&context] {
        Frm_MAIN& window = context->main();
        return window.windowTitle() + ", " + QString::number(window.TreeView_Portfolio->topLevelItemCount()) +
               " roots";
    });
    context = &this->context();
    context->settings.Save_Setting("Portfolio", "Portfolio_Name", "^_MEINE_FAVORITEN");
    context->settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "SAP.DE");

    auto chartTexts = context->texts.Apply_Language_Texts_FRM_CHART_Step.function();
    context->texts.Apply_Language_Texts_FRM_CHART_Step = [&, chartTexts](const QString& path) {
        log.steps.push_back("language");
        if (chartTexts) chartTexts(path);
    };
    auto indicatorSettings = context->settings.Load_Indicator_Settings_Step.function();
    context->settings.Load_Indicator_Settings_Step = [&, indicatorSettings] {
        const QWidget& chart = context->chart();
        log.steps.push_back(QString("indicator settings (window %1, chart %2 at %3,%4)")
                                .arg(context->main().isVisible() ? "shown" : "hidden",
                                     chart.isVisible() ? "shown" : "hidden")
                                .arg(chart.x())
                                .arg(chart.y()));
        if (indicatorSettings) indicatorSettings();
    };
    auto chartSettings = context->settings.Load_Chart_Settings_Step.function();
    context->settings.Load_Chart_Settings_Step = [&, chartSettings] {
        log.steps.push_back("chart settings");
        if (chartSettings) chartSettings();
    };

    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    const std::vector<QString> expected = {
        "language",
        // The chart window at the function bar's left edge (4560 twips) and 2140 twips down.
        "indicator settings (window shown, chart shown at 304,142)",
        "chart settings",
        "number format question",
        "message",
        "start sound (KORVALIN-VESKA Version 1.2.695, 2 roots)",
    };
    EXPECT_EQ(QStringList(log.steps.begin(), log.steps.end()).join('\n').toStdString(),
              QStringList(expected.begin(), expected.end()).join('\n').toStdString());
    // The German texts were applied before the window was shown, the stored selection
    // restored last, and no share counts as loaded.
    EXPECT_EQ(window.MENU_prog_quit->text(), "Programm beenden");
    EXPECT_EQ(window.Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    EXPECT_EQ(window.Label_AktienSymbol->text(), "SAP.DE");
    EXPECT_EQ(context->prices.Stock_Loaded_Flag, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(context->shell.Data_Folder.endsWith("/DATA/"));
    EXPECT_TRUE(context->shell.Depot_File_Path.endsWith("/DATA/DEPOT/Depot.KVE"));
    EXPECT_TRUE(context->shell.Watchlist_File_Path.endsWith("/DATA/STOCKWATCHER/Stockwatcher.List"));
    EXPECT_EQ(context->shell.Default_Target_Pct, 10.0f);
}

TEST_F(MainWindowStartQuitTest, StartUpFillsTheIndicatorWindowAndTheChartWindowsYears) {
    const struct {
        const char* favourite;
        const char* shown;
    } cases[] = {{"", "RSI"}, {"  ", "RSI"}, {"MACD", "MACD"}};
    for (const auto& c : cases) {
        ProgramFixture start;
        start.context().settings.Save_Setting("CHART", "Chart_FAV_Indikator", c.favourite);
        start.context().chartSettings.Indicator_Line_Color = 255;
        ASSERT_TRUE(start.main().Form_Load());
        Frm_INDIKATOR& indikator = start.app->indikator();
        QStringList entries;
        for (int k = 0; k < indikator.Combo_Indikatoren->count(); ++k) entries << indikator.Combo_Indikatoren->itemText(k);
        EXPECT_EQ(entries, Indicator_Combo_Entries());
        EXPECT_EQ(indikator.Combo_Indikatoren->currentText(), c.shown) << c.favourite;
        EXPECT_EQ(indikator.Slider_Indikator_Periode->value(), 14);
        EXPECT_TRUE(indikator.isVisible());
        FRM_CHART& chart = start.app->chart();
        EXPECT_TRUE(chart.isVisible());
        EXPECT_EQ(chart.Label_Jahr->text(), "2026");
        EXPECT_EQ(chart.Label_Vor_Jahr->text(), "2025");
        EXPECT_EQ(chart.Label_Trademark->text(), "KORVALIN-VESKA");
        // The saved places, here the defaults, replace the start-up place, with the whole
        // frame on the screen (800 pixels wide) and the indicator window below the chart.
        const int left =
            platform::frameOnArea({QPoint(305, 135), chart.frameGeometry().size()}, platform::availableScreenArea(&chart))
                .x();
        EXPECT_EQ(chart.pos(), QPoint(left, 135));
        EXPECT_EQ(indikator.pos(), QPoint(left, 135 + chart.height()));
        EXPECT_EQ(start.app->prices.Analysis_Days, chart.Aktien_Chart->ScaleWidth());
        EXPECT_EQ(start.app->chartSettings.Indicator_Line_Color, 0x008000);
        EXPECT_EQ(start.app->chartSettings.Indicator_Threshold_Color, 0x008000);
    }
}

TEST_F(MainWindowStartQuitTest, AfterStartThePaneShowsTheIndicatorTheListNames) {
    // The fault: the list's second entry (AROON) was chosen and drawn, then the favourite
    // was written into the list without a redraw, so the pane showed AROON under "RSI".
    const struct {
        const char* favourite;
        const char* share;  // the share restored at start
        const char* shown;  // the list's text
        bool drawn;         // the pane shows that indicator at the slider's 14
    } cases[] = {
        {"", "AAPL", "RSI", true},
        {"MACD", "AAPL", "MACD", true},
        {"cci", "AAPL", "cci", true},
        // A restored share without prices is refused: the pane stays cleared.
        {"MACD", "VTRS", "MACD", false},
    };
    for (const auto& c : cases) {
        ProgramFixture start;
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        ASSERT_TRUE(aapl.open(QIODevice::ReadOnly));
        start.folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        start.context().settings.Save_Setting("CHART", "Chart_FAV_Indikator", c.favourite);
        start.context().settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", c.share);
        // A configured AROON period the slider's 14 cannot hide.
        start.context().settings.Save_Setting("Indikatoren", "REG_AROON_User_Setting", "33");
        Frm_INDIKATOR& indikator = start.context().indikator();
        QString drawnName;
        int drawnPeriod = -1;
        QObject::connect(&indikator, &Frm_INDIKATOR::indicatorDrawn, [&](const QString& name, int period) {
            drawnName = name;
            drawnPeriod = period;
        });
        ASSERT_TRUE(start.main().Form_Load()) << c.favourite;
        // The list's first choice ran the selection handling (AROON's period).
        EXPECT_EQ(start.app->engine.Indicator_Period_Selected, 33) << c.favourite;
        EXPECT_EQ(indikator.Combo_Indikatoren->currentText(), c.shown);
        EXPECT_EQ(indikator.Slider_Indikator_Periode->value(), 14);
        const QString caption = indikator.Label_Indikator_Bezeichnung->text();
        if (c.drawn) {
            EXPECT_EQ(drawnName.toUpper(), QString(c.shown).toUpper()) << c.favourite;
            EXPECT_EQ(drawnPeriod, 14) << c.favourite;
            EXPECT_EQ(indikator.Label_Indikator_Periode->text(), " 14");
            EXPECT_TRUE(caption.toUpper().startsWith(QString(c.shown).toUpper())) << qPrintable(caption);
        } else {
            EXPECT_TRUE(drawnName.isEmpty()) << qPrintable(drawnName);
            EXPECT_TRUE(caption.isEmpty()) << qPrintable(caption);
        }
        EXPECT_TRUE(start.boxes->boxes.empty()) << c.favourite;
    }
}

TEST_F(MainWindowStartQuitTest, ARefusedNumberFormatEndsTheStartWithNothingSaved) {
    writeSounds();
    regional->values["sDecimal"] = ",";
    boxes->answers = {platform::MsgAnswerNo};
    Frm_MAIN& window = main();
    const QByteArray before = storedSettings();
    EXPECT_FALSE(window.Form_Load());
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].title, app->texts.Msg_Program_End_Header);
    EXPECT_EQ(window.TreeView_Portfolio->topLevelItemCount(), 0);
    EXPECT_NE(window.windowTitle(), "KORVALIN-VESKA Version 1.2.695");
    EXPECT_TRUE(sound->played.isEmpty());
    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(regional->values["sDecimal"], ",");
}

TEST_F(MainWindowStartQuitTest, StartAndEndSoundsPlayUnlessMuted) {
    writeSounds();
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(sound->played, QStringList({soundFile("startveska.wav")}));
    boxes->answers = {platform::MsgAnswerYes};
    window.MENU_prog_quit->trigger();
    EXPECT_EQ(sound->played, QStringList({soundFile("startveska.wav"), soundFile("goodbye.wav")}));

    ProgramFixture muted;
    muted.folder.writeFile("Multimedia/startveska.wav", "RIFF");
    muted.folder.writeFile("Multimedia/goodbye.wav", "RIFF");
    muted.context().settings.Save_Setting("SOUND", "SOUND_Stumm_Flag", "1");
    ASSERT_TRUE(muted.main().Form_Load());
    muted.boxes->answers = {platform::MsgAnswerYes};
    muted.main().MENU_prog_quit->trigger();
    EXPECT_TRUE(muted.sound->played.isEmpty());
    EXPECT_EQ(muted.programEnds, 1);
}

TEST_F(MainWindowStartQuitTest, QuitYesWritesExactlyTheExitKeysInTwipsAndEndsTheProgram) {
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    window.Label_AktienSymbol->setText(" SAP.DE ");
    FRM_CHART& chart = app->chart();
    chart.move(305, 135);
    chart.resize(800, 487);
    Frm_INDIKATOR& indikator = app->indikator();
    indikator.move(305, 622);
    indikator.resize(800, 235);
    indikator.Combo_Indikatoren->setEditText("  MACD ");
    indikator.Check_Show_Trigger->setChecked(false);
    app->chartSettings.Chart_Type = 4;
    const QSet<QString> before = keysOf(storedSettings());
    boxes->boxes.clear();
    boxes->answers = {platform::MsgAnswerYes};
    window.MENU_prog_quit->trigger();

    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Program_End_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, app->texts.Msg_Program_End_Text);
    EXPECT_EQ(boxes->boxes[0].style, platform::MsgStyleQuestionYesNo);
    EXPECT_EQ(programEnds, 1);

    const std::pair<const char*, const char*> chartKeys[] = {
        {"Chart_FAV_Indikator", "MACD"},   {"Chart_FAV_Typ", "4"},          {"Chart_Indikator_Show_Trigger", "0"},
        {"Chart_FormSize_LEFT", "4575"},   {"Chart_FormSize_TOP", "2025"},  {"Chart_FormSize_X", "12000"},
        {"Chart_FormSize_Y", "7305"},      {"Chart_FormSize_INDI_Y", "3525"}, {"Chart_FormSize_INDI_TOP", "9330"},
    };
    QSet<QString> expected = {"PORTFOLIO/PORTFOLIO_LAST_STOCK_SHOW"};
    for (const auto& [key, value] : chartKeys) {
        expected.insert("CHART/" + QString(key).toUpper());
        EXPECT_EQ(app->settings.Setting("CHART", key), value) << key;
    }
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows())
        expected.insert("INDIKATOREN/" + QString::fromUtf8(row.key).toUpper());
    QStringList written = (keysOf(storedSettings()) - before).values();
    QStringList wanted = expected.values();
    written.sort();
    wanted.sort();
    EXPECT_EQ(written.join(' ').toStdString(), wanted.join(' ').toStdString());
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Last_Stock_Show"), "SAP.DE");
    // The portfolio name is saved by a click, never at quit.
    EXPECT_EQ(app->settings.Setting("Portfolio", "Portfolio_Name"), "");
}

TEST_F(MainWindowStartQuitTest, QuitNoFromTheMenuChangesNothing) {
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    window.Label_AktienSymbol->setText("SAP.DE");
    const QByteArray before = storedSettings();
    window.MENU_prog_quit->trigger();  // the recording boxes answer No
    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowStartQuitTest, ClosingTheWindowAsksAndNoKeepsItOpen) {
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    boxes->boxes.clear();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(programEnds, 0);

    boxes->answers = {platform::MsgAnswerYes};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainWindowStartQuitTest, ASparseLanguageFileLeavesTheRestAsDesignedAndQuitStillAsks) {
    // The key with its "=" is what is searched: the quit entry's key does not set the
    // menu's caption, and a quit question without its text still acts on the answer.
    folder.writeFile("Localization/Language_GER.txt",
                     "[FRM_MAIN]\r\nFRM_MAIN_ID_MENU_PROGRAM_END=Beenden\r\n"
                     "[MESSAGE_BOXES]\r\nFRM_ID_MSGBOX_PROGRAM_END_HEADER=Ende\r\n");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.MENU_prog_quit->text(), "Beenden");
    EXPECT_EQ(window.MENU_Programm->title(), "Programm");
    EXPECT_EQ(window.Label_HEADER_HS->text(), "Handelssysteme");
    EXPECT_TRUE(boxes->boxes.empty());

    boxes->answers = {platform::MsgAnswerYes};
    window.MENU_prog_quit->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Ende");
    EXPECT_EQ(boxes->boxes[0].prompt, "");
    EXPECT_EQ(boxes->boxes[0].style, platform::MsgStyleQuestionYesNo);
    EXPECT_EQ(programEnds, 1);
}
