#pragma once
// The search of the search dialog: a share by company name (the quote service's symbol
// lookup), by symbol (a price file of the program folder) or by sector text (the sector
// lists), and what it opens. The dialog and the rest of the program are reached through
// ShareSearchHost.
#include <QString>

class FileServices;
class LanguageTexts;
class PortfolioLists;
class PortfolioTree;
namespace platform {
class MessageBoxService;
}

namespace marketdata {

class Fundamentals;
class QuoteService;

// The option buttons Option_SUCHKRITERIUM(0..2).
enum class SearchCriterion { CompanyName = 0, Symbol = 1, Sector = 2 };

class ShareSearchHost {
public:
    virtual ~ShareSearchHost() = default;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
    // The symbol becomes the caption of Label_AktienSymbol, then Show_Stock draws it.
    virtual void Show_Share(const QString& symbol) = 0;
    // The search dialog is closed (and removed).
    virtual void Close_Search_Dialog() = 0;
    // Selects the portfolio tree's node with that full path ("SECTORS\TECHNOLOGY\Software");
    // false when the tree has none.
    virtual bool Select_Portfolio_Tree_Path(const QString& fullPath) = 0;
};

struct ShareSearchDeps {
    FileServices& files;
    platform::MessageBoxService& msg;
    const LanguageTexts& texts;
    QuoteService& quotes;
    Fundamentals& fundamentals;
    PortfolioLists& portfolios;
    PortfolioTree& portfolioTree;
};

class ShareSearch {
public:
    explicit ShareSearch(ShareSearchDeps deps);
    void setHost(ShareSearchHost* host) { host_ = host; }

    enum class Outcome {
        NoText,    // the no-search-text message
        Shown,     // the share is the current one and drawn; the dialog stays open
        NotFound,  // the not-found message
        // The company name's lookup got no answer it could read (an error, none, a form that
        // cannot be read, no connection, a time-out): said as what happened, or already said.
        ServiceFailed,
        SectorOpened,  // the dialog closed, the list's node selected and its table opened
        SectorKept,    // the user answered No to the sector question
        NoSectorNode,  // the dialog closed; the tree has no node for the list
        NotRun,        // a message box was open: the click came from its loop, nothing ran
    };
    // CMD_Search: the search text in upper case by the criterion.
    Outcome Search(SearchCriterion criterion, const QString& searchText);

private:
    Outcome byName(const QString& text);
    Outcome bySymbol(const QString& text);
    Outcome bySector(const QString& text);
    Outcome notFound(const QString& message);

    ShareSearchDeps d_;
    ShareSearchHost* host_ = nullptr;
};

}  // namespace marketdata
