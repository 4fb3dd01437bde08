#include "marketdata/ShareSearch.h"

#include "marketdata/Fundamentals.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/QuoteService.h"
#include "marketdata/WaitCursor.h"
#include "platform/NameValidator.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/PortfolioTree.h"

namespace marketdata {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A host that is not there yet does nothing.
class NoHost final : public ShareSearchHost {
public:
    void Show_Share(const QString&) override {}
    void Close_Search_Dialog() override {}
    bool Select_Portfolio_Tree_Path(const QString&) override { return false; }
};

}  // namespace

ShareSearch::ShareSearch(ShareSearchDeps deps) : d_(deps) {}

ShareSearch::Outcome ShareSearch::Search(SearchCriterion criterion, const QString& searchText) {
    // One user action: a service's time-out is said once, and nothing runs inside a box.
    const platform::MessageBoxService::Action action(d_.msg);
    if (!action) return Outcome::NotRun;
    if (searchText.isEmpty()) {
        d_.msg.Show(d_.texts.Msg_No_Searchtext_Entered_Header, d_.texts.Msg_No_Searchtext_Entered_Text,
                    platform::MsgStyleInformation);
        return Outcome::NoText;
    }
    static NoHost noHost;
    if (!host_) host_ = &noHost;
    WaitCursor wait(*host_);
    const QString text = searchText.toUpper();
    switch (criterion) {
        case SearchCriterion::CompanyName: return byName(text);
        case SearchCriterion::Symbol: return bySymbol(text);
        case SearchCriterion::Sector: return bySector(text);
    }
    return Outcome::NotFound;
}

ShareSearch::Outcome ShareSearch::notFound(const QString& message) {
    d_.msg.Show(d_.texts.Msg_Searchtext_Not_Found_Header, message, platform::MsgStyleInformation);
    return Outcome::NotFound;
}

ShareSearch::Outcome ShareSearch::byName(const QString& text) {
    // A search that fails after a successful one must not show the earlier share.
    d_.quotes.Lookup_Symbol.clear();
    d_.quotes.Lookup_Symbol_Online(text);
    const QString symbol = d_.quotes.Lookup_Symbol;
    if (symbol.isEmpty()) {
        // "Not found" only when the service answered and its page holds no hit: an error
        // answer, no answer, an answer that could not be read and a missing connection are
        // said as what they are, and a time-out is not followed by a second message.
        const RequestFailure failure = d_.quotes.Last_Request_Failure();
        if (!failure.saidHere()) return notFound(d_.texts.Msg_Searchtext_Not_Found_Text_01);
        Say_Request_Failure(failure, d_.msg, d_.texts);
        return Outcome::ServiceFailed;
    }
    d_.fundamentals.Load_Fundamental_File(symbol);
    host_->Show_Share(symbol);
    return Outcome::Shown;
}

ShareSearch::Outcome ShareSearch::bySymbol(const QString& text) {
    // A typed symbol that is no safe name names no file; it is never looked up on the web.
    // The message names the symbol the search found no prices for (the company name's
    // message would speak of a name the user did not search).
    if (!platform::isSafeName(text) ||
        !d_.files.File_Exists(d_.files.App_Path() + QStringLiteral("/DATA/Kurse/") + text + QStringLiteral(".csv")))
        return notFound(d_.texts.Msg_No_Data_For_Stock_Available_Text_01 + text);
    host_->Show_Share(text);
    return Outcome::Shown;
}

ShareSearch::Outcome ShareSearch::bySector(const QString& text) {
    PortfolioTree& tree = d_.portfolioTree;
    tree.Build_Sector_List_Index();
    QString entry;
    for (const QString& name : tree.Sector_List_Names.mid(0, tree.Sector_List_Count))
        if (name.toUpper().contains(text)) {
            entry = name;
            break;
        }
    if (entry.isEmpty()) return notFound(d_.texts.Msg_Searchtext_Not_Found_Text_02);

    const QString question = d_.texts.Msg_Searchtext_Found_Text_01 + text + d_.texts.Msg_Searchtext_Found_Text_02 +
                             entry.toUpper() + kCrLf + d_.texts.Msg_Searchtext_Found_Text_03;
    if (d_.msg.Show(d_.texts.Msg_Searchtext_Found_Header, question, platform::MsgStyleQuestionYesNo) !=
        platform::MsgAnswerYes)
        return Outcome::SectorKept;
    host_->Close_Search_Dialog();
    // Only the list's own node in the sector branch, never a portfolio or share node that
    // happens to carry the list's name.
    const QString path = QStringLiteral("SECTORS\\") + entry;
    if (!host_->Select_Portfolio_Tree_Path(path)) return Outcome::NoSectorNode;
    d_.portfolios.Open_Portfolio_List_Window(path);
    return Outcome::SectorOpened;
}

}  // namespace marketdata
