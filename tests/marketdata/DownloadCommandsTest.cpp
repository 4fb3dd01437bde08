// The downloader's command lines and start, the first-start question, and the main
// window's download commands with the list files they write.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "marketdata/DownloadCommands.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/WebFixture.h"
#include "platform/ServiceConnectionState.h"

using marketdata::DownloaderForm;
using marketdata::OutsideDownloader;
using testsupport::CannedAnswer;

namespace {

// One object serves as both the commands' view and the first-start view, so each test can check
// cursor changes and redraws from either path in a single recorded order; the strings it returns
// are whatever the test assigned before the call.
struct RecordingView : marketdata::DownloadCommandsView, marketdata::InitialDownloadView {
    // Every call adds one entry, so a command that sets the wait cursor and then restores it
    // leaves exactly {"wait", "normal"}, and a path that only resets it leaves {"normal"}.
    void Set_Wait_Cursor(bool waiting) override { cursor.append(waiting ? "wait" : "normal"); }
    // An empty node stands for no tree node being selected; ListNodesGoWithFormB shows the
    // commands then fall back to the portfolio label.
    QString Selected_Portfolio_Node_Path() override { return node; }
    QString Label_PortfolioName() override { return portfolio; }
    QString Label_AktienSymbol() override { return share; }
    // Each redraw request is kept in order; tests count them to prove a redraw follows only a
    // download that actually started.
    void Show_Stock(const QString& symbol) override { shown.append(symbol); }
    QStringList cursor, shown;
    // The share defaults to "AAPL" so tests that never set it can check that the redraw after a
    // download uses the label's symbol.
    QString node, portfolio, share = "AAPL";
};

// Each progress call is flattened into one string so a whole show, step and hide sequence can be
// compared in a single expectation.
struct RecordingProgress : marketdata::ProgressView {
    void Show_Progress_Window() override { events.append("show"); }
    // The text is "value/maximum caption"; the first step of a 12-share run, for example, reads
    // "1/13 " followed by the caption.
    void Show_Progress(int maximum, int value, const QString& caption) override {
        events.append(QStringLiteral("%1/%2 %3").arg(value).arg(maximum).arg(caption));
    }
    void Hide_Progress_Window() override { events.append("hide"); }
    QStringList events;
};

// The fixture wires real list, downloader and command objects to the files, settings, message
// boxes, launcher and connection that WebFixture records, so each test sees every box shown and
// every program start.
struct DownloadCommandsTest : webtest::WebFixture {
    // The members are initialized in declaration order, so the lists and the downloader must be
    // declared before commands, which is built from them.
    PortfolioLists portfolios{files, msg, texts};
    OutsideDownloader downloader{files, settings, msg, texts, *services.launcher};
    // The connection is the fixture's own; only the offline test builds a separate command object
    // with a probing connection.
    marketdata::DownloadCommands commands{
        {files, msg, texts, *services.connection, downloader, portfolios, fundamentals}};
    RecordingView view;
    QString exe;

    DownloadCommandsTest() {
        // The view has to be set before any command runs, because the commands ask it for the
        // selected node and the portfolio name and set the cursor through it.
        commands.setView(&view);
        // A stand-in downloader file; the recording launcher starts nothing.
        folder.writeFile("YGHD/kv-download", "#!/bin/sh\n");
        // Tests that want the not-installed message point the setting at a path under "nowhere"
        // instead; this path exists, so the existence check passes.
        exe = folder.programPath() + "/YGHD/kv-download";
        settings.Downloader_Exe_Path = exe;
        // The price folder has to exist because its path goes into every argument list; one test
        // renames it to check the spelling that is passed.
        QDir().mkpath(folder.programPath() + "/DATA/Kurse");
    }

    QString path(const QString& relative) const { return folder.programPath() + '/' + relative; }
    QString kurse() const { return path("DATA/Kurse"); }
    // The launcher's record of each start, with its program and argument list; it stays empty
    // whenever a command ends before starting anything.
    const auto& started() const { return services.launcher->started; }
    // Every message box shown, with title, prompt and style; replies are taken from
    // services.boxes->answers, and where none is queued the tests treat the reply as No.
    const auto& boxes() const { return services.boxes->boxes; }
    // The expected not-installed prompt is its three text lines joined by CRLF, with no line end
    // after the last.
    QString notInstalledText() const {
        return texts.Msg_YGHD_Not_Installed_Text_01 + "\r\n" + texts.Msg_YGHD_Not_Installed_Text_02 + "\r\n" +
               texts.Msg_YGHD_Not_Installed_Text_03;
    }
    // Two technology lists and one energy list; MSFT appears in both technology lists so the tests
    // can show that duplicates are kept, and notes.txt checks that only .List files are read.
    void writeSectors() {
        folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nORCL\r\n");
        folder.writeFile("DATA/SECTORS/TECHNOLOGY/Semiconductors.List", "NVDA\r\nINTC\r\nMSFT\r\n");
        folder.writeFile("DATA/SECTORS/TECHNOLOGY/notes.txt", "NOT,A,LIST\r\n");
        folder.writeFile("DATA/SECTORS/ENERGY/Oil.List", "XOM\r\nCVX\r\n");
    }
};

}  // namespace

// Each path travels as one list element, so the spaces inside it never split an argument; form A
// opens with "-c 20" and places -s and -d in the middle, while form B opens with -s and -d and has
// no -c.
TEST(DownloaderArguments, BothFormsAsArgumentLists) {
    const QString list = "/home/anna maria/.local/share/KORVALIN-VESKA/DATA/PORTFOLIOS/temp.list";
    const QString kurse = "/home/anna maria/.local/share/KORVALIN-VESKA/DATA/Kurse";
    EXPECT_EQ(marketdata::Downloader_Arguments(DownloaderForm::A, list, kurse),
              (QStringList{"-c", "20", "-D", "1",  "-j", "1",   "-l", "0",  "-u", "1",
                           "-n", "Y",  "-s", list, "-d", kurse, "-a", "-x", "-f", "2"}));
    EXPECT_EQ(marketdata::Downloader_Arguments(DownloaderForm::B, list, kurse),
              (QStringList{"-s", list, "-d", kurse, "-j", "1", "-D", "1", "-l", "0", "-u", "1", "-n", "Y", "-a", "-x",
                           "-f", "2"}));
}

// Until the stored "Pfad_YGHD" value is set, loading the settings gives kv-download in the
// application's own folder; once it is set and loaded again, the stored path wins.
TEST_F(DownloadCommandsTest, TheDownloaderPathDefaultsToTheProgramsOwn) {
    settings.Load_Program_Settings();
    EXPECT_EQ(downloader.Downloader_Exe_Path(), QCoreApplication::applicationDirPath() + "/kv-download");
    store.setValue("_Programm", "Pfad_YGHD", exe);
    settings.Load_Program_Settings();
    EXPECT_EQ(downloader.Downloader_Exe_Path(), exe);
}

// A missing program file ends the start with false, one information box and no launch.
TEST_F(DownloadCommandsTest, StartingAMissingDownloaderShowsTheMessageOnly) {
    settings.Downloader_Exe_Path = path("nowhere/kv-download");
    EXPECT_FALSE(downloader.Start_Downloader(DownloaderForm::A, path("DATA/PORTFOLIOS/temp.list")));
    EXPECT_TRUE(started().empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_YGHD_Not_Installed_Header);
    EXPECT_EQ(boxes()[0].prompt, notInstalledText());
    EXPECT_EQ(boxes()[0].style, platform::MsgStyleInformation);
}

// After the folder is renamed to upper case, the -d argument carries "KURSE" as it is spelled on
// disk, not the lower-case name the fixture created.
TEST_F(DownloadCommandsTest, ThePriceFolderIsPassedInItsSpellingOnDisk) {
    QDir(path("DATA")).rename("Kurse", "KURSE");
    EXPECT_TRUE(downloader.Start_Downloader(DownloaderForm::B, "/x.list"));
    EXPECT_EQ(started()[0].program, exe);
    // In form B the first four arguments are always -s, the list, -d and the price folder.
    EXPECT_EQ(started()[0].arguments.mid(0, 4), (QStringList{"-s", "/x.list", "-d", path("DATA/KURSE")}));
}

// The single-share download writes temp.list holding just the symbol and a CRLF, then starts form
// A on that list.
TEST_F(DownloadCommandsTest, TheSingleShareDownload) {
    EXPECT_TRUE(downloader.Start_Single_Share_Download("SAP.DE"));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/temp.list"), "SAP.DE\r\n");
    EXPECT_EQ(started()[0].arguments,
              marketdata::Downloader_Arguments(DownloaderForm::A, path("DATA/PORTFOLIOS/temp.list"), kurse()));
}

// Prepare_Initial_Download_Setting stores "No"; the test then runs the question three times
// (answer No, Yes without a program, Yes with the program) and checks when the setting becomes
// "Yes".
TEST_F(DownloadCommandsTest, TheFirstStartQuestion) {
    marketdata::Prepare_Initial_Download_Setting(settings);
    EXPECT_EQ(store.value("_Programm", "Stocks_initial_Update"), "No");
    folder.writeFile("DATA/PORTFOLIOS/temp_initial_update.list", "AAPL\r\nMSFT\r\n");

    // No: the setting stays, so the question comes again.
    downloader.Run_Initial_Stock_Download(view);
    // Answering No shows two boxes: the question itself, then the notice that nothing was
    // downloaded.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "Aktien-Initialisierung");
    EXPECT_EQ(boxes()[0].prompt,
              "Programm-Aktien-Initialisierung. Es wurden noch keine Aktienkurse initial heruntergeladen. Dies "
              "sollte einmal durchgeführt werden, damit Ihnen Aktien zur Auswertung zur Verfügung stehen.\r\n"
              "Möchten Sie den Aktien-Download nun durchführen?");
    EXPECT_EQ(boxes()[0].style, platform::MsgStyleQuestionYesNo);
    EXPECT_EQ(boxes()[1].title, "Kein Aktien-Download ausgewählt");
    EXPECT_EQ(boxes()[1].prompt, "Es wurden KEINE Aktien heruntergeladen!");
    // On the No path the cursor is only reset; it is never set to wait.
    EXPECT_EQ(view.cursor, QStringList{"normal"});
    EXPECT_TRUE(started().empty());
    EXPECT_EQ(store.value("_Programm", "Stocks_initial_Update"), "No");

    // Yes without a downloader: the not-installed message, the setting unchanged.
    settings.Downloader_Exe_Path = path("nowhere/kv-download");
    // The queued Yes is used up by the question, so any later box falls back to the default reply.
    services.boxes->answers = {platform::MsgAnswerYes};
    downloader.Run_Initial_Stock_Download(view);
    EXPECT_EQ(boxes().back().title, texts.Msg_YGHD_Not_Installed_Header);
    EXPECT_EQ(store.value("_Programm", "Stocks_initial_Update"), "No");

    // Yes: form A with the installed list, then never again.
    settings.Downloader_Exe_Path = exe;
    services.boxes->answers = {platform::MsgAnswerYes};
    downloader.Run_Initial_Stock_Download(view);
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(
        started()[0].arguments,
        marketdata::Downloader_Arguments(DownloaderForm::A, path("DATA/PORTFOLIOS/temp_initial_update.list"), kurse()));
    // Only a start that succeeds stores "Yes", and a second Prepare call leaves it as "Yes", so
    // the question is not asked again.
    EXPECT_EQ(store.value("_Programm", "Stocks_initial_Update"), "Yes");
    marketdata::Prepare_Initial_Download_Setting(settings);
    EXPECT_EQ(store.value("_Programm", "Stocks_initial_Update"), "Yes");
}

// A missing installed list shows the file-not-available message, and a launcher that reports
// failure leaves the setting at "No" and writes "could not be started" to the error log.
TEST_F(DownloadCommandsTest, AFailedStartDoesNotEndTheFirstStartQuestion) {
    marketdata::Prepare_Initial_Download_Setting(settings);
    services.boxes->answers = {platform::MsgAnswerYes};
    downloader.Run_Initial_Stock_Download(view);  // the installed list is missing
    EXPECT_EQ(boxes().back().title, texts.Msg_File_Not_Available_Header);
    folder.writeFile("DATA/PORTFOLIOS/temp_initial_update.list", "AAPL\r\n");
    // Setting the recording launcher's result to false makes it report a failed start.
    services.launcher->result = false;
    services.boxes->answers = {platform::MsgAnswerYes};
    downloader.Run_Initial_Stock_Download(view);
    EXPECT_EQ(store.value("_Programm", "Stocks_initial_Update"), "No");
    EXPECT_TRUE(errorLog().contains("could not be started")) << errorLog().toStdString();
}

// Writes 249 symbols, S000 to S248, plus ^GDAXI as .csv files, 250 in all; the readme.txt beside
// them must be neither counted nor listed.
TEST_F(DownloadCommandsTest, AllPricesWritesEveryPriceFileToTheList) {
    QStringList symbols;
    // The field width of 3 with '0' padding turns k = 7 into "S007", so the names sort in numeric
    // order.
    for (int k = 0; k < 249; ++k) symbols.append(QStringLiteral("S%1").arg(k, 3, 10, QChar('0')));
    symbols.append("^GDAXI");
    for (const QString& symbol : symbols) folder.writeFile("DATA/Kurse/" + symbol + ".csv", "2012/01/02,1,1,1,1,1\r\n");
    folder.writeFile("DATA/Kurse/readme.txt", "not a price file");

    commands.Update_All_Prices();  // No
    // Kurse_Folder_Count holds only the .csv files: 250, not 251.
    EXPECT_EQ(commands.Kurse_Folder_Count, 250);
    const QString list = QString::fromUtf8(folder.readFile("DATA/PORTFOLIOS/temp.list"));
    // The list holds one CRLF-ended line per price file, which makes 250 line ends.
    EXPECT_EQ(list.count("\r\n"), 250);
    // ^GDAXI comes first even though '^' (0x5E) sorts after 'S' (0x53) in plain byte order.
    EXPECT_TRUE(list.startsWith("^GDAXI\r\nS000\r\n"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Update_All_Stocks_Header);
    // The count is placed inside the question: Text_01, then "250", then Text_02, a CRLF and
    // Text_03.
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Update_All_Stocks_Text_01 + "250" + texts.Msg_Update_All_Stocks_Text_02 +
                                     "\r\n" + texts.Msg_Update_All_Stocks_Text_03);
    EXPECT_TRUE(started().empty());
    // The wait cursor is held while the files are counted and restored even when the answer is No.
    EXPECT_EQ(view.cursor, (QStringList{"wait", "normal"}));

    services.boxes->answers = {platform::MsgAnswerYes};
    commands.Update_All_Prices();
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(started()[0].arguments,
              marketdata::Downloader_Arguments(DownloaderForm::A, path("DATA/PORTFOLIOS/temp.list"), kurse()));
    // After the start, the share named by Label_AktienSymbol is redrawn once.
    EXPECT_EQ(view.shown, QStringList{"AAPL"});

    // Yes without a downloader: the list is written, the message shown, nothing redrawn.
    settings.Downloader_Exe_Path = path("nowhere/kv-download");
    services.boxes->answers = {platform::MsgAnswerYes};
    commands.Update_All_Prices();
    EXPECT_EQ(boxes().back().prompt, notInstalledText());
    EXPECT_EQ(view.shown.size(), 1);
}

// A single sector node joins all of that sector's lists into temp_Sektor_<sector>.list and starts
// form A on it, with no question and no redraw.
TEST_F(DownloadCommandsTest, ASectorNodeDownloadsAllItsLists) {
    writeSectors();
    view.node = "SECTORS\\TECHNOLOGY";
    commands.Update_Portfolio_Prices();
    // Semiconductors.List comes before Software.List, and MSFT appears twice because duplicates
    // across lists are not removed.
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/temp_Sektor_TECHNOLOGY.list"),
              "NVDA\r\nINTC\r\nMSFT\r\nMSFT\r\nORCL\r\n");
    EXPECT_TRUE(boxes().empty());  // no question
    ASSERT_EQ(started().size(), 1u);
    EXPECT_EQ(started()[0].arguments,
              marketdata::Downloader_Arguments(DownloaderForm::A, path("DATA/PORTFOLIOS/temp_Sektor_TECHNOLOGY.list"),
                                               kurse()));
    EXPECT_TRUE(view.shown.isEmpty());
}

// Both "SECTORS" and "SEKTOREN" select every sector; each run asks once, with the total number of
// list lines, 2 + 3 + 2 = 7.
TEST_F(DownloadCommandsTest, TheSectorsNodeAsksWithTheTotalCount) {
    writeSectors();
    for (const char* node : {"SECTORS", "SEKTOREN"}) {
        view.node = node;
        services.boxes->answers = {platform::MsgAnswerYes};
        commands.Update_Portfolio_Prices();
    }
    // The ENERGY lists come before the TECHNOLOGY lists in the joined file.
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/temp_Sektor_ALL.list"),
              "XOM\r\nCVX\r\nNVDA\r\nINTC\r\nMSFT\r\nMSFT\r\nORCL\r\n");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Update_Sectors_Header);
    // The count opens the prompt, followed by a space, ahead of the three text lines.
    EXPECT_EQ(boxes()[0].prompt, "7 " + texts.Msg_Update_Sectors_Text_01 + "\r\n" + texts.Msg_Update_Sectors_Text_02 +
                                     "\r\n" + texts.Msg_Update_Sectors_Text_03);
    EXPECT_EQ(started().size(), 2u);
    // In form A the list is argument 13: after the six option pairs -c, -D, -j, -l, -u and -n
    // (indices 0 to 11) comes -s at index 12.
    EXPECT_EQ(started()[0].arguments[13], path("DATA/PORTFOLIOS/temp_Sektor_ALL.list"));

    // Answering No to the all-sectors question starts nothing, so the start count stays at 2.
    services.boxes->answers = {platform::MsgAnswerNo};
    commands.Update_All_Sector_Prices();
    EXPECT_EQ(started().size(), 2u);
}

// A .List under a sector or a portfolio name is downloaded with form B; an empty node falls back
// to the portfolio label, and the lower-case label still leads to the upper-case file.
TEST_F(DownloadCommandsTest, ListNodesGoWithFormB) {
    writeSectors();
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\n");
    const std::pair<QString, QString> cases[] = {
        {"SECTORS\\TECHNOLOGY\\Software", "DATA/SECTORS/TECHNOLOGY/Software.List"},
        {"^_MEINE_FAVORITEN", "DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"},
        {"", "DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"},  // no node selected: the portfolio
    };
    view.portfolio = "^_meine_favoriten";
    for (const auto& [node, list] : cases) {
        // The launcher record is cleared for each case, so the size check means exactly one start
        // per case.
        services.launcher->started.clear();
        view.node = node;
        commands.Update_Portfolio_Prices();
        ASSERT_EQ(started().size(), 1u) << node.toStdString();
        EXPECT_EQ(started()[0].arguments, marketdata::Downloader_Arguments(DownloaderForm::B, path(list), kurse()));
    }
    EXPECT_TRUE(boxes().empty());
    // Every list download ends with a redraw: three cases give three.
    EXPECT_EQ(view.shown.size(), 3);
}

TEST_F(DownloadCommandsTest, AMissingListStartsNothing) {
    writeSectors();
    // A share node below a sector list names no list: the command ends silently.
    view.node = "SECTORS\\TECHNOLOGY\\Software\\MSFT";
    commands.Update_Portfolio_Prices();
    EXPECT_TRUE(boxes().empty());
    // A portfolio without a list file (or whose name is no file name): the message.
    for (const char* name : {"^_GONE", "../../etc/passwd"}) {
        view.node = name;
        view.portfolio = name;
        commands.Update_Portfolio_Prices();
        EXPECT_EQ(boxes().back().title, texts.Msg_File_Not_Available_Header) << name;
        EXPECT_TRUE(boxes().back().prompt.startsWith(texts.Msg_File_Not_Available_Text_01)) << name;
    }
    // A sector name that is no file name writes no list.
    commands.Update_Sector_Prices("../x");
    EXPECT_TRUE(started().empty());
    EXPECT_FALSE(QFile::exists(path("DATA/PORTFOLIOS/temp_Sektor_../x.list")));
}

// Twelve shares each get a canned quote line and profile page; the label is padded with spaces,
// and the list is still found, so the name is trimmed before use.
TEST_F(DownloadCommandsTest, FundamentalsOfAPortfolioWithProgress) {
    QStringList symbols;
    for (int k = 1; k <= 12; ++k) {
        const QString symbol = QStringLiteral("S%1").arg(k);
        symbols.append(symbol);
        // The quote fields come back as values first and the quoted name last; the saved file puts
        // the unquoted name first and adds the profile's industry at the end.
        service.setQuoteLine(symbol, "ret8j4j1n", "1,2,3,4B,5B,\"Share " + symbol.toLatin1() + "\"\r\n");
        service.setProfilePage(symbol, CannedAnswer::html(testsupport::CannedQuoteService::profilePage("Ind", "x")));
    }
    folder.writeFile("DATA/PORTFOLIOS/^TWELVE.List", (symbols.join("\r\n") + "\r\n").toUtf8());
    view.portfolio = " ^TWELVE ";
    RecordingProgress progress;
    commands.Update_Portfolio_Fundamentals(progress);

    const QString caption = texts.Txt_Update_Fundamental_Data;
    // The maximum is 13, one more than the share count; a step is reported at shares 1, 6 and 11,
    // so one every five shares, and each caption ends with the symbol and "index / 12", starting
    // from 0.
    EXPECT_EQ(progress.events,
              (QStringList{"show", "1/13 " + caption + "S1 - 0 / 12", "6/13 " + caption + "S6 - 5 / 12",
                           "11/13 " + caption + "S11 - 10 / 12", "hide"}));
    // Each share gets DATA/FUNDAMENTAL/<symbol>.csv: name, the five values and the industry,
    // CRLF-ended.
    for (const QString& symbol : symbols)
        EXPECT_EQ(folder.readFile("DATA/FUNDAMENTAL/" + symbol + ".csv"),
                  "Share " + symbol.toLatin1() + ",1,2,3,4B,5B,Ind\r\n");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Update_Was_Successful_Header);
    // The success message names the trimmed portfolio with ".List" added.
    EXPECT_EQ(boxes()[0].prompt,
              texts.Msg_Update_Was_Successful_Text_01 + "^TWELVE.List" + texts.Msg_Update_Was_Successful_Text_02);
    EXPECT_EQ(view.cursor, (QStringList{"wait", "normal"}));
}

// GOOD loads, DOWN answers with status 500 and ODD answers with HTML instead of a quote line, so
// two of the three fail and the incomplete message carries the count 2 and the list name.
TEST_F(DownloadCommandsTest, TheFundamentalsUpdateReportsTheSharesThatFailed) {
    service.setQuoteLine("GOOD", "ret8j4j1n", "1,2,3,4B,5B,\"Good\"\r\n");
    service.setProfilePage("GOOD", CannedAnswer::html(testsupport::CannedQuoteService::profilePage("Ind", "x")));
    service.setQuote("DOWN", "ret8j4j1n", CannedAnswer::text("", 500));
    service.setQuoteLine("ODD", "ret8j4j1n", "<html>?</html>");
    folder.writeFile("DATA/PORTFOLIOS/^MIXED.List", "GOOD\r\nDOWN\r\nODD\r\n");
    view.portfolio = "^MIXED";
    RecordingProgress progress;
    commands.Update_Portfolio_Fundamentals(progress);
    EXPECT_EQ(commands.Fundamentals_Failed_Count, 2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Update_Incomplete_Header);
    EXPECT_EQ(boxes()[0].prompt, texts.Msg_Update_Incomplete_Text_01 + "2" + texts.Msg_Update_Incomplete_Text_02 +
                                     "^MIXED.List" + texts.Msg_Update_Incomplete_Text_03);

    // A portfolio without a list file: nothing, silently.
    view.portfolio = "^NONE";
    // A portfolio with no list file ends without a box, so the box count stays at 1.
    commands.Update_Portfolio_Fundamentals(progress);
    EXPECT_EQ(boxes().size(), 1u);
}

// Offline, with the connection test the program uses (the system says connected, the
// service does not answer): every command shows its message within the probe's time-out
// and changes no file.
TEST_F(DownloadCommandsTest, OfflineEveryCommandShowsTheNoConnectionMessage) {
    writeSectors();
    folder.writeFile("DATA/Kurse/AAPL.csv", "2012/01/02,1,1,1,1,1\r\n");
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "AAPL\r\n");
    goOffline();
    testsupport::FixedConnection system;
    // The system check reports a connection, but the probe of the history address gets no answer;
    // each command must wait for this probe to run out before it shows the message.
    platform::ServiceConnectionState connection(
        system, client, [this] { return QUrl(quotes.Addresses().history + "/"); }, 1000);
    marketdata::DownloadCommands offline{{files, msg, texts, connection, downloader, portfolios, fundamentals}};
    offline.setView(&view);
    view.portfolio = "^TEST";
    RecordingProgress progress;

    QElapsedTimer timer;
    timer.start();
    // The three nodes cover the portfolio fallback, the all-sectors root and a single sector.
    for (const char* node : {"", "SECTORS", "SECTORS\\TECHNOLOGY"}) {
        view.node = node;
        offline.Update_Portfolio_Prices();
    }
    offline.Update_All_Prices();
    offline.Update_Portfolio_Fundamentals(progress);
    // Five commands, each waiting on a probe limited to 1000, have to finish together in under
    // 5000 ms.
    EXPECT_LT(timer.elapsed(), 5000);

    // There is exactly one no-connection box per command: three node runs, all prices and
    // fundamentals.
    ASSERT_EQ(boxes().size(), 5u);
    for (const auto& box : boxes()) {
        EXPECT_EQ(box.title, texts.Msg_Internet_Not_Available_Header);
        EXPECT_EQ(box.prompt, texts.Msg_Internet_Not_Available_Text);
    }
    // Only the list the test wrote is present, so none of the commands wrote a temp list before
    // checking the connection.
    EXPECT_EQ(QDir(path("DATA/PORTFOLIOS")).entryList(QDir::Files), QStringList{"^TEST.List"});
    EXPECT_FALSE(QDir(path("DATA/FUNDAMENTAL")).exists());
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(progress.events.isEmpty());
}

// The closing message of a download names the first 20 shares that failed, a line each
// with kv-download's reason in short (an address by its host, at most kReasonLength
// characters, steering characters as code points), and the first 20 whose stored days
// changed with the days and the largest change; then "…".
TEST_F(DownloadCommandsTest, TheClosingMessageNamesTheFirstTwentySharesOfEachListWithWhatHappened) {
    // The positional values give 60 shares, 22 failed and 25 changed; the 25 reappears in the
    // changed-days heading.
    marketdata::DownloadResult result{60, 22, 25, QDateTime(QDate(2012, 1, 10), QTime(18, 4)), {}, {}, {}, {}, {}};
    // A steering character that the message must print as its code point rather than pass through.
    const QString rlo = QString::fromUtf8("\u202E");
    // This reason is longer than kReasonLength, so it is cut to kReasonLength - 1 characters
    // followed by an ellipsis.
    const QString longReason = "the answer is refused (line 2: " + QString(100, u'x') + ")";
    const QStringList reasons = {
        longReason, "Error transferring http://127.0.0.1:4711/table.csv?s=NONE&a=00&b=1 - server replied: Not Found",
        "no complete answer within 60000 ms", "", "the name " + rlo + "exe"};
    for (int k = 0; k < 22; ++k) {
        result.failedSymbols.append(k == 4 ? "R" + rlo + "TL" : QStringLiteral("F%1").arg(k));
        // value(k, fallback) returns "HTTP status 500" for every index past the five given
        // reasons.
        result.failedReasons.append(reasons.value(k, QStringLiteral("HTTP status 500")));
    }
    for (int k = 0; k < 25; ++k)
        result.changedShares.append({QStringLiteral("C%1").arg(k), k + 1, 5402, 178.94,
                                     k == 1 ? QString() : QStringLiteral("low"), k == 1 ? QString() : "2003/05/01"});
    const QStringList lines = downloader.Download_Ended_Text(result).split("\r\n");
    // The lines are a heading, the failed heading, 20 failures, an ellipsis, the changed heading,
    // 20 changes, an ellipsis and the end time: 46 lines.
    ASSERT_EQ(lines.size(), 1 + 1 + 20 + 1 + 1 + 20 + 1 + 1) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[1], texts.Msg_Download_Failed_Shares_Text.trimmed());
    EXPECT_EQ(lines[2], "F0 (" + longReason.left(marketdata::OutsideDownloader::kReasonLength - 1) + "\u2026)");
    // The address is reduced to its host, so the path and query disappear from the line.
    EXPECT_EQ(lines[3], "F1 (Error transferring 127.0.0.1 - server replied: Not Found)");
    EXPECT_EQ(lines[4], "F2 (no complete answer within 60000 ms)");
    // An empty reason leaves the symbol alone, with no parentheses.
    EXPECT_EQ(lines[5], "F3");
    // The steering character is printed as "U+202E" in both the symbol and the reason.
    EXPECT_EQ(lines[6], "RU+202ETL (the name U+202Eexe)");
    EXPECT_EQ(lines[21], "F19 (HTTP status 500)");
    EXPECT_EQ(lines[22], "\u2026");
    EXPECT_EQ(lines[23], texts.Msg_Download_Changed_Days_Text + "25");
    const QString days = texts.Msg_Download_Changed_Share_Text_02 + "5402" + texts.Msg_Download_Changed_Share_Text_03;
    EXPECT_EQ(lines[24], "C0" + texts.Msg_Download_Changed_Share_Text_01 + "1" + days +
                             texts.Msg_Download_Changed_Share_Text_04 + "178.9 % (" + texts.Msg_Download_Changed_Low +
                             texts.Msg_Download_Changed_Share_Text_05 + "2003/05/01)");
    EXPECT_EQ(lines[25], "C1" + texts.Msg_Download_Changed_Share_Text_01 + "2" + days);
    EXPECT_TRUE(lines[43].startsWith("C19" + texts.Msg_Download_Changed_Share_Text_01 + "20"));
    EXPECT_EQ(lines[44], "\u2026");
    // The end time is printed as year/month/day followed by hours:minutes.
    EXPECT_EQ(lines[45], texts.Msg_Download_Ended_At_Text + "2012/01/10 18:04");
    // The German words.
    EXPECT_TRUE(
        lines[24].startsWith("C0: die Antwort änderte 1 der 5402 gespeicherten Tage; größte Änderung 178.9 % "
                             "(Tagestief vom 2003/05/01)"))
        << lines[24].toStdString();
}

// Why each share failed is said in the language of the user interface, each kind of
// failure kv-download leaves in its result in its own words (German here, English after
// the language changes); a result that gives kv-download's English reason alone is said
// with it, in short.
TEST_F(DownloadCommandsTest, TheClosingMessageSaysWhyEachShareFailedInTheInterfacesLanguage) {
    using Kind = marketdata::DownloadFailure::Kind;
    using marketdata::PriceRowFault;
    // Builds a failure with every field empty unless given; the limit is filled in only for
    // BeforeFirstDay, and that case's text shows it in parentheses.
    const auto failure = [](Kind kind, int line = 0, PriceRowFault fault = PriceRowFault::None, QString date = {},
                            QString value = {}, QString file = {}, QString detail = {}) {
        marketdata::DownloadFailure f;
        f.kind = kind;
        f.line = line;
        f.fault = fault;
        f.date = date;
        f.value = value;
        f.limit = fault == PriceRowFault::BeforeFirstDay ? "1900-01-01" : "";
        f.file = file;
        f.detail = detail;
        return f;
    };
    const QString file = "/home/anna/DATA/Kurse/AAPL.csv";
    // Each case pairs a failure with the German reason expected in the closing message.
    const struct {
        marketdata::DownloadFailure failure;
        const char* german;  // why, as the closing message gives it
    } cases[] = {
        {failure(Kind::InvalidSymbol), "Kein gültiges Aktiensymbol"},
        {failure(Kind::NoAnswer), "Der Kursdienst hat nicht geantwortet"},
        {failure(Kind::NotReached, 0, PriceRowFault::None, {}, {}, {}, "quotes.example"),
         "Der Kursdienst ist nicht erreichbar: quotes.example"},
        {failure(Kind::HttpStatus, 0, PriceRowFault::None, {}, {}, {}, "404"),
         "Der Kursdienst antwortete mit dem Status 404"},
        {failure(Kind::TooLarge), "Die Antwort ist größer, als das Programm annimmt, und wurde nicht gelesen."},
        // A status of success whose answer did not come whole: its status says nothing of that.
        {failure(Kind::Cut, 0, PriceRowFault::None, {}, {}, {}, "Connection closed"),
         "Die Verbindung wurde geschlossen, bevor die Antwort ganz ankam."},
        {failure(Kind::InvalidAddress), "Die Adresse des Kursdienstes ist ungültig"},
        {failure(Kind::NoHistory), "Die Antwort enthält keine Kurstabelle."},
        // The line the answer could not read, quoted (an earlier kv-download left its number).
        {failure(Kind::NoDay, 7, PriceRowFault::None, {}, "2012-01-09,1,2,1,1"),
         "Diese Zeile der Antwort ist kein Kurstag: 2012-01-09,1,2,1,1"},
        {failure(Kind::NoDay, 7), "Diese Zeile der Antwort ist kein Kurstag: 7"},
        {failure(Kind::NoDays), "Die Antwort enthält keine Tageskurse"},
        // A refused row by its day and its value, as the share click names it: the user never
        // sees the answer's lines.
        {failure(Kind::Refused, 3, PriceRowFault::AfterTomorrow, "2099-12-31"),
         "Dieser Tag liegt nach morgen: 2099-12-31"},
        {failure(Kind::Refused, 2, PriceRowFault::NoCalendarDay, "2011-02-29"),
         "Dieses Datum gibt es nicht: 2011-02-29"},
        {failure(Kind::Refused, 2, PriceRowFault::BeforeFirstDay, "1066-10-14"),
         "Dieser Tag liegt vor dem ersten erfragten Tag: 1066-10-14 (1900-01-01)"},
        {failure(Kind::Refused, 2, PriceRowFault::NotAPrice, "2012-01-09", "-5"),
         "Dieser Wert kann kein Kurs und kein Umsatz sein: -5 (2012-01-09)"},
        {failure(Kind::Refused, 4, PriceRowFault::NoNumber, "2012-01-09", "abc"),
         "Dieser Wert ist keine Zahl: abc (2012-01-09)"},
        {failure(Kind::Refused, 0, PriceRowFault::DateTwice, "2012-01-09"),
         "Dieser Tag steht zweimal mit verschiedenen Kursen darin: 2012-01-09"},
        {failure(Kind::NotRead, 0, PriceRowFault::None, {}, {}, file),
         "Die gespeicherte Kursdatei kann nicht gelesen werden: /home/anna/DATA/Kurse/AAPL.csv"},
        {failure(Kind::NotPutAside, 0, PriceRowFault::None, {}, {}, "/home/anna/DATA/Kurse/.AAPL.csv.refused",
                 "rename: Operation not permitted"),
         "Die Zeilen, die keine Kurse sein können, konnten nicht abgelegt werden in: "
         "/home/anna/DATA/Kurse/.AAPL.csv.refused (Operation not permitted)"},
        {failure(Kind::NotWritten, 0, PriceRowFault::None, {}, {}, file, "rename: No space left on device"),
         "Die Datei konnte nicht geschrieben werden: /home/anna/DATA/Kurse/AAPL.csv (No space left on device)"},
        {failure(Kind::KeptChanging, 0, PriceRowFault::None, {}, {}, file),
         "Die Kursdatei änderte sich während des Schreibens: /home/anna/DATA/Kurse/AAPL.csv"},
        {failure(Kind::NoFolder, 0, PriceRowFault::None, {}, {}, "/home/anna/DATA/Kurse"),
         "Der Kursordner kann nicht angelegt werden: /home/anna/DATA/Kurse"},
        // A service that took the connection and closed it unanswered was reached.
        {failure(Kind::Closed), "Der Kursdienst hat die Verbindung ohne Antwort geschlossen"},
        // A page whose price table is drawn in a colour that may not stand apart, naming it.
        {failure(Kind::Refused, 0, PriceRowFault::Faint, {}, "<font color=\"white\">"),
         "Der Text der Kurstabelle ist in einer Farbe gezeichnet, die sich womöglich nicht deutlich von ihrem "
         "Hintergrund abhebt; was sie zeigt, ist nicht zu erkennen: <font color=\"white\">"},
    };
    // The line of a result whose one share failed so.
    const auto lineFor = [&](const marketdata::DownloadFailure& why, const QString& printed) {
        marketdata::DownloadResult result;
        result.symbols = result.failed = 1;
        result.failedSymbols = {"S"};
        // The printed English reason is used only when the failure carries no kind of its own.
        result.failedReasons = {printed};
        result.failures = {why};
        return downloader.Download_Ended_Text(result).split("\r\n").value(2);
    };
    // For every kind, the German words replace the English reason kv-download printed.
    for (const auto& c : cases)
        EXPECT_EQ(lineFor(c.failure, "the English reason kv-download printed"),
                  "S (" + QString::fromUtf8(c.german) + ")");
    // An earlier kv-download's result gives its reason only.
    EXPECT_EQ(lineFor({}, "Error transferring http://127.0.0.1:4711/table.csv?s=S - server replied: Not Found"),
              "S (Error transferring 127.0.0.1 - server replied: Not Found)");

    const QString english = testsupport::shippedDataPath() + "/Localization/Language_ENG.txt";
    // Loading the English texts changes the same failures to English without rebuilding the
    // downloader: cases[3] is status 404, cases[11] is the day after tomorrow and cases[5] is the
    // cut answer.
    texts.Load_Message_Texts(english);
    EXPECT_EQ(lineFor(cases[3].failure, {}), "S (The quote service answered with status 404)");
    EXPECT_EQ(lineFor(cases[11].failure, {}), "S (This day lies after tomorrow: 2099-12-31)");
    EXPECT_EQ(lineFor(cases[5].failure, {}), "S (The connection was closed before the whole answer came.)");
}

// The shares whose price files held rows that can be no prices are named after the
// changed ones: how many, then a line each (the first 20) with the rows' dates (the first
// 20, "…" for more) and the file that keeps them.
TEST_F(DownloadCommandsTest, TheClosingMessageNamesTheSharesWhoseRowsWereMovedWithTheDatesAndTheFile) {
    // Twenty-two shares had one row moved aside with a single date; share M1 instead has 25 rows
    // and kNamedMovedDates dates.
    marketdata::DownloadResult result;
    result.symbols = 25;
    for (int k = 0; k < 22; ++k) {
        // The fields are the symbol, the number of moved rows, the file that keeps them and their
        // dates.
        marketdata::MovedShare share{
            QStringLiteral("M%1").arg(k), 1, QStringLiteral("/k/.M%1.csv.refused").arg(k), {"2021/13/01"}};
        if (k == 1) {
            share.rows = 25;
            share.dates.clear();
            // The dates run from day 10 to day 29 of one month; the expected ending at 29 shows
            // that kNamedMovedDates is 20.
            for (int d = 0; d < marketdata::kNamedMovedDates; ++d)
                share.dates.append(QStringLiteral("2021/03/%1").arg(d + 10));
        }
        result.movedShares.append(share);
    }
    const QStringList lines = downloader.Download_Ended_Text(result).split("\r\n");
    // The lines are two before the moved heading, the heading with the count 22, 20 share lines
    // and an ellipsis: 24 lines.
    ASSERT_EQ(lines.size(), 1 + 1 + 1 + 20 + 1) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[2], texts.Msg_Download_Moved_Rows_Text + "22");
    EXPECT_EQ(lines[3], "M0: Zeilen vom 2021/13/01; aufbewahrt in: /k/.M0.csv.refused");
    EXPECT_TRUE(lines[4].startsWith("M1: Zeilen vom 2021/03/10, 2021/03/11, "));
    // The ellipsis follows the dates because M1 moved 25 rows but only 20 dates are named.
    EXPECT_TRUE(lines[4].endsWith("2021/03/29, \u2026; aufbewahrt in: /k/.M1.csv.refused")) << lines[4].toStdString();
    EXPECT_EQ(lines[22], "M19: Zeilen vom 2021/13/01; aufbewahrt in: /k/.M19.csv.refused");
    EXPECT_EQ(lines[23], "\u2026");
    // Without moved rows the message has no such lines.
    result.movedShares.clear();
    // With no moved shares the moved-rows heading does not appear at all.
    EXPECT_FALSE(downloader.Download_Ended_Text(result).contains(texts.Msg_Download_Moved_Rows_Text));
}
