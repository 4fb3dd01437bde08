/*
 * Handles the portfolio selection window: creating, renaming and deleting portfolio list files,
 * adding a share to a portfolio or removing one, deleting a share's price file, looking a share up
 * online and showing its key figures. Each handler returns at once when view_ is null, which it
 * becomes once CMD_OK_Click has closed the window. The portfolio in question is the combo's
 * trimmed text. Before a share is added or removed, reloadShownPortfolio reads that portfolio's
 * file again, because the list in memory kept by PortfolioLists is shared with other windows. File
 * writes and their failure messages go through PortfolioLists, and the settings go through
 * ProgramSettings.
 */
#include "marketdata/PortfolioSelection.h"

#include <QFile>
#include <QFileInfo>

#include "marketdata/Fundamentals.h"
#include "marketdata/IndexComposition.h"
#include "marketdata/IndexNames.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/QuoteService.h"
#include "marketdata/WaitCursor.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"
#include "shell/WebAnswerMessages.h"

namespace marketdata {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The settings section that holds Portfolio_AutoUpdate and Portfolio_Name.
const QString kSection = QStringLiteral("Portfolio");

using ViewWaitCursor = marketdata::WaitCursor<PortfolioSelectionView>;

// Portfolio names for which adding a share first offers the composition check
// (CMD_Portfolio_Add_Stock_Click).
const char* const kKnownIndices[] = {"^NDX",   "^IXIC", "^DJI",    "^DJT",      "^DJU",   "^OEX",  "^GSPC",
                                     "^GDAXI", "^FTSE", "^TECDAX", "^STOXX50E", "^MDAXI", "^VDAX", "^SDAXI",
                                     "^SIS",   "^GHA",  "^MSH",    "^DOT",      "^MLO"};

QString portfolioRelativePath(const QString& name) {
    return QStringLiteral("PORTFOLIOS\\") + name + QStringLiteral(".List");
}

}  // namespace

PortfolioSelection::PortfolioSelection(PortfolioSelectionDeps deps) : d_(deps) {}

bool PortfolioSelection::Is_Known_Index(const QString& portfolioName) {
    // Compared after upper-casing, so "^gdaxi" matches "^GDAXI".
    const QString name = portfolioName.toUpper();
    for (const char* index : kKnownIndices)
        if (name == QLatin1String(index)) return true;
    return false;
}

// Without a window the name is empty, which every path builder refuses.
QString PortfolioSelection::portfolioName() const { return view_ ? view_->Combo_Index_Text().trimmed() : QString(); }

// The shares with prices are the .csv files of DATA/Kurse without their extension; empty names and
// names beginning with "^" are left out. Example: "SAP.DE.csv" gives "SAP.DE".
QStringList PortfolioSelection::Stocks_With_Prices() {
    d_.files.List_Files_In_Folder(d_.files.App_Path() + QStringLiteral("/DATA/Kurse"));
    QStringList symbols;
    for (int k = 0; k <= d_.files.Dir_File_Last_Index; ++k) {
        const QString& file = d_.files.Dir_File_Names[k];
        if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) continue;
        const QString symbol = file.chopped(4);
        if (!symbol.isEmpty() && !symbol.startsWith(u'^')) symbols.append(symbol);
    }
    return symbols;
}

void PortfolioSelection::fillStocksAll() {
    const QStringList symbols = Stocks_With_Prices();
    view_->Fill_List_Stocks_All(symbols, QString::number(symbols.size()));
}

void PortfolioSelection::Initialise() {
    if (!view_) return;
    d_.portfolios.Fill_Portfolio_Combos();
    // Only a value of exactly 1 ticks the box; any other value unticks it. The number's text is
    // kept in Portfolio_Auto_Update.
    const double autoUpdate =
        platform::lenientNumberOf(d_.settings.Setting(kSection, QStringLiteral("Portfolio_AutoUpdate")));
    d_.settings.Portfolio_Auto_Update = platform::numberText(autoUpdate);
    view_->Set_Check_Auto_Update_Index_Value(autoUpdate == 1.0 ? 1 : 0);
    fillStocksAll();
    // Read after Fill_Portfolio_Combos, which keeps the combo's text, so the portfolio shown
    // before is shown again.
    d_.portfolios.Show_Portfolio_In_Selection(view_->Combo_Index_Text());
}

void PortfolioSelection::Combo_Index_Click() {
    if (view_) d_.portfolios.Show_Portfolio_In_Selection(view_->Combo_Index_Text());
}

void PortfolioSelection::CMD_OK_Click() {
    if (!view_) return;
    PortfolioSelectionView& view = *view_;
    const QString name = portfolioName();
    // The shell's name and display name are set before the file check, so they change also when
    // the file is missing.
    d_.shell.Current_Portfolio_Name = name;
    d_.portfolios.Portfolio_List_Relative_Path = portfolioRelativePath(name);
    d_.shell.Current_Index_Display_Name = view.Label_INDEX_Text();
    const QString path = d_.portfolios.Portfolio_File_Path(name);
    const bool exists = d_.files.File_Exists(path);
    // The box is read only for an existing file; otherwise the member keeps its earlier value, and
    // that value is what gets saved.
    if (exists) Auto_Update_Index_Checked = view.Check_Auto_Update_Index_Value();
    {
        // Both Save_Setting calls fall within one batch, whose scope ends before the window is
        // closed.
        ProgramSettings::SaveBatch batch(d_.settings);
        d_.settings.Save_Setting(kSection, QStringLiteral("Portfolio_AutoUpdate"),
                                 QString::number(Auto_Update_Index_Checked).trimmed());
        d_.settings.Save_Setting(kSection, QStringLiteral("Portfolio_Name"), name);
    }
    if (exists) {
        // The window goes; what follows works on the main window.
        view_ = nullptr;
        view.Close_Window();
        view.Show_Main_Window();
        d_.portfolios.Load_Portfolio_File(path);
        // The composition check runs only when the saved flag is exactly 1.
        if (Auto_Update_Index_Checked == 1) d_.indexComposition.Check_Index_Composition(name);
    } else {
        d_.portfolios.Show_No_File_For_Index(name);  // the window stays
    }
    // The main window's portfolio label is updated only when it already shows a name; the tree is
    // refilled in both branches.
    if (!view.Label_PortfolioName().isEmpty()) view.Set_Label_PortfolioName(name);
    view.Fill_TreeView_Portfolio();
}

QString PortfolioSelection::newPortfolioName(const QString& input) {
    // Upper-cased and given a leading "^" when it lacks one: "dax" becomes "^DAX". A name
    // isSafeName refuses shows the wrong-entry message and gives an empty string, which the
    // callers take as a stop.
    QString name = input.toUpper();
    if (!name.startsWith(u'^')) name.prepend(u'^');
    if (platform::isSafeName(name)) return name;
    d_.msg.Show(d_.texts.Msg_Wrong_Entry_Header,
                d_.texts.Msg_Wrong_Entry_Text_01 + input + kCrLf + d_.texts.Msg_Wrong_Entry_Text_02,
                platform::MsgStyleExclamation);
    return QString();
}

bool PortfolioSelection::confirmReplace(const QString& name, const QString& replacedBy) {
    // True only for an explicit Yes; the question defaults to No.
    return d_.msg.Show(d_.texts.Msg_Portfolio_Already_Exists_Header,
                       d_.texts.Msg_Portfolio_Already_Exists_Text_01 + name + kCrLf + replacedBy + kCrLf +
                           d_.texts.Msg_Portfolio_Already_Exists_Text_03,
                       platform::MsgStyleQuestionDefaultNo) == platform::MsgAnswerYes;
}

void PortfolioSelection::CMD_PORTFOLIO_NEW_Click() {
    if (!view_) return;
    // Trimmed, so blank input cancels like an empty one.
    const QString input = view_->Input_Box(d_.texts.Txt_Porfolio_New_Name, d_.texts.Txt_Porfolio_New_Create).trimmed();
    if (input.isEmpty()) return;
    const QString name = newPortfolioName(input);
    if (name.isEmpty()) return;
    const QString templateFile = d_.portfolios.Portfolio_Template_File();
    // The template is checked before any existing list, so without a template nothing is asked or
    // replaced.
    if (!d_.files.File_Exists(templateFile)) {
        d_.msg.Show(d_.texts.Msg_System_File_Not_Available_Header,
                    d_.texts.Msg_System_File_Not_Available_Text_01 + templateFile +
                        d_.texts.Msg_System_File_Not_Available_Text_02 + kCrLf +
                        d_.texts.Msg_System_File_Not_Available_Text_03,
                    platform::MsgStyleInformation);
        return;
    }
    if (d_.files.File_Exists(d_.portfolios.Portfolio_File_Path(name)) &&
        !confirmReplace(name, d_.texts.Msg_Portfolio_Already_Exists_Text_02))
        return;
    // The lists say a write that failed (the file, the system's reason).
    if (!d_.portfolios.Create_Portfolio_From_Template(name)) return;
    // The combo text is set before the portfolio is shown, since the later handlers read the
    // portfolio's name from the combo.
    view_->Set_Combo_Index_Text(name);
    d_.portfolios.Show_Portfolio_In_Selection(name);
    d_.msg.Show(d_.texts.Msg_Portfolio_Was_Created_Header,
                d_.texts.Msg_Portfolio_Was_Created_Text_01 + name + kCrLf + d_.texts.Msg_Portfolio_Was_Created_Text_02,
                platform::MsgStyleInformation);
}

void PortfolioSelection::CMD_PORTFOLIO_RENAME_Click() {
    if (!view_) return;
    // Taken untrimmed here; Portfolio_File_Path trims it, and the messages trim it themselves.
    const QString oldName = view_->Combo_Index_Text();
    const QString input =
        view_->Input_Box(d_.texts.Txt_Porfolio_New_Name + oldName, d_.texts.Txt_Porfolio_Rename).trimmed();
    if (input.isEmpty()) return;
    const QString name = newPortfolioName(input);
    if (name.isEmpty()) return;
    const QString oldPath = d_.portfolios.Portfolio_File_Path(oldName);
    const QString newPath = d_.portfolios.Portfolio_File_Path(name);
    // Equal paths mean the name did not change at all: nothing is done and no message is shown.
    if (newPath == oldPath) return;
    if (!d_.files.File_Exists(oldPath)) {
        // For a refused old name the message shows the path it would have had, built from its
        // relative path.
        d_.portfolios.Show_File_Not_Available(oldPath.isEmpty()
                                                  ? d_.portfolios.Data_Folder() +
                                                        platform::toSlashes(portfolioRelativePath(oldName.trimmed()))
                                                  : oldPath);
        return;
    }
    const QString oldFile = platform::resolvePath(oldPath);
    // Both paths are resolved, so two spellings that reach one file are seen as the same file; the
    // new file name is then put in the old file's own folder.
    if (platform::resolvePath(newPath) == oldFile) {
        // Only the letter case changes: the file itself takes the new spelling; a copy
        // and a delete would delete the only copy.
        const QString renamed = QFileInfo(oldFile).absolutePath() + u'/' + QFileInfo(newPath).fileName();
        if (!QFile::rename(oldFile, renamed)) {
            d_.files.Log_Error(FileServices::kFileAccessError,
                               QStringLiteral("Rename ") + oldFile + QStringLiteral(" to ") + renamed);
            Show_File_Not_Written(d_.msg, d_.texts, d_.files, renamed);
            return;
        }
    } else {
        // The existing list goes: the renamed one takes its place.
        if (d_.files.File_Exists(newPath) &&
            !confirmReplace(name, d_.texts.Msg_Portfolio_Already_Exists_Renamed_Text_02 + oldName.trimmed()))
            return;
        // A failed copy stops before the delete, so the old list remains. A failed delete is
        // reported by Delete_File_If_Exists, and the rename still goes on to its message.
        if (!Say_If_Not_Written(d_.files.Copy_File(oldPath, newPath), d_.msg, d_.texts, d_.files, newPath)) return;
        d_.portfolios.Delete_File_If_Exists(oldPath);
    }
    view_->Set_Combo_Index_Text(name);
    d_.portfolios.Show_Portfolio_In_Selection(name);
    d_.msg.Show(d_.texts.Msg_Portfolio_Was_Renamed_Header, d_.texts.Msg_Portfolio_Was_Renamed_Text_01 + name,
                platform::MsgStyleInformation);
}

void PortfolioSelection::CMD_PORTFOLIO_DELETE_Click() {
    if (!view_) return;
    const QString name = portfolioName();
    if (d_.msg.Show(d_.texts.Msg_Warning_Data_Will_Be_Deleted_Header,
                    d_.texts.Msg_Warning_Portfolio_Will_Be_Deleted_Text_01 + name,
                    platform::MsgStyleQuestionDefaultNo) != platform::MsgAnswerYes)
        return;
    const QString path = d_.portfolios.Portfolio_File_Path(name);
    // A file that could not be deleted was said so; it is not called deleted.
    if (!path.isEmpty() && !d_.portfolios.Delete_File_If_Exists(path)) return;
    d_.msg.Show(d_.texts.Msg_Portfolio_Was_Deleted_Header,
                d_.texts.Msg_Portfolio_Was_Deleted_Text_01 + name + d_.texts.Msg_Portfolio_Was_Deleted_Text_02,
                platform::MsgStyleInformation);
    const QString dowJones = QStringLiteral("^DJI");
    // The combo falls back to "^DJI", which Initialise then tries to show.
    view_->Set_Combo_Index_Text(dowJones);
    // The deleted portfolio's shares go from the list also when there is no Dow Jones list
    // to show instead.
    d_.portfolios.Show_Selection_Portfolio_Step(selectionIndexDisplayName(dowJones, d_.texts.Txt_Unknown_Index), {},
                                                QStringLiteral("0"));
    // Initialise refills both combos without the deleted name and shows the combo's portfolio when
    // its file exists.
    Initialise();
}

void PortfolioSelection::checkComposition(const QString& name) {
    // The wait cursor lasts for the check and the refreshed selection; Current_Portfolio_Name is
    // set before the check runs.
    ViewWaitCursor wait(*view_);
    d_.shell.Current_Portfolio_Name = name;
    d_.indexComposition.Check_Index_Composition(name);
    d_.portfolios.Show_Portfolio_In_Selection(name);
}

void PortfolioSelection::CMD_PORTFOLIO_AUTOUPDATE_Click() {
    if (view_) checkComposition(portfolioName());
}

// Loads the shown portfolio's file into memory and sets the relative path; false with the
// not-available message when the file is missing or the name is refused. Example: combo "^ABC"
// loads DATA/PORTFOLIOS/^ABC.List.
bool PortfolioSelection::reloadShownPortfolio() {
    const QString name = portfolioName();
    const QString path = d_.portfolios.Portfolio_File_Path(name);
    if (!d_.files.File_Exists(path)) {
        d_.portfolios.Show_File_Not_Available(
            path.isEmpty() ? d_.portfolios.Data_Folder() + platform::toSlashes(portfolioRelativePath(name)) : path);
        return false;
    }
    d_.portfolios.Portfolio_List_Relative_Path = portfolioRelativePath(name);
    d_.portfolios.Load_Portfolio_File(path);
    return true;
}

void PortfolioSelection::CMD_Portfolio_Add_Stock_Click() {
    if (!view_) return;
    const QString name = portfolioName();
    // Upper-cased, so the portfolio file always gets the symbol in capitals.
    const QString symbol = view_->Selected_Stock_All().toUpper();
    if (symbol.isEmpty()) {
        d_.msg.Show(d_.texts.Msg_No_Stock_Choosen_Header,
                    d_.texts.Msg_Delete_Stock_Text_03 + name + kCrLf + d_.texts.Msg_Please_Verify_Selection_Text_01,
                    platform::MsgStyleInformation);
        return;
    }
    // The list in memory may be another window's by now: the shown portfolio's file counts.
    if (!reloadShownPortfolio()) return;
    // Checked after the reload, so the duplicate test sees the file's current content.
    if (d_.portfolios.Refuse_Stock_Already_In_Portfolio(symbol)) return;
    // For a listed index, Yes runs the composition check instead of adding the share; No adds it
    // as for any portfolio.
    if (Is_Known_Index(name) &&
        d_.msg.Show(d_.texts.Msg_Portfolio_Is_Known_Header,
                    d_.texts.Msg_Portfolio_Is_Known_Text_01 + name + kCrLf + d_.texts.Msg_Portfolio_Is_Known_Text_02 +
                        kCrLf + d_.texts.Msg_Portfolio_Is_Known_Text_03,
                    platform::MsgStyleQuestionYesNo) == platform::MsgAnswerYes) {
        checkComposition(name);
        return;
    }
    ViewWaitCursor wait(*view_);
    d_.portfolios.Add_Stock_To_Portfolio(symbol, name);
    // The selection is shown again from the file, so it holds the new share only when the write
    // succeeded; then the last entry is selected.
    d_.portfolios.Show_Portfolio_In_Selection(name);
    view_->Select_Last_Portfolio_Stock();
}

void PortfolioSelection::CMD_Portfolio_Delete_Stock_Click() {
    if (!view_) return;
    const QString name = portfolioName();
    const int position = view_->Selected_Portfolio_Stock_Index();
    // A negative index means no entry is selected.
    if (position < 0) {
        d_.msg.Show(d_.texts.Msg_No_Stock_Chosen_Header, d_.texts.Msg_Delete_Stock_From_Portfolio_Text_01 + name,
                    platform::MsgStyleExclamation);
        return;
    }
    const QString shown = view_->Selected_Portfolio_Stock();
    ViewWaitCursor wait(*view_);
    if (!reloadShownPortfolio()) return;
    // The file changed since it was shown: the entry is looked for again, never guessed.
    if (d_.portfolios.Portfolio_Symbols.value(position) == shown)
        d_.portfolios.Save_Portfolio_Without_Stock(position, name);
    d_.portfolios.Show_Portfolio_In_Selection(name);
}

void PortfolioSelection::CMD_STOCK_DELETE_Click() {
    if (!view_) return;
    const QString symbol = view_->Selected_Stock_All().trimmed();
    if (symbol.isEmpty()) {
        d_.msg.Show(d_.texts.Msg_No_Stock_Chosen_Header,
                    d_.texts.Msg_Delete_Stock_Text_01 + kCrLf + d_.texts.Msg_Delete_Stock_Text_02,
                    platform::MsgStyleExclamation);
        return;
    }
    ViewWaitCursor wait(*view_);
    if (d_.msg.Show(d_.texts.Msg_Warning_Data_Will_Be_Deleted_Header,
                    d_.texts.Msg_Warning_Data_Will_Be_Deleted_Text_01 + symbol,
                    platform::MsgStyleQuestionDefaultNo) != platform::MsgAnswerYes)
        return;
    // The share stays in every portfolio list.
    const QString path = d_.priceFiles.Price_File_Path_For(symbol);
    // Only the price file goes; a symbol that gives no price path skips the deletion and still
    // gets the deleted message.
    if (!path.isEmpty() && !d_.portfolios.Delete_File_If_Exists(path)) return;
    d_.msg.Show(d_.texts.Msg_Stock_Was_Deleted_Header, d_.texts.Msg_Stock_Was_Deleted_Text_01 + symbol,
                platform::MsgStyleInformation);
    // The all-shares list is rebuilt from the price folder, so the deleted share leaves it.
    fillStocksAll();
}

void PortfolioSelection::CMD_SEARCH_NEW_Click() {
    if (!view_) return;
    const QString input = view_->Input_Box(d_.texts.Txt_Search_Company, d_.texts.Txt_Stock_Search);
    if (input.isEmpty()) return;
    QuoteService& quotes = d_.quotes;
    // Cleared before the lookup, so an empty result belongs to this lookup and not to an earlier
    // one.
    quotes.Lookup_Symbol.clear();
    quotes.Lookup_Symbol_Online(input);
    if (quotes.Lookup_Symbol.isEmpty()) {
        // No share found only when the service's answer was read and holds no hit.
        if (const RequestFailure failure = quotes.Last_Request_Failure(); failure.saidHere()) {
            Say_Request_Failure(failure, d_.msg, d_.texts);
            return;
        }
        d_.msg.Show(d_.texts.Msg_No_Stock_Found_Header,
                    d_.texts.Msg_No_Stock_Found_Text_01 + kCrLf + d_.texts.Msg_Wrong_Entry_Text_02,
                    platform::MsgStyleInformation);
        return;
    }
    const QString symbol = quotes.Lookup_Symbol.toUpper();
    // Whether a price file exists decides both the message text and whether the share is selected
    // in the all-shares list.
    const bool hasPrices = d_.files.File_Exists(d_.priceFiles.Price_File_Path_For(symbol));
    const QString found = d_.texts.Msg_Stock_Found_Text_01 + quotes.Lookup_Name.toUpper() +
                          d_.texts.Msg_Stock_Found_Text_02 + symbol + kCrLf;
    d_.msg.Show(d_.texts.Msg_Stock_Found_Header,
                found + (hasPrices ? d_.texts.Msg_Stock_Found_Text_03 + kCrLf + d_.texts.Msg_Stock_Found_Text_04
                                   : d_.texts.Msg_Stock_Found_Text_05),
                platform::MsgStyleInformation);
    if (hasPrices) view_->Select_Stock_All(symbol);
}

void PortfolioSelection::Show_Stock_Info(const QString& symbol) {
    if (!view_) return;
    // The connection is checked before the symbol, so without a connection even an empty symbol
    // gets only the connection message.
    if (!Check_Internet_Connection(d_.connection, d_.msg, d_.texts)) return;
    if (symbol.trimmed().isEmpty()) {
        d_.msg.Show(d_.texts.Msg_No_Stock_Chosen_Header,
                    d_.texts.Msg_No_Stock_Chosen_Text_01 + kCrLf + d_.texts.Msg_Please_Verify_Selection_Text_01,
                    platform::MsgStyleExclamation);
        return;
    }
    bool fetched = false;
    {
        // The wait cursor is scoped to the fetch, so it is gone before any message box opens.
        ViewWaitCursor wait(*view_);
        fetched = d_.fundamentals.Fetch_Stock_Key_Figures(symbol);
    }
    // Without an answer the key figures would still be another share's. A wait that ran
    // to its time-out has been said, one the user cancelled needs no word, and an answer
    // refused for its name has been said as such. An answer that came but could not be read,
    // an error answer and a share the service gave nothing are said as the realtime board
    // says them: the service was there, so it is no missing connection.
    if (!fetched) {
        const QuoteService& quotes = d_.quotes;
        const ShareAnswerFailure failure = quotes.Last_Share_Failure();
        // Checked in this order: an unreadable answer is said even when a share failure is also
        // set, and the connection message comes only when neither applies and the wait neither ran
        // out nor was refused.
        if (quotes.Last_Answer_Unreadable())
            d_.msg.Show(d_.texts.Msg_Answer_Refused_Header, d_.texts.Txt_Realtime_Unreadable + symbol.trimmed(),
                        platform::MsgStyleInformation);
        else if (failure)
            d_.msg.Show(
                d_.texts.Msg_More_Info_About_Stock_Header,
                Share_Failure_List_Text(failure.kind, d_.texts) + Share_Failure_Entry(symbol.trimmed(), failure),
                platform::MsgStyleInformation);
        else if (!quotes.Last_Wait_Ended_Unanswered() && !quotes.Last_Answer_Refused())
            d_.msg.Show(d_.texts.Msg_Internet_Not_Available_Header, d_.texts.Msg_Internet_Not_Available_Text,
                        platform::MsgStyleInformation);
        return;
    }
    const Fundamentals& f = d_.fundamentals;
    // One line per figure, joined with CR LF in a single information box.
    const QStringList lines = {f.Key_Name,
                               QStringLiteral("Price/Earning:") + f.Key_PE,
                               QStringLiteral("Earnings Per Share(EPS):") + f.Key_EPS,
                               QStringLiteral("TARGET:") + f.Key_Target,
                               QStringLiteral("EBITA:") + f.Key_EBITDA,
                               QStringLiteral("Capital:") + f.Key_Capitalisation};
    d_.msg.Show(d_.texts.Msg_More_Info_About_Stock_Header, lines.join(kCrLf), platform::MsgStyleInformation);
}

}  // namespace marketdata
