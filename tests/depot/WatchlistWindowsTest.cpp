// The watchlist window and its add dialog as the user works them: the rows with their
// values and crossed thresholds, changing an entry's indicator and band, removing entries,
// adding a share, and the main window's tree asked to follow every stored change.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <functional>

#include "depot/DepotWindowBench.h"
#include "depot/gui/DepotWindowTexts.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/QtNumberText.h"
#include "shell/LanguageLookup.h"
#include "support/FileSizeLimit.h"

namespace {

const QString kList = "DATA/STOCKWATCHER/Meine.List";
const QByteArray kEntries =
    "AAPL,Apple Inc.,CLOSE,100,120\r\n"   // 133.50: above
    "XOM,Exxon Mobil,CLOSE,60,70\r\n"     // 56.00: below
    "MSFT,Microsoft,CLOSE,250,270\r\n"    // 260.58: inside
    "ZZZ,No prices,CLOSE,1,2\r\n";        // no value

struct WatchlistWindowsTest : ::testing::Test, DepotWindowBench {
    WatchlistWindowsTest() {
        for (const LanguageTextKey& key : messageTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
        indicatorSettings.Load_Indicator_Settings();
        temp.writeFile(kList, kEntries);
        settings.Save_Setting("_Programm", "Dateiname_Watchlist", files.App_Path() + "/" + kList);
    }
    QByteArray listFile() const { return temp.readFile(kList); }
    QStringList titles() const {
        QStringList all;
        for (const testsupport::RecordedBox& box : boxes->boxes) all << box.title;
        return all;
    }
    static QColor base(QLineEdit* box) { return box->palette().color(QPalette::Base); }
    // The user types into a box and leaves it.
    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        box->setModified(true);
    }
    // A key pressed in the widget that has the focus (an editable combo box itself).
    static void key(QWidget* box, int code, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
    }
    // The user selects the box's text and types over it.
    static void typeInto(QWidget* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(box, &selectAll);
        for (const QChar c : text) key(box, Qt::Key_unknown, QString(c));
    }
};

}  // namespace

TEST_F(WatchlistWindowsTest, TheRowsShowEachEntrysValueAndTheCrossedThresholdsInRed) {
    Frm_WATCHLISTE& window = watchliste();
    EXPECT_EQ(window.Label_StockWatcherName->text(), "Meine");
    EXPECT_EQ(window.Label_DUM_Watchlist_AMOUNT->text(), " 4 ");
    EXPECT_TRUE(window.VScroll1->isHidden());
    EXPECT_TRUE(window.Label_Symbol[4]->isHidden());
    const struct {
        const char* value;
        const char* lower;
        const char* upper;
        bool lowerRed, upperRed;
    } rows[] = {{"133.50", "100.00", "120.00", false, true},
                {"56.00", "60.00", "70.00", true, false},
                {"260.58", "250.00", "270.00", false, false},
                {"NA", "01.00", "02.00", false, false}};
    const QColor red(192, 0, 0);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(window.Label_Last_Value[r]->text(), rows[r].value) << r;
        EXPECT_EQ(window.Text_untere_Schwelle[r]->text(), rows[r].lower) << r;
        EXPECT_EQ(window.Text_obere_Schwelle[r]->text(), rows[r].upper) << r;
        EXPECT_EQ(base(window.Text_untere_Schwelle[r]) == red, rows[r].lowerRed) << r;
        EXPECT_EQ(base(window.Text_obere_Schwelle[r]) == red, rows[r].upperRed) << r;
    }
    EXPECT_EQ(window.Label_Last_Value[0]->toolTip(), "2021/04/21");
    EXPECT_EQ(window.Combo_Indikator[0]->count(), 68);
    EXPECT_EQ(window.Combo_Indikator[0]->currentText(), "CLOSE");
    EXPECT_EQ(window.IMG_Löschen[0]->toolTip(), QString::fromUtf8("Stockwatcher-Aktie löschen"));
}

TEST_F(WatchlistWindowsTest, AnIndicatorOrBandChangeIsSavedAtOnceAndTheTreeFollows) {
    Frm_WATCHLISTE& window = watchliste();
    window.Combo_Indikator[2]->setCurrentIndex(window.Combo_Indikator[2]->findText("RSI"));
    window.Combo_Indikator_Click(2);
    EXPECT_TRUE(listFile().contains("MSFT,Microsoft,RSI,250,270\r\n"));
    EXPECT_EQ(calls, QStringList({"Fill_TreeView_Watchlist"}));

    // A lower threshold above the upper one is refused; the file keeps the band.
    type(window.Text_untere_Schwelle[0], "150");
    window.Text_untere_Schwelle_LostFocus(0);
    EXPECT_EQ(titles(), QStringList({"Msg_Wrong_Lower_Treshold_Header"}));
    EXPECT_TRUE(listFile().startsWith("AAPL,Apple Inc.,CLOSE,100,120\r\n"));
    EXPECT_EQ(calls.size(), 1);

    type(window.Text_untere_Schwelle[0], "-5.5");
    window.Text_untere_Schwelle_LostFocus(0);
    type(window.Text_obere_Schwelle[0], "140");
    window.Text_obere_Schwelle_LostFocus(0);
    EXPECT_TRUE(listFile().startsWith("AAPL,Apple Inc.,CLOSE,-5.5,140\r\n"));
    EXPECT_EQ(calls.size(), 3);
    EXPECT_EQ(base(window.Text_obere_Schwelle[0]), QColor(Qt::white));

    // Leaving a box without a change stores nothing.
    window.Text_obere_Schwelle_LostFocus(1);
    EXPECT_EQ(calls.size(), 3);
    EXPECT_EQ(base(window.Text_untere_Schwelle[1]), QColor(192, 0, 0));
}

TEST_F(WatchlistWindowsTest, AThresholdTypedWithADecimalCommaKeepsItsValue) {
    Frm_WATCHLISTE& window = watchliste();
    QLineEdit* lower = window.Text_untere_Schwelle[0];
    lower->setFocus();
    lower->selectAll();
    QTest::keyClicks(lower, "-2,5");
    EXPECT_EQ(lower->text(), "-2,5");
    window.Text_untere_Schwelle_LostFocus(0);
    EXPECT_TRUE(listFile().startsWith("AAPL,Apple Inc.,CLOSE,-2.5,120\r\n")) << listFile().toStdString();
}

// "2,5" pasted into a threshold box and the box left by a click into another: the band is
// checked with 2.5 and the file stores 2.5. The pasted text once did not count as an edit,
// so leaving the box stored nothing; and read by its leading number the comma's text was
// checked as 2 and stored as "25".
TEST_F(WatchlistWindowsTest, AThresholdPastedWithADecimalCommaIsCheckedAndStoredAsItShows) {
    Frm_WATCHLISTE& window = watchliste();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto pasteAndLeave = [&](QLineEdit* box, const QString& text, QWidget* next) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), next);
    };
    // ZZZ's band is 1 to 2: a lower 2.5 lies above it and is refused, naming 2.5.
    QLineEdit* lower = window.Text_untere_Schwelle[3];
    pasteAndLeave(lower, "2,5", window.Text_obere_Schwelle[0]);
    EXPECT_EQ(lower->text(), "2,5");
    ASSERT_EQ(titles(), QStringList({"Msg_Wrong_Lower_Treshold_Header"}));
    EXPECT_TRUE(boxes->boxes[0].prompt.startsWith("Msg_Wrong_Lower_Treshold_Text_012.5\r\n"))
        << qPrintable(boxes->boxes[0].prompt);
    EXPECT_EQ(listFile(), kEntries);

    // 1,5 lies inside: stored as 1.5 and shown so.
    boxes->boxes.clear();
    pasteAndLeave(lower, "1,5", window.Text_obere_Schwelle[0]);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_TRUE(listFile().endsWith("ZZZ,No prices,CLOSE,1.5,2\r\n")) << listFile().toStdString();
    EXPECT_EQ(lower->text(), "01.50");
    modules().watchlist.Load_Watchlist_File(files.App_Path() + "/" + kList);
    EXPECT_EQ(modules().watchlist.Watch_Lower_Thresholds[3], "1.5");
}

// A full disk: the band typed is not stored, the user is told, and the row shows the band
// the file holds again; the tree is not asked to follow a change that did not happen.
TEST_F(WatchlistWindowsTest, ABandChangeThatCannotBeWrittenIsSaidAndTheRowShowsTheFile) {
    Frm_WATCHLISTE& window = watchliste();
    {
        testsupport::FileSizeLimit full(32);
        type(window.Text_untere_Schwelle[0], "90");
        window.Text_untere_Schwelle_LostFocus(0);
    }
    EXPECT_EQ(titles(), QStringList({"Msg_File_Not_Written_Header"}));
    EXPECT_EQ(listFile(), kEntries);
    EXPECT_EQ(window.Text_untere_Schwelle[0]->text(), "100.00");
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(WatchlistWindowsTest, RemovingAnEntryAsksFirstAndTheLastEntryTakesTheFileWithIt) {
    Frm_WATCHLISTE& window = watchliste();
    window.IMG_Löschen_Click(1);
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_Delete_No_Data_Header"}));
    EXPECT_EQ(boxes->boxes[0].prompt, "XOM");
    EXPECT_EQ(listFile(), kEntries);
    EXPECT_TRUE(calls.isEmpty());

    boxes->boxes.clear();
    boxes->answers = {platform::MsgAnswerYes};
    window.IMG_Löschen_Click(1);
    EXPECT_EQ(titles(), QStringList({"Msg_Warning_Data_Will_Be_Deleted_Header", "Msg_Delete_Data_Header"}));
    EXPECT_FALSE(listFile().contains("XOM"));
    EXPECT_EQ(window.Label_Symbol[1]->text(), "MSFT");
    EXPECT_EQ(calls, QStringList({"Fill_TreeView_Watchlist"}));

    temp.writeFile(kList, "AAPL,Apple Inc.,CLOSE,100,120\r\n");
    window.VScroll1_Change();
    modules().watchlist.Load_Watchlist_File(files.App_Path() + "/" + kList);
    boxes->answers = {platform::MsgAnswerYes};
    window.IMG_Löschen_Click(0);
    EXPECT_TRUE(listFile().isEmpty());
    EXPECT_FALSE(files.File_Exists(files.App_Path() + "/" + kList));
    EXPECT_FALSE(loaded(&window));
}

TEST_F(WatchlistWindowsTest, TheAddDialogPreviewsTheCloseWithABandAndAppendsTheEntry) {
    Frm_WATCHLISTE& window = watchliste();
    window.CMD_ADD_STOCK_TO_WATCHLIST_Click();
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    // At the watchlist window's left and top edge (up to the frame the platform adds).
    EXPECT_LE((add.pos() - window.pos()).manhattanLength(), 4);
    EXPECT_EQ(add.Combo_Indikator->count(), 68);
    EXPECT_EQ(add.Combo_Add_Symbol->currentText(), "CVX");
    EXPECT_EQ(add.Combo_Indikator->currentText(), "CLOSE");
    EXPECT_EQ(add.Label_Last_Value->text(), "102.73");
    EXPECT_EQ(add.Text_ADD_NEW_Untere->text(), "92.46");
    EXPECT_EQ(add.Text_ADD_NEW_Obere->text(), "113.00");
    // Offline the name stays empty.
    EXPECT_EQ(add.Label_Stock_Name->text(), "");

    add.Fetch_Stock_Key_Figures = [](const QString& symbol) -> std::optional<depot::KeyFigures> {
        if (symbol != "IBM") return std::nullopt;
        depot::KeyFigures figures;
        figures.Key_Name = "International Business Machines, Corp";
        return figures;
    };
    add.Combo_Add_Symbol->setEditText("ibm");
    add.Combo_Indikator->setEditText("RSI");
    add.Combo_Add_Symbol_Click();
    EXPECT_EQ(add.Label_Stock_Name->text(), "International Business Machines, Corp");
    // Another indicator than "CLOSE" leaves the thresholds as they are.
    EXPECT_EQ(add.Text_ADD_NEW_Untere->text(), "92.46");
    EXPECT_EQ(add.Text_ADD_NEW_Obere->text(), "113.00");
    add.Text_ADD_NEW_Untere->setText("30");
    add.Text_ADD_NEW_Obere->setText("70");
    add.CMD_ADD_STOCK_Click();
    EXPECT_TRUE(listFile().endsWith("IBM,International Business Machines  Corp,RSI,30,70\r\n"));
    EXPECT_TRUE(add.isHidden());
    EXPECT_EQ(window.Label_DUM_Watchlist_AMOUNT->text(), " 5 ");
    EXPECT_EQ(calls, QStringList({"Fill_TreeView_Watchlist"}));

    // A symbol whose name is not found gets an empty name, never the one before.
    add.Combo_Add_Symbol->setEditText("XOM");
    add.CMD_ADD_STOCK_Click();
    EXPECT_TRUE(listFile().endsWith("XOM,,RSI,30,70\r\n"));
}

// The user types a symbol into the add dialog's symbol box and presses Return: the share is
// chosen and previewed with the band proposed around its close, nothing is added yet.
// Another indicator, however the user chooses it (a pick from the list, typed and Return,
// typed and the box left), shows its value and leaves both thresholds as they are: the
// band proposed for "CLOSE" and the thresholds the user typed alike. "CLOSE" proposes its
// band again.
TEST_F(WatchlistWindowsTest, ReturnInTheSymbolBoxChoosesTheShareAndAnotherIndicatorKeepsTheThresholds) {
    Frm_WATCHLISTE& window = watchliste();
    window.CMD_ADD_STOCK_TO_WATCHLIST_Click();
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    ASSERT_TRUE(add.isVisible());
    add.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&add));
    const QByteArray before = listFile();
    QComboBox* indicator = add.Combo_Indikator;
    // A pick from the indicator list, as with the mouse: the list opened, an entry, Return.
    const auto picked = [&](const QString& entry) {
        indicator->showPopup();
        QAbstractItemView* list = indicator->view();
        list->setCurrentIndex(list->model()->index(indicator->findText(entry), 0));
        key(list, Qt::Key_Return);
    };
    // The name typed over the box's text, then Return.
    const auto typedWithReturn = [&](const QString& name) {
        typeInto(indicator, name);
        key(indicator, Qt::Key_Return);
    };
    // The name typed over the box's text, then the box left for the lower threshold.
    const auto typedAndLeft = [&](const QString& name) {
        typeInto(indicator, name);
        add.Text_ADD_NEW_Untere->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), add.Text_ADD_NEW_Untere);
    };
    const auto thresholds = [&] {
        return QStringList{add.Text_ADD_NEW_Untere->text(), add.Text_ADD_NEW_Obere->text()};
    };

    // The share's name is asked for once a symbol chosen, not again for each indicator.
    QStringList asked;
    add.Fetch_Stock_Key_Figures = [&asked](const QString& symbol) -> std::optional<depot::KeyFigures> {
        asked << symbol;
        return std::nullopt;
    };
    typeInto(add.Combo_Add_Symbol, "ibm");
    key(add.Combo_Add_Symbol, Qt::Key_Return);
    EXPECT_EQ(listFile(), before);
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(add.Combo_Add_Symbol->currentText(), "IBM");
    EXPECT_EQ(indicator->currentText(), "CLOSE");
    const depot::WatchEvaluator::Preview close = watchEvaluator.Preview_Entry("IBM", "CLOSE");
    EXPECT_EQ(add.Label_Last_Value->text(), close.Label_Last_Value);
    ASSERT_TRUE(close.Text_ADD_NEW_Untere && close.Text_ADD_NEW_Obere);
    const QStringList band{*close.Text_ADD_NEW_Untere, *close.Text_ADD_NEW_Obere};
    EXPECT_EQ(thresholds(), band);
    EXPECT_EQ(asked, QStringList({"IBM"}));
    // Leaving the symbol box previews the share again, as designed; from there on the
    // indicators are chosen.
    indicator->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), indicator);
    asked.clear();

    const struct {
        const char* how;
        std::function<void(const QString&)> choose;
        const char* name;
    } choices[] = {
        {"picked from the list", picked, "RSI"},
        {"typed and Return", typedWithReturn, "mfi"},
        {"typed and left", typedAndLeft, "CCI"},
    };
    for (const auto& c : choices) {
        // The band proposed around the close stays.
        picked("CLOSE");
        ASSERT_EQ(thresholds(), band) << c.how;
        c.choose(QString::fromLatin1(c.name));
        const QString name = QString::fromLatin1(c.name).toUpper();
        EXPECT_EQ(indicator->currentText(), name) << c.how;
        EXPECT_EQ(add.Label_Last_Value->text(), watchEvaluator.Preview_Entry("IBM", name).Label_Last_Value) << c.how;
        EXPECT_NE(add.Label_Last_Value->text(), "NA") << c.how;
        EXPECT_EQ(thresholds(), band) << c.how;

        // So do thresholds the user typed.
        typeInto(add.Text_ADD_NEW_Untere, "30");
        typeInto(add.Text_ADD_NEW_Obere, "70");
        picked("ADX");
        c.choose(QString::fromLatin1(c.name));
        EXPECT_EQ(indicator->currentText(), name) << c.how;
        EXPECT_EQ(thresholds(), QStringList({"30", "70"})) << c.how;
    }
    picked("CLOSE");
    EXPECT_EQ(thresholds(), band);
    EXPECT_EQ(listFile(), before);
    // No indicator chosen asked the quote service for the share's name again.
    EXPECT_TRUE(asked.isEmpty()) << qPrintable(asked.join(", "));

    // Return in a threshold box presses the add button: the entry gets the thresholds shown.
    picked("RSI");
    typeInto(add.Text_ADD_NEW_Obere, "1000");
    key(add.Text_ADD_NEW_Obere, Qt::Key_Return);
    EXPECT_EQ(listFile(), before + "IBM,,RSI," + platform::numberText(band[0].toDouble()).toLatin1() + ",1000\r\n");
    EXPECT_TRUE(add.isHidden());
    EXPECT_TRUE(boxes->boxes.empty());
}

// The user clicks behind "CLOSE" in the indicator box, types "RSI" and presses Return: that
// chooses "CLOSERSI", which has no value; nothing is added. The add button then refuses the
// name with a message naming it. Typed over, "rsi" and Return choose RSI, which is added.
TEST_F(WatchlistWindowsTest, ReturnInTheIndicatorBoxChoosesAndANameNotOfferedIsRefused) {
    Frm_WATCHLISTE& window = watchliste();
    window.CMD_ADD_STOCK_TO_WATCHLIST_Click();
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    const QByteArray before = listFile();
    typeInto(add.Combo_Add_Symbol, "ibm");
    key(add.Combo_Add_Symbol, Qt::Key_Return);

    QComboBox* indicator = add.Combo_Indikator;
    indicator->setFocus(Qt::MouseFocusReason);
    key(indicator, Qt::Key_End);
    for (const QChar c : QString("RSI")) key(indicator, Qt::Key_unknown, QString(c));
    key(indicator, Qt::Key_Return);
    EXPECT_EQ(listFile(), before);
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(indicator->currentText(), "CLOSERSI");
    EXPECT_EQ(add.Label_Last_Value->text(), "NA");

    add.CMD_ADD_STOCK->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Msg_Wrong_Entry_Header");
    EXPECT_EQ(boxes->boxes[0].prompt, "Msg_Wrong_Entry_Text_01CLOSERSI\r\nMsg_Wrong_Entry_Text_02");
    EXPECT_EQ(listFile(), before);
    EXPECT_TRUE(add.isVisible());

    typeInto(indicator, "rsi");
    key(indicator, Qt::Key_Return);
    EXPECT_EQ(indicator->currentText(), "RSI");
    EXPECT_EQ(add.Label_Last_Value->text(), watchEvaluator.Preview_Entry("IBM", "RSI").Label_Last_Value);
    EXPECT_EQ(listFile(), before);
    typeInto(add.Text_ADD_NEW_Untere, "30");
    typeInto(add.Text_ADD_NEW_Obere, "70");
    add.CMD_ADD_STOCK->click();
    EXPECT_EQ(listFile(), before + "IBM,,RSI,30,70\r\n");
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

// The watchlist window's indicator boxes take no typed name: a row changes its indicator
// only by a pick from its list.
TEST_F(WatchlistWindowsTest, TheRowsIndicatorBoxTakesNoTypedName) {
    Frm_WATCHLISTE& window = watchliste();
    QComboBox* indicator = window.Combo_Indikator[0];
    indicator->setFocus(Qt::MouseFocusReason);
    key(indicator, Qt::Key_End);
    for (const QChar c : QString("RSI")) key(indicator, Qt::Key_unknown, QString(c));
    EXPECT_EQ(indicator->currentText(), "CLOSE");
    window.CMD_Abbruch->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(listFile(), kEntries);
    EXPECT_TRUE(boxes->boxes.empty());
}

// Twenty nines typed as a threshold are refused when the threshold is used, with the
// message naming the box: at the add button in the add dialog, on leaving the box in the
// watchlist window. The largest threshold in size is taken.
TEST_F(WatchlistWindowsTest, AThresholdTooLargeIsRefusedNamingItsBox) {
    const QString nines(20, u'9');
    Frm_WATCHLISTE& window = watchliste();
    window.CMD_ADD_STOCK_TO_WATCHLIST_Click();
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    const auto tooLarge = [](const char* box) {
        return QString("Msg_Number_Too_Large_Text_01%1Msg_Number_Too_Large_Text_021000000").arg(box);
    };
    typeInto(add.Text_ADD_NEW_Obere, nines);
    EXPECT_EQ(add.Text_ADD_NEW_Obere->text(), nines);
    EXPECT_TRUE(boxes->boxes.empty());
    add.CMD_ADD_STOCK->click();
    typeInto(add.Text_ADD_NEW_Obere, "1000000");
    typeInto(add.Text_ADD_NEW_Untere, "-" + nines);
    add.CMD_ADD_STOCK->click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(titles(), QStringList({"Msg_Number_Too_Large_Header", "Msg_Number_Too_Large_Header"}));
    EXPECT_EQ(boxes->boxes[0].prompt, tooLarge("Obere Schwelle"));
    EXPECT_EQ(boxes->boxes[1].prompt, tooLarge("Untere Schwelle"));
    EXPECT_EQ(listFile(), kEntries);
    EXPECT_TRUE(add.isVisible());
    typeInto(add.Text_ADD_NEW_Untere, "-1000000");
    add.CMD_ADD_STOCK->click();
    EXPECT_TRUE(listFile().endsWith("CVX,,CLOSE,-1000000,1000000\r\n")) << listFile().toStdString();
    // The row shows them whole (the box's text less its frame and margins).
    for (QLineEdit* box : {window.Text_untere_Schwelle[4], window.Text_obere_Schwelle[4]}) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 4 + 2 * frame, box->width())
            << box->text().toStdString();
    }
    EXPECT_EQ(window.Text_untere_Schwelle[4]->text(), "-1000000.00");

    boxes->boxes.clear();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QByteArray before = listFile();
    QLineEdit* upper = window.Text_obere_Schwelle[0];
    QTest::mouseClick(upper, Qt::LeftButton);
    upper->selectAll();
    QTest::keyClicks(upper, nines);
    QTest::mouseClick(window.Text_untere_Schwelle[1], Qt::LeftButton);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].prompt, tooLarge("oben"));
    EXPECT_EQ(listFile(), before);
}

TEST_F(WatchlistWindowsTest, ASymbolShowsTheShareAndOkStoresTheWatchlistAndRefillsTheTree) {
    Frm_WATCHLISTE& window = watchliste();
    window.Label_Symbol_Click(2);
    EXPECT_EQ(calls, QStringList({"Show_Share MSFT"}));
    EXPECT_TRUE(window.isHidden());
    settings.Save_Setting("_Programm", "Dateiname_Watchlist", "");
    window.CMD_OK_Click();
    EXPECT_EQ(settings.Setting("_Programm", "Dateiname_Watchlist"), files.App_Path() + "/" + kList);
    EXPECT_EQ(calls, QStringList({"Show_Share MSFT", "Fill_TreeView_Watchlist"}));
    EXPECT_FALSE(loaded(&window));
}

TEST_F(WatchlistWindowsTest, TheWindowsTakeTheirTextsAndTheCountTextFromTheLanguageFile) {
    settings.Save_Setting("_Programm", "Dateiname_Watchlist", "");
    texts.Load_Language_For_Name("ENGLISH");
    Frm_WATCHLISTE& window = watchliste();
    // No watchlist file: the count label shows the applied count text alone.
    EXPECT_EQ(window.Label_DUM_Watchlist_AMOUNT->text(), "watchlist stocks");
    EXPECT_EQ(window.CMD_OK->text(), "OK");
    EXPECT_EQ(window.Label_DUM_STOCKNAME->text(), "Name of the stock");
    EXPECT_EQ(window.IMG_Löschen[3]->toolTip(), QString::fromUtf8("Stockwatcher-Aktie löschen"));
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    EXPECT_EQ(add.CMD_CANCEL->text(), "Cancel");
    EXPECT_EQ(add.windowTitle(), "Add stock to the watchlist");

    QString amount;
    const struct {
        QWidget* window;
        localisation::WindowTextTable table;
        size_t keys;
    } windows[] = {{&window, Frm_WATCHLISTE_Text_Table(amount), 16},
                   {&add, Frm_WATCHLISTE_ADD_STOCK_Text_Table(), 10}};
    for (const auto& w : windows) {
        EXPECT_EQ(w.table.keys.size(), w.keys);
        EXPECT_TRUE(localisation::missingTextTargets(*w.window, w.table).isEmpty())
            << qPrintable(localisation::missingTextTargets(*w.window, w.table).join(", "));
        for (const char* code : {"GER", "ENG"}) {
            const QString text = files.Read_Whole_File(files.App_Path() + "/Localization/Language_" + code + ".txt");
            for (const localisation::WindowTextKey& key : w.table.keys)
                EXPECT_FALSE(Language_Lookup(text, w.table.header, key.key).value_or("").trimmed().isEmpty())
                    << code << " " << qPrintable(key.key);
        }
    }
}

TEST_F(WatchlistWindowsTest, WithoutItsFileTheWindowShowsNoRows) {
    // The tree has read another list into memory; the setting names a file that is gone.
    watchlist.Load_Watchlist_File(files.App_Path() + "/" + kList);
    settings.Save_Setting("_Programm", "Dateiname_Watchlist", files.App_Path() + "/DATA/STOCKWATCHER/Gone.List");
    Frm_WATCHLISTE& window = watchliste();
    for (int r = 0; r < Frm_WATCHLISTE::kRows; ++r)
        for (QWidget* control : std::initializer_list<QWidget*>{window.IMG_Löschen[r], window.Combo_Indikator[r],
                                                                window.Text_untere_Schwelle[r],
                                                                window.Text_obere_Schwelle[r]})
            EXPECT_TRUE(control->isHidden()) << qPrintable(control->objectName());
    EXPECT_EQ(window.Label_StockWatcherName->text(), "");
    EXPECT_TRUE(window.VScroll1->isHidden());
}

// Every threshold box of the watchlist windows as the user types into it (one case pasted)
// and uses it: the add dialog's two boxes at its add button, the two boxes of a row of the
// watchlist window when the box is left. The number each text reads as is stored and read
// back through the watchlist's loader; any other text is refused with one message naming
// the box, and the file stays as it was. Before, "1.000,5" was stored as 1.0005, "12a3" as
// 12 and "1e3" as 13 in the add dialog, and an empty threshold was stored empty and sorted
// as 0, refused at most as a reversed band.
TEST_F(WatchlistWindowsTest, EveryThresholdBoxStoresTheNumberItReadsAsOrIsRefusedNamingIt) {
    const QByteArray band = "MSFT,Microsoft,CLOSE,-100,2000\r\n";
    const QString listPath = files.App_Path() + "/" + kList;
    temp.writeFile(kList, band);
    Frm_WATCHLISTE& window = watchliste();
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    const char* twoNumbers = "Msg_Box_Ambiguous_Header";
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused with the message titled 'refusal'
        const char* refusal = "Msg_Box_Not_A_Number_Header";
    } cases[] = {
        {"10,5", "10.5"}, {"10.5", "10.5"}, {"1.000,5", "1000.5"}, {"1,000.5", "1000.5"}, {"-5", "-5"},
        {"70", "70"},     {"1e3", nullptr}, {"12a3", nullptr},     {"1,2,3", nullptr},    {"", nullptr},
        // a thousand or a threshold with three decimals
        {"1.000", nullptr, twoNumbers}, {"1,000", nullptr, twoNumbers}, {"1000", "1000"}, {"1,0000", "1"},
    };
    const struct {
        QWidget* window;
        QLineEdit* box;
        const QLabel* caption;
        bool lower;
        QLineEdit* other;  // the add dialog's other box, or the box a click into leaves this one
    } thresholdBoxes[] = {
        {&add, add.Text_ADD_NEW_Untere, add.Label_DUM_UNTERE_SCHWELLE, true, add.Text_ADD_NEW_Obere},
        {&add, add.Text_ADD_NEW_Obere, add.Label_DUM_OBERE_SCHWELLE, false, add.Text_ADD_NEW_Untere},
        {&window, window.Text_untere_Schwelle[0], window.Label_DUM_UNTEN, true, window.Text_obere_Schwelle[0]},
        {&window, window.Text_obere_Schwelle[0], window.Label_DUM_OBEN, false, window.Text_untere_Schwelle[0]},
    };
    for (const auto& b : thresholdBoxes) {
        const bool inAddDialog = b.window == &add;
        for (const auto& c : cases) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " \"" + c.typed + '"');
            temp.writeFile(kList, band);
            ASSERT_TRUE(watchlist.Load_Watchlist_File(listPath));
            window.Show_Watchlist();
            ASSERT_TRUE(activate(b.window));
            boxes->boxes.clear();
            calls.clear();

            // The band's other end, once a click has left the symbol box (whose leaving
            // previews the share and proposes its band).
            if (inAddDialog) {
                QTest::mouseClick(b.other, Qt::LeftButton);
                b.other->setText(b.lower ? "2000" : "-100");
            }
            ASSERT_TRUE(typeOver(b.box, c.typed, QByteArray(c.typed) == "1.000,5"));
            EXPECT_EQ(b.box->text(), c.typed);
            QTest::mouseClick(inAddDialog ? static_cast<QWidget*>(add.CMD_ADD_STOCK) : b.other, Qt::LeftButton);

            if (!c.stored) {
                ASSERT_EQ(titles(), QStringList({c.refusal}));
                EXPECT_TRUE(boxes->boxes[0].prompt.contains(b.caption->text().trimmed()))
                    << qPrintable(boxes->boxes[0].prompt);
                EXPECT_EQ(listFile(), band);
                EXPECT_TRUE(calls.isEmpty());
                continue;
            }
            EXPECT_TRUE(boxes->boxes.empty());
            EXPECT_EQ(calls, QStringList({"Fill_TreeView_Watchlist"}));
            depot::Watchlist readBack(files, settings, shell, msg, texts);
            ASSERT_TRUE(readBack.Load_Watchlist_File(listPath));
            ASSERT_EQ(readBack.count(), inAddDialog ? 2 : 1);
            const int entry = readBack.count() - 1;
            EXPECT_EQ(readBack.Watch_Lower_Thresholds[entry], b.lower ? c.stored : "-100");
            EXPECT_EQ(readBack.Watch_Upper_Thresholds[entry], b.lower ? "2000" : c.stored);
        }
    }
}

// The reporter's band: "oben" typed as "1.000" over "unten" 3.50. The thousand was read as 1,
// below the lower threshold, and the band was refused with "Die untere Schwelle darf nicht
// größer als die obere Schwelle sein". "1.000" can mean 1000 or 1: the box is named with
// both, nothing is stored, and the thousand written so that it reads one way ("1.000,00")
// is stored, in the watchlist window and in the add dialog.
TEST_F(WatchlistWindowsTest, AnUpperThresholdOfAThousandTypedWithAPointIsAboveTheLowerOne) {
    Frm_WATCHLISTE& window = watchliste();
    Frm_WATCHLISTE_ADD_STOCK& add = watchlisteAddStock();
    for (const bool inAddDialog : {false, true}) {
        SCOPED_TRACE(inAddDialog ? "add dialog" : "watchlist window");
        temp.writeFile(kList, "MSFT,Microsoft,CLOSE,3.5,20\r\n");
        ASSERT_TRUE(watchlist.Load_Watchlist_File(files.App_Path() + "/" + kList));
        window.Show_Watchlist();
        QWidget* dialog = inAddDialog ? static_cast<QWidget*>(&add) : &window;
        QLineEdit* lower = inAddDialog ? add.Text_ADD_NEW_Untere : window.Text_untere_Schwelle[0];
        QLineEdit* upper = inAddDialog ? add.Text_ADD_NEW_Obere : window.Text_obere_Schwelle[0];
        ASSERT_TRUE(activate(dialog));
        boxes->boxes.clear();
        if (inAddDialog) {
            QTest::mouseClick(lower, Qt::LeftButton);
            ASSERT_TRUE(typeOver(lower, "3,50"));
        }
        ASSERT_TRUE(typeOver(upper, "1.000"));
        QTest::mouseClick(inAddDialog ? static_cast<QWidget*>(add.CMD_ADD_STOCK) : lower, Qt::LeftButton);
        ASSERT_EQ(titles(), QStringList({"Msg_Box_Ambiguous_Header"}));
        EXPECT_TRUE(boxes->boxes[0].prompt.contains("1000Msg_Box_Ambiguous_Text_041Msg_Box_Ambiguous_Text_05"))
            << qPrintable(boxes->boxes[0].prompt);
        EXPECT_EQ(listFile(), "MSFT,Microsoft,CLOSE,3.5,20\r\n");

        boxes->boxes.clear();
        ASSERT_TRUE(typeOver(upper, "1.000,00"));
        QTest::mouseClick(inAddDialog ? static_cast<QWidget*>(add.CMD_ADD_STOCK) : lower, Qt::LeftButton);
        EXPECT_TRUE(boxes->boxes.empty()) << (boxes->boxes.empty() ? "" : qPrintable(boxes->boxes[0].prompt));
        depot::Watchlist readBack(files, settings, shell, msg, texts);
        ASSERT_TRUE(readBack.Load_Watchlist_File(files.App_Path() + "/" + kList));
        ASSERT_EQ(readBack.count(), inAddDialog ? 2 : 1);
        EXPECT_EQ(readBack.Watch_Lower_Thresholds.constLast(), "3.5");
        EXPECT_EQ(readBack.Watch_Upper_Thresholds.constLast(), "1000");
    }
}
