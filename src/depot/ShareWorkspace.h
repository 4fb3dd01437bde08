#pragma once
// The depot part's workspaces are the market data's share workspaces.
#include "marketdata/ShareWorkspace.h"

namespace depot {

using ShareWorkspace = marketdata::ShareWorkspace;

}  // namespace depot
