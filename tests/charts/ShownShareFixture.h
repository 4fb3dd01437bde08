#pragma once
// The chart part alone with the real share AAPL (5,400 days to 2021/04/21) shown on a price
// chart of a given width, the chart and indicator windows on screen (offscreen), for the
// tests of the mouse and of the companion windows.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "charts/ChartBench.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "support/TestSupport.h"

// Readable QStrings in the test reports.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

struct ShownShareFixture : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    testsupport::RecordingMessageBoxes* boxes = services.boxes;
    testsupport::RecordingOpener* opener = services.opener;
    std::unique_ptr<ChartBench> app;

    explicit ShownShareFixture(int chartWidth = 600) {
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        aapl.open(QIODevice::ReadOnly);
        folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        app = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        app->currentShare = "AAPL";
        chart().show();
        indikator().show();
        // The window's layout gives the chart its width less 175 and its height less 150
        // pixels, and the indicator pane the chart's width.
        chart().resize(chartWidth + 175, 450);
        chart().Form_Resize();
    }
    FRM_CHART& chart() { return app->chart(); }
    Frm_INDIKATOR& indikator() { return app->indikator(); }
    ShareDisplay& display() { return app->shareDisplay(); }
    const PriceSeries& prices() const { return app->prices; }
    // A price file of `days` days, the newest first in the file's order reversed.
    void writeShortShare(const QString& symbol, int days) {
        QByteArray text;
        for (int d = 1; d <= days; ++d) text += "2021/01/" + QByteArray::number(10 + d) + ",10,11,9,10,100\r\n";
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", text);
    }
};
