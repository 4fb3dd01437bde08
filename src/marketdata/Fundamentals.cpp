/*
 * Fetches a share's figures and industry from the quote service and keeps them as one
 * comma-separated line in a per-symbol file, reads that line back, and fetches key figures and the
 * business summary for display. Update_Fundamental_File requests the figures, stores them cleaned
 * into element Portfolio_Fund_Index of the Portfolio_Fund_* lists, asks Fetch_Industry for the
 * industry (which writes into the same element), joins the seven texts and hands them to
 * writeLine, which creates the folder, writes the file and records Output_File_Path.
 * Load_Fundamental_File is the reader side, filling the Fund_* texts from the first line.
 * Unanswered or unreadable requests leave stored files untouched.
 */
#include "marketdata/Fundamentals.h"

#include "marketdata/QuoteService.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"

namespace marketdata {

// Seven N/A fields, one for each field of a full line.
const QString Fundamentals::kPlaceholderLine = QStringLiteral("N/A,N/A,N/A,N/A,N/A,N/A,N/A");

namespace {

const QString kNotAvailable = QStringLiteral("N/A");
// Only six commas delimit fields; the industry, last, keeps any commas of its own.
constexpr int kFieldsBeforeIndustry = 6;

// A text of the one-line file: no line break may end the line early.
QString oneLine(QString text) {
    // "Acme\r\nInc" becomes "Acme  Inc", so the file keeps a single line.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// A field before the industry: a comma in it would shift every field after it.
QString plainField(const QString& text) { return oneLine(text).remove(u','); }

}  // namespace

// Walks the first six commas of the first line. "Acme,12,1.5,20,3B,40B,Tech, Software" gives the
// industry "Tech, Software"; the short line "Acme,12" gives name "Acme", kgv "12" and the other
// five texts "".
FundamentalFields readFundamentalLine(const QString& fileText) {
    FundamentalFields fields;
    QString* targets[] = {&fields.name, &fields.kgv, &fields.eps, &fields.target, &fields.ebitda, &fields.capitalisation};
    // value(0) yields "" when the split gives no line, so an empty file gives all-empty fields.
    const QString line = platform::splitLines(fileText).value(0);
    qsizetype start = 0;
    for (int k = 0; k < kFieldsBeforeIndustry; ++k) {
        const qsizetype comma = line.indexOf(u',', start);
        if (comma < 0) {
            // A short line (never written so): the texts it has, the rest empty.
            *targets[k] = line.mid(start);
            return fields;
        }
        *targets[k] = line.mid(start, comma - start);
        start = comma + 1;
    }
    fields.industry = line.mid(start);
    return fields;
}

QString fundamentalFilePath(const QString& programFolder, const QString& symbol) {
    // A symbol failing the name check gives "", which callers test for; "msft" gives
    // .../DATA/FUNDAMENTAL/MSFT.csv.
    if (!platform::isSafeName(symbol)) return QString();
    return programFolder + QStringLiteral("/DATA/FUNDAMENTAL/") + symbol.toUpper() + QStringLiteral(".csv");
}

Fundamentals::Fundamentals(QuoteService& quotes, FileServices& files, platform::MessageBoxService& msg)
    : quotes_(quotes), files_(files), msg_(msg) {}

QString Fundamentals::Fundamental_File_Path(const QString& symbol) const {
    return fundamentalFilePath(files_.App_Path(), symbol);
}

bool Fundamentals::writeLine(const QString& symbol, const QString& line) {
    const QString path = Fundamental_File_Path(symbol);
    // An empty result from ensureFolder is taken as no folder: the error is logged and nothing is
    // written.
    if (platform::ensureFolder(files_.App_Path() + QStringLiteral("/DATA/FUNDAMENTAL")).isEmpty()) {
        files_.Log_Error(FileServices::kFileAccessError,
                         QStringLiteral("Update_Fundamental_File: no folder for ") + path);
        return false;
    }
    if (!files_.Write_Text_File(path, line)) return false;
    // Set only after a successful write, so it always names a file that was written.
    Output_File_Path = path;
    return true;
}

Fundamentals::UpdateResult Fundamentals::Update_Fundamental_File(const QString& symbol) {
    if (Fundamental_File_Path(symbol).isEmpty()) {
        files_.Log_Error(kWebAnswerError, QStringLiteral("Update_Fundamental_File: no valid symbol: ") + symbol);
        // Logged here, before any request is sent for the symbol.
        return UpdateResult::Unchanged;
    }
    const QuoteService::Answer answer = quotes_.Request(Quote_CSV_Url(quotes_.Addresses(), symbol, kFundamentalCodes),
                                                        {QuoteService::Asking::Fundamental_Data, symbol});
    // No answer: nothing is logged here and the file stays as it was.
    if (answer.empty()) return UpdateResult::Unchanged;
    const auto figures = readFundamentalFigures(answer.text);
    if (!figures) {
        quotes_.Log_Unreadable_Answer("Update_Fundamental_File", symbol, answer.text);
        // An error page says nothing about the share: figures stored earlier stay; only a
        // share without a file gets the placeholder line.
        if (files_.File_Exists(Fundamental_File_Path(symbol))) return UpdateResult::Unchanged;
        return writeLine(symbol, kPlaceholderLine) ? UpdateResult::Placeholder : UpdateResult::Unchanged;
    }
    // The lists start with one element, so index 0 is the only one present; commas are stripped
    // from these six fields ("1,234" becomes "1234") so the six field commas keep their places.
    const int i = Portfolio_Fund_Index;
    Portfolio_Fund_Name[i] = plainField(figures->name);
    Portfolio_Fund_KGV[i] = plainField(figures->kgv);
    Portfolio_Fund_EPS[i] = plainField(figures->eps);
    Portfolio_Fund_Target[i] = plainField(figures->target);
    Portfolio_Fund_EBITDA[i] = plainField(figures->ebitda);
    Portfolio_Fund_Capitalisation[i] = plainField(figures->capitalisation);

    // The industry of this share or "N/A", never one left from another share.
    switch (Fetch_Industry(symbol)) {
        case IndustryResult::NoAnswer:
            // The six figures are already in the Portfolio_Fund_* lists, but the file is not
            // written, so the stored line keeps its old figures and industry.
            return UpdateResult::Unchanged;
        case IndustryResult::Found:
            // Fetch_Industry already stored the raw industry in this element; it is replaced here
            // by the one-line form, while its commas stay since it is the last field.
            Portfolio_Fund_Industry[i] = oneLine(Fetched_Industry);
            break;
        case IndustryResult::NotAvailable:
        case IndustryResult::Unreadable:
            // Unreadable leaves Fetched_Industry from an earlier share, so "N/A" is set explicitly
            // rather than taken from it.
            Portfolio_Fund_Industry[i] = kNotAvailable;
            break;
    }
    const QStringList line = {Portfolio_Fund_Name[i],    Portfolio_Fund_KGV[i],    Portfolio_Fund_EPS[i],
                              Portfolio_Fund_Target[i],  Portfolio_Fund_EBITDA[i], Portfolio_Fund_Capitalisation[i],
                              Portfolio_Fund_Industry[i]};
    return writeLine(symbol, line.join(u',')) ? UpdateResult::Written : UpdateResult::Unchanged;
}

void Fundamentals::Load_Fundamental_File(const QString& symbol) {
    const QString path = Fundamental_File_Path(symbol);
    const FundamentalFields fields =
        path.isEmpty() || !files_.File_Exists(path) ? FundamentalFields{} : readFundamentalLine(files_.Read_Whole_File(path));
    Fund_Name = fields.name;
    Fund_KGV = fields.kgv;
    Fund_EPS = fields.eps;
    Fund_Target = fields.target;
    Fund_EBITA = fields.ebitda;
    Fund_Capitalisation = fields.capitalisation;
    Fund_Industry = fields.industry;
}

bool Fundamentals::Fetch_Stock_Key_Figures(const QString& symbol) {
    // A failed request leaves no key figures, not those of the share asked before.
    for (QString* text : {&Key_PE, &Key_EPS, &Key_Target, &Key_EBITDA, &Key_Capitalisation, &Key_Name}) text->clear();
    const QuoteService::Answer answer = quotes_.Request(Quote_CSV_Url(quotes_.Addresses(), symbol, kKeyFigureCodes),
                                                        {QuoteService::Asking::Fundamental_Data, symbol});
    if (answer.empty()) return false;
    bool nameRefused = false;
    const auto figures = readKeyFigures(answer.text, &nameRefused);
    if (nameRefused) {
        // The refusal is checked before the figures, so a refused name returns false with all
        // Key_* texts empty.
        quotes_.Refuse_Answer_For_Its_Name("Fetch_Stock_Key_Figures", symbol, answer.text);
        return false;
    }
    if (!figures) {
        quotes_.Log_Unreadable_Answer("Fetch_Stock_Key_Figures", symbol, answer.text);
        return false;
    }
    Key_PE = figures->pe;
    Key_EPS = figures->eps;
    Key_Target = figures->target;
    Key_EBITDA = figures->ebitda;
    Key_Capitalisation = figures->capitalisation;
    Key_Name = figures->name;
    return true;
}

Fundamentals::IndustryResult Fundamentals::Fetch_Industry(const QString& symbol) {
    const QuoteService::Answer answer = quotes_.Request(Profile_Page_Url(quotes_.Addresses(), symbol),
                                                        {QuoteService::Asking::Fundamental_Data, symbol});
    if (answer.empty()) return IndustryResult::NoAnswer;
    const auto industry = readIndustry(answer.text);
    if (!industry) {
        quotes_.Log_Unreadable_Answer("Fetch_Industry", symbol, answer.text);
        // Fetched_Industry and Portfolio_Fund_Industry keep their previous values here, as they do
        // on NoAnswer.
        return IndustryResult::Unreadable;
    }
    Fetched_Industry = *industry;
    // Fetched_Industry now holds "N/A", but Portfolio_Fund_Industry is left as it was.
    if (*industry == kNotAvailable) return IndustryResult::NotAvailable;
    Portfolio_Fund_Industry[Portfolio_Fund_Index] = *industry;
    return IndustryResult::Found;
}

bool Fundamentals::Show_Company_Profile(const QString& symbol) {
    const QuoteService::Answer answer = quotes_.Request(Profile_Page_Url(quotes_.Addresses(), symbol),
                                                        {QuoteService::Asking::Fundamental_Data, symbol});
    if (answer.empty()) return false;
    const auto summary = readBusinessSummary(answer.text);
    if (!summary) {
        quotes_.Log_Unreadable_Answer("Show_Company_Profile", symbol, answer.text);
        return false;
    }
    // The message box is the only output; nothing is stored from the profile page here.
    msg_.Show(QString::fromLatin1(platform::kProductName), *summary, platform::MsgStyleInformation);
    return true;
}

void Fundamentals::Fetch_Key_Figures_For_New_Stock(const QString& symbol) {
    // Both results are ignored: afterwards Key_* may be empty, and Fetched_Industry may still hold
    // an earlier share's industry.
    Fetch_Stock_Key_Figures(symbol);
    Fetch_Industry(symbol);
}

}  // namespace marketdata
