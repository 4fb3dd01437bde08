#pragma once
// The search dialog's texts. It has no section of its own: its keys are looked up from the
// first "[FRM_SIM_OPT]" header (the trading-system optimiser's section) on.
#include "localisation/WindowTexts.h"

// The 8 keys in the order they are applied.
const localisation::WindowTextTable& Frm_SUCHEN_Text_Table();
