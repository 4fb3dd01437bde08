/*
 * Checks the result window that lists one criterion's shares or a candlestick scan. It covers the
 * window's designed look, how it fills from comma-separated text, and how header clicks sort it.
 * In that text the first line gives the column names and each further CRLF-ended line gives one
 * row. Every test builds its own window, so no sort direction or fill carries over between tests.
 * The helper column reads one column's texts top to bottom, and samePicture tells the type icons
 * apart by comparing pixels. Show_CDL_Scan_Result is checked with a hand-written row and with a
 * full scan of the AAPL test prices.
 */
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "indicators/CandleTestPrices.h"
#include "indicators/Indikatoren_CDL.h"
#include "screener/gui/CandleScanResult.h"
#include "support/TestSupport.h"

namespace {

// Reads top-level items only, in the order the list shows them, so after a header click it returns
// the sorted order.
QStringList column(const QTreeWidget* list, int index) {
    QStringList values;
    for (int row = 0; row < list->topLevelItemCount(); ++row) values.append(list->topLevelItem(row)->text(index));
    return values;
}

// Compares the pixmaps as images, so two labels holding distinct pixmap objects with equal pixels
// count as the same picture.
bool samePicture(const QLabel* a, const QLabel* b) { return a->pixmap().toImage() == b->pixmap().toImage(); }

}  // namespace

TEST(Frm_FILTER_ERGEBNIS, StartsAsDesigned) {
    Frm_FILTER_ERGEBNIS window;
    EXPECT_EQ(window.windowTitle(), "Filter-Ergebnisse");
    EXPECT_EQ(window.size(), QSize(667, 402));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.Label_Header_Text->text(), "Folgende Filter-Ergebnisse sind ermittelt worden :");
    EXPECT_EQ(window.CMD_WEITER->text(), "OK");
    EXPECT_TRUE(window.CMD_WEITER->isDefault());
    EXPECT_EQ(window.ListView1->geometry(), QRect(8, 96, 640, 265));
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 0);
    for (const char* name :
         {"IMG_Typ", "Label_Header_Text", "ListView1", "CMD_WEITER", "IMG_Find", "IMG_Time", "IMG_Finance"}) {
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    }
    // All three icons start hidden. IMG_Typ starts with the time icon's picture, and the find and
    // finance icons differ from it.
    EXPECT_TRUE(window.IMG_Find->isHidden());
    EXPECT_TRUE(window.IMG_Time->isHidden());
    EXPECT_TRUE(window.IMG_Finance->isHidden());
    EXPECT_EQ(window.IMG_Find->pixmap().size(), QSize(79, 77));
    EXPECT_TRUE(samePicture(window.IMG_Typ, window.IMG_Time));
    EXPECT_FALSE(samePicture(window.IMG_Find, window.IMG_Time));
    EXPECT_FALSE(samePicture(window.IMG_Finance, window.IMG_Time));
    // Centred on the screen when it is created.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920×1080 screen, for example, this is ((1920-667)/2, (1080-402)/2) = (626, 339), with
    // integer division dropping the half pixel.
    EXPECT_EQ(window.pos(), QPoint((screen.width() - 667) / 2, (screen.height() - 402) / 2));
}

TEST(Frm_FILTER_ERGEBNIS, FillsColumnsWideAsTheirNamesAndRowsInTextOrder) {
    Frm_FILTER_ERGEBNIS window;
    // Each column is ten pixels (150/15) per character of its name. "SYMBOL" has 6 characters,
    // giving 60, and "Volatilität" has 11, giving 110, with the umlaut counted as one character.
    // Rows keep the text's order, XOM before AAPL.
    window.Fill_ListView_From_CSV_Ergebnis("SYMBOL,Volatilität\r\nXOM,12.00\r\nAAPL,5.00\r\n");
    ASSERT_EQ(window.ListView1->columnCount(), 2);
    EXPECT_EQ(window.ListView1->headerItem()->text(1), "Volatilität");
    EXPECT_EQ(window.ListView1->columnWidth(0), 6 * 150 / 15);
    EXPECT_EQ(window.ListView1->columnWidth(1), 11 * 150 / 15);
    EXPECT_EQ(column(window.ListView1, 0), QStringList({"XOM", "AAPL"}));

    // A new fill replaces columns and rows.
    window.Fill_ListView_From_CSV_Ergebnis("TYP                   ,DATUM     \r\n");
    EXPECT_EQ(window.ListView1->columnCount(), 2);
    // The space-padded "TYP" name is 22 characters long, giving 220. A header line without further
    // lines yields no rows.
    EXPECT_EQ(window.ListView1->columnWidth(0), 220);
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 0);

    // Text without any CRLF still yields one column, but it is 0 pixels wide.
    window.Fill_ListView_From_CSV_Ergebnis("no line end");
    EXPECT_EQ(window.ListView1->columnCount(), 1);
    EXPECT_EQ(window.ListView1->columnWidth(0), 0);
}

TEST(Frm_FILTER_ERGEBNIS, EachHeaderClickReversesTheSortDirection) {
    Frm_FILTER_ERGEBNIS window;
    window.Fill_ListView_From_CSV_Ergebnis(
        "NR,GEWINN,DATUM\r\n1,12.00,2009/03/10\r\n2,-3.50,2008/12/01\r\n"
        "10,5.00,2009/01/05\r\n11,-12.00,2009/02/02\r\n");
    // Emitting sectionClicked stands in for a click. The first click sorts ascending by numeric
    // value: -12.00, -3.50, 5.00, 12.00. A text sort would put "12.00" before "5.00".
    window.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"-12.00", "-3.50", "5.00", "12.00"}));
    // A second click on the same column reverses the order.
    window.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"12.00", "5.00", "-3.50", "-12.00"}));
    // The direction is the list's, not the column's: the next click sorts ascending.
    window.ListView1->header()->sectionClicked(2);
    // Dates written as yyyy/mm/dd come out in the same order whether compared as text or by value.
    EXPECT_EQ(column(window.ListView1, 2), QStringList({"2008/12/01", "2009/01/05", "2009/02/02", "2009/03/10"}));
    // Trade numbers sort by value in the first column too.
    window.ListView1->header()->sectionClicked(0);
    // This is the list's fourth click, so it sorts descending: 11, 10, 2, 1. A text sort would put
    // "2" first.
    EXPECT_EQ(column(window.ListView1, 0), QStringList({"11", "10", "2", "1"}));
}

// The fault: a list filled anew (the correlations after a sorted candlestick list) kept the
// arrow of the list before over rows in the order their producer gave.
TEST(Frm_FILTER_ERGEBNIS, AListFilledAnewShowsItsRowsInTheirOrderWithoutASortArrow) {
    Frm_FILTER_ERGEBNIS window;
    // The window must be shown so the header has the geometry that clickHeader reads.
    window.show();
    QHeaderView* header = window.ListView1->header();
    // Unlike the tests above, this one clicks with the mouse at the section's centre, so the
    // header's own click handling runs and its arrow state can be checked.
    const auto clickHeader = [&](int section) {
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    window.Fill_ListView_From_CSV_Ergebnis("TYP,DATUM\r\nHAMMER,2009/03/10\r\nDOJI,2008/12/01\r\n");
    EXPECT_FALSE(header->isSortIndicatorShown());
    clickHeader(1);
    ASSERT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"2008/12/01", "2009/03/10"}));
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    // Another producer's rows, in its order: no arrow over them.
    window.Fill_ListView_From_CSV_Ergebnis(
        "SYMBOL,Korrelationskoeffizient\r\nXOM,0.10\r\nAAPL,0.90\r\nMSFT,0.50\r\n");
    EXPECT_EQ(column(window.ListView1, 0), QStringList({"XOM", "AAPL", "MSFT"}));
    EXPECT_FALSE(header->isSortIndicatorShown());

    // A click sorts them and shows the arrow of the order they then have.
    clickHeader(1);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    // The list's direction was ascending after the first click, so this click sorts descending:
    // 0.90, 0.50, 0.10.
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"0.90", "0.50", "0.10"}));
}

TEST(Frm_FILTER_ERGEBNIS, AClickOnAnEmptyListChangesNothing) {
    Frm_FILTER_ERGEBNIS window;
    window.Fill_ListView_From_CSV_Ergebnis("A,B\r\n");
    // Sorting a list that has only a header line keeps both columns and adds no rows.
    window.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(window.ListView1->columnCount(), 2);
}

TEST(CandleScanResult, ShowsTheHitsUnderTheFoundText) {
    Frm_FILTER_ERGEBNIS window;
    // The title set beforehand survives the call.
    window.setWindowTitle("Ergebnisse der Korrelation");
    Show_CDL_Scan_Result(window, "TYP                   ,DATUM     \r\nBULL ENGULFING,2009/03/10\r\n",
                         "Gefundene Candlestick-Formationen:", "AAPL");
    EXPECT_TRUE(window.isVisible());
    // The call shows the window and keeps it above other windows.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.windowTitle(), "Ergebnisse der Korrelation");
    // The share scanned: the list stays when another share is drawn.
    EXPECT_EQ(window.Label_Header_Text->text(), "Gefundene Candlestick-Formationen: AAPL\r\n");
    // The type picture becomes the find icon's picture.
    EXPECT_TRUE(samePicture(window.IMG_Typ, window.IMG_Find));
    ASSERT_EQ(window.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(0), "BULL ENGULFING");
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "2009/03/10");
}

TEST(CandleScanResult, OfARealShareFillsTheWindow) {
    auto prices = std::make_unique<PriceSeries>();
    // More than 5000 price lines are required, so the scan runs over a long history.
    ASSERT_GT(candletest::loadPriceFile(*prices, testsupport::testDataPath("DATA/Kurse/AAPL.csv")), 5000);
    Indikatoren_CDL cdl(*prices);
    CandlestickBoxValues all;
    // fill(true) switches every candlestick finder on. The geometry is calculated before the scan
    // runs, in that order.
    all.fill(true);
    cdl.Calc_CDL_Candle_Geometry();
    cdl.Run_CDL_Scan(all);

    Frm_FILTER_ERGEBNIS window;
    Show_CDL_Scan_Result(window, cdl.Result_List_Text, "Gefundene Candlestick-Formationen:", "AAPL");
    int hits = 0;
    // The rows must equal the sum of hit counts over all kCandleFinderCount finders, which means
    // one row per hit.
    for (int i = 0; i < kCandleFinderCount; ++i) hits += cdl.Hit_Count(static_cast<CandleFinder>(i));
    EXPECT_EQ(window.ListView1->topLevelItemCount(), hits);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(0), "BULL BELT HOLD");

    // KV_GRAB_DIR asks for a picture of the filled window, to look at it.
    const QString grabFolder = qEnvironmentVariable("KV_GRAB_DIR");
    if (!grabFolder.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(grabFolder + "/Frm_FILTER_ERGEBNIS.png"));
        // Column 1 of the scan list holds the date. The second picture is taken after one click on
        // it.
        window.ListView1->header()->sectionClicked(1);
        EXPECT_TRUE(window.grab().save(grabFolder + "/Frm_FILTER_ERGEBNIS_sorted.png"));
    }
}
