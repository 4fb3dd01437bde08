// The shared result window as the application owns it: OK hides it, its close box
// gives it up and the next use makes a new one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "app/AppContext.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "support/TestSupport.h"

namespace {

// Tests the lifetime of the application's shared result window: the context creates it only on
// first request, OK hides the same object and keeps its title and rows, and closing it drops it
// from the context. The next request then builds a new window with the default title, an empty
// list and matching type and time pictures.
bool samePicture(const QLabel* a, const QLabel* b) { return a->pixmap().toImage() == b->pixmap().toImage(); }

struct App {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    // Members initialise in declaration order, so folder and services exist before context takes
    // the moved services and the folder's paths.
    AppContext context{std::move(services.services), folder.programPath(), folder.configPath()};
};

}  // namespace

TEST(Frm_FILTER_ERGEBNIS, OkHidesAndKeepsTheCloseBoxDestroys) {
    App app;
    EXPECT_FALSE(app.context.hasFilterErgebnis());
    Frm_FILTER_ERGEBNIS& window = app.context.filterErgebnis();
    EXPECT_TRUE(window.isHidden());
    window.setWindowTitle("Ergebnisse der Korrelation");
    window.Fill_ListView_From_CSV_Ergebnis("A,B\r\n1,2\r\n");
    window.show();
    window.CMD_WEITER->click();
    EXPECT_TRUE(window.isHidden());
    // ASSERT rather than EXPECT, because the lines below keep using window and need it to be the
    // same object.
    ASSERT_EQ(&app.context.filterErgebnis(), &window);
    EXPECT_EQ(window.windowTitle(), "Ergebnisse der Korrelation");
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 1);

    window.show();
    window.close();
    EXPECT_FALSE(app.context.hasFilterErgebnis());
    // Runs deferred deletions posted so far, so anything the close scheduled is carried out before
    // the next request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Frm_FILTER_ERGEBNIS& fresh = app.context.filterErgebnis();
    EXPECT_EQ(fresh.windowTitle(), "Filter-Ergebnisse");
    EXPECT_EQ(fresh.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(samePicture(fresh.IMG_Typ, fresh.IMG_Time));
}
