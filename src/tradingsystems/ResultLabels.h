#pragma once
// The texts that show a backtest's statistics: the value labels of the simulation
// window's tab "Trading-Ergebnis" and the four labels beside the main window's
// trading-system tree.
#include <QString>
#include <QStringList>
#include <vector>

namespace tradingsystems {

struct BacktestResult;
struct HS_Statistics;

struct ResultLabel {
    QString objectName;  // "Label_HS_STARTKAPITAL" ...
    QString caption;
};

// The value labels of the result tab in the order of its rows ("0" at design).
const QStringList& Result_Label_Names();

// The captions after a backtest, one per name of Result_Label_Names(), in that order.
// `startCapitalText` is the start capital as the run read it from TXT_Startkapital, in the
// program's own number form. Without a closed trade every caption is "0".
std::vector<ResultLabel> Result_Label_Captions(const BacktestResult& result, const QString& startCapitalText);
// The caption of one label of such a list ("" when it has none of that name).
QString Caption_Of(const std::vector<ResultLabel>& labels, const QString& objectName);

// Label_Drawdown, Label_Profitfaktor, Label_Ergebnis, Label_Bewertung of the main window.
struct TreeResultLabels {
    QString Label_Drawdown;
    QString Label_Profitfaktor;
    QString Label_Ergebnis;
    QString Label_Bewertung;
};
// After a category node is clicked: "Drawdown:", "Profitfactor:", "Result:",
// "Result/Drawdown:".
TreeResultLabels Tree_Category_Labels();
// After a system ran: the drawdown, profit factor, total result and result per drawdown
// as "##0.00" behind their names.
TreeResultLabels Tree_Result_Labels(const HS_Statistics& statistics);

}  // namespace tradingsystems
