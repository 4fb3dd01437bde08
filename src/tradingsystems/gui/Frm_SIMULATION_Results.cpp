// The result tabs of the trading-system window: "Trading-Ergebnis" (the statistics of the
// last backtest as a grid of value labels under "Gesamt", "Gewinner" and "Verlierer") and
// "Trading-Protokoll" (the trade list or the results table, sortable by any column).
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/WindowPlacement.h"
#include "screener/ResultText.h"
#include "tradingsystems/SimulationResults.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/SimulationWidgets.h"

namespace {

// One row of the result grid: its caption label and the value labels of its columns
// (nullptr where the row has none).
struct ResultRow {
    // Object name of the row's caption label; buildResultTab reads it with fromLatin1, so it must
    // stay plain ASCII.
    const char* captionName;
    // Caption text shown in the row, read as UTF-8 because several captions hold umlauts
    // ("Größter", "Gebühren").
    const char* caption;
    // Object name of the value label in the "Gesamt" column; nullptr leaves that cell empty, as in
    // the consecutive-trade and extreme-trade rows.
    const char* all;
    // Object name of the value label in the "Gewinner" column, or nullptr for none.
    const char* winners;
    // Object name of the value label in the "Verlierer" column, or nullptr for none.
    const char* losers;
};

// The table order is the display order, and buildResultTab treats the first two entries as the
// capital rows (row < 2), so a row inserted ahead of them would lose its colour and give one
// capital row a coloured background. The object names here are the only link to the results:
// showResultLabels and Value_Label find the value labels by these names.
const ResultRow kResultRows[] = {
    {"Label_DUM_STARTKAPITAL", "START: Kapital (Datum)", "Label_HS_STARTKAPITAL", nullptr, nullptr},
    {"Label_DUM_ENDKAPITAL", "ENDE: Kapital (Datum)", "Label_HS_ENDEKAPITAL", nullptr, nullptr},
    {"Label_DUM_RESULT", "Ergebnis [$]", "Label_HS_Ergebnis_ALL", "Label_HS_Gewinn_ALL", "Label_HS_Verlust_ALL"},
    {"Label_DUM_RESULT_PER_TRADE", "Ergebnis/Trade [$]", "Label_HS_Durchschnitt_ALL", "Label_HS_Durchschnitt_GEWINNER",
     "Label_HS_Durchschnitt_VERLIERER"},
    {"Label_DUM_SA_RESULT", "Standard-Abweichung (Ergebnis) [$]", "Label_HS_SA_ALL", nullptr, nullptr},
    {"Label_RESULT_ZU_SA", "Ergebnis/Standard-Abweichung", "Label_HS_ERG_SA_RATIO", nullptr, nullptr},
    {"Label_RESULT_PER_TRADINGDAY", "Ergebnis/Trade-Tag [$]", "Label_HS_TRADE_TAGE_ALL_PRO_TAG",
     "Label_HS_TRADE_TAGE_GEWINN_PRO_TAG", "Label_HS_TRADE_TAGE_VERLUST_PRO_TAG"},
    {"Label_DUM_ANNUAL_PERFORMANCE", "Projezierte jährliche Performance", "Label_HS_ANNUAL_PERFORMANCE", nullptr,
     nullptr},
    {"Label_DUM_Trades", "Trades", "Label_HS_Transaktionen_ALL", "Label_HS_Transaktionen_GEWINNER",
     "Label_HS_Transaktionen_VERLIERER"},
    {"Label_DUM_TRADING_DURATION", "Trading-Dauer [Tage]", "Label_HS_TradingDauer_ALL",
     "Label_HS_TradingDauer_Gewinner", "Label_HS_TradingDauer_Verlierer"},
    {"Label_DUM_TRADING_DURATION_AVG", "Durchschn. Trade-Dauer [Tage]", "Label_HS_TRADE_TAGE_ALL",
     "Label_HS_TRADE_TAGE_GEWINN", "Label_HS_TRADE_TAGE_VERLUST"},
    {"Label_DUM_DRAWDOWN", "Max. Drawdown [$]", "Label_HS_DRAWDOWN_MAX", nullptr, nullptr},
    {"Label_RESULT_TO_DRAWDOWN", "Ergebnis/Max. Drawdown", "Label_HS_ERG_DRAWDOWN_RATIO", nullptr, nullptr},
    {"Label_DUM_DRAWDOWN_TO_STARTINVEST", "Max. Drawdown/Startkapital [%]", "Label_HS_DRAWDOWN_TO_STARTINVEST_PCT",
     nullptr, nullptr},
    {"Label_DUM_PROFITFACTOR", "Profit-Faktor", "Label_HS_TRADE_PROFITFAKTOR", nullptr, nullptr},
    {"Label_DUM_MAX_CONS_TRADES", "Max. consecutive Trades", nullptr, "Label_Consecutive_Winner",
     "Label_Consecutive_Looser"},
    {"Label_DUM_EXTREMST_SINGLETRADE_PCT", "Extremster Einzeltrade [%]", nullptr,
     "Label_HS_Extremste_Einzelne_Abweichung_Gewinner", "Label_HS_Extremste_Einzelne_Abweichung_Verlierer"},
    {"Label_DUM_EXTREMST_SINGLETRADE", "Extremster Einzeltrade [$]", nullptr, "Label_HS_Best_Single_Trade",
     "Label_HS_Worst_Single_Trade"},
    {"Label_DUM_BIGGEST_WINNER_TO_BIGGEST_LOOSER", "Größter Gewinner/größtem Verlierer", "Label_HS_BEST_WORST_Trade",
     nullptr, nullptr},
    {"Label_DUM_TRADING_FEES", "Gebühren [$]", "Label_HS_TRADE_FEES", nullptr, nullptr},
    {"Label_DUM_BUY_AND_HOLD", "Ergebnis (Buy and Hold) [$]", "Label_BUY_AND_HOLD", nullptr, nullptr},
    {"Label_DUM_GEWINNERWARTUNG", "Gewinnerwartung/Trade [$]", "Label_HS_TRADE_GEWINNERWARTUNG", nullptr, nullptr},
    {"Label_DUM_OPPORTUNITY_FACTOR", "Opportunitätsfaktor / Jahr [$]", "Label_HS_TRADE_OPPORTUNITÄTSFAKTOR", nullptr,
     nullptr},
    {"Label_DUM_KELLY", "Kelly-%", "Label_HS_TRADE_KELLY", nullptr, nullptr},
    // Designed but hidden.
    {"Label_DUM_GEWINN_RISIKO", "Gewinn-Risiko", "Label_GAIN_RISK_RATIO", nullptr, nullptr},
};

// Colours of the columns' value labels and of the row captions (red + 256 green + 65536 blue).
constexpr int kAllColour = 0xFFC0C0;
constexpr int kWinnerColour = 0xC0FFC0;
constexpr int kLoserColour = 0xC0C0FF;
// Caption backgrounds alternate by row: even rows (0, 2, …) take kCaptionDark with white text, odd
// rows kCaptionLight with the default text colour.
constexpr int kCaptionDark = 0x808080;
constexpr int kCaptionLight = 0xC0C0C0;

constexpr int kCaptionLeft = 10, kCaptionWidth = 300;
// Column c starts at kColumnLeft + c * kColumnStep, so at 318, 536 and 754, with a 6-pixel gap
// between columns; the last ends at 966, inside the 978-wide frame.
constexpr int kColumnLeft = 318, kColumnWidth = 212, kColumnStep = 218;
// Row n sits at kFirstRow + n * kRowStep, leaving a 1-pixel gap under each 20-pixel label; the
// 25th row (n = 24) starts at 554 and ends at 574, inside the 580-high frame.
constexpr int kFirstRow = 50, kRowHeight = 20, kRowStep = 21;

}  // namespace

// Builds the frame, the three column heads, then one caption and up to three value labels for each
// table row, stepping down one row per entry.
void Frm_SIMULATION::buildResultTab(QWidget* page) {
    using simwidgets::label;
    Frame_Auswertung = simwidgets::frame(page, QStringLiteral("Frame_Auswertung"),
                                         QStringLiteral("Auswertungs-Übersicht"), 8, 4, 978, 580);
    QGroupBox* f = Frame_Auswertung;
    // A copy of the frame's font, so heads and captions keep its family and size and change only
    // in weight.
    QFont bold = f->font();
    bold.setBold(true);
    Label_DUM_AUSWERTUNGS_PARAMETER = label(f, QStringLiteral("Label_DUM_AUSWERTUNGS_PARAMETER"),
                                            QStringLiteral("Auswertungs-Parameter"), kCaptionLeft, 24, kCaptionWidth);
    Label_HEADER_GESAMT =
        label(f, QStringLiteral("Label_HEADER_GESAMT"), QStringLiteral("Gesamt"), kColumnLeft, 24, kColumnWidth);
    Label_HEADER_WINNER = label(f, QStringLiteral("Label_HEADER_WINNER"), QStringLiteral("Gewinner"),
                                kColumnLeft + kColumnStep, 24, kColumnWidth);
    Label_HEADER_LOOSER = label(f, QStringLiteral("Label_HEADER_LOOSER"), QStringLiteral("Verlierer"),
                                kColumnLeft + 2 * kColumnStep, 24, kColumnWidth);
    for (QLabel* head :
         {Label_DUM_AUSWERTUNGS_PARAMETER, Label_HEADER_GESAMT, Label_HEADER_WINNER, Label_HEADER_LOOSER}) {
        head->setFont(bold);
        head->setAlignment(Qt::AlignCenter);
    }

    int top = kFirstRow;
    int row = 0;
    for (const ResultRow& r : kResultRows) {
        QLabel* caption = label(f, QString::fromLatin1(r.captionName), QString::fromUtf8(r.caption), kCaptionLeft, top,
                                kCaptionWidth, kRowHeight);
        caption->setFont(bold);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setContentsMargins(0, 0, 6, 0);
        const bool dark = row % 2 == 0;
        simwidgets::setBackColour(caption, dark ? kCaptionDark : kCaptionLight);
        // Only dark captions get white text, keeping the text readable on the darker grey.
        if (dark) {
            QPalette white = caption->palette();
            white.setColor(QPalette::WindowText, Qt::white);
            caption->setPalette(white);
        }
        // The two capital rows have no background colour.
        const bool capitalRow = row < 2;
        // Index c picks the value label's column, its x position and its colour together, so these
        // three arrays must stay in the same order.
        const char* columns[] = {r.all, r.winners, r.losers};
        const int colours[] = {kAllColour, kWinnerColour, kLoserColour};
        for (int c = 0; c < 3; ++c) {
            if (!columns[c]) continue;
            // Every value label starts as "0" until showResultLabels gives it a result.
            QLabel* value = label(f, QString::fromUtf8(columns[c]), QStringLiteral("0"), kColumnLeft + c * kColumnStep,
                                  top, kColumnWidth, kRowHeight);
            value->setAlignment(Qt::AlignCenter);
            // Only the "Gesamt" column is bold.
            if (c == 0) value->setFont(bold);
            if (!capitalRow) simwidgets::setBackColour(value, colours[c]);
        }
        top += kRowStep;
        ++row;
    }
    // The tooltips can be set only after the loop has created the labels; the names must match the
    // table exactly, spelling included.
    Value_Label(QStringLiteral("Label_Consecutive_Winner"))
        ->setToolTip(QStringLiteral("Max. consecutive winning trades"));
    Value_Label(QStringLiteral("Label_Consecutive_Looser"))
        ->setToolTip(QStringLiteral("Max. consecutive loosing trades"));
    // The hidden row keeps its slot, so the rows above and below keep their positions; renaming
    // its table entry means renaming it here too.
    f->findChild<QLabel*>(QStringLiteral("Label_DUM_GEWINN_RISIKO"))->hide();
    Value_Label(QStringLiteral("Label_GAIN_RISK_RATIO"))->hide();
}

void Frm_SIMULATION::buildListTab(QWidget* page) {
    Label_DUM_TRADING_HISTORY = simwidgets::label(page, QStringLiteral("Label_DUM_TRADING_HISTORY"),
                                                  QStringLiteral("Trading-Historie:"), 10, 8, 300);
    ListView1 = simwidgets::resultList(page, QStringLiteral("ListView1"), 10, 30, 976, 550, true);
    // A click on a column head sorts the list by that column through ListView1_ColumnClick.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &Frm_SIMULATION::ListView1_ColumnClick);
}

void Frm_SIMULATION::showResultLabels() {
    // Only labels found by name are updated: a result naming no label is skipped, and a label that
    // no result names keeps its previous text.
    for (const tradingsystems::ResultLabel& result : modules_.simulation.resultLabels)
        if (QLabel* value = Value_Label(result.objectName)) value->setText(result.caption);
}

void Frm_SIMULATION::showResultsShare(bool tradeList) {
    // The result tab shows the run's last backtest: after a portfolio run that of the
    // portfolio's last share, whatever share is drawn; a trade list is that of one share.
    const QString& share = modules_.simulation.Results_Share();
    // With no results share the title is just the stored own title; otherwise, e.g., share "SAP"
    // gives "<title> (SAP)".
    Frame_Auswertung->setTitle(share.isEmpty() ? ownResultsTitle_
                                               : ownResultsTitle_ + QStringLiteral(" (") + share + u')');
    // The share is named in the history caption only for a trade list, since other lists cover
    // more than one share.
    Label_DUM_TRADING_HISTORY->setText(tradeList && !share.isEmpty() ? ownHistoryCaption_ + u' ' + share
                                                                     : ownHistoryCaption_);
}

void Frm_SIMULATION::Fill_ListView_From_CSV_Simulation(const QString& text) {
    simwidgets::fillResultList(ListView1, tradingsystems::Simulation_List_From_CSV(text));
}

void Frm_SIMULATION::ListView1_ColumnClick(int column) {
    // One order for the whole list, reversed by every click; it starts ascending, so the
    // first click sorts descending. Numbers sort by value, texts as written.
    simwidgets::sortResultListByClick(ListView1, column, listOrder_);
}

// Fills the list and the labels from the same results CSV, then names the share. A single run
// draws its trades into the chart when the record asks for it and stops there; every other mode
// also sends its caption, header and CSV to the main window's result list.
void Frm_SIMULATION::Show_Results(const tradingsystems::SimulationRunOutcome& outcome) {
    Fill_ListView_From_CSV_Simulation(modules_.simulation.HS_Results_CSV);
    showResultLabels();
    showResultsShare(outcome.mode == tradingsystems::RunMode::Single);
    if (outcome.mode == tradingsystems::RunMode::Single) {
        if (modules_.simulation.record.Check_SHOW_IN_CHART) {
            // The share's chart is drawn again first, then the trades are drawn into it.
            host_.Redraw_Stock(host_.Current_Share());
            commands.Draw_HS_Trades_In_Chart();
        }
        return;
    }
    host_.Show_Result_List(heldCaption(), resultListHeader(outcome), modules_.simulation.HS_Results_CSV);
}

// The same refresh as Show_Results without the chart or the result list; passing false keeps any
// share out of the history caption.
void Frm_SIMULATION::Clear_Results() {
    Fill_ListView_From_CSV_Simulation(modules_.simulation.HS_Results_CSV);
    showResultLabels();
    showResultsShare(false);
}
