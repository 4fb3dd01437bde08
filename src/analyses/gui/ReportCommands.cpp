#include "analyses/gui/ReportCommands.h"

#include "analyses/AnalysisExports.h"
#include "analyses/HtmlReport.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "indicators/IndicatorEngine.h"
#include "marketdata/ListFiles.h"
#include "marketdata/PortfolioLists.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/ChartSettings.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"

using analysesgui::waitCursor;

namespace {

// The folder below the program folder, made where missing; "" when it cannot be made.
QString reportFolder(const AnalysesModules& modules, const QString& relative) {
    return platform::ensureFolder(modules.files.App_Path() + u'/' + relative);
}

void showNotAvailable(const AnalysesModules& modules, const QString& path) {
    modules.msg.Show(modules.texts.Msg_File_Not_Available_Header, modules.texts.Msg_File_Not_Available_Text_01 + path,
                     platform::MsgStyleInformation);
}

void showNotWritten(const AnalysesModules& modules, const QString& path) {
    Show_File_Not_Written(modules.msg, modules.texts, modules.files, path);
}

// A CSV export in the code page spreadsheets of other installations read; a letter it lacks
// (a company name from the quote service) is written as its base letter, since an export
// is a copy and the program's own files keep the original.
bool writeExport(const AnalysesModules& modules, const QString& path, const QString& text) {
    return modules.files.Write_Text_File(path, platform::windows1252Letters(text), platform::TextEncoding::Windows1252);
}

// The report's template text; none when it is missing or no template and the user does not
// want it fetched, or the fetch brought none (said by the host; then nothing is stored).
std::optional<QString> reportTemplate(const AnalysesModules& modules, AnalysesHost& host, const QString& path) {
    FileServices& files = modules.files;
    const LanguageTexts& t = modules.texts;
    int answer = platform::MsgAnswerNo;
    if (!files.File_Exists(path)) {
        answer = modules.msg.Show(t.Msg_Report_Template_Not_Available_Header,
                                  t.Msg_Report_Template_Not_Available_Text_01 + QStringLiteral("\r\n") +
                                      t.Msg_Report_Template_Not_Available_Text_02,
                                  platform::MsgStyleQuestionYesNo);
    } else if (QString stored = files.Read_Whole_File(path); analyses::Is_Report_Template(stored)) {
        return stored;
    } else {
        // A stored page that holds none of the fields (an error page stored before, a file
        // emptied) would give a report of nothing: it is said and offered anew, as a missing
        // one is; the question replaces a file, so No is its default.
        answer = modules.msg.Show(t.Msg_Report_Template_Unusable_Header,
                                  t.Msg_Report_Template_Unusable_Text_01 + path + QStringLiteral("\r\n") +
                                      t.Msg_Report_Template_Not_Available_Text_02,
                                  platform::MsgStyleQuestionDefaultNo);
    }
    if (answer != platform::MsgAnswerYes) return std::nullopt;
    QString text;
    {
        const auto wait = waitCursor();
        text = host.Download_Report_Template();
    }
    if (!analyses::Is_Report_Template(text)) return std::nullopt;
    if (!files.Write_Text_File(path, text)) showNotWritten(modules, path);
    return text;
}

// The Fourier table for the spectrum's picture; its absence is said once per report.
std::function<void(int)> fourierTableLoader(const AnalysesModules& modules) {
    return [&modules](int length) {
        const QString path = modules.files.App_Path() + QStringLiteral("/DATA/bit_reve.fft");
        const bool exists = modules.files.File_Exists(path);
        std::string text;
        if (exists) text = modules.files.Read_Whole_File(path).toStdString();
        if (modules.engine.Load_FFT_Bit_Reversal_Table(length, exists ? &text : nullptr) != FourierTableStatus::Loaded)
            modules.msg.Show(modules.texts.Msg_Brs_File_Not_Available_Header,
                             modules.texts.Msg_Brs_File_Not_Available_Text_01 + path, platform::MsgStyleInformation);
    };
}

}  // namespace

void Write_HTML_Report(const AnalysesModules& modules, AnalysesHost& host) {
    const platform::MessageBoxService::Action action(modules.msg);
    if (!action) return;
    const LanguageTexts& t = modules.texts;
    // The pictures are drawn from the share the series hold: without a shown share there
    // is nothing to report.
    if (modules.prices.Stock_Loaded_Flag == 0 || host.Current_Share().trimmed().isEmpty()) {
        modules.msg.Show(t.Msg_No_Stock_Chosen_Header,
                         t.Msg_No_Stock_Chosen_Text_01 + QStringLiteral("\r\n") + t.Msg_Please_Verify_Selection_Text_01,
                         platform::MsgStyleInformation);
        return;
    }
    const QString folder = reportFolder(modules, QStringLiteral("Auswertungen"));
    if (folder.isEmpty()) {
        showNotWritten(modules, modules.files.App_Path() + QStringLiteral("/Auswertungen"));
        return;
    }
    const std::optional<QString> templateText =
        reportTemplate(modules, host, folder + u'/' + analyses::kReportTemplateFile);
    if (!templateText) return;

    analyses::HtmlReportInputs inputs = host.Report_Inputs();
    // Written as the program writes every date (the period beside it too), whatever the
    // desktop's language: a German report never gets an English month name.
    inputs.today = modules.platform.clock->today().toString(QStringLiteral("yyyy/MM/dd"));
    const ChartSettings& colours = modules.chartSettings;
    inputs.colours = {charts::colourFromNumber(colours.Indicator_Threshold_Color),
                      charts::colourFromNumber(colours.Indicator_Line_Color),
                      charts::colourFromNumber(colours.Trigger_Line_Color)};
    analyses::HtmlReportOutcome outcome;
    {
        const auto wait = waitCursor();
        outcome = analyses::Write_HTML_Report_Files(modules.engine, modules.files, folder, *templateText, inputs,
                                                    fourierTableLoader(modules));
    }
    if (!outcome.written) {
        showNotWritten(modules, outcome.failedPath);
        return;
    }
    modules.platform.opener->open(outcome.pagePath);
}

void Export_Portfolio_Analysis_CSV(const AnalysesModules& modules, AnalysesHost& host) {
    const platform::MessageBoxService::Action action(modules.msg);
    if (!action) return;
    const QString portfolio = host.Current_Portfolio().trimmed();
    const QString listPath = modules.portfolios.Portfolio_File_Path(portfolio);
    if (listPath.isEmpty() || !modules.files.File_Exists(listPath)) {
        showNotAvailable(modules, listPath.isEmpty() ? portfolio : listPath);
        return;
    }
    analyses::PortfolioAnalysisRequest request;
    request.programFolder = modules.files.App_Path();
    request.symbols = marketdata::readListFile(modules.files, listPath);
    request.user = modules.engine;
    request.analysisDays = modules.prices.Analysis_Days;
    request.workers = &modules.analysisWorkers;

    analyses::PortfolioAnalysisRun run;
    {
        const auto wait = waitCursor();
        Frm_STATUS& status = host.status();
        const auto shown = status.Batch_Progress(QStringLiteral("Speichere Aktie "));
        // The caption counts the shares done: "Speichere Aktie 10 / 25".
        run = analyses::Portfolio_Analysis_Text(request, [&status, shown](std::size_t done, std::size_t total) {
            status.setWindowTitle(QStringLiteral("Speichere Aktie %1 / %2").arg(done).arg(total));
            return shown(done, total);
        });
        status.Finish_Batch();
    }
    if (run.cancelled) return;
    const QString folder = reportFolder(modules, QStringLiteral("Auswertungen"));
    const QString path = (folder.isEmpty() ? modules.files.App_Path() + QStringLiteral("/Auswertungen") : folder) +
                         u'/' + analyses::Portfolio_Analysis_File_Name(portfolio, modules.platform.clock->today());
    if (folder.isEmpty() || !writeExport(modules, path, run.text)) {
        showNotWritten(modules, path);
        return;
    }
    modules.platform.opener->open(path);
}

bool Export_Indicator_Series_CSV(const AnalysesModules& modules, const QString& symbol) {
    if (!platform::isSafeName(symbol)) return false;
    const QString folder = reportFolder(modules, QStringLiteral("Auswertungen/INDIKATOREN"));
    const QString path = folder + u'/' + analyses::Indicator_Series_File_Name(symbol, modules.engine);
    if (folder.isEmpty() || !writeExport(modules, path, analyses::Indicator_Series_Text(modules.engine))) {
        showNotWritten(modules, path);
        return false;
    }
    modules.platform.opener->open(path);
    return true;
}
