// The buy and the sale dialog as a user types into them: a date typed key by key into the
// date box, a symbol confirmed with Return, Enter, a click or Space, and the buy sum while
// the boxes are typed. Keys go to the widget that has the focus, clicks to the control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "depot/Depot.h"
#include "depot/DepotWindowBench.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "platform/QtNumberText.h"

namespace {

const QString kDepot = "DATA/DEPOT/Depot.KVE";
const QByteArray kOpenAapl = "AAPL,15/03/2021,100,120.00,9.95,9.95,00.00,00-xxx-00,130.00\r\n";

struct DepotDialogsTypedTest : ::testing::Test, DepotWindowBench {
    DepotDialogsTypedTest() {
        nameTextsByTheirKeys();
        useDepotFile(kDepot);
        currentShare = "AAPL";  // shipped: 2021/04/21 closes at 133.50, 2021/04/20 at 133.11
    }
    QStringList titles() const {
        QStringList all;
        for (const testsupport::RecordedBox& box : boxes->boxes) all << box.title;
        return all;
    }
    QByteArray depotFile() const { return temp.readFile(kDepot); }
    std::unique_ptr<depot::Depot> readBack() {
        auto read = std::make_unique<depot::Depot>(files, settings, shell, msg, texts);
        read->Load_Depot_File(files.App_Path() + "/" + kDepot);
        return read;
    }

    // One of the two dialogs, opened anew: its date box, the box a Tab into the date box
    // starts from, the price box and the button that books.
    struct Dialog {
        QWidget* window = nullptr;
        QDateEdit* date = nullptr;
        const QLabel* dateCaption = nullptr;
        QWidget* before = nullptr;
        QLineEdit* price = nullptr;
        QPushButton* book = nullptr;
    };
    Dialog open(bool sale) {
        boxes->boxes.clear();
        if (sale) {
            temp.writeFile(kDepot, kOpenAapl);
            depot.Load_Depot_File(files.App_Path() + "/" + kDepot);
            depotListe().IMG_VERKAUFEN_Click(0);
            Frm_DEPOT_SUB_AKTIE& s = depotSubAktie();
            return {&s, s.VK_DATEPicker, s.Label_Verkaufsdatum, s.TXT_VK_PROVISION, s.TXT_VK_KURS, s.CMD_DEPOT_ABGANG};
        }
        temp.writeFile(kDepot, "");
        depot.Load_Depot_File(files.App_Path() + "/" + kDepot);
        Frm_DEPOT_ADD_AKTIE& b = depotAddAktie();
        return {&b, b.KAUF_DATEPicker, b.Label_DUM_Kaufdatum, b.Combo_Symbol, b.Text_Kaufkurs, b.CMD_DEPOTZUGANG};
    }
    // Abbruch, so the next case opens the dialog anew (a sale booked has unloaded it).
    void close(bool sale) {
        if (!sale) depotAddAktie().CMD_Abbruch_Click();
        if (sale && saleLoaded()) depotSubAktie().CMD_ABBRUCH_Click();
    }
};

QWidget* focused() { return QApplication::focusWidget(); }

// A click on what the user sees of the control: an editable combo box's text, a box, a button.
void clickOn(QWidget* control) {
    QWidget* under = control->childAt(control->rect().center());
    QWidget* receiver = under ? under : control;
    QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFrom(control, control->rect().center()));
}

// Tab from the control until the focus reaches 'target' (the date box takes the focus with
// its year selected, as from any box before it).
bool tabTo(QWidget* from, QWidget* target) {
    clickOn(from);
    for (int step = 0; step < 12 && focused() != target; ++step) QTest::keyClick(focused(), Qt::Key_Tab);
    return focused() == target;
}

std::string day(const QDate& date) { return date.toString(Qt::ISODate).toStdString(); }

QString notADate(const QString& typed, const QLabel* caption, const QDate& shownAgain) {
    return "Msg_Box_Not_A_Date_Text_01" + typed + "Msg_Box_Not_A_Date_Text_02" + caption->text() +
           "Msg_Box_Not_A_Date_Text_03" + shownAgain.toString("yyyy/MM/dd") + "\r\nMsg_Box_Not_A_Date_Text_04";
}

}  // namespace

// Tab into the date box (the year selected), the date typed key by key, Tab out. Once the
// four digits of the year are typed the box moves on to the month by itself; the "/" typed
// next moved it on again, so "2021/01/15" put "01" into the day and lost "/15": 2021/04/01
// was shown and booked. A separator where the box has moved on already is that separator.
// What the box cannot take ("21.04.2021": it dropped the points and showed 2104/02/02) is
// said naming the box, and the box shows the date from before again; a day without price
// says which day the box shows now. The dialogs share the date box: so in both.
TEST_F(DepotDialogsTypedTest, ADateTypedKeyByKeyIsTheDateShownLookedUpAndBooked) {
    const struct {
        const char* typed;
        QDate shown;  // invalid: the date from before
        const char* price;
        const char* said = nullptr;
    } rows[] = {
        {"2021/01/15", {2021, 1, 15}, "127.14"},
        {"21.04.2021", {}, "127.14", "Msg_Box_Not_A_Date_Header"},
        {"2021/4/1", {2021, 4, 1}, "123.00"},
        {"2021/13/01", {}, "123.00", "Msg_Box_Not_A_Date_Header"},
        {"2021/1/15", {2021, 1, 15}, "127.14"},
        {"2021/02/30", {}, "127.14", "Msg_Box_Not_A_Date_Header"},
        {"2021/04/20", {2021, 4, 20}, "133.11"},
        {"2021/04/04", {2021, 4, 21}, "133.50", "Msg_Stock_Quote_Not_Found_Header"},  // a Sunday
        {"20210115", {2021, 1, 15}, "127.14"},
        {"2021/04/1", {2021, 4, 1}, "123.00"},
    };
    for (const bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "sale" : "buy");
        const Dialog d = open(sale);
        ASSERT_TRUE(activate(d.window));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.typed);
            const QDate before = d.date->date();
            boxes->boxes.clear();
            ASSERT_TRUE(tabTo(d.before, d.date));
            QTest::keyClicks(focused(), row.typed);
            QTest::keyClick(focused(), Qt::Key_Tab);
            EXPECT_NE(focused(), d.date);
            const QDate shown = row.shown.isValid() ? row.shown : before;
            EXPECT_EQ(day(d.date->date()), day(shown));
            EXPECT_EQ(d.price->text(), row.price);
            EXPECT_EQ(titles(), row.said ? QStringList{row.said} : QStringList{});
            if (row.said && QString(row.said) == "Msg_Box_Not_A_Date_Header") {
                EXPECT_EQ(boxes->boxes[0].prompt, notADate(row.typed, d.dateCaption, before));
            }
            if (row.said && QString(row.said) == "Msg_Stock_Quote_Not_Found_Header") {
                EXPECT_TRUE(boxes->boxes[0].prompt.endsWith("Msg_Stock_Quote_Not_Found_Text_03" +
                                                            d.dateCaption->text() +
                                                            "Msg_Stock_Quote_Not_Found_Text_042021/04/04"
                                                            "Msg_Stock_Quote_Not_Found_Text_052021/04/21"))
                    << boxes->boxes[0].prompt.toStdString();
            }
        }
        // The day shown is the day booked, at its price.
        boxes->boxes.clear();
        clickOn(d.book);
        const std::unique_ptr<depot::Depot> read = readBack();
        ASSERT_EQ(read->count(), 1);
        if (sale) {
            EXPECT_EQ(read->Depot_Sell_Dates[0], "01/04/2021");
            EXPECT_EQ(read->Depot_Sell_Prices[0], "123");
        } else {
            EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
            EXPECT_EQ(read->Depot_Buy_Dates[0], "01/04/2021");
            EXPECT_EQ(read->Depot_Buy_Prices[0], "123.00");
        }
        close(sale);
    }
}

// The booking started from inside the date box, the date typed and not left: Return and Enter
// press the default button without the box being left, and a click on the button leaves it
// for that button. Each books the day typed at its own price (the look-up runs first), or,
// for a date the box cannot take or a day without price, books nothing, says why naming the
// box and leaves the focus in it; the day the box then shows is booked by the next press.
TEST_F(DepotDialogsTypedTest, ABookingFromTheDateBoxBooksTheDayTypedAtItsPriceOrNothing) {
    const struct {
        const char* how;
        std::function<void(const Dialog&)> book;
    } starts[] = {
        {"Return", [](const Dialog&) { QTest::keyClick(focused(), Qt::Key_Return); }},
        {"Enter", [](const Dialog&) { QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"click", [](const Dialog& d) { clickOn(d.book); }},
    };
    const struct {
        const char* typed;
        const char* booked;  // nullptr: nothing booked, the message below
        const char* price;
        const char* said = nullptr;
        QDate shownThen = {};
    } rows[] = {
        {"2021/04/20", "20/04/2021", "133.11"},
        {"2021/04/04", nullptr, nullptr, "Msg_Stock_Quote_Not_Found_Header", {2021, 4, 21}},
        {"21.04.2021", nullptr, nullptr, "Msg_Box_Not_A_Date_Header", {2021, 4, 21}},
    };
    for (const bool sale : {false, true})
        for (const auto& start : starts)
            for (const auto& row : rows) {
                SCOPED_TRACE(std::string(sale ? "sale " : "buy ") + start.how + " " + row.typed);
                const Dialog d = open(sale);
                ASSERT_TRUE(activate(d.window));
                ASSERT_TRUE(tabTo(d.before, d.date));
                QTest::keyClicks(focused(), row.typed);
                boxes->boxes.clear();
                start.book(d);
                const std::unique_ptr<depot::Depot> read = readBack();
                ASSERT_EQ(read->count(), sale ? 1 : (row.booked ? 1 : 0));
                if (row.booked) {
                    EXPECT_EQ(titles(), sale ? QStringList{} : QStringList{"Msg_Stock_Added_To_Depot_Header"});
                    EXPECT_EQ(sale ? read->Depot_Sell_Dates[0] : read->Depot_Buy_Dates[0], row.booked);
                    EXPECT_EQ(platform::lenientNumberOf(sale ? read->Depot_Sell_Prices[0] : read->Depot_Buy_Prices[0]),
                              platform::lenientNumberOf(row.price));
                    close(sale);
                    continue;
                }
                if (sale) {
                    EXPECT_TRUE(read->isOpen(0));
                }
                EXPECT_EQ(titles(), QStringList({row.said}));
                EXPECT_EQ(focused(), d.date);
                EXPECT_EQ(day(d.date->date()), day(row.shownThen));
                // The day now shown, booked by the next press.
                boxes->boxes.clear();
                start.book(d);
                const std::unique_ptr<depot::Depot> again = readBack();
                ASSERT_EQ(again->count(), 1);
                EXPECT_EQ(sale ? again->Depot_Sell_Dates[0] : again->Depot_Buy_Dates[0], "21/04/2021");
                close(sale);
            }
}

// A symbol typed into the buy dialog over AAPL, with another day typed first, and the
// purchase started without the symbol box being left (Return, Enter), by a click on the
// button (which leaves it), or by Space on the button reached with Tab. Return booked "XYZ"
// (no price file) and "50" at AAPL's close and target. Now a symbol without prices is
// refused naming its box and nothing is booked; another share's symbol is chosen first, as
// leaving its box chooses it, and booked with its own newest day, close and target, which
// the dialog then shows: what a user who confirms a symbol expects, whichever key he uses.
TEST_F(DepotDialogsTypedTest, ASymbolConfirmedAnyWayIsBookedWithItsOwnPricesOrRefusedNamingItsBox) {
    const struct {
        const char* how;
        std::function<void(Frm_DEPOT_ADD_AKTIE&)> book;
    } starts[] = {
        {"Return", [](Frm_DEPOT_ADD_AKTIE&) { QTest::keyClick(focused(), Qt::Key_Return); }},
        {"Enter", [](Frm_DEPOT_ADD_AKTIE&) { QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"click", [](Frm_DEPOT_ADD_AKTIE& buy) { clickOn(buy.CMD_DEPOTZUGANG); }},
        {"Space",
         [](Frm_DEPOT_ADD_AKTIE& buy) {
             for (int step = 0; step < 12 && focused() != buy.CMD_DEPOTZUGANG; ++step)
                 QTest::keyClick(focused(), Qt::Key_Tab);
             ASSERT_EQ(focused(), buy.CMD_DEPOTZUGANG);
             QTest::keyClick(focused(), Qt::Key_Space);
         }},
    };
    const struct {
        const char* typed;
        const char* booked;  // the line's start; nullptr: refused
        const char* target = nullptr;
    } symbols[] = {
        {"XYZ", nullptr},
        {"50", nullptr},
        {"msft", "MSFT,21/04/2021,100,260.58,", "286.64"},
        // A price file that came after the dialog filled its list: no entry of the list, so
        // the box reports no choice on Return.
        {"zzz", "ZZZ,21/04/2021,100,11.00,", "12.10"},
    };
    for (const auto& start : starts)
        for (const auto& symbol : symbols) {
            SCOPED_TRACE(std::string(start.how) + " " + symbol.typed);
            open(false);
            Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
            temp.writeFile("DATA/Kurse/ZZZ.csv", "2021/04/20,10,10,10,10,100\r\n2021/04/21,11,11,11,11,100\r\n");
            ASSERT_TRUE(activate(&buy));
            ASSERT_TRUE(tabTo(buy.Combo_Symbol, buy.KAUF_DATEPicker));
            QTest::keyClicks(focused(), "2021/01/15");
            QTest::keyClick(focused(), Qt::Key_Tab);
            ASSERT_EQ(buy.Text_Kaufkurs->text(), "127.14");
            clickOn(buy.Combo_Symbol);
            ASSERT_EQ(focused(), buy.Combo_Symbol);
            QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused(), symbol.typed);
            boxes->boxes.clear();
            start.book(buy);
            if (!symbol.booked) {
                EXPECT_EQ(depotFile(), "");
                // (Tab to the button passes the date box, whose look-up finds no price first.)
                ASSERT_FALSE(boxes->boxes.empty());
                EXPECT_EQ(titles().last(), "Msg_No_Stock_Chosen_Header");
                EXPECT_EQ(boxes->boxes.back().prompt, "Msg_Symbol_Without_Prices_Text_01" + QString(symbol.typed) +
                                                          "Msg_Symbol_Without_Prices_Text_02" +
                                                          buy.Label_DUM_Symbol->text() +
                                                          "Msg_Symbol_Without_Prices_Text_03");
                EXPECT_EQ(focused(), buy.Combo_Symbol);
                EXPECT_EQ(buy.Combo_Symbol->lineEdit()->selectedText(), symbol.typed);
            } else {
                EXPECT_TRUE(depotFile().startsWith(symbol.booked)) << depotFile().toStdString();
                EXPECT_TRUE(depotFile().endsWith("," + QByteArray(symbol.target) + "\r\n"))
                    << depotFile().toStdString();
                EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
                EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 21));
                EXPECT_EQ(buy.Text_Kursziel->text(), symbol.target);
            }
            close(false);
            QFile::remove(temp.programPath() + "/DATA/Kurse/ZZZ.csv");
        }
}

// "Kaufsumme" follows the price, the pieces and the fee as they are typed, key by key, and
// shows the sum the purchase books. It was computed when a box was left, so after a fee typed
// it still showed the sum with the fee before (9.95 where 0.5 was booked).
TEST_F(DepotDialogsTypedTest, TheBuySumFollowsEveryKeyTypedAndIsTheSumBooked) {
    open(false);
    Frm_DEPOT_ADD_AKTIE& buy = depotAddAktie();
    ASSERT_TRUE(activate(&buy));
    EXPECT_EQ(buy.Text_Kauf_Summe->text(), "13359.95");  // 100 × 133.50 + 9.95
    const struct {
        QLineEdit* box;
        const char* typed;
        std::vector<const char*> sums;  // after each key; the last one after the whole text
    } rows[] = {
        {buy.Text_Depot_Gebuehren, "12", {"13351.00", "13362.00"}},
        {buy.Text_Depot_Gebuehren, "0,5", {"13350.50"}},
        {buy.Text_Kaufmenge, "20", {"267.50", "2670.50"}},
        {buy.Text_Kaufkurs, "1,5", {"30.50"}},
        {buy.Text_Kaufkurs, "1,5x", {""}},  // no number the purchase takes: no sum
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        clickOn(row.box);
        ASSERT_EQ(focused(), row.box);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        const QString typed = QString::fromLatin1(row.typed);
        const bool eachKey = row.sums.size() == static_cast<size_t>(typed.size());
        for (qsizetype k = 0; k < typed.size(); ++k) {
            QTest::keyClicks(focused(), typed.mid(k, 1));
            if (eachKey) {
                EXPECT_EQ(buy.Text_Kauf_Summe->text(), row.sums[static_cast<size_t>(k)])
                    << "after " << k + 1 << " keys";
            }
        }
        EXPECT_EQ(buy.Text_Kauf_Summe->text(), row.sums.back());
    }
    QTest::keyClick(focused(), Qt::Key_Backspace);
    EXPECT_EQ(buy.Text_Kauf_Summe->text(), "30.50");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(titles(), QStringList({"Msg_Stock_Added_To_Depot_Header"}));
    const std::unique_ptr<depot::Depot> read = readBack();
    ASSERT_EQ(read->count(), 1);
    EXPECT_EQ(read->Depot_Quantities[0], "20");
    EXPECT_EQ(read->Depot_Buy_Prices[0], "1.50");
    EXPECT_EQ(read->Depot_Buy_Fees[0], "0.5");
}

// A typing the box could not take, then a date chosen otherwise: a step with the arrow key
// or a day picked in the calendar. The date chosen is the one used, without a word about the
// typing before it.
TEST_F(DepotDialogsTypedTest, ADateSteppedOrPickedAfterATypingTheBoxCouldNotTakeIsTheDateUsed) {
    const Dialog d = open(false);
    ASSERT_TRUE(activate(d.window));
    const struct {
        const char* how;
        std::function<void()> choose;
        QDate chosen;
    } ways[] = {
        {"Up", [] { QTest::keyClick(focused(), Qt::Key_Up); }, {2021, 3, 22}},
        {"calendar",
         [&d] {
             QTest::mouseClick(d.date, Qt::LeftButton, Qt::NoModifier,
                               QPoint(d.date->width() - 6, d.date->height() / 2));
             ASSERT_TRUE(d.date->calendarWidget() && d.date->calendarWidget()->isVisible());
             QTest::keyClick(focused(), Qt::Key_Right);
             QTest::keyClick(focused(), Qt::Key_Return);
         },
         {2021, 3, 22}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        d.date->setDate(QDate(2021, 4, 21));
        ASSERT_TRUE(tabTo(d.before, d.date));
        QTest::keyClicks(focused(), "2021/03.");  // the box moves on to the day and drops the point
        boxes->boxes.clear();
        way.choose();
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(day(d.date->date()), day(way.chosen));
        EXPECT_EQ(titles(), QStringList{});
    }
}
