// KORVALIN-VESKA: charts, indicators, trading systems and depot for private investors.
#include <QApplication>
#include <QStringList>
#include <optional>

#include "app/AppContext.h"
#include "app/LinkedLockFile.h"
#include "app/RunningCopy.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramInstance.h"
#include "platform/gui/GuiServices.h"
#include "shell/gui/Frm_MAIN.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(platform::kProductName));
    QApplication::setOrganizationName(QString());

    const QString programFolder = platform::ProgramFolder::defaultPath();
    const QString configFolder = platform::ProgramFolder::defaultConfigPath();
    // One program on one set of files: a start while a copy runs on these folders brings that
    // copy forward and ends, before it has prepared or changed anything; it runs only when
    // that copy has ended meanwhile. A lock file that is a symbolic link keeps every start out.
    platform::ProgramInstance instance({programFolder, configFolder});
    if (!instance.linkedLockFile().isEmpty())
        return Refuse_Start_On_Linked_Lock_File(instance.linkedLockFile(), programFolder, configFolder);
    if (!instance.runsAlone()) {
        if (const std::optional<int> ended = Come_Forward_To_Running_Copy(instance, programFolder, configFolder))
            return *ended;
    }

    QStringList problems;
    platform::ProgramFolder(programFolder).prepare(platform::ProgramFolder::shippedDataPath(), &problems);

    AppContext context(platform::makeDesktopServices(configFolder), programFolder, configFolder);
    // The web commands ask the quote service itself whether it can be reached.
    context.Use_Service_Connection_Test();
    for (const QString& problem : problems) context.files.Log_Error(FileServices::kFileAccessError, problem);

    Frm_MAIN& mainWindow = context.main();
    // From here on a later start on these folders brings the main window forward, also while
    // the start sequence asks its questions.
    Answer_Later_Starts(instance, mainWindow);
    if (!mainWindow.Form_Load()) return 0;
    return app.exec();
}
