// The chart windows inside the whole program: what they reach through the main window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"

namespace {

struct ChartWindowsInProgramTest : ::testing::Test, ProgramFixture {
    ChartWindowsInProgramTest() { context(); }
    FRM_CHART& chart() { return app->chart(); }
};

}  // namespace

TEST_F(ChartWindowsInProgramTest, TheSectorLabelOpensTheLastSectorListNamingTheIndustry) {
    folder.writeFile("DATA/SECTORS/ENERGY/Oil.List", "XOM\r\n");
    folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nORCL\r\n");
    folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software_Services.List", "ACN\r\n");
    Frm_MAIN& main = app->main();
    main.Fill_TreeView_Portfolio();
    const auto click = [this] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(chart().Label_Branche, &release);
    };
    for (const char* none : {"N/A", "software", "Bergbau"}) {
        chart().Label_Branche->setText(none);
        click();
        EXPECT_EQ(main.TreeView_Portfolio->currentItem(), nullptr) << none;
    }
    chart().Label_Branche->setText("Software");
    click();
    const QTreeWidgetItem* node = main.TreeView_Portfolio->currentItem();
    ASSERT_NE(node, nullptr);
    // The last list whose name holds the industry, opened by the node's path in the tree.
    EXPECT_EQ(Frm_MAIN::Node_Full_Path(node), "SECTORS\\TECHNOLOGY\\Software_Services");
    EXPECT_EQ(main.Label_PortfolioName->text(), "SECTORS\\TECHNOLOGY\\Software_Services");
    EXPECT_EQ(app->portfolios.Portfolio_Symbols, QStringList{"ACN"});
    EXPECT_TRUE(boxes->boxes.empty());
}

