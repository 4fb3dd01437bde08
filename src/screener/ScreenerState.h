#pragma once
// The screener's state for the whole program run (the application owns one): the results
// of the last run, the share symbols of the price folder that the window's set-up listed,
// and the workers' workspaces, kept from run to run.
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/BatchRun.h"
#include "screener/FilterResults.h"
#include "screener/ShareScreening.h"

namespace screener {

class ScreenerState {
public:
    FilterResults results;
    // The share symbols of DATA/Kurse (price files of indices left out), in listing order.
    QStringList Kurse_Folder_Symbols;
    int Kurse_Folder_Count() const { return static_cast<int>(Kurse_Folder_Symbols.size()); }

    // The number of workers of a run (0: one per core).
    platform::BatchOptions batchOptions;

    // One workspace per worker thread, made on the worker's first use and kept for the next
    // run (each holds some megabytes of day series).
    std::vector<std::unique_ptr<ScreenerWorkspace>> workspaces;
    void Release_Workers() { workspaces.clear(); }
};

}  // namespace screener
