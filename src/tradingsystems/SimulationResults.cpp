/*
 * Writes the result text of a simulation run in two layouts, reads it back for the window's list,
 * and exports it. Trade_List_Rows formats each closed trade from the parallel trade and statistics
 * arrays. Result_Line formats one backtest's statistics into nineteen fields.
 * Simulation_List_From_CSV parses the text through parseResultText and derives the column widths
 * from it. Export_File_Name proposes a target, and Export_Simulation_Results asks, writes and
 * offers to open it.
 */
#include "tradingsystems/SimulationResults.h"

#include "platform/NameValidator.h"
#include "platform/Services.h"
#include "screener/ResultText.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"
#include "tradingsystems/Backtest.h"
#include "tradingsystems/CalendarDays.h"
#include "tradingsystems/FileMessages.h"
#include "tradingsystems/NumberTexts.h"
#include "tradingsystems/SimFile.h"

namespace tradingsystems {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString pct(double value) { return F2(value) + QStringLiteral(" %"); }

// Takes the text by value and turns commas into semicolons, so a system or share name can never
// add a column to the line.
QString field(QString text) { return text.replace(u',', u';'); }

}  // namespace

const QString& Trade_List_Header() {
    static const QString header = QStringLiteral(
        "K-Datum  ,VK-Datum  ,Tage ,Kauf-Kurs,VK-Kurs ,Erg/Aktie,Stk. ,Erg/Trade,Erg (%),Kap-Anfang,Kap-Ende");
    return header;
}

QString Trade_List_Rows(const BacktestResult& r) {
    const TradeRecord& t = r.trades;
    const HS_Statistics& s = r.statistics;
    QString rows;
    // The arrays are indexed from 1 and hold trade i at index i. Only indices up to HS_Sell_Count
    // are listed, so an open position's buy is left out.
    for (int i = 1; i <= t.HS_Sell_Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const QStringList fields{
            QString::fromStdString(t.HS_Buy_Date[k]),
            QString::fromStdString(t.HS_Sell_Date[k]),
            Signed_Text(s.HS_Trade_Days[k]),
            F2(t.HS_Buy_Price[k]),
            F2(t.HS_Sell_Price[k]),
            F2(static_cast<double>(t.HS_Sell_Price[k] - t.HS_Buy_Price[k])),
            Signed_Text(static_cast<long long>(s.HS_Shares_Series[k])),
            F2(s.HS_Trade_Result_Series[k]),
            F2(s.HS_Trade_Pct[k]),
            F2(s.HS_Capital_Series[k]),
            F2(s.HS_Capital_Series[k + 1]),
        };
        rows += fields.join(u',') + kLineEnd;
    }
    return rows;
}

QString Trade_List_Text(const BacktestResult& result) {
    return Trade_List_Header() + kLineEnd + Trade_List_Rows(result);
}

const QString& Results_Table_Header() {
    static const QString header = QStringLiteral(
        "Trading-System,Symbol,Profit-Factor,Result,%-(All Trades),Buy and Hold,#-Trades(All),#-Trades(+),"
        "%-Trades(+),#-Trades(-),% per day,% per Trade,Days per Trade,Drawdown,Result/Drawdown,Gewinnerwartung,"
        "Opp.-Faktor,Kelly-Wert,System invested?");
    return header;
}

QString Result_Line(const QString& system, const QString& symbol, const BacktestResult& r, const QDate& today,
                    bool ownSystem) {
    const HS_Statistics& s = r.statistics;
    const TradeRecord& t = r.trades;
    QString invested = QStringLiteral("no");
    // A position still open shows its age in calendar days, except for the window's own system
    // over a portfolio when it has no closed trade, which stays "no". An unreadable buy date gives
    // 0 days.
    if (t.open() && !(ownSystem && s.HS_Trade_Count == 0)) {
        const std::optional<int> bought = Day_Number_Of(t.HS_Buy_Date[static_cast<std::size_t>(t.HS_Buy_Count)]);
        const int now = Day_Number(today.year(), today.month(), today.day());
        invested = Signed_Text(bought ? now - *bought : 0);
    }
    // Zero trades give "0.00 %" and so avoid a division by zero. Otherwise the total percentage is
    // divided by the count in float; for example 30 over 4 trades gives 7.5, written with two
    // decimals and " %".
    const QString perTrade = s.HS_Trade_Count > 0
                                 ? pct(static_cast<float>(s.HS_Total_Result_Pct) / static_cast<float>(s.HS_Trade_Count))
                                 : QStringLiteral("0.00 %");
    const QStringList fields{
        field(system),
        field(symbol),
        Profit_Factor_Text(s),
        F0(s.HS_Total_Result),
        pct(s.HS_Total_Result_Pct),
        pct(s.HS_Buy_And_Hold_Pct),
        Signed_Text(s.HS_Trade_Count),
        Signed_Text(s.HS_Winner_Count),
        pct(s.HS_Winner_Pct),
        Signed_Text(s.HS_Loser_Count),
        pct(s.HS_Result_Pct_Per_Trade_Day),
        perTrade,
        F2(s.HS_Avg_Trade_Days),
        F2(s.HS_Max_Drawdown),
        F2(s.HS_Result_To_Drawdown),
        F2(s.HS_Expectancy),
        F2(s.HS_Opportunity_Factor),
        F2(s.HS_Kelly_Value),
        invested,
    };
    return fields.join(u',') + kLineEnd;
}

SimulationList Simulation_List_From_CSV(const QString& text) {
    const ResultTable table = parseResultText(text);
    SimulationList list;
    list.columns = table.columns;
    // Each column is 120 twips per character of its header caption, trailing blanks included; for
    // example "K-Datum  " has 9 characters and gets 1080.
    for (const QString& column : table.columns) list.columnWidthsTwips.append(120 * static_cast<int>(column.size()));
    list.rows = table.rows;
    return list;
}

QString Export_File_Name(const QString& comboIndexText, const QDate& today, const QString& simFileName) {
    const QString portfolio = platform::isSafeName(comboIndexText) ? comboIndexText : QString();
    // chopped(4) drops a four-character extension, so "Trend.SIM" becomes "Trend". A name shorter
    // than five characters gives an empty system part.
    QString system = simFileName.size() >= 5 ? simFileName.chopped(4) : QString();
    if (!platform::isSafeName(system)) system.clear();
    return portfolio + QStringLiteral("_Simulation_") + today.toString(QStringLiteral("yyyy-MM-dd")) + u'_' + system +
           QStringLiteral(".csv");
}

bool Export_Simulation_Results(const ExportServices& x, const QString& targetPath, const QString& csv) {
    const QString path = targetPath.trimmed();
    // Only the file-name part of the target is checked, not its directories.
    if (!platform::isSafeName(File_Name_Of(path))) {
        Show_Unsafe_File_Name(x.msg, x.texts, File_Name_Of(path));
        return false;
    }
    if (x.files.File_Exists(path)) {
        const int answer =
            x.msg.Show(x.texts.Msg_File_Already_Exist_Header,
                       x.texts.Msg_File_Already_Exist_Text_01 + kLineEnd + x.texts.Msg_File_Already_Exist_Text_02,
                       platform::MsgStyleQuestionDefaultNo);
        // The question defaults to No, so any answer other than Yes leaves the existing file
        // untouched and reports nothing written.
        if (answer != platform::MsgAnswerYes) return false;
    }
    // Windows-1252, as spreadsheets of other installations read it; a letter it lacks (in a
    // system's file name) is written as its base letter: the export is a copy.
    if (!x.files.Write_Text_File(path, platform::windows1252Letters(csv), platform::TextEncoding::Windows1252)) {
        Show_File_Not_Written(x.msg, x.texts, x.files, path);
        return false;
    }
    // Opening is offered only after a successful write, and the function returns true whether or
    // not the user opens the file.
    if (x.msg.Show(x.texts.Msg_Execute_Excel_Header, x.texts.Msg_Execute_Excel_Text_01,
                   platform::MsgStyleQuestionYesNo) == platform::MsgAnswerYes)
        x.opener.open(path);
    return true;
}

}  // namespace tradingsystems
