#pragma once
// The key figures of a share: the fundamentals file DATA/FUNDAMENTAL/<SYMBOL>.csv (one
// line: name, KGV, EPS, target, EBITDA, capitalisation, industry; the industry may hold
// commas), its writer and reader, the key-figure request for tool tips and info boxes,
// the industry and the business summary of the profile page.
//
// The file is only ever replaced by figures fetched for its own share: when a request
// brings no answer, or an answer that cannot be read (an error page), the file stays as
// it was; the placeholder line of N/A is written only for a share that has no file yet.
#include <QString>
#include <QStringList>

class FileServices;
namespace platform {
class MessageBoxService;
}

namespace marketdata {

class QuoteService;

// The texts of a fundamentals file's first line: six commas split off the first six texts,
// the industry is the rest of the line; a short line gives the texts it has, the rest "".
struct FundamentalFields {
    QString name, kgv, eps, target, ebitda, capitalisation, industry;
};
FundamentalFields readFundamentalLine(const QString& fileText);
// programFolder/DATA/FUNDAMENTAL/<SYMBOL>.csv; "" for a symbol that is no safe name. Batch
// workers read the files through it without a Fundamentals object of their own.
QString fundamentalFilePath(const QString& programFolder, const QString& symbol);

class Fundamentals {
public:
    Fundamentals(QuoteService& quotes, FileServices& files, platform::MessageBoxService& msg);

    static const QString kPlaceholderLine;  // "N/A,N/A,N/A,N/A,N/A,N/A,N/A"

    // Filled by Load_Fundamental_File.
    QString Fund_Name, Fund_KGV, Fund_EPS, Fund_Target, Fund_EBITA, Fund_Capitalisation, Fund_Industry;
    // Filled by Fetch_Stock_Key_Figures.
    QString Key_PE, Key_EPS, Key_Target, Key_EBITDA, Key_Capitalisation, Key_Name;
    // What the writer fetched, in element Portfolio_Fund_Index (0).
    int Portfolio_Fund_Index = 0;
    QStringList Portfolio_Fund_Name{QString()}, Portfolio_Fund_KGV{QString()}, Portfolio_Fund_EPS{QString()},
        Portfolio_Fund_Target{QString()}, Portfolio_Fund_EBITDA{QString()}, Portfolio_Fund_Capitalisation{QString()},
        Portfolio_Fund_Industry{QString()};
    QString Fetched_Industry;  // the last industry the profile page gave
    QString Output_File_Path;  // the file written last

    // program folder/DATA/FUNDAMENTAL/<SYMBOL>.csv; "" for a symbol that is no safe name.
    QString Fundamental_File_Path(const QString& symbol) const;

    enum class UpdateResult {
        Written,      // the figures and the industry of the share
        Placeholder,  // an answer that could not be read for a share without a file: the N/A line
        Unchanged,    // no answer, an unreadable one for a share with a file, or the file could
                      // not be written: the file as it was
    };
    // Fetches the figures (codes ret8j4j1n, symbol in upper case) and the industry and
    // replaces the file's line.
    UpdateResult Update_Fundamental_File(const QString& symbol);

    // The file's first line into the Fund_* texts (all "" without a file): six commas
    // split off the first six texts, the industry is the rest of the line.
    void Load_Fundamental_File(const QString& symbol);

    // The key figures (codes ret8j4j1a2n) into the Key_* texts; false when no answer came
    // or it could not be read (the texts are empty then).
    bool Fetch_Stock_Key_Figures(const QString& symbol);

    enum class IndustryResult {
        Found,         // Fetched_Industry and Portfolio_Fund_Industry(0) hold it
        NotAvailable,  // the page's text holds markup: Fetched_Industry = "N/A"
        Unreadable,    // a page came without the industry markers (logged)
        NoAnswer,      // Fetched_Industry unchanged, the note is set
    };
    // The profile page's industry; the symbol is sent as it is (not upper-cased).
    IndustryResult Fetch_Industry(const QString& symbol);

    // The business summary of the profile page in a message box (plain text, OK, the
    // program's name as title). False when no summary was shown.
    bool Show_Company_Profile(const QString& symbol);

    // What Add_Stock_To_Portfolio asks (PortfolioLists::Fetch_Key_Figures_Step): the key
    // figures and the industry of the new share.
    void Fetch_Key_Figures_For_New_Stock(const QString& symbol);

private:
    bool writeLine(const QString& symbol, const QString& line);

    QuoteService& quotes_;
    FileServices& files_;
    platform::MessageBoxService& msg_;
};

}  // namespace marketdata
