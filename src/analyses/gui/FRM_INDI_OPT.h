#pragma once
// The optimiser result panel "Indikator-Optimierung" under the indicator window: the best
// period of the latest period search with its figures and three star ratings, a bar chart
// of the best result per period, and a button that lists the best result of every period
// in the shared result list window. The indicator window's hidden optimiser button runs
// the search and opens it (Optimize_Indicator_Command). Its texts are fixed.
#include <QWidget>
#include <array>

#include "analyses/gui/AnalysesModules.h"

class QLabel;
class QPushButton;
namespace analysesgui {
class AnalysisPicture;
}

class FRM_INDI_OPT : public QWidget {
    Q_OBJECT
public:
    // Making the panel is its load: the open flag goes to 0.
    FRM_INDI_OPT(const AnalysesModules& modules, AnalysesHost& host);

    // Writes the overall-best record of the latest period search into the labels and
    // the ratings.
    void Show_Indicator_Opt_Result();
    // The period labels and the bar chart of the latest search.
    void Show_Period_Summary();
    void CMD_HS1_Historie_Click();

    QLabel* Label1;
    analysesgui::AnalysisPicture* Picture_Periode_Summary;
    QLabel* Label_Periode_GEWINN_UNTEN;
    QLabel* Label_Periode_GEWINN_OBEN;
    QLabel* Label14;
    QPushButton* CMD_HS1_Historie;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label18;
    QLabel* Label5;
    QLabel* Label21;
    QLabel* Label34;
    QLabel* Label19;
    QLabel* Label_HS1_GEWINNCHANCE;
    QLabel* Label_HS1_GEWINN_PRO_TAG;
    QLabel* Label_HS1_AVG_INVEST_PROFIT;
    QLabel* Label_HS1_AVG_INVEST_DAYS;
    QLabel* Label_HS1_SICHERHEIT;
    QLabel* Label_HS1_Sicherheit_Gewinne_Verluste;
    QLabel* Label_HS1_Drawdown;
    QLabel* IMG_HS1_RATING_GEWINN;
    QLabel* IMG_HS1_RATING_GEWINN_PRO_TAG;
    QLabel* IMG_HS1_RATING_SICHERHEIT;
    QLabel* Image7;
    QLabel* Label32;
    QLabel* Label37;
    QLabel* Label36;
    QLabel* Label8;
    QLabel* Label28;
    QLabel* Label_HS1_Best_Periode;
    QLabel* Label_HS1_Best_Buy;
    QLabel* Label_HS1_Best_Sell;
    QLabel* Label_HS1_Last_Value;
    // The hidden picture pool of the ratings: IMG_STAR[n - 1] shows n stars.
    std::array<QLabel*, 5> IMG_STAR{};
    // Hidden, used by nothing.
    QLabel* Label35;
    QLabel* IMG_HS1_SIGNAL;
    QLabel* Label41;
    QLabel* Label_OPT_MAX_GEWINN_HS1;
    QLabel* Picture_HS1_MAP;

signals:
    // The panel was closed (its unload); its owner gives it up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFigures();
    void buildLevels();

    AnalysesModules modules_;
    AnalysesHost& host_;
};
