// Every step of the program's parts is plugged in, except the steps of parts that are not
// built yet: a step that stays empty by mistake would silently do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/AppContext.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "shell/gui/Frm_MAIN.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "support/TestSupport.h"

namespace {

// The steps whose part is not built yet, each under the part that will plug it. A part
// that is built removes its lines here.
const std::set<std::string> kStepsOfPartsNotBuilt = {
    // Hidden buttons that are never shown.
    "FRM_CHART::Draw_VELTRAKE_Band",
    "FRM_CHART::Run_Stock_Matcher",
};

}  // namespace

TEST(Steps, EveryStepOfABuiltPartIsPluggedIn) {
    testsupport::TempProgramFolder folder;
    auto services = testsupport::makeTestServices();
    AppContext app(std::move(services.services), folder.programPath(), folder.configPath());
    app.main();
    app.chart();
    app.indikator();
    app.shareDisplay();
    app.simulation();
    app.simOpt();
    app.depotAddAktie();
    app.watchlisteAddStock();
    app.werte();
    app.candlestick();
    app.tradingMap();
    const std::vector<std::string> unplugged = app.Unplugged_Steps();
    const std::set<std::string> found(unplugged.begin(), unplugged.end());
    std::vector<std::string> pluggedButListed, unpluggedButBuilt;
    std::set_difference(kStepsOfPartsNotBuilt.begin(), kStepsOfPartsNotBuilt.end(), found.begin(), found.end(),
                        std::back_inserter(pluggedButListed));
    std::set_difference(found.begin(), found.end(), kStepsOfPartsNotBuilt.begin(), kStepsOfPartsNotBuilt.end(),
                        std::back_inserter(unpluggedButBuilt));
    const auto lines = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += "\n  \"" + name + "\",";
        return text;
    };
    EXPECT_TRUE(unpluggedButBuilt.empty()) << "steps nobody plugged in:" << lines(unpluggedButBuilt);
    EXPECT_TRUE(pluggedButListed.empty()) << "plugged steps still listed as not built:" << lines(pluggedButListed);
}
