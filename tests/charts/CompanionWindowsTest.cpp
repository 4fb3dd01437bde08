// The chart's companion windows with the real share shown: the daily values (rows, span
// menu, sort, row click), the month view (today's month, stepping, month labels, a share
// without prices), the 3D view (settings, redraws, animation, the hidden ridges) and the
// candlestick window (all, none and presets, the search with its result and markers), and
// the texts of the four windows.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "ShownShareFixture.h"
#include "charts/Surface3D.h"
#include "charts/gui/CompanionWindowTexts.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_MONTH.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "shell/NumberTooLargeMessage.h"
#include "support/TypedText.h"

namespace {

struct CompanionWindowsTest : ShownShareFixture {
    FRM_WERTE& werte() { return app->werte(); }
    Frm_MONTH& month() { return app->month(); }
    Frm_3DFKT& view3D() { return app->view3D(); }
    FRM_CANDLESTICK& candlestick() { return app->candlestick(); }
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 0; r < app->werte().ListView1->topLevelItemCount(); ++r)
            texts << app->werte().ListView1->topLevelItem(r)->text(c);
        return texts;
    }
    static bool near(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; }
    // The language's window texts and other texts (what a language load leaves).
    void useLanguage(const char* code) {
        app->texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_" + code + ".txt";
        app->texts.Load_Other_Texts(app->texts.Language_File_Path);
    }
    int checkedBoxes() {
        int n = 0;
        for (QCheckBox* box : candlestick().Check_Boxes) n += box->isChecked();
        return n;
    }
};

}  // namespace

TEST_F(CompanionWindowsTest, TheDailyValuesListTheShareNewestFirst) {
    useLanguage("ENG");
    QTest::mouseClick(chart().CMD_Tageskurse, Qt::LeftButton);
    EXPECT_TRUE(werte().isVisible());
    EXPECT_EQ(display().FRM_WERTE_Closed_Flag, 0);
    // Below the month view, where that opens beside the chart (within the frame the window
    // system adds when the window is shown).
    EXPECT_TRUE(near(werte().pos(), month().Window_Frame().bottomLeft() + QPoint(0, 1)));
    ASSERT_EQ(werte().ListView1->topLevelItemCount(), 504);  // no setting: two years
    EXPECT_TRUE(werte().MENU_SHOW_2_YEARS->isChecked());
    EXPECT_EQ(werte().ListView1->headerItem()->text(0), "Date");
    QTreeWidgetItem* first = werte().ListView1->topLevelItem(0);
    EXPECT_EQ(first->text(0), "2021/04/21");
    EXPECT_EQ(first->text(1), "133.50");
    EXPECT_EQ(first->text(2), "+0.39");
    EXPECT_EQ(first->text(3), "+0.29");
    EXPECT_EQ(first->text(4), "68538237");

    // All days: saved, and the loaded days less 3.
    werte().MENU_SHOW_MAX_YEARS->trigger();
    EXPECT_EQ(app->settings.Setting("_Programm", "Anzahl_Tage_in_WerteForm"), "MAX_YEARS");
    EXPECT_EQ(werte().ListView1->topLevelItemCount(), prices().Days_Loaded - 3);
    EXPECT_TRUE(werte().MENU_SHOW_MAX_YEARS->isChecked());
    EXPECT_FALSE(werte().MENU_SHOW_2_YEARS->isChecked());
}

TEST_F(CompanionWindowsTest, AColumnSortsByItsNumbersAscendingFirstThenTurns) {
    useLanguage("GER");
    werte().Open();
    EXPECT_EQ(werte().ListView1->headerItem()->text(4), "Volumen");
    emit werte().ListView1->header()->sectionClicked(2);
    QStringList changes = column(2);
    std::vector<double> values;
    for (const QString& c : changes) values.push_back(c.toDouble());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_LT(values.front(), 0);
    EXPECT_EQ(werte().ListView1->currentItem(), werte().ListView1->topLevelItem(0));
    emit werte().ListView1->header()->sectionClicked(4);  // one direction for all columns
    values.clear();
    for (const QString& v : column(4)) values.push_back(v.toDouble());
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
    emit werte().ListView1->header()->sectionClicked(0);  // ascending again
    EXPECT_EQ(column(0).last(), "2021/04/21");
    // A new load lists the newest day first again, and the next click sorts ascending.
    display().Show_Stock("AAPL");
    EXPECT_EQ(column(0).first(), "2021/04/21");
    emit werte().ListView1->header()->sectionClicked(0);
    EXPECT_LT(column(0).first(), "2021/04/21");
}

TEST_F(CompanionWindowsTest, ARowClickOpensTheMonthViewAndClosingStopsTheReloads) {
    werte().Open();
    app->currentShare = "  ";
    emit werte().ListView1->itemClicked(werte().ListView1->topLevelItem(3), 0);
    EXPECT_FALSE(month().isVisible());
    app->currentShare = "AAPL";
    emit werte().ListView1->itemClicked(werte().ListView1->topLevelItem(3), 0);
    EXPECT_TRUE(month().isVisible());

    werte().close();
    EXPECT_EQ(display().FRM_WERTE_Closed_Flag, 1);
    werte().ListView1->clear();
    display().Show_Stock("AAPL");
    EXPECT_EQ(werte().ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(werte().isVisible());
}

TEST_F(CompanionWindowsTest, TheMonthViewOpensAtTodaysMonthAndSteps) {
    useLanguage("GER");
    QTest::mouseClick(chart().CMD_MONTHVIEW, Qt::LeftButton);
    EXPECT_TRUE(month().isVisible());
    EXPECT_EQ(display().Frm_MONTH_Closed_Flag, 0);
    // The test clock stands at 13 December 2026; 1 December 2026 is a Tuesday.
    EXPECT_EQ(month().Label_Monat->text(), "DEC");
    EXPECT_EQ(month().Label_Jahr->text(), "2026");
    EXPECT_EQ(month().Label_WEEKDAY[0]->text(), "Di");
    EXPECT_EQ(month().Label_WEEKDAY[6]->text(), "Mo");
    EXPECT_TRUE(near(month().pos(), QPoint(chart().frameGeometry().right() + 1, chart().frameGeometry().top())));

    // Not past today's month.
    QTest::mouseClick(month().IMG_MONAT_VOR, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(month().Label_Monat->text(), "DEC");
    QTest::mouseClick(month().IMG_MONAT_ZURÜCK, Qt::LeftButton);
    EXPECT_EQ(month().Label_Monat->text(), "NOV");
    EXPECT_EQ(month().Month_View_Month_Number, "11");
    EXPECT_EQ(month().Label_Month_hidden->text(), "11");

    // A month label under the chart: that month with its days.
    chart().commands.Open_Frm_MONTH_For("Apr21");
    EXPECT_EQ(month().Label_Monat->text(), "APR");
    EXPECT_EQ(month().Label_Jahr->text(), "2021");
    EXPECT_FALSE(month().Label_Tag_des_Monats[29]->isHidden());
    EXPECT_TRUE(month().Label_Tag_des_Monats[30]->isHidden());  // April has 30 days
    EXPECT_EQ(month().Label_Tageswert[21]->text(), "133.50");
    EXPECT_FALSE(month().Label_Tageswert[21]->isHidden());
    EXPECT_TRUE(month().Label_Tageswert[3]->isHidden());  // a Saturday
    EXPECT_EQ(month().Label_Tageswert[0]->isHidden(), true);
    EXPECT_FALSE(month().Label_month_Chg->text().isEmpty());
    // December 1999 and back: two-digit years before 30 are the 2000s, the others the 1900s.
    chart().commands.Open_Frm_MONTH_For("Jan00");
    QTest::mouseClick(month().IMG_MONAT_ZURÜCK, Qt::LeftButton);
    EXPECT_EQ(month().Label_Jahr->text(), "1999");
    EXPECT_EQ(month().Label_Monat->text(), "DEC");
    EXPECT_FALSE(month().Label_Tageswert[31]->isHidden());  // 1999/12/31 was a trading day

    month().close();
    EXPECT_EQ(display().Frm_MONTH_Closed_Flag, 1);
}

TEST_F(CompanionWindowsTest, TheMonthViewLoadsNoPriceFileThatDoesNotExist) {
    writeShortShare("FEW", 20);
    app->currentShare = "FEW";
    display().Show_Stock("FEW");  // refused: too few days
    ASSERT_EQ(prices().Stock_Loaded_Flag, 0);
    chart().commands.Open_Frm_MONTH_For("Jan21");
    EXPECT_FALSE(month().Label_Tageswert[12]->isHidden());
    // The month view read the file; the chart still shows no share.
    EXPECT_EQ(prices().Stock_Loaded_Flag, 0);

    const int loaded = prices().Days_Loaded;
    app->currentShare = "NOFILE";
    month().IMG_MONAT_ZURÜCK_Click();
    EXPECT_EQ(prices().Days_Loaded, loaded);
    for (int day = 1; day <= 31; ++day) EXPECT_TRUE(month().Label_Tageswert[day]->isHidden()) << day;
    EXPECT_EQ(month().Label_month_Chg->text(), "0.00 (0.00 %)");
    app->currentShare = "../AAPL";
    month().IMG_MONAT_VOR_Click();
    EXPECT_EQ(prices().Days_Loaded, loaded);
}

TEST_F(CompanionWindowsTest, The3DViewDrawsWithItsTextBoxesAndRedrawsOnEveryChange) {
    charts::Surface3DGrid& grid = app->surface3D;
    for (int j = 0; j <= 100; ++j)
        for (int i = 0; i <= 100; ++i) grid.at(j, i) = 50;
    view3D().Open();
    EXPECT_EQ(view3D().TXT_AMPLITUDE->text(), "14");
    EXPECT_EQ(view3D().Slider_Amplitude->value(), 10);
    QTest::keyClick(&view3D(), Qt::Key_Return);  // "Anzeigen" is the default button
    const QImage drawn = view3D().Bild1->surface().image();
    bool green = false;
    for (int y = 0; y < drawn.height() && !green; ++y)
        for (int x = 0; x < drawn.width() && !green; ++x) green = drawn.pixel(x, y) == qRgb(0, 155, 0);
    EXPECT_TRUE(green);

    view3D().Slider_Drehung->setValue(-5);
    EXPECT_EQ(view3D().TXT_DREHUNG->text(), "-5");
    EXPECT_NE(view3D().Bild1->surface().image(), drawn);
    view3D().CMD_AMPLI_ANIM_Click();
    EXPECT_EQ(view3D().Slider_Amplitude->value(), 15);
    EXPECT_EQ(view3D().TXT_AMPLITUDE->text(), "15");

    // Closed, it loses its settings; the grid stays.
    view3D().CMD_CLOSE->click();
    EXPECT_FALSE(view3D().isLoaded());
    view3D().Open();
    EXPECT_EQ(view3D().TXT_AMPLITUDE->text(), "14");
    EXPECT_EQ(view3D().TXT_DREHUNG->text(), "12");
    EXPECT_EQ(grid(50, 50), 50);
}

// Twenty nines typed into the amplitude box drew only stripes (every point thrown to the
// edge of the coordinates). A view setting beyond its bound is refused when the view is
// drawn, the message naming its box, and the picture stays; the animation says it once.
TEST_F(CompanionWindowsTest, The3DViewRefusesASettingTooLargeNamingItsBox) {
    app->texts.Msg_Number_Too_Large_Header = "Zahl zu groß";
    app->texts.Msg_Number_Too_Large_Text_01 = "Feld ";
    app->texts.Msg_Number_Too_Large_Text_02 = ", höchstens ";
    charts::Surface3DGrid& grid = app->surface3D;
    for (int j = 0; j <= 100; ++j)
        for (int i = 0; i <= 100; ++i) grid.at(j, i) = 50;
    Frm_3DFKT& view = view3D();
    view.Open();
    const auto typeAndEnter = [&](QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);  // "Anzeigen" is the default button
    };
    const auto prompts = [&] {
        QStringList all;
        for (const testsupport::RecordedBox& box : boxes->boxes) all << box.prompt;
        return all;
    };
    QTest::keyClick(&view, Qt::Key_Return);
    const QImage drawn = view.Bild1->surface().image();
    const struct {
        QLineEdit* box;
        const char* name;
        const char* designed;
    } settings[] = {{view.TXT_AMPLITUDE, "Amplitude", "14"},
                    {view.TXT_STAUCHUNG, "Stauchung", "500"},
                    {view.TXT_DREHUNG, "Drehung", "12"}};
    for (const auto& s : settings) {
        ASSERT_EQ(view.Bild1->surface().image(), drawn) << s.name;
        for (const QString& tooLarge : {QString(20, u'9'), "-" + QString(20, u'9'), QString("1000.5")}) {
            boxes->boxes.clear();
            typeAndEnter(s.box, tooLarge);
            EXPECT_EQ(prompts(), QStringList({QString("Feld ") + s.name + ", höchstens 1000"})) << s.name;
            EXPECT_EQ(view.Bild1->surface().image(), drawn) << s.name;
        }
        // A slider moved meanwhile draws nothing either.
        boxes->boxes.clear();
        view.Slider_x->setValue(view.Slider_x->value() + 10);
        EXPECT_EQ(prompts().size(), 1) << s.name;
        EXPECT_EQ(view.Bild1->surface().image(), drawn) << s.name;
        view.Slider_x->setValue(view.Slider_x->value() - 10);
        // The animation says it once, not at each of its steps; its own amplitudes replace
        // an amplitude too large.
        boxes->boxes.clear();
        view.CMD_AMPLI_ANIM_Click();
        EXPECT_EQ(prompts().size(), s.box == view.TXT_AMPLITUDE ? 0 : 1) << s.name;
        typeAndEnter(s.box, s.designed);
        typeAndEnter(view.TXT_AMPLITUDE, "14");
    }
    // The bound itself draws.
    boxes->boxes.clear();
    typeAndEnter(view.TXT_AMPLITUDE, "1000");
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_NE(view.Bild1->surface().image(), drawn);
    typeAndEnter(view.TXT_AMPLITUDE, "14");
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(view.Bild1->surface().image(), drawn);
}

namespace {

// A text typed into a view setting's box and "Anzeigen": the view is drawn with the number
// the text reads as, or the box is named and the picture stays.
enum class Drawn { With, NotANumber, Empty, TooLarge, Ambiguous };
struct ViewSettingCase {
    const char* box;
    const char* typed;
    Drawn drawn;
    double value;
    bool pasted = false;  // pasted with Ctrl+V instead of typed
};

const ViewSettingCase kViewSettingCases[] = {
    {"TXT_AMPLITUDE", "30", Drawn::With, 30},
    {"TXT_AMPLITUDE", "10,5", Drawn::With, 10.5},
    {"TXT_AMPLITUDE", "10.5", Drawn::With, 10.5},
    {"TXT_AMPLITUDE", "-5", Drawn::With, -5},
    {"TXT_AMPLITUDE", "-2,5", Drawn::With, -2.5, true},
    {"TXT_AMPLITUDE", "1.000,5", Drawn::TooLarge, 0},
    {"TXT_AMPLITUDE", "1,000.5", Drawn::TooLarge, 0},
    {"TXT_AMPLITUDE", "1e3", Drawn::NotANumber, 0},
    {"TXT_AMPLITUDE", "12a3", Drawn::NotANumber, 0},
    {"TXT_AMPLITUDE", "", Drawn::Empty, 0},
    {"TXT_STAUCHUNG", "300", Drawn::With, 300},
    {"TXT_STAUCHUNG", "250,5", Drawn::With, 250.5},
    {"TXT_STAUCHUNG", "250.5", Drawn::With, 250.5},
    {"TXT_STAUCHUNG", "1.000", Drawn::Ambiguous, 0},  // 1000 or 1
    {"TXT_STAUCHUNG", "1000", Drawn::With, 1000},
    {"TXT_STAUCHUNG", "2.5", Drawn::With, 2.5},  // any other lone point is the decimal point
    {"TXT_STAUCHUNG", "1.000,5", Drawn::TooLarge, 0},
    {"TXT_STAUCHUNG", "1,000.5", Drawn::TooLarge, 0},
    {"TXT_STAUCHUNG", "1e3", Drawn::NotANumber, 0},
    {"TXT_STAUCHUNG", "5OO", Drawn::NotANumber, 0},
    {"TXT_STAUCHUNG", " ", Drawn::Empty, 0},
    {"TXT_DREHUNG", "7", Drawn::With, 7},
    {"TXT_DREHUNG", "10,5", Drawn::With, 10.5},
    {"TXT_DREHUNG", "-5", Drawn::With, -5},
    {"TXT_DREHUNG", "1.000,5", Drawn::TooLarge, 0},
    {"TXT_DREHUNG", "1,000.5", Drawn::TooLarge, 0, true},
    {"TXT_DREHUNG", "1e3", Drawn::NotANumber, 0},
    {"TXT_DREHUNG", "12a3", Drawn::NotANumber, 0},
    {"TXT_DREHUNG", "", Drawn::Empty, 0},
};

}  // namespace

// Before, the boxes were read by their leading number: "10,5" drew 10, "12a3" 12 and "1e3"
// 1000, without a word.
TEST_F(CompanionWindowsTest, The3DViewDrawsWithTheNumberEachBoxReadsAsOrNamesTheBox) {
    app->texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    charts::Surface3DGrid& grid = app->surface3D;
    for (int j = 0; j <= 100; ++j)
        for (int i = 0; i <= 100; ++i) grid.at(j, i) = static_cast<float>((i * j) % 37);
    for (const ViewSettingCase& c : kViewSettingCases) {
        const std::string what = std::string(c.box) + " \"" + c.typed + "\"";
        Frm_3DFKT& view = view3D();
        view.Open();  // the designed settings: amplitude 14, compression 500, rotation 12
        testsupport::activateShown(view);
        auto* box = view.findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr) << what;
        QWidget* focused = testsupport::focusInto(box);
        ASSERT_EQ(focused, box) << what;
        testsupport::typeOrPasteOver(focused, QString::fromUtf8(c.typed), c.pasted);
        ASSERT_EQ(box->text(), QString::fromUtf8(c.typed)) << what;
        const QImage before = view.Bild1->surface().image();
        boxes->boxes.clear();
        QTest::keyClick(focused, Qt::Key_Return);  // "Anzeigen" is the default button

        charts::Surface3DView expected;
        expected.shiftX = view.Slider_x->value();
        expected.shiftY = view.Slider_y->value();
        (box == view.TXT_AMPLITUDE ? expected.amplitude
         : box == view.TXT_STAUCHUNG ? expected.compression
                                     : expected.rotation) = c.value;
        charts::PixelSurface drawn(view.Bild1->surface().image().width(), view.Bild1->surface().image().height());
        charts::Draw_3D_Surface(drawn, grid, expected);
        const QString name = box == view.TXT_AMPLITUDE ? "Amplitude" : box == view.TXT_STAUCHUNG ? "Stauchung" : "Drehung";
        const LanguageTexts& t = app->texts;
        switch (c.drawn) {
            case Drawn::With:
                EXPECT_TRUE(boxes->boxes.empty()) << what;
                EXPECT_EQ(view.Bild1->surface().image(), drawn.image()) << what;
                break;
            case Drawn::NotANumber:
            case Drawn::Empty:
            case Drawn::TooLarge:
            case Drawn::Ambiguous: {
                ASSERT_EQ(boxes->boxes.size(), 1u) << what;
                const QString typed = QString::fromUtf8(c.typed);
                const QString prompt =
                    c.drawn == Drawn::Empty ? Box_Empty_Prompt(t, name)
                    : c.drawn == Drawn::Ambiguous
                        ? Box_Ambiguous_Prompt(t, name, typed,
                                               platform::readBoxNumber(typed, platform::BoxNumberForm::SignedDecimal))
                    : c.drawn == Drawn::TooLarge
                        ? Number_Too_Large_Prompt(t, name, numberlimits::kLargest3DViewSetting)
                        : Box_Not_A_Number_Prompt(t, name, QString::fromUtf8(c.typed),
                                                  platform::BoxNumberForm::SignedDecimal);
                EXPECT_EQ(boxes->boxes[0].prompt, prompt) << what;
                EXPECT_EQ(view.Bild1->surface().image(), before) << what;
                break;
            }
        }
        // Closed, the window loses its settings: the next case starts from the designed ones.
        view.CMD_CLOSE->click();
    }
}

TEST_F(CompanionWindowsTest, TheHiddenChartButtonShowsThreeIndicatorRidges) {
    app->engine.MFI_Period_User = 14;
    app->engine.TII_Short_User = 30;
    app->engine.TII_Long_User = 60;
    app->engine.Williams_Period_User = 14;
    chart().CMD_3D_FKT->click();
    EXPECT_TRUE(view3D().isVisible());
    EXPECT_EQ(view3D().TXT_AMPLITUDE->text(), "16");
    EXPECT_EQ(view3D().TXT_X_Ausrichtung->text(), "200");
    EXPECT_EQ(view3D().Slider_x->value(), 450);
    EXPECT_EQ(view3D().Slider_y->value(), 90);
    EXPECT_EQ(view3D().TXT_DREHUNG->text(), "14");
    // The last frame starts 45 days back.
    const charts::Surface3DGrid& grid = app->surface3D;
    EXPECT_EQ(grid(0, 0), app->engine.TII_Series[46]);
    EXPECT_EQ(grid(100, 3), app->engine.TII_Series[146]);
    EXPECT_EQ(grid(7, 31), app->engine.MFI_Series[53]);
    EXPECT_EQ(grid(7, 62), app->engine.Williams_R_Series[53]);
    EXPECT_EQ(grid(7, 10), 0);
}

TEST_F(CompanionWindowsTest, TheCandlestickWindowsSelectionsAndPresets) {
    QTest::mouseClick(chart().CMD_Candlestick, Qt::LeftButton);
    EXPECT_TRUE(candlestick().isVisible());
    EXPECT_EQ(checkedBoxes(), 0);
    EXPECT_FALSE(candlestick().checkBox("Check_BULL_Morning_DOJI_Star")->isEnabled());
    EXPECT_TRUE(candlestick().checkBox("Check_BEAR_HANGING_Man")->isEnabled());
    EXPECT_EQ(candlestick().checkBox("Check_BULL_HAMMER")->text(), "Hammer/Dragonfly DOJI");

    candlestick().CMD_BULLS_ALL->click();
    EXPECT_EQ(checkedBoxes(), 34);
    candlestick().CMD_BEARS_ALL->click();
    EXPECT_EQ(checkedBoxes(), 69);  // the disabled boxes too
    candlestick().CMD_Top10_Continuation->click();
    EXPECT_EQ(checkedBoxes(), 7);
    EXPECT_TRUE(candlestick().checkBox("Check_BEAR_Advanced_Block")->isChecked());
    candlestick().CMD_Top10_Reversal->click();
    EXPECT_EQ(checkedBoxes(), 8);
    candlestick().CMD_Best_Performing->click();
    EXPECT_EQ(checkedBoxes(), 10);
    candlestick().CMD_BEARS_NO->click();
    EXPECT_EQ(checkedBoxes(), 6);

    candlestick().Picture_CS_INFO->click();
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(opener->opened[0].endsWith("/index.php/de/indikatoren/candlestick-formationen.html"));

    // Reopened after closing, every box is unchecked again.
    candlestick().CMD_Close->click();
    candlestick().Open();
    EXPECT_EQ(checkedBoxes(), 0);
}

TEST_F(CompanionWindowsTest, FindingPatternsListsAndMarksTheirHits) {
    candlestick().Open();
    const QImage before = chart().Aktien_Chart->surface().image();
    candlestick().CMD_BULLS_ALL->click();
    candlestick().CMD_BEARS_ALL->click();
    QTest::keyClick(&candlestick(), Qt::Key_Return);  // "Muster finden"
    ASSERT_TRUE(app->scanResult.rfind("TYP                   ,DATUM     \r\n", 0) == 0);
    EXPECT_GT(std::count(app->scanResult.begin(), app->scanResult.end(), '\n'), 10);
    // The list stays when another share is drawn: it names the share it was found in.
    EXPECT_EQ(app->scanShare, "AAPL");
    // Markers over the chart as it was: a bearish tint raises red, a bullish one green.
    const QImage after = chart().Aktien_Chart->surface().image();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 100);

    // Nothing checked: the header alone, nothing more drawn.
    candlestick().CMD_BULLS_NO->click();
    candlestick().CMD_BEARS_NO->click();
    candlestick().CMD_Calc->click();
    EXPECT_EQ(app->scanResult, "TYP                   ,DATUM     \r\n");
    EXPECT_EQ(chart().Aktien_Chart->surface().image(), after);
}

TEST_F(CompanionWindowsTest, WithoutAShareOnTheChartFindingPatternsOnlySaysSo) {
    // The fault: after a refused share the series still held the share before, whose hits
    // were listed and marked on the erased chart.
    writeShortShare("FEW", 20);
    app->texts.Msg_No_Stock_Chosen_Header = "keine Aktie";
    app->currentShare = "FEW";
    display().Show_Stock("FEW");  // too few days for the chart: refused
    ASSERT_TRUE(display().Shown_Share().isEmpty());
    boxes->boxes.clear();
    const QImage erased = chart().Aktien_Chart->surface().image();
    candlestick().Open();
    candlestick().CMD_BULLS_ALL->click();
    candlestick().CMD_Calc->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "keine Aktie");
    EXPECT_TRUE(app->scanResult.empty());
    EXPECT_EQ(chart().Aktien_Chart->surface().image(), erased);
}

TEST_F(CompanionWindowsTest, TextsOfTheFourWindowsFromBothLanguageFiles) {
    EXPECT_EQ(FRM_CANDLESTICK_Text_Table().keys.size(), 7u);
    EXPECT_EQ(FRM_WERTE_Text_Table().keys.size(), 6u);
    EXPECT_EQ(Frm_MONTH_Text_Table(month().weekdays).keys.size(), 9u);
    EXPECT_EQ(Frm_3DFKT_Text_Table().keys.size(), 13u);
    EXPECT_TRUE(localisation::missingTextTargets(candlestick(), FRM_CANDLESTICK_Text_Table()).isEmpty());
    EXPECT_TRUE(localisation::missingTextTargets(werte(), FRM_WERTE_Text_Table()).isEmpty());
    EXPECT_TRUE(localisation::missingTextTargets(month(), Frm_MONTH_Text_Table(month().weekdays)).isEmpty());
    EXPECT_TRUE(localisation::missingTextTargets(view3D(), Frm_3DFKT_Text_Table()).isEmpty());

    // Without a language file the designed texts stay and the weekday names are empty.
    month().Open();
    EXPECT_EQ(month().windowTitle(), QString::fromUtf8("Monats-Übersicht"));
    EXPECT_EQ(month().Label_WEEKDAY[0]->text(), "");

    useLanguage("ENG");
    for (CompanionWindow* w : std::initializer_list<CompanionWindow*>{&werte(), &month(), &view3D(), &candlestick()})
        w->close();
    werte().Open();
    month().Open();
    view3D().Open();
    candlestick().Open();
    EXPECT_EQ(werte().windowTitle(), "Daily quotes");
    EXPECT_EQ(werte().MENU_SHOW_MAX_YEARS->text(), "Show all available data");
    EXPECT_EQ(month().Label_DUM_MONTH_CHG->text(), "Change in the month:");
    EXPECT_EQ(month().weekdays.Txt_Weekday_Sunday, "Su");
    EXPECT_EQ(month().Label_WEEKDAY[0]->text(), "Tu");
    EXPECT_EQ(view3D().Frame_Anzeige->title(), "3D settings");
    EXPECT_EQ(view3D().CMD_ZEICHNE->text(), "Show");
    EXPECT_EQ(candlestick().CMD_Calc->text(), "Find patterns");
    EXPECT_EQ(candlestick().Picture_CS_INFO->toolTip(), "More candlestick information on the Korvalin-Veska home page");

    useLanguage("GER");
    candlestick().close();
    candlestick().Open();
    EXPECT_EQ(candlestick().windowTitle(), "Candlestick-Formationen");
    EXPECT_EQ(candlestick().Frame_BEAR->title(), "Bearische Candlesticks");
}
