#pragma once
// The modules the screener takes, made from the program's modules; the application and
// the screener's test bench make them the same way.
#include "app/ProgramModules.h"
#include "screener/ScreenerRun.h"

inline screener::ScreenerModules screenerModulesOf(ProgramModules& m) {
    return screener::ScreenerModules{.files = m.files,
                                     .msg = m.msg,
                                     .texts = m.texts,
                                     .portfolios = m.portfolios,
                                     .priceFiles = m.priceFiles,
                                     .parameters = m.engine,
                                     .clock = *m.platform.clock,
                                     .shell = m.shell,
                                     .screener = m.screener};
}
