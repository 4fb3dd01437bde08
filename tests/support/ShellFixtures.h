#pragma once
// The program folder, clock, file services and settings that most core tests build first.
// Header-only: include it only in runners that link the shell library.
#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"
#include "support/TestSupport.h"

namespace testsupport {

struct FileParts {
    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    FileServices files{folder.programPath(), clock};
};

struct SettingsParts : FileParts {
    platform::SettingsStore store{folder.configPath() + "/KORVALIN-VESKA.conf"};
    ProgramSettings settings{store, files};
};

}  // namespace testsupport
