/*
 * Runs the commands that download prices and fundamental data for all shares, a portfolio, one
 * sector or all sectors. A price command first writes a symbol list file under a wait cursor,
 * taken either from the price folder's .csv files or from the .List files of sector folders. Where
 * needed it asks for confirmation, then hands the list to the outside downloader, waiting for it
 * under a given name or not at all. A fundamentals command updates each symbol of a list in turn
 * behind a cancellable progress window, counts failures in Fundamentals_Failed_Count and reports
 * success or the count. The symbol lists and counts are members that these steps share.
 */
#include "marketdata/DownloadCommands.h"

#include "marketdata/Fundamentals.h"
#include "marketdata/ListFiles.h"
#include "marketdata/WaitCursor.h"
#include "marketdata/PortfolioLists.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/WebAnswerMessages.h"

namespace marketdata {

namespace {

// The line break that joins the parts of a question text.
const QString kCrLf = QStringLiteral("\r\n");
// Prefix of portfolio tree paths below the sectors node; these paths use backslashes.
const QString kSectorsPrefix = QStringLiteral("SECTORS\\");
const QString kListExtension = QStringLiteral(".List");

// Case-insensitive, so "x.list" and "x.LIST" both count as list files.
bool isListFile(const QString& name) { return name.endsWith(kListExtension, Qt::CaseInsensitive); }

}  // namespace

DownloadCommands::DownloadCommands(DownloadCommandsDeps deps) : d_(deps) {}

// Every download command except the single-sector ones checks this first and stops on false.
bool DownloadCommands::requireConnection() { return Check_Internet_Connection(d_.connection, d_.msg, d_.texts); }

OutsideDownloader::DownloadWait DownloadCommands::waitFor(const QString& name) {
    // The wait captures this and the name; it gets the running download and shows the view's wait
    // under that name.
    return [this, name](RunningDownload& download) { view_->Wait_For_Download(download, name); };
}

void DownloadCommands::startAndRedraw(DownloaderForm form, const QString& listPath, const QString& waitName) {
    // The redraw comes after a download the user waited for; otherwise it does not wait for
    // new prices (the downloader runs on its own).
    if (d_.downloader.Start_Downloader(form, listPath,
                                       waitName.isEmpty() ? OutsideDownloader::DownloadWait() : waitFor(waitName)))
        view_->Show_Stock(view_->Label_AktienSymbol());
}

void DownloadCommands::Update_All_Prices() {
    if (!requireConnection()) return;
    // The file name comes from the downloader for the fixed all-prices list name.
    const QString list = d_.downloader.Portfolio_List_File(QString::fromLatin1(kAllPricesList));
    {
        WaitCursor wait(*view_);
        // Fills Dir_File_Names up to Dir_File_Last_Index, which the loop below reads inclusively.
        d_.files.List_Files_In_Folder(d_.downloader.Kurse_Folder());
        Kurse_Folder_Symbols.clear();
        for (int k = 0; k <= d_.files.Dir_File_Last_Index; ++k) {
            const QString& name = d_.files.Dir_File_Names[k];
            // Only price files name a symbol.
            if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
                Kurse_Folder_Symbols.append(name.chopped(4));
        }
        // The question shows the number of .csv files, e.g. 120 price files make it ask about 120
        // shares.
        Kurse_Folder_Count = static_cast<int>(Kurse_Folder_Symbols.size());
        // A failed write ends the command before the question; the wait cursor object ends with
        // this block.
        if (!d_.downloader.Write_Symbol_List(list, Kurse_Folder_Symbols)) return;
    }
    const QString question = d_.texts.Msg_Update_All_Stocks_Text_01 + QString::number(Kurse_Folder_Count) +
                             d_.texts.Msg_Update_All_Stocks_Text_02 + kCrLf + d_.texts.Msg_Update_All_Stocks_Text_03;
    // Only Yes starts the run; it uses form A with no wait name, so the redraw does not wait for
    // new prices.
    if (d_.msg.Show(d_.texts.Msg_Update_All_Stocks_Header, question, platform::MsgStyleQuestionYesNo) !=
        platform::MsgAnswerYes)
        return;
    startAndRedraw(DownloaderForm::A, list);
}

void DownloadCommands::Update_Portfolio_Prices() {
    // One action: its end says how the download ended.
    const platform::MessageBoxService::Action action(d_.msg);
    // When the action object tests false the command does nothing; the connection check comes only
    // after it.
    if (!action || !requireConnection()) return;
    // No node selected: the path is "" and the command goes on with the portfolio.
    const QString node = view_->Selected_Portfolio_Node_Path();
    QString list;
    QString name;
    if (node.startsWith(kSectorsPrefix)) {
        const QString rest = node.mid(kSectorsPrefix.size());
        // Example: "SECTORS\Banks" gives rest "Banks", with no backslash, and updates that sector;
        // "SECTORS\Banks\X" looks for the list "SECTORS\Banks\X.List".
        if (!rest.contains(u'\\')) return Update_Sector_Prices(rest);
        // A sector list; a share node below it names no list and ends the command.
        list = d_.portfolios.Data_File_Path(QStringLiteral("SECTORS\\") + rest + kListExtension);
        if (list.isEmpty() || !d_.files.File_Exists(list)) return;
        name = rest;
    } else if (node == QLatin1String("SECTORS") || node == QLatin1String("SEKTOREN")) {
        return Update_All_Sector_Prices();
    } else {
        // The portfolio name is upper-cased, so the list is NAME.list and the wait is shown under
        // NAME.
        name = view_->Label_PortfolioName().toUpper();
        list = d_.portfolios.Data_File_Path(QStringLiteral("PORTFOLIOS\\") + name + QStringLiteral(".list"));
        if (list.isEmpty() || !d_.files.File_Exists(list)) {
            // When Data_File_Path gives nothing, the message names a path built from the data
            // folder with a forward slash.
            d_.downloader.Show_File_Not_Available(list.isEmpty()
                                                      ? d_.portfolios.Data_Folder() + QStringLiteral("PORTFOLIOS/") +
                                                            name + QStringLiteral(".list")
                                                      : list);
            return;
        }
    }
    // The list path is resolved for the platform before it reaches the downloader; the wait uses
    // the sector or portfolio name.
    startAndRedraw(DownloaderForm::B, platform::resolvePath(list), name);
}

// Appends the symbols of every .List file in one sector folder to Sector_Symbols and sets
// Portfolio_Count to the running total, so calls for several sectors accumulate.
void DownloadCommands::appendSectorLists(const QString& sector) {
    const QString folder = d_.portfolios.Data_File_Path(QStringLiteral("SECTORS\\") + sector);
    if (folder.isEmpty()) return;
    d_.files.List_Files_In_Folder(folder);
    // Keeps only the entries filled by this listing, 0 through Dir_File_Last_Index.
    const QStringList files = d_.files.Dir_File_Names.mid(0, d_.files.Dir_File_Last_Index + 1);
    for (const QString& file : files)
        if (isListFile(file)) Sector_Symbols += readListFile(d_.files, folder + u'/' + file);
    Portfolio_Count = static_cast<int>(Sector_Symbols.size());
}

void DownloadCommands::Update_Sector_Prices(const QString& sector) {
    const QString list = d_.downloader.Sector_List_File(sector);
    // An empty list path ends the command before anything is written.
    if (list.isEmpty()) return;
    {
        WaitCursor wait(*view_);
        Sector_Symbols.clear();
        Portfolio_Count = 0;
        appendSectorLists(sector);
        if (!d_.downloader.Write_Symbol_List(list, Sector_Symbols)) return;
    }
    // Unlike the portfolio update, a single sector starts without a question and without a redraw.
    d_.downloader.Start_Downloader(DownloaderForm::A, list, waitFor(sector));
}

void DownloadCommands::Update_All_Sector_Prices() {
    const QString list = d_.downloader.Portfolio_List_File(QString::fromLatin1(kAllSectorsList));
    {
        WaitCursor wait(*view_);
        Sector_Symbols.clear();
        Portfolio_Count = 0;
        // Each subfolder of the SECTORS folder counts as one sector.
        const QStringList sectors = d_.files.List_Subfolders(d_.portfolios.Data_Folder() + QStringLiteral("SECTORS"));
        for (const QString& sector : sectors) appendSectorLists(sector);
        if (!d_.downloader.Write_Symbol_List(list, Sector_Symbols)) return;
    }
    // The count is the total symbols of all sectors, e.g. three sectors with 10, 20 and 5 symbols
    // ask about 35.
    const QString question = QString::number(Portfolio_Count) + u' ' + d_.texts.Msg_Update_Sectors_Text_01 + kCrLf +
                             d_.texts.Msg_Update_Sectors_Text_02 + kCrLf + d_.texts.Msg_Update_Sectors_Text_03;
    if (d_.msg.Show(d_.texts.Msg_Update_Sectors_Header, question, platform::MsgStyleQuestionYesNo) ==
        platform::MsgAnswerYes)
        d_.downloader.Start_Downloader(DownloaderForm::A, list, waitFor(QStringLiteral("SECTORS")));
}

void DownloadCommands::Update_Portfolio_Fundamentals(ProgressView& progress) {
    const platform::MessageBoxService::Action action(d_.msg);
    if (!action || !requireConnection()) return;
    PortfolioLists& portfolios = d_.portfolios;
    {
        WaitCursor wait(*view_);
        // Stored on the shared portfolio lists; the report later takes the list's name from it.
        portfolios.Portfolio_List_Relative_Path =
            QStringLiteral("PORTFOLIOS\\") + view_->Label_PortfolioName().trimmed() + kListExtension;
        const QString path = portfolios.Data_File_Path(portfolios.Portfolio_List_Relative_Path);
        // A missing list file ends the command without any report.
        if (path.isEmpty() || !d_.files.File_Exists(path)) return;
        portfolios.Load_Portfolio_File(path);
        updateListFundamentals(portfolios.Portfolio_Symbols, progress);
    }
    // Reported only after the wait cursor's block has ended.
    reportFundamentalsUpdate(portfolios.Portfolio_List_Relative_Path);
}

void DownloadCommands::Update_List_Fundamentals(const QString& listRelativePath, ProgressView& progress) {
    const platform::MessageBoxService::Action action(d_.msg);
    if (!action || !requireConnection()) return;
    {
        WaitCursor wait(*view_);
        // An empty relative path is passed on as an empty path, not resolved against the data
        // folder.
        const QString path = listRelativePath.isEmpty() ? QString() : d_.portfolios.Data_File_Path(listRelativePath);
        updateListFundamentals(readListFile(d_.files, path), progress);
    }
    reportFundamentalsUpdate(listRelativePath);
}

void DownloadCommands::updateListFundamentals(const QStringList& symbols, ProgressView& progress) {
    // Reset at the start, so each run reports only its own failures.
    Fundamentals_Failed_Count = 0;
    progress.Show_Cancellable_Progress_Window();
    const int count = static_cast<int>(symbols.size());
    for (int i = 0; i < count; ++i) {
        const QString& symbol = symbols[i];
        if (d_.fundamentals.Update_Fundamental_File(symbol) != Fundamentals::UpdateResult::Written)
            ++Fundamentals_Failed_Count;
        // Progress shows for every fifth share (i = 0, 5, 10, …) with maximum count + 1 and value
        // i + 1.
        if (i % 5 == 0)
            progress.Show_Progress(count + 1, i + 1,
                                   d_.texts.Txt_Update_Fundamental_Data + symbol + QStringLiteral(" - ") +
                                       QString::number(i) + QStringLiteral(" / ") + QString::number(count));
        // The shares a cancel leaves out are not updated either.
        if (progress.Cancel_Requested()) {
            // Example: count 10 cancelled at i = 3 adds 6 failures, shares 4 to 9, which were
            // never tried.
            Fundamentals_Failed_Count += count - 1 - i;
            break;
        }
    }
    progress.Hide_Progress_Window();
}

void DownloadCommands::reportFundamentalsUpdate(const QString& relative) {
    // The part after the first backslash, e.g. "PORTFOLIOS\Tech.List" gives "Tech.List"; with
    // none, indexOf gives -1 and the whole path stays.
    const QString listName = relative.mid(relative.indexOf(u'\\') + 1);
    // Any failure, including shares a cancel skipped, gives the incomplete message with the count.
    if (Fundamentals_Failed_Count == 0) {
        d_.msg.Show(d_.texts.Msg_Update_Was_Successful_Header,
                    d_.texts.Msg_Update_Was_Successful_Text_01 + listName + d_.texts.Msg_Update_Was_Successful_Text_02,
                    platform::MsgStyleInformation);
        return;
    }
    d_.msg.Show(d_.texts.Msg_Update_Incomplete_Header,
                d_.texts.Msg_Update_Incomplete_Text_01 + QString::number(Fundamentals_Failed_Count) +
                    d_.texts.Msg_Update_Incomplete_Text_02 + listName + d_.texts.Msg_Update_Incomplete_Text_03,
                platform::MsgStyleInformation);
}

}  // namespace marketdata
