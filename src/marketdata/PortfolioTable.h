#pragma once
// The portfolio table of a list (Frm_PORTFOLIO_LISTE shows it): the rows of every share of
// the list in memory, built on the batch workers (each with a share workspace of its own,
// never the chart's series or engine), the export header and lines that stay for the
// export, the column titles the window's language texts fill, and the export file. The
// workspaces are kept from one build to the next.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "marketdata/PortfolioTableRows.h"
#include "marketdata/ShareWorkspace.h"
#include "platform/BatchRun.h"

class FileServices;
class PriceFiles;
struct PriceSeries;

namespace marketdata {

class Fundamentals;
class ProgressView;

class PortfolioTable {
public:
    // parameters: the user's indicator parameters (the application's engine), read at the
    // start of every build; display: the chart's series, whose Analysis_Days the indicator
    // calculations cover (at most the days of each share).
    PortfolioTable(FileServices& files, PriceFiles& priceFiles, const Fundamentals& fundamentals,
                   const IndicatorParameters& parameters, const PriceSeries& display);

    // Filled by the window's language texts; they stay for the next loads of the window.
    PortfolioColumnTitles titles;
    // What the last build left for the export.
    QString Portfolio_Table_Header;
    QStringList Portfolio_Table_Rows;
    // The list confirmed with OK, and the name in the row clicked last.
    QString Chosen_List_Name;
    QString Clicked_List_Item;

    struct Table {
        std::vector<PortfolioColumn> columns;
        std::vector<PortfolioTableRow> rows;  // one per list entry, in list order
        bool cancelled = false;               // the rows not reached stay out
    };
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;
    // Builds the table of the symbols (columns 16..39 only when 'indicators') and keeps its
    // header and export lines.
    Table Build_Portfolio_Table(const QStringList& symbols, bool indicators, const Progress& progress = {},
                                platform::BatchOptions options = {});

    // program folder/Auswertungen/PortfolioListe/_PortfolioListe_<yyyy-mm-dd>.csv
    QString Export_File_Path(const QDate& today) const;
    // Export_Portfolio_List_CSV: the header and the rows, each line ended by CR LF, written
    // atomically (a file of the same day is replaced) with the progress per row. Returns
    // the file written, "" when the write failed (logged; the window says it).
    QString Export_Portfolio_List_CSV(const QDate& today, ProgressView& progress);

    // Gives back the memory of the workers' workspaces (the next build makes them anew).
    void Release_Workers() { workspaces_.release(); }

private:
    FileServices& files_;
    PriceFiles& priceFiles_;
    const Fundamentals& fundamentals_;
    const IndicatorParameters& parameters_;
    const PriceSeries& display_;
    platform::KeptWorkers<ShareWorkspace> workspaces_;
};

}  // namespace marketdata
