// The start sequence in its order, the indicator window at its stored periods, the
// number-format refusal, the sounds, and the quit sequence with the keys it writes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QImage>
#include <QSlider>
#include <QTreeWidget>
#include <QTest>
#include <algorithm>

#include "ProgramFixture.h"
#include "platform/WindowGeometry.h"
#include "platform/gui/WindowPlacement.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "shell/StartAndQuit.h"
#include "platform/TextCodec.h"
#include "shell/IndicatorSettings.h"
#include "indicators/IndicatorNames.h"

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

// Every drawing of the indicator pane (name in upper case, period), in order; the last is
// the one the pane shows.
struct PaneDraws {
    explicit PaneDraws(Frm_INDIKATOR& window) {
        QObject::connect(&window, &Frm_INDIKATOR::indicatorDrawn, &context_, [this](const QString& name, int period) {
            draws.emplace_back(name.toUpper().toStdString(), period);
        });
    }
    std::pair<std::string, int> shown() const { return draws.empty() ? std::pair<std::string, int>() : draws.back(); }
    std::vector<std::pair<std::string, int>> draws;

private:
    QObject context_;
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
        int period;  // the slider: the favourite's configured period (MACD's fast one)
    } cases[] = {{"", "RSI", 14}, {"  ", "RSI", 14}, {"MACD", "MACD", 12}};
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
        EXPECT_EQ(indikator.Slider_Indikator_Periode->value(), c.period) << c.favourite;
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
        int period;         // the indicator's configured period: the slider's value
        bool drawn;         // the pane shows that indicator at that period
    } cases[] = {
        {"", "AAPL", "RSI", 14, true},
        {"MACD", "AAPL", "MACD", 12, true},
        // In the list's spelling, the entry the list marks.
        {"cci", "AAPL", "CCI", 20, true},
        // A restored share without prices is refused: the pane stays cleared.
        {"MACD", "VTRS", "MACD", 12, false},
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
        const PaneDraws pane(indikator);
        ASSERT_TRUE(start.main().Form_Load()) << c.favourite;
        EXPECT_EQ(indikator.Combo_Indikatoren->currentText(), c.shown);
        EXPECT_EQ(indikator.Slider_Indikator_Periode->value(), c.period) << c.favourite;
        const QString caption = indikator.Label_Indikator_Bezeichnung->text();
        if (c.drawn) {
            // The list's first choice ran the selection handling (AROON at its period),
            // then the favourite was drawn over it.
            const std::pair<std::string, int> aroon("AROON", 33);
            EXPECT_NE(std::find(pane.draws.begin(), pane.draws.end(), aroon), pane.draws.end()) << c.favourite;
            EXPECT_EQ(pane.shown(), std::make_pair(QString(c.shown).toUpper().toStdString(), c.period)) << c.favourite;
            EXPECT_EQ(indikator.Label_Indikator_Periode->text(), " " + QString::number(c.period));
            EXPECT_TRUE(caption.toUpper().startsWith(QString(c.shown).toUpper())) << qPrintable(caption);
        } else {
            EXPECT_TRUE(pane.draws.empty()) << pane.shown().first;
            EXPECT_TRUE(caption.isEmpty()) << qPrintable(caption);
        }
        EXPECT_TRUE(start.boxes->boxes.empty()) << c.favourite;
    }
}

// The fault: the start chose the list's second entry (AROON), then wrote the stored
// favourite over its text, so the opened list marked AROON under "CCI".
TEST_F(MainWindowStartQuitTest, TheOpenedIndicatorListMarksTheFavouriteItsTextShows) {
    const struct {
        const char* favourite;
        const char* marked;  // the entry the opened list marks; "" none
    } cases[] = {{"CCI", "CCI"}, {"macd", "MACD"}, {"", "RSI"}, {"KEIN INDIKATOR", ""}};
    for (const auto& c : cases) {
        ProgramFixture start;
        start.context().settings.Save_Setting("CHART", "Chart_FAV_Indikator", c.favourite);
        ASSERT_TRUE(start.main().Form_Load()) << c.favourite;
        QComboBox* list = start.context().indikator().Combo_Indikatoren;
        const QString shown = list->currentText();
        EXPECT_EQ(shown.toUpper(), Favourite_Indicator_Text(c.favourite).toUpper()) << c.favourite;
        // The user opens the list from its box (F4) and looks at the entry it marks.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F4);
        ASSERT_TRUE(list->view()->isVisible()) << c.favourite;
        const QModelIndexList marked = list->view()->selectionModel()->selectedIndexes();
        EXPECT_EQ(marked.isEmpty() ? QString() : marked.first().data().toString(), QString::fromLatin1(c.marked))
            << c.favourite;
        EXPECT_EQ(list->currentIndex() >= 0 ? list->itemText(list->currentIndex()) : QString(),
                  QString::fromLatin1(c.marked))
            << c.favourite;
        QTest::keyClick(list->view(), Qt::Key_Escape);
        EXPECT_FALSE(list->view()->isVisible()) << c.favourite;
        // Closing the list chose nothing: the text is the favourite's still.
        EXPECT_EQ(list->currentText(), shown) << c.favourite;
    }
}

TEST_F(MainWindowStartQuitTest, AStoredRsiPeriodIsTheOneDrawnAtStartAndByBestTrades) {
    // The fault: the start drew the favourite at the slider's 14 under the caption
    // "RSI und SRSI(5)", and "Beste Transaktionen" then said "Periode 14 Letzter 73.00"
    // (RSI(14) of MSFT on 2021/04/21; RSI(5) is 66.80) until the next full redraw.
    context().settings.Save_Setting("Indikatoren", "REG_RSI_User_Setting", "5");
    context().settings.Save_Setting("CHART", "Chart_FAV_Indikator", "RSI");
    context().settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    Frm_INDIKATOR& indikator = context().indikator();
    const PaneDraws pane(indikator);
    ASSERT_TRUE(main().Form_Load());
    EXPECT_EQ(indikator.Slider_Indikator_Periode->value(), 5);
    EXPECT_EQ(pane.shown(), std::make_pair(std::string("RSI"), 5));
    EXPECT_EQ(indikator.Label_Indikator_Bezeichnung->text().toStdString(), "RSI und SRSI(5)");
    EXPECT_EQ(indikator.Label_Indikator_Periode->text().toStdString(), " 5");
    EXPECT_EQ(indikator.Label_Indikator_LastValue->text().toStdString(), "66.80");
    const QImage atStart = indikator.Chart_Indikator->surface().image().copy();

    // "Beste Transaktionen" ticked: the central redraw at the slider's period.
    QTest::mouseClick(indikator.Check_Finde_Optimum, Qt::LeftButton);
    ASSERT_TRUE(indikator.Check_Finde_Optimum->isChecked());
    EXPECT_TRUE(indikator.Picture_Chart_Details->isVisible());
    EXPECT_EQ(pane.shown(), std::make_pair(std::string("RSI"), 5));
    EXPECT_EQ(indikator.Label_Indikator_Periode->text().toStdString(), " 5");
    EXPECT_EQ(indikator.Label_Indikator_LastValue->text().toStdString(), "66.80");
    QTest::mouseClick(indikator.Check_Finde_Optimum, Qt::LeftButton);
    ASSERT_FALSE(indikator.Check_Finde_Optimum->isChecked());

    // The pane drawn at start is the one a full redraw of the share draws ("Trigger
    // zeigen" clicked twice).
    const bool trigger = indikator.Check_Show_Trigger->isChecked();
    QTest::mouseClick(indikator.Check_Show_Trigger, Qt::LeftButton);
    QTest::mouseClick(indikator.Check_Show_Trigger, Qt::LeftButton);
    ASSERT_EQ(indikator.Check_Show_Trigger->isChecked(), trigger);
    ASSERT_GE(pane.draws.size(), 5u);  // start (3), best trades on and off, two full redraws
    EXPECT_EQ(pane.shown(), std::make_pair(std::string("RSI"), 5));
    EXPECT_TRUE(indikator.Chart_Indikator->surface().image() == atStart);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MainWindowStartQuitTest, EveryIndicatorIsDrawnAtStartAtItsStoredPeriod) {
    // Each listed indicator with a configured period as the favourite, its period stored
    // at a value of its own that is not its default: the slider and the pane the start
    // leaves take it. A period above the slider's 50 is drawn as a full redraw draws it.
    struct Case {
        std::string name;
        const char* key;
        int stored;
        int slider;
    };
    std::vector<Case> cases;
    int next = 5;
    for (const IndicatorName& row : Indicator_Names()) {
        if (!row.inIndicatorList || row.slider != PeriodSlider::Parameter) continue;
        const auto setting = std::find_if(
            IndicatorSettings::Indicator_Setting_Rows().begin(), IndicatorSettings::Indicator_Setting_Rows().end(),
            [&row](const IndicatorSettingRow& r) { return r.integer == row.sliderParameter; });
        ASSERT_NE(setting, IndicatorSettings::Indicator_Setting_Rows().end()) << row.name;
        while (next == static_cast<int>(setting->defaultValue) || next == 14) ++next;
        cases.push_back({std::string(row.name), setting->key, next, next});
        ++next;
    }
    EXPECT_EQ(cases.size(), 43u);  // every name of the list has one
    cases.push_back({"RAVI", "REG_RAVI_LONG_User_Setting", 70, 50});
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2=%3").arg(QString::fromStdString(c.name), c.key).arg(c.stored).toStdString());
        ProgramFixture start;
        start.context().settings.Save_Setting("Indikatoren", c.key, QString::number(c.stored));
        start.context().settings.Save_Setting("CHART", "Chart_FAV_Indikator", QString::fromStdString(c.name));
        start.context().settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "AAPL");
        Frm_INDIKATOR& indikator = start.context().indikator();
        const PaneDraws pane(indikator);
        ASSERT_TRUE(start.main().Form_Load());
        EXPECT_EQ(indikator.Slider_Indikator_Periode->value(), c.slider);
        EXPECT_EQ(pane.shown(), std::make_pair(c.name, c.stored));
        EXPECT_EQ(indikator.Label_Indikator_Periode->text().toStdString(), QString(" %1").arg(c.stored).toStdString());
        EXPECT_TRUE(start.boxes->boxes.empty());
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
