// The report commands as the main window runs them: the HTML report from the shipped
// template with its 44 pictures, a missing template, the portfolio analysis export and
// the indicator series export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "AnalysesBench.h"
#include "analyses/AnalysisExports.h"
#include "analyses/HtmlReport.h"
#include "analyses/gui/ReportCommands.h"
#include "indicators/IndicatorNames.h"
#include "platform/gui/Frm_STATUS.h"

namespace {

struct ReportCommandsTest : ::testing::Test, AnalysesBenchFixture {
    QString reports;

    ReportCommandsTest() {
        showShare("NVDA");
        bench->prices.Stock_Loaded_Flag = 1;
        for (const std::string& name : Indicator_List_Names()) bench->indicatorItems << QString::fromStdString(name);
        bench->fundamentals = {"<b>&\"NVIDIA", " Semiconductors", " 1.2B", " 45.1", " 300B", " 500"};
        bench->priceChart.fill(Qt::darkBlue);
        reports = folder.programPath() + "/Auswertungen";
    }
    QString read(const QString& path) const { return bench->files.Read_Whole_File(path); }
};

}  // namespace

TEST_F(ReportCommandsTest, TheReportWritesItsPicturesAndPageAndOpensIt) {
    ASSERT_TRUE(QFile::exists(reports + "/" + analyses::kReportTemplateFile)) << "the template ships";
    Write_HTML_Report(bench->modules(), *bench);
    EXPECT_TRUE(boxes->boxes.empty());
    const QString page = reports + "/" + analyses::kReportPageFile;
    ASSERT_EQ(opener->opened, QStringList{page});
    EXPECT_EQ(QDir(reports).entryList({"CHART_*.png"}, QDir::Files).size(), 44);
    EXPECT_EQ(QImage(reports + "/CHART_MAIN.png").pixel(3, 3), QColor(Qt::darkBlue).rgb());
    const QString html = read(page);
    EXPECT_TRUE(html.contains("NVDA &ndash; &lt;b&gt;&amp;&quot;NVIDIA"));
    EXPECT_TRUE(html.contains("src=\"CHART_042.png\""));
    EXPECT_TRUE(html.contains("src=\"CHART_MAIN.png\""));
    for (const char* word : {"CHARTS_TO_REPLACE", "AKTIEN_SYMBOL", "KGV_VALUE", "HEUTIGES_DATUM", "ANALYSE_ZEITRAUM"})
        EXPECT_FALSE(html.contains(word)) << word;
    EXPECT_TRUE(html.contains(" = (520) Tage"));
    // Today (the test clock's 13 December 2026) as the program writes dates, whatever the
    // desktop's language.
    EXPECT_TRUE(html.contains("Bericht vom 2026/12/13 &middot; Analysezeitraum: 2021/04/21 bis ")) << html.toStdString();
    // The period: the newest analysed day, the oldest (day 520 of NVDA) and their count.
    EXPECT_TRUE(html.contains("Analysezeitraum: 2021/04/21 bis 2019/03/29 = (520) Tage"));
}

TEST_F(ReportCommandsTest, WithoutAShareNothingIsWritten) {
    bench->prices.Stock_Loaded_Flag = 0;
    Write_HTML_Report(bench->modules(), *bench);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_No_Stock_Chosen_Header);
    EXPECT_FALSE(QFile::exists(reports + "/" + analyses::kReportPageFile));
    EXPECT_TRUE(opener->opened.isEmpty());
}

TEST_F(ReportCommandsTest, AMissingTemplateIsFetchedOnlyWhenWantedAndNeverLeftEmpty) {
    const QString templatePath = reports + "/" + analyses::kReportTemplateFile;
    QFile::remove(templatePath);
    // "No": nothing is fetched or written.
    Write_HTML_Report(bench->modules(), *bench);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Report_Template_Not_Available_Header);
    EXPECT_EQ(bench->templateDownloads, 0);
    // "Yes" without an answer: no empty template, no page.
    boxes->answers = {platform::MsgAnswerYes};
    Write_HTML_Report(bench->modules(), *bench);
    EXPECT_EQ(bench->templateDownloads, 1);
    EXPECT_FALSE(QFile::exists(templatePath));
    EXPECT_FALSE(QFile::exists(reports + "/" + analyses::kReportPageFile));
    // "Yes" with an answer: the template is kept and used.
    boxes->answers = {platform::MsgAnswerYes};
    bench->templateAnswer = "<p>AKTIEN_SYMBOL</p>";
    Write_HTML_Report(bench->modules(), *bench);
    EXPECT_EQ(read(templatePath), "<p>AKTIEN_SYMBOL</p>\r\n");
    EXPECT_EQ(read(reports + "/" + analyses::kReportPageFile), "<p>NVDA</p>\r\n");
}

// A stored template that holds none of the report's fields (a web server's error page stored
// before, an emptied file) is said and offered anew, as a missing one is: "No" writes
// nothing, "Yes" replaces it by the template fetched, which the report then uses; a fetch
// that brings none leaves it. Before, such a page was used without a word for a report
// without a share, a figure or a chart, by every later report.
TEST_F(ReportCommandsTest, AStoredTemplateWithoutFieldsIsSaidAndOfferedAnew) {
    const QString templatePath = reports + "/" + analyses::kReportTemplateFile;
    const QString page = reports + "/" + analyses::kReportPageFile;
    const LanguageTexts& t = bench->texts;
    for (const QByteArray& stored : {QByteArray("<html><body>Service Unavailable</body></html>\r\n"), QByteArray()}) {
        SCOPED_TRACE(stored.toStdString());
        folder.writeFile("Auswertungen/" + analyses::kReportTemplateFile, stored);
        QFile::remove(page);
        boxes->boxes.clear();
        bench->templateAnswer.clear();
        for (const int answer : {platform::MsgAnswerNo, platform::MsgAnswerYes}) {
            boxes->answers = {answer};
            Write_HTML_Report(bench->modules(), *bench);
        }
        ASSERT_EQ(boxes->boxes.size(), 2u);
        for (const auto& box : boxes->boxes) {
            EXPECT_EQ(box.title, t.Msg_Report_Template_Unusable_Header);
            EXPECT_EQ(box.prompt, t.Msg_Report_Template_Unusable_Text_01 + templatePath + "\r\n" +
                                      t.Msg_Report_Template_Not_Available_Text_02);
            EXPECT_EQ(box.style, platform::MsgStyleQuestionDefaultNo);
        }
        EXPECT_EQ(bench->templateDownloads, 1) << "only after Yes";
        EXPECT_EQ(folder.readFile("Auswertungen/" + analyses::kReportTemplateFile), stored);
        EXPECT_FALSE(QFile::exists(page));
        EXPECT_TRUE(opener->opened.isEmpty());

        boxes->boxes.clear();
        boxes->answers = {platform::MsgAnswerYes};
        bench->templateAnswer = "<p>AKTIEN_SYMBOL</p>";
        Write_HTML_Report(bench->modules(), *bench);
        EXPECT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(read(templatePath), "<p>AKTIEN_SYMBOL</p>\r\n");
        EXPECT_EQ(read(page), "<p>NVDA</p>\r\n");
        // The template stored is used by the next report without a question.
        boxes->boxes.clear();
        Write_HTML_Report(bench->modules(), *bench);
        EXPECT_TRUE(boxes->boxes.empty());
        EXPECT_EQ(bench->templateDownloads, 2);
        bench->templateDownloads = 0;
        opener->opened.clear();
    }
}

TEST_F(ReportCommandsTest, ThePortfolioAnalysisHasALineOfEveryShare) {
    folder.writeFile("DATA/PORTFOLIOS/^_TEST.List", "MSFT\r\nNOPE\r\nAAPL\r\n");
    folder.writeFile("DATA/FUNDAMENTAL/MSFT.csv", "Microsoft Corp.,35,9.2,300,1,2T,Software\r\n");
    bench->currentPortfolio = "^_TEST";
    Export_Portfolio_Analysis_CSV(bench->modules(), *bench);
    const QString path = reports + "/^_TEST_Auswertung_2026_12_13.csv";
    ASSERT_EQ(opener->opened, QStringList{path});
    const QStringList lines = read(path).split("\r\n");
    ASSERT_EQ(lines.size(), 5);  // header, three shares, the end of the last line
    EXPECT_EQ(lines[0].count(u','), 50);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i].count(u','), 50) << lines[i].toStdString();
    EXPECT_TRUE(lines[1].startsWith("MSFT,Microsoft Corp.,"));
    EXPECT_TRUE(lines[2].startsWith("NOPE,,N/A,N/A,N/A,,,N/A"));
    EXPECT_TRUE(lines[3].startsWith("AAPL,,"));
    // The progress window counted the shares.
    EXPECT_EQ(bench->status().windowTitle().toStdString(), "Speichere Aktie 3 / 3");

    // A portfolio without a list file (or no portfolio) writes nothing.
    bench->currentPortfolio = "^_GIBTS_NICHT";
    Export_Portfolio_Analysis_CSV(bench->modules(), *bench);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_File_Not_Available_Header);
    EXPECT_EQ(opener->opened.size(), 1);
}

TEST_F(ReportCommandsTest, TheIndicatorSeriesGoIntoTheirFolder) {
    bench->engine.Calc_RSI_SRSI(14);
    EXPECT_FALSE(Export_Indicator_Series_CSV(bench->modules(), "../NVDA"));
    ASSERT_TRUE(Export_Indicator_Series_CSV(bench->modules(), "NVDA"));
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(opener->opened[0].startsWith(reports + "/INDIKATOREN/NVDA_"));
    EXPECT_EQ(read(opener->opened[0]).split("\r\n").size(), 521);  // 520 lines and the last line's end
}
