// The buy and the sale dialog as a user types into them: the buy sum while the boxes are
// typed. Keys go to the widget that has the focus, clicks to the control.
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
        // Every message text names its key, so a test sees which box was shown.
        for (const LanguageTextKey& key : messageTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
        for (const LanguageTextKey& key : otherTextKeys()) texts.*key.variable = QString::fromLatin1(key.name);
        settings.Save_Setting("_Programm", "Dateiname_Depot", files.App_Path() + "/" + kDepot);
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

}  // namespace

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
