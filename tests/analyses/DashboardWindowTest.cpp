// The indicator dashboard window: its load (lists, stored slots, placement within the
// screen), the values, markers and arrows of checked slots, one message per command for
// names a group does not know (none on a share change), "NA" on a share too short for a
// slot's indicator, the check boxes' stores and resets, the hidden analysis button and the
// texts from the language file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include "AnalysesBench.h"
#include "analyses/DashboardTable.h"
#include "analyses/gui/AnalysisWindowTexts.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/NumberText.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageLookup.h"

using analyses::DashboardGroup;

namespace {

struct DashboardWindowTest : ::testing::Test, AnalysesBenchFixture {
    DashboardWindowTest() { showShare("NVDA"); }
    Frm_INDICATOR_DASHBOARD& dashboard() { return bench->dashboard(); }
    void store(const char* key, const char* value) {
        bench->settings.Save_Setting(QStringLiteral("DASHBOARD"), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    QString stored(const char* key) {
        return bench->settings.Setting(QStringLiteral("DASHBOARD"), QString::fromLatin1(key));
    }
    // What the core gives for the slot, computed afresh.
    analyses::DashboardSlotOutcome expected(DashboardGroup group, const char* name) {
        return analyses::Dashboard_Slot(bench->engine, group, QString::fromLatin1(name));
    }
    static int pixels(double twips) {
        return static_cast<int>(platform::roundHalfEven(twips / platform::kTwipsPerPixel));
    }
    int messages() const { return static_cast<int>(boxes->boxes.size()); }
    // Five checked slots, one of every group.
    void storeFiveSlots() {
        store("REG_TREND_01_FLAG", "1");
        store("REG_TREND_01_INDI", "ADX");
        store("REG_OSZILLATOR_02_FLAG", "1");
        store("REG_OSZILLATOR_02_INDI", "RSI");
        store("REG_TRENDFOLGER_01_FLAG", "1");
        store("REG_TRENDFOLGER_01_INDI", "MACD");
        store("REG_BAND_03_FLAG", "1");
        store("REG_BAND_03_INDI", "BOLLINGER");
        store("REG_NichtLinear_01_FLAG", "1");
        store("REG_NichtLinear_01_INDI", "SMA");
    }
};

}  // namespace

TEST_F(DashboardWindowTest, WithoutSettingsEverySlotIsOffEmptyAndComputesNothing) {
    Frm_INDICATOR_DASHBOARD& window = dashboard();
    // The caption names the share of the price series, whose values the slots would show.
    EXPECT_EQ(window.windowTitle(), "Indikatoren-Dashboard (NVDA)");
    EXPECT_EQ(window.size(), QSize(487, 543));
    for (const analyses::DashboardGroupRow& row : analyses::Dashboard_Groups())
        for (int i = 0; i < row.slotCount; ++i) {
            const Frm_INDICATOR_DASHBOARD::Slot s = window.slot(row.group, i);
            EXPECT_FALSE(s.check->isChecked());
            EXPECT_EQ(s.combo->currentText(), QString());
            EXPECT_EQ(s.value->text(), "0");
            EXPECT_EQ(s.combo->count(), i < row.shownSlots ? row.items.size() : 0);
            EXPECT_EQ(s.check->isVisibleTo(&window), i < row.shownSlots);
            if (s.marker) {
                EXPECT_EQ(window.markerLeft(row.group, i), 0);
            }
        }
    EXPECT_EQ(window.Combo_Trend_Detector[0]->itemText(0), "ADX");
    EXPECT_EQ(window.Combo_Oszillator[0]->count(), 23);
    EXPECT_EQ(window.Check_Trendfolger.size(), 4u);
    EXPECT_FALSE(window.CMD_Zeige_Optima->isVisibleTo(&window));
    EXPECT_FALSE(window.Slider_Dashboard_Periode->isVisibleTo(&window));
    EXPECT_EQ(window.Combo1->currentText(), "Symbol");
    EXPECT_EQ(messages(), 0);
}

TEST_F(DashboardWindowTest, StoredSlotsShowTheirValuesMarkersAndArrows) {
    storeFiveSlots();
    Frm_INDICATOR_DASHBOARD& window = dashboard();
    EXPECT_TRUE(window.Check_Oszillator[1]->isChecked());
    EXPECT_EQ(window.Combo_Oszillator[1]->currentText(), "RSI");
    const struct {
        DashboardGroup group;
        int slot;
        const char* name;
    } shown[] = {{DashboardGroup::TrendDetector, 0, "ADX"},
                 {DashboardGroup::Oszillator, 1, "RSI"},
                 {DashboardGroup::Trendfolger, 0, "MACD"},
                 {DashboardGroup::Baender, 2, "BOLLINGER"},
                 {DashboardGroup::NichtLinear, 0, "SMA"}};
    for (const auto& s : shown) {
        const analyses::DashboardSlotOutcome want = expected(s.group, s.name);
        EXPECT_EQ(window.slot(s.group, s.slot).value->text(), want.label) << s.name;
        if (want.markerTwips) {
            EXPECT_EQ(window.markerLeft(s.group, s.slot), pixels(*want.markerTwips)) << s.name;
        }
    }
    const analyses::DashboardSlotOutcome sma = expected(DashboardGroup::NichtLinear, "SMA");
    ASSERT_TRUE(sma.arrowUp);
    EXPECT_EQ(window.IMG_NichtLinear_Rating[0]->pixmap().toImage(),
              (*sma.arrowUp ? window.Img_Arrow_Up : window.Img_Arrow_Down)->pixmap().toImage());
    EXPECT_EQ(window.Label_Oszillator_Last[0]->text(), "0");
    EXPECT_EQ(messages(), 0);
}

// A share of three days (the newest of NVDA) is too short for every stored slot's
// indicator: each shows "NA" with its marker at its scale's left edge and no arrow, where
// the long share showed a value; so does a slot the user ticks on it.
TEST_F(DashboardWindowTest, AShareTooShortForASlotsIndicatorShowsNA) {
    // The periods of a new settings store (ADX 14, RSI 14, ...), each longer than 3 days.
    static_cast<IndicatorParameters&>(bench->engine) = IndicatorSettings::Default_Parameters();
    storeFiveSlots();
    Frm_INDICATOR_DASHBOARD& window = dashboard();
    ASSERT_NE(window.Label_Oszillator_Last[1]->text(), "NA");
    ASSERT_FALSE(window.IMG_NichtLinear_Rating[0]->pixmap().isNull());
    const QStringList lines = QString::fromUtf8(folder.readFile("DATA/Kurse/NVDA.csv"))
                                  .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    folder.writeFile("DATA/Kurse/SHORT.csv", (lines.mid(lines.size() - 3).join("\r\n") + "\r\n").toUtf8());
    // The share display's refresh when the short share is shown.
    showShare("SHORT");
    window.Update_Indicator_Dashboard(false);
    const struct {
        DashboardGroup group;
        int slot;
    } shown[] = {{DashboardGroup::TrendDetector, 0},
                 {DashboardGroup::Oszillator, 1},
                 {DashboardGroup::Trendfolger, 0},
                 {DashboardGroup::Baender, 2},
                 {DashboardGroup::NichtLinear, 0}};
    for (const auto& s : shown) {
        const Frm_INDICATOR_DASHBOARD::Slot slot = window.slot(s.group, s.slot);
        EXPECT_EQ(slot.value->text(), "NA") << static_cast<int>(s.group);
        if (slot.marker) {
            EXPECT_EQ(window.markerLeft(s.group, s.slot), 0) << static_cast<int>(s.group);
        }
    }
    EXPECT_TRUE(window.IMG_NichtLinear_Rating[0]->pixmap().isNull());

    // The user names an indicator in a free slot (typed into its box) and ticks it: "NA"
    // as well, and the tick says why, once, for every slot that shows "NA" (before, the
    // "NA" stood there without a word); the same slot shows a value again on the long
    // share, without a message.
    QComboBox* combo = window.Combo_Oszillator[3];
    combo->setFocus(Qt::MouseFocusReason);
    for (const QChar key : QStringLiteral("CCI")) {
        QKeyEvent press(QEvent::KeyPress, key.unicode(), Qt::NoModifier, QString(key));
        QApplication::sendEvent(combo, &press);
    }
    ASSERT_EQ(combo->currentText(), "CCI");
    window.Check_Oszillator[3]->click();
    ASSERT_TRUE(window.Check_Oszillator[3]->isChecked());
    EXPECT_EQ(window.Label_Oszillator_Last[3]->text(), "NA");
    EXPECT_EQ(window.markerLeft(DashboardGroup::Oszillator, 3), 0);
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Not_Enough_Stockquotes_Header);
    const QString prompt = boxes->boxes[0].prompt;
    EXPECT_TRUE(prompt.startsWith("Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für ")) << prompt.toStdString();
    for (const char* name : {"ADX", "RSI", "MACD", "BOLLINGER", "SMA", "CCI"})
        EXPECT_TRUE(prompt.contains(name)) << name;
    window.Check_Oszillator[3]->click();
    showShare("NVDA");
    window.Check_Oszillator[3]->click();
    EXPECT_EQ(window.Label_Oszillator_Last[3]->text(), expected(DashboardGroup::Oszillator, "CCI").label);
    EXPECT_NE(window.Label_Oszillator_Last[3]->text(), "NA");
    EXPECT_EQ(messages(), 1);
}

TEST_F(DashboardWindowTest, UnknownNamesAreReportedOncePerCommandAndNeverOnAShareChange) {
    store("REG_Oszillator_01_FLAG", "1");
    store("REG_Oszillator_01_INDI", "PIVOT");
    store("REG_Oszillator_02_FLAG", "1");
    store("REG_Oszillator_02_INDI", "GD");
    store("REG_Oszillator_03_FLAG", "1");
    store("REG_Oszillator_03_INDI", "");
    Frm_INDICATOR_DASHBOARD& window = dashboard();
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_No_Vaild_Indicator_Header);
    // The slot keeps what it showed; an empty name shows "NA".
    EXPECT_EQ(window.Label_Oszillator_Last[0]->text(), "0");
    EXPECT_EQ(window.Label_Oszillator_Last[2]->text(), "NA");
    // The share display's refresh says nothing.
    showShare("MSFT");
    window.Update_Indicator_Dashboard(false);
    EXPECT_EQ(messages(), 1);
    // A click that computes again reports once more, once.
    window.Check_Oszillator[3]->click();
    EXPECT_EQ(messages(), 2);
}

TEST_F(DashboardWindowTest, ACheckBoxStoresItsSlotAndUncheckingResetsTheDisplay) {
    Frm_INDICATOR_DASHBOARD& window = dashboard();
    window.Combo_Bänder[4]->setEditText(QStringLiteral(" donchian "));
    window.Check_Bänder[4]->click();
    EXPECT_EQ(stored("REG_BAND_05_FLAG"), "1");
    EXPECT_EQ(stored("REG_BAND_05_INDI"), "donchian");
    const analyses::DashboardSlotOutcome donchian = expected(DashboardGroup::Baender, "DONCHIAN");
    EXPECT_EQ(window.Label_Bänder_Last[4]->text(), donchian.label);
    EXPECT_EQ(window.markerLeft(DashboardGroup::Baender, 4), pixels(*donchian.markerTwips));

    window.Check_Bänder[4]->click();
    EXPECT_EQ(stored("REG_BAND_05_FLAG"), "0");
    EXPECT_EQ(window.Label_Bänder_Last[4]->text(), "0");
    EXPECT_EQ(window.markerLeft(DashboardGroup::Baender, 4), 0);

    // A filter's arrow stays when its slot is switched off.
    window.Combo_NichtLinear[2]->setEditText(QStringLiteral("KAMA"));
    window.Check_NichtLinear[2]->click();
    const QImage arrow = window.IMG_NichtLinear_Rating[2]->pixmap().toImage();
    EXPECT_FALSE(arrow.isNull());
    window.Check_NichtLinear[2]->click();
    EXPECT_EQ(window.IMG_NichtLinear_Rating[2]->pixmap().toImage(), arrow);
    EXPECT_EQ(stored("REG_NichtLinear_03_INDI"), "KAMA");
    EXPECT_EQ(messages(), 0);
}

TEST_F(DashboardWindowTest, StandsBesideANarrowChartWindowOrOverTheMainWindowAndWithinTheScreen) {
    const QRect area = platform::availableScreenArea(nullptr);
    ASSERT_GE(area.width(), 600);
    ASSERT_GE(area.height(), 560);
    bench->chartFrame = QRect(area.x(), area.y(), 100, 50);
    EXPECT_EQ(dashboard().pos(), QPoint(area.x() + 100, area.y()));
    dashboard().close();

    // 1100 pixels are 16500 twips: no room beside the chart window. Half the dashboard's
    // own size right of and below the main window's corner.
    bench->chartFrame = QRect(area.x(), area.y(), 1100, 400);
    bench->mainFrame = QRect(area.x() - 200, area.y() - 250, 1100, 800);
    Frm_INDICATOR_DASHBOARD& over = dashboard();
    const QSize size = over.frameGeometry().size().expandedTo(over.size());
    EXPECT_EQ(over.pos(), QPoint(area.x() - 200 + size.width() / 2, area.y() - 250 + size.height() / 2));
    over.close();

    // Beside a chart window at the screen's corner it would stand off the screen.
    bench->chartFrame = QRect(area.right() - 50, area.bottom() - 30, 600, 400);
    Frm_INDICATOR_DASHBOARD& edge = dashboard();
    EXPECT_TRUE(area.contains(QRect(edge.pos(), edge.size()))) << edge.pos().x() << "," << edge.pos().y();
}

TEST_F(DashboardWindowTest, TheHiddenAnalysisShowsTheLastOptimisationInOneBox) {
    Frm_INDICATOR_DASHBOARD& window = dashboard();
    for (int i = 0; i < 8; ++i)
        window.Combo_Trend_Detector[static_cast<std::size_t>(i)]->setEditText(i < 7 ? "ADX" : "RSI");
    window.CMD_Zeige_Optima_Click();
    EXPECT_EQ(window.windowTitle(), "Analyse für RSI wird durchgeführt");
    ASSERT_EQ(messages(), 1);
    const QStringList lines = boxes->boxes[0].prompt.split("\r\n");
    EXPECT_EQ(lines.first(), "Höchster Gewinn: " + QString::fromStdString(platform::numberToTextSingle(
                                                       bench->optimiser.Opt_Best_Abs_Profit)));
    EXPECT_EQ(lines[1], "Periode 14");
    EXPECT_TRUE(lines.last().startsWith("Distanz VerKaufpunkt "));
    EXPECT_EQ(bench->optimiser.Opt_Period_From, 14);
    // Slots without a name the optimiser computes: its message once for the command.
    window.Combo_Trend_Detector[0]->setEditText(QString());
    window.Combo_Trend_Detector[1]->setEditText("NOTHING");
    boxes->boxes.clear();
    window.CMD_Zeige_Optima_Click();
    EXPECT_EQ(messages(), 2);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Indicator_Not_Available_Header);
}

TEST_F(DashboardWindowTest, TheTextsComeFromTheLanguageFile) {
    EXPECT_EQ(Frm_INDICATOR_DASHBOARD_Text_Table().keys.size(), 9u);
    EXPECT_TRUE(localisation::missingTextTargets(dashboard(), Frm_INDICATOR_DASHBOARD_Text_Table()).isEmpty())
        << qPrintable(localisation::missingTextTargets(dashboard(), Frm_INDICATOR_DASHBOARD_Text_Table()).join(", "));
    for (const char* code : {"GER", "ENG"}) {
        const QString text = bench->files.Read_Whole_File(folder.programPath() +
                                                          QStringLiteral("/Localization/Language_%1.txt").arg(code));
        for (const localisation::WindowTextKey& key : Frm_INDICATOR_DASHBOARD_Text_Table().keys) {
            const std::optional<QString> value = Language_Lookup(text, "[FRM_INDICATOR_DASHBOARD]", key.key);
            ASSERT_TRUE(value.has_value()) << code << " " << qPrintable(key.key);
            EXPECT_FALSE(value->trimmed().isEmpty()) << code << " " << qPrintable(key.key);
        }
    }
    dashboard().close();
    bench->texts.Load_Language("ENG");
    Frm_INDICATOR_DASHBOARD& english = dashboard();
    EXPECT_EQ(english.windowTitle(), "Indicator dashboard (NVDA)");
    EXPECT_EQ(english.Label_Header_Bänder->text(), "Bands");
    EXPECT_EQ(english.CMD_Zeige_Optima->text(), "Extensive analysis");
    for (QLabel* column : english.Label_Last_Value) EXPECT_EQ(column->text(), "Value");
    // Value labels never take a text of the file.
    EXPECT_EQ(english.Label_Trend_Detector_Last[0]->text(), "0");
}
