// The HTML share report: the one-pass replacement with escaped values, the picture names
// and blocks, and the pictures and page written for a real share.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "OptimiserTestSupport.h"
#include "analyses/HtmlReport.h"
#include "indicators/IndicatorNames.h"
#include "support/ShellFixtures.h"

namespace {

// Builds the inputs the tests share: symbol AAPL, a fixed today text and the given fundamentals,
// with charts, indicators and period left at their defaults.
analyses::HtmlReportInputs inputsWith(const analyses::ReportFundamentals& fundamentals) {
    analyses::HtmlReportInputs in;
    in.symbol = QStringLiteral("AAPL");
    in.fundamentals = fundamentals;
    in.today = QStringLiteral("13.12.26");
    return in;
}

// Field order on the page: the first field is the full name, the fourth KGV_VALUE, the sixth
// ZIEL_VALUE, and the empty third and blank fifth both show as N/A. Values are escaped but the
// CHARTS_TO_REPLACE text goes in as given, and the KGV_VALUE inside the name survives because
// replaced text is never searched again.
TEST(ReportPlaceholders, ValuesAreEscapedAndNeverScannedAgain) {
    PriceSeries prices;
    const analyses::ReportFundamentals f{QStringLiteral("<b>&\"KGV_VALUE"),
                                         QStringLiteral("Tech"),
                                         QString(),
                                         QStringLiteral("12.5"),
                                         QStringLiteral(" "),
                                         QStringLiteral("'x'")};
    const QString page = analyses::Replace_Report_Placeholders(
        QStringLiteral("<h1>AKTIEN_FULLNAME</h1><p>KGV_VALUE|KGV_VALUE|ZIEL_VALUE|AKTIEN_SYMBOL</p>CHARTS_TO_REPLACE"
                       "<p>EBITA_VALUE KAPITALISIERUNG_VALUE</p>"),
        analyses::Report_Placeholders(inputsWith(f), prices, QStringLiteral("<p>blocks</p>")));
    EXPECT_EQ(page, QStringLiteral("<h1>&lt;b&gt;&amp;&quot;KGV_VALUE</h1><p>12.5|12.5|&#39;x&#39;|AAPL</p>"
                                   "<p>blocks</p><p>N/A N/A</p>"));
}

// At each position the first listed match wins: in xABCy, AB beats ABC and becomes 1, then C
// becomes AB without being rescanned, giving x1ABy; lower-case ab stays, so matching is
// case-sensitive.
TEST(ReportPlaceholders, FirstOfTheListWinsAndTextAroundStays) {
    const std::vector<analyses::ReportPlaceholder> words{{QStringLiteral("AB"), QStringLiteral("1")},
                                                         {QStringLiteral("ABC"), QStringLiteral("2")},
                                                         {QStringLiteral("C"), QStringLiteral("AB")}};
    EXPECT_EQ(analyses::Replace_Report_Placeholders(QStringLiteral("xABCy C ab"), words),
              QStringLiteral("x1ABy AB ab"));
    EXPECT_EQ(analyses::Replace_Report_Placeholders(QString(), words), QString());
}

// The picture name is CHART_0 followed by the unpadded index, so 12 gives CHART_012. A block shows
// name, bracketed period and escaped value, then the picture with the name as alt text, each
// paragraph ended by CRLF.
TEST(ReportBlocks, NameThePictureOfTheirItem) {
    EXPECT_EQ(analyses::Report_Picture_Name(0), QStringLiteral("CHART_00.png"));
    EXPECT_EQ(analyses::Report_Picture_Name(12), QStringLiteral("CHART_012.png"));
    EXPECT_EQ(
        analyses::Report_Indicator_Block(12, QStringLiteral("K%D"), 14, QStringLiteral("<1>")),
        QStringLiteral("<p><b>K%D(14) = &lt;1&gt;</b></p>\r\n<p><img src=\"CHART_012.png\" alt=\"K%D\" /></p>\r\n"));
}

// Date_Series[1] is taken as the newest day and Date_Series[Analysis_Days] as the oldest.
TEST(ReportPeriod, NewestThenOldestAnalysedDayAndTheirCount) {
    PriceSeries prices;
    prices.Date_Series[1] = "2021/04/21";
    prices.Date_Series[250] = "2020/04/24";
    prices.Analysis_Days = 250;
    EXPECT_EQ(analyses::Report_Analysis_Period(prices), QStringLiteral("2021/04/21 bis 2020/04/24 = (250) Tage"));
}

struct ReportFiles : optimisertest::OptimiserFixture {
    testsupport::FileParts parts;
    QString folder;
    int fourierLoads = 0;

    ReportFiles() {
        loadShare("AAPL", 400);
        folder = parts.folder.programPath() + QStringLiteral("/Auswertungen");
        QDir().mkpath(folder);
    }

    // Fundamentals 1 to 4 fill the last four fields, so KGV_VALUE reads 2; the sizes of the main
    // chart, 300 by 120, and of the pane, 400 by 100, are read back from the written pictures.
    analyses::HtmlReportInputs inputs(const QStringList& indicators) {
        analyses::HtmlReportInputs in =
            inputsWith({QStringLiteral("Apple Inc."), QStringLiteral("Technology"), QStringLiteral("1"),
                        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        in.priceChart = QImage(300, 120, QImage::Format_RGB32);
        in.priceChart.fill(Qt::black);
        in.indicators = indicators;
        in.period = 14;
        in.pane = charts::PixelSurface(400, 100);
        return in;
    }

    analyses::HtmlReportOutcome write(const QString& templateText, const QStringList& indicators) {
        return analyses::Write_HTML_Report_Files(engine, parts.files, folder, templateText, inputs(indicators),
                                                 [this](int) { ++fourierLoads; });
    }
};

// One main chart plus one picture per indicator gives 43 + 1 = 44, but only the 43 blocks carry an
// img tag, starting where CHARTS_TO_REPLACE stood; the period line shows the 400 days loaded.
TEST_F(ReportFiles, EveryIndicatorOfTheListGetsItsPictureAndBlock) {
    QStringList list;
    for (const std::string& name : Indicator_List_Names()) list << QString::fromStdString(name);
    ASSERT_EQ(list.size(), 43);
    const analyses::HtmlReportOutcome outcome =
        write(QStringLiteral("<html>AKTIEN_SYMBOL CHARTS_TO_REPLACE ANALYSE_ZEITRAUM</html>"), list);
    ASSERT_TRUE(outcome.written) << outcome.failedPath.toStdString();
    EXPECT_EQ(outcome.pictures, 44);
    EXPECT_EQ(QImage(folder + QStringLiteral("/CHART_MAIN.png")).size(), QSize(300, 120));
    const QImage twelve(folder + QStringLiteral("/CHART_012.png"));
    EXPECT_EQ(twelve.size(), QSize(400, 100));
    const QString page = parts.files.Read_Whole_File(outcome.pagePath);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>AAPL <p><b>") + list[0] + u'('));
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"CHART_012.png\"")));
    EXPECT_TRUE(page.contains(QStringLiteral(" = (400) Tage</html>")));
    EXPECT_EQ(page.count(QStringLiteral("<img ")), 43);
}

// The pictures are written even without CHARTS_TO_REPLACE; the page is the fourth field, 2, with
// CRLF appended.
TEST_F(ReportFiles, ATemplateWithoutTheBlocksStillGetsEveryPicture) {
    const analyses::HtmlReportOutcome outcome =
        write(QStringLiteral("KGV_VALUE"), {QStringLiteral("RSI"), QStringLiteral("MACD")});
    ASSERT_TRUE(outcome.written);
    EXPECT_EQ(outcome.pictures, 3);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/CHART_01.png")));
    EXPECT_EQ(parts.files.Read_Whole_File(outcome.pagePath), QStringLiteral("2\r\n"));
}

// The main chart is written first, so a missing folder fails on CHART_MAIN.png and that path is
// reported.
TEST_F(ReportFiles, AFolderThatCannotBeWrittenIsReported) {
    folder += QStringLiteral("/missing");
    const analyses::HtmlReportOutcome outcome = write(QStringLiteral("x"), {QStringLiteral("RSI")});
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.failedPath, folder + QStringLiteral("/CHART_MAIN.png"));
}

}  // namespace
