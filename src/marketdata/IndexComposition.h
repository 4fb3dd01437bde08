#pragma once
// The index composition check: a portfolio named after a stock index ("^DJI") is compared
// with the index's current members on the quote service's index members pages (50
// members a page), and on request rewritten with them.
#include <QString>
#include <QStringList>
#include <optional>

class LanguageTexts;
class PortfolioLists;
namespace platform {
class MessageBoxService;
}

namespace marketdata {

class QuoteService;

// The index a portfolio name stands for, as the page is asked for: the name without its
// leading "^", in its own spelling (NASDAQ is asked for as IXIC); nullopt for a name
// that is no supported index (compared in upper case).
std::optional<QString> Supported_Index_Request_Name(const QString& portfolioName);

// The member count the pager announces: the whole number after "of " in the 25
// characters that begin 20 before " | <strong>First</strong> | Previous |".
std::optional<int> readIndexMemberCount(const QString& page);

// The members of one page in page order: every link whose address holds "/q?s=" after
// the first; a text with "<", ">" or "=", or that is no safe name, is "N/A" (the check
// leaves such members out and counts them).
QStringList readIndexMembers(const QString& page);

// What the check needs of the window that runs it.
class IndexCompositionView {
public:
    virtual ~IndexCompositionView() = default;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
};

class IndexComposition {
public:
    IndexComposition(QuoteService& quotes, PortfolioLists& portfolios, platform::MessageBoxService& msg,
                     const LanguageTexts& texts);
    void setView(IndexCompositionView* view) { view_ = view ? view : &defaultView_; }

    // The count the pages announced last and the readable members read, 1-based as the
    // pages count them (element 0 is unused); the unreadable member links left out.
    int Index_Member_Count = 0;
    QStringList Index_Member_Symbols;
    int Index_Members_Unreadable = 0;

    enum class Result {
        NotSupported,  // the not-supported message
        NoAnswer,      // a page did not come (the note is set; what it met is said)
        Unreadable,    // a page without the pager (logged and said)
        Current,       // the current message
        Kept,          // it differs; the user kept the list
        Updated,       // it differs; the list was rewritten with the members
        WriteFailed,   // it differs; the list could not be rewritten (logged, unchanged)
        // A count that is no positive number or that the member links read do not match,
        // or no readable member: the message, the list unchanged.
        CountMismatch,
        // The pages list no member and announce none: the message that they list none, the
        // list unchanged.
        NoMembers,
    };
    // Check_Index_Composition. Precondition: PortfolioLists holds the portfolio's list
    // (Portfolio_Symbols, Portfolio_Count) and Portfolio_List_Relative_Path names its file.
    Result Check_Index_Composition(const QString& portfolioName);

private:
    QuoteService& quotes_;
    PortfolioLists& portfolios_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    IndexCompositionView defaultView_;
    IndexCompositionView* view_ = &defaultView_;
};

}  // namespace marketdata
