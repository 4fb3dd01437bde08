#pragma once
// A program folder with the shipped files, two portfolios and a sector folder, and
// recording services for the program (or the part of it) a test builds over it.
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

namespace testsupport {

struct ProgramFolderFixture {
    TempProgramFolder folder;
    TestServices services = makeTestServices();
    RecordingMessageBoxes* boxes = services.boxes;
    RecordingSound* sound = services.sound;
    RecordingOpener* opener = services.opener;
    MemoryRegional* regional = services.regional;
    int programEnds = 0;

    ProgramFolderFixture() {
        platform::ProgramFolder(folder.programPath()).prepare(shippedDataPath());
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\n^GDAXI\r\n");
        folder.writeFile("DATA/PORTFOLIOS/MyList.List", "BAS.DE\r\n");
        folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nORCL\r\nSAP\r\n");
    }
};

}  // namespace testsupport
