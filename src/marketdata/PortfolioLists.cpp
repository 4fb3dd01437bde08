/*
 * Keeps the list last loaded from a portfolio or sector list file and rewrites those files when
 * the user asks for it. Every path is built under the program folder's DATA folder through
 * safeJoin, and each path builder gives an empty string for a name it refuses, which the callers
 * test before they touch a file. Load_Portfolio_File fills Portfolio_Symbols, Portfolio_Count and
 * the index name pairs, which the other routines then read. The writers build a new list from that
 * copy in memory and pass the write's result to said, which shows the not-written message only on
 * failure. Other windows are filled through the steps, the main window through the view.
 */
#include "marketdata/PortfolioLists.h"

#include <QFile>
#include <QRegularExpression>

#include "marketdata/IndexNames.h"
#include "marketdata/ListFiles.h"
#include "marketdata/WaitCursor.h"
#include "platform/AtomicFile.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Tree node paths of sector lists begin with this prefix; Open_Portfolio_List_Window strips it to
// get the sector and list part.
const QString kSectorsNodePrefix = QStringLiteral("SECTORS\\");

using WaitCursor = marketdata::WaitCursor<PortfolioListsView>;

// Written with backslashes, as Portfolio_List_Relative_Path keeps it; toSlashes converts it where
// a file path is shown in a message.
QString portfolioRelativePath(const QString& name) {
    return QStringLiteral("PORTFOLIOS\\") + name + QStringLiteral(".List");
}

}  // namespace

// Returns its input unchanged, so a writer can end with return said(write, path); the message and
// the log entry come from Say_If_Not_Written.
bool PortfolioLists::said(bool written, const QString& path) {
    return Say_If_Not_Written(written, msg_, texts_, files_, path);
}

// Indices_List_File is fixed here from App_Path once, while Data_Folder asks App_Path again on
// every call.
PortfolioLists::PortfolioLists(FileServices& files, platform::MessageBoxService& msg,
                               const LanguageTexts& texts)
    : Indices_List_File(files.App_Path() + QStringLiteral("/DATA/Indices.List")),
      files_(files),
      msg_(msg),
      texts_(texts) {}

QString PortfolioLists::Data_Folder() const { return files_.App_Path() + QStringLiteral("/DATA/"); }

QString PortfolioLists::Portfolio_File_Path(const QString& name) const {
    // Without a name the path would be the template's, which no portfolio routine may
    // read as a portfolio or rewrite.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QString();
    // The trimmed name plus ".List" is joined under PORTFOLIOS; an empty result from safeJoin for
    // a refused name is passed on, so callers test isEmpty or File_Exists.
    return platform::safeJoin(Data_Folder() + QStringLiteral("PORTFOLIOS/"), trimmed + QStringLiteral(".List"), 1);
}

QString PortfolioLists::Portfolio_Template_File() const {
    // The template's file name is ".List" alone, the path an empty portfolio name would give,
    // which is why Portfolio_File_Path refuses empty names.
    return Data_Folder() + QStringLiteral("PORTFOLIOS/.List");
}

QString PortfolioLists::Data_File_Path(const QString& relativePath) const {
    return platform::safeJoin(Data_Folder(), relativePath);
}

void PortfolioLists::Load_Portfolio_File(const QString& path) {
    // The wait cursor is held while both list files are read and the label is set.
    WaitCursor wait(*view_);
    Portfolio_Symbols = marketdata::readListFile(files_, path);
    // Set from the list just read, so the list and the count always agree after a load.
    Portfolio_Count = static_cast<int>(Portfolio_Symbols.size());

    const QStringList items = marketdata::readListFile(files_, Indices_List_File);
    // Cleared first so that a missing or shorter Indices.List leaves no pairs from an earlier
    // load.
    Index_Name_Symbols.clear();
    Index_Name_Texts.clear();
    for (qsizetype k = 0; k + 1 < items.size(); k += 2) {
        Index_Name_Symbols.append(items[k]);
        Index_Name_Texts.append(items[k + 1]);
    }
    Index_Name_Count = static_cast<int>(Index_Name_Symbols.size());

    view_->Set_Label_AMT_STOCKS(QString::number(Portfolio_Count));
}

bool PortfolioLists::Save_Portfolio_Without_Stock(int position, const QString& portfolioName) {
    const QString path = Portfolio_File_Path(portfolioName);
    // A refused name gives false without any message and without a write.
    if (path.isEmpty()) return false;
    QStringList entries;
    // Both bounds are checked so a count above the list's size never reads past it. Example: count
    // 3 and position 1 write entries 0 and 2; a position outside 0..2 rewrites all three.
    for (int k = 0; k < Portfolio_Count && k < Portfolio_Symbols.size(); ++k)
        if (k != position) entries.append(Portfolio_Symbols[k]);
    return said(marketdata::writeListFile(files_, path, entries), path);
}

bool PortfolioLists::Refuse_Stock_Already_In_Portfolio(const QString& symbol) {
    // Both sides are upper-cased, so "sap.de" finds "SAP.DE".
    const QString wanted = symbol.toUpper();
    for (int k = 0; k < Portfolio_Count && k < Portfolio_Symbols.size(); ++k) {
        if (Portfolio_Symbols[k].toUpper() != wanted) continue;
        msg_.Show(texts_.Msg_Stock_Already_In_Portfolio_Header,
                  texts_.Msg_Stock_Already_In_Portfolio_Text_01 + symbol +
                      texts_.Msg_Stock_Already_In_Portfolio_Text_02 + Selection_Combo_Index_Text_Step().trimmed(),
                  platform::MsgStyleInformation);
        return true;
    }
    return false;
}

bool PortfolioLists::Add_Stock_To_Portfolio(const QString& symbol, const QString& portfolioName) {
    // The duplicate check comes before the path check, so a duplicate is refused with its message
    // even for a name that gives no path.
    if (Refuse_Stock_Already_In_Portfolio(symbol)) return false;
    const QString path = Portfolio_File_Path(portfolioName);
    if (path.isEmpty()) return false;
    // The fetch runs only when a step is plugged in, and before the write, so it also runs when
    // the write then fails.
    if (Fetch_Key_Figures_Step) Fetch_Key_Figures_Step(symbol);
    // A copy of the first Portfolio_Count entries plus the new symbol; Portfolio_Symbols stays as
    // it was, so callers reload the file to see the addition.
    QStringList entries = Portfolio_Symbols.mid(0, Portfolio_Count);
    entries.append(symbol);
    return said(marketdata::writeListFile(files_, path, entries), path);
}

bool PortfolioLists::Save_Index_Composition(const QString& relativePath, const QStringList& members) {
    const QString path = Data_File_Path(relativePath);
    if (path.isEmpty()) return false;
    WaitCursor wait(*view_);
    QStringList entries;
    // Entries blank after trimming are dropped; the kept ones are written as given, not trimmed.
    for (const QString& member : members)
        if (!member.trimmed().isEmpty()) entries.append(member);
    return said(marketdata::writeListFile(files_, path, entries), path);
}

bool PortfolioLists::Delete_File_If_Exists(const QString& path) {
    // A file that is not there counts as deleted, so a second delete of the same path also gives
    // true.
    if (!files_.File_Exists(path)) return true;
    return said(files_.Delete_File(path, "Delete_File_If_Exists"), path);
}

bool PortfolioLists::Create_Portfolio_From_Template(const QString& portfolioName) {
    const QString target = Portfolio_File_Path(portfolioName);
    // The path is tested first, so a refused name gives false with no message; a failed copy goes
    // through said and is reported for the target path.
    return !target.isEmpty() && said(files_.Copy_File(Portfolio_Template_File(), target), target);
}

void PortfolioLists::Fill_Portfolio_Combos() {
    const QStringList names = Portfolio_Names();
    // The names are listed once and the same list fills both combos.
    Fill_Selection_Combo_Index_Step(names);
    Fill_Simulation_Combo_Index_Step(names);
}

QStringList PortfolioLists::Portfolio_Names() {
    // The listing is left in files_.Dir_File_Names up to Dir_File_Last_Index inclusive, which the
    // loop reads back.
    files_.List_Files_In_Folder(Data_Folder() + QStringLiteral("PORTFOLIOS"));
    QStringList names;
    for (int k = 0; k <= files_.Dir_File_Last_Index; ++k) {
        const QString& file = files_.Dir_File_Names[k];
        // Only list files count: a name of another kind would name no portfolio.
        if (!file.endsWith(QStringLiteral(".List"), Qt::CaseInsensitive)) continue;
        // chopped(5) drops the ".List" of any letter case: "^ABC.list" gives "^ABC", while
        // "ABC.List" is skipped for lacking the leading "^".
        const QString name = file.chopped(5);
        if (name.startsWith(u'^')) names.append(name);
    }
    return names;
}

void PortfolioLists::Show_Portfolio_In_Selection(const QString& portfolioName) {
    const QString name = portfolioName.trimmed();
    const QString path = Portfolio_File_Path(name);
    // A missing file or a refused name does nothing here: no message, and the list in memory and
    // the relative path stay as they were.
    if (!files_.File_Exists(path)) return;
    Portfolio_List_Relative_Path = portfolioRelativePath(name);
    Load_Portfolio_File(path);
    Show_Selection_Portfolio_Step(marketdata::selectionIndexDisplayName(name, texts_.Txt_Unknown_Index),
                                  Portfolio_Symbols, QString::number(Portfolio_Count));
}

bool PortfolioLists::Load_Chosen_Portfolio(const QString& portfolioName) {
    const QString name = portfolioName.trimmed();
    const QString path = Portfolio_File_Path(name);
    if (!files_.File_Exists(path)) {
        Show_No_File_For_Index(name);
        return false;
    }
    Load_Portfolio_File(path);
    return true;
}

std::optional<QStringList> PortfolioLists::Read_Portfolio_List(const QString& portfolioName) const {
    const QString path = Portfolio_File_Path(portfolioName);
    if (!files_.File_Exists(path)) return std::nullopt;
    return marketdata::readListFile(files_, path);
}

void PortfolioLists::Show_No_File_For_Index(const QString& portfolioName) {
    msg_.Show(texts_.Msg_No_File_For_Index_Header,
              texts_.Msg_No_File_For_Index_Text_01 + portfolioName + texts_.Msg_No_File_For_Index_Text_02,
              platform::MsgStyleExclamation);
}

void PortfolioLists::Open_Portfolio_List_Window(const QString& listName) {
    // The symbol label is saved before the list is loaded and written back last, after the table
    // window has opened.
    Saved_Main_Symbol = view_->Label_AktienSymbol();
    const QString name = listName.trimmed();
    Portfolio_List_Relative_Path = portfolioRelativePath(name);
    QString path = Portfolio_File_Path(name);
    QString sectorList;
    // Only when no portfolio of that name exists is the tree's selected node tried as a sector
    // list. Example: "SECTORS\TECHNOLOGY\Software" gives rest "TECHNOLOGY\Software", whose
    // backslash marks a sector and a list.
    if (!files_.File_Exists(path)) {
        const QString nodePath = view_->Selected_Portfolio_Node_Path();
        if (nodePath.startsWith(kSectorsNodePrefix)) {
            const QString rest = nodePath.mid(kSectorsNodePrefix.size());
            if (rest.contains(u'\\')) {
                sectorList = rest;
                Portfolio_List_Relative_Path = QStringLiteral("SECTORS\\") + rest + QStringLiteral(".List");
                path =
                    platform::safeJoin(Data_Folder() + QStringLiteral("SECTORS/"), rest + QStringLiteral(".List"), 2);
            }
        }
    }

    // Checked again because either path may be missing; the message uses the relative path last
    // set, so it names the sector list when one was tried.
    if (!files_.File_Exists(path)) {
        Show_File_Not_Available(Data_Folder() + platform::toSlashes(Portfolio_List_Relative_Path));
        return;
    }
    Load_Portfolio_File(path);
    Get_Index_Display_Name(name);
    // The label reads "NAME=display name"; the combo text is the sector list when one was found,
    // else the name, both upper-cased.
    Show_Portfolio_Table_Step(name.toUpper() + u'=' + Index_Display_Name,
                              sectorList.isEmpty() ? name.toUpper() : sectorList.toUpper());
    view_->Set_Label_PortfolioName(name);
    view_->Set_Label_AktienSymbol(Saved_Main_Symbol);
}

void PortfolioLists::Show_File_Not_Available(const QString& path) {
    msg_.Show(texts_.Msg_File_Not_Available_Header, texts_.Msg_File_Not_Available_Text_01 + kCrLf + path,
              platform::MsgStyleCritical);
}

void PortfolioLists::Get_Index_Display_Name(const QString& symbol) {
    Index_Display_Name = marketdata::indexDisplayName(symbol, texts_.Txt_Unknown_Index);
}
