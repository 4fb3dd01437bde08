// The optimiser window's results: the list of the runs, the summary table of the eight
// results and the chart with its axis labels.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QTreeView>

#include "platform/QtNumberText.h"
#include "platform/gui/WindowPlacement.h"
#include "tradingsystems/OptimiserChart.h"
#include "tradingsystems/OptimiserResultList.h"
#include "tradingsystems/SimulationModule.h"
#include "tradingsystems/SimulationResults.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"
#include "tradingsystems/gui/OptimiserResultModel.h"
#include "tradingsystems/gui/SimulationWidgets.h"
#include "tradingsystems/gui/SurfaceBox.h"

using tradingsystems::OptParameter;

namespace {

// Converts twips to pixels; every place and size in this file is given in twips and converted only
// at this step.
int px(int twips) { return platform::twipsToPixels(twips); }

// The chart's place in twips.
constexpr int kChartLeft = 7080, kChartTop = 9270, kChartWidth = 7875, kChartHeight = 3105;
// The axis labels' row sits 15 twips above the chart's bottom edge (9270 + 3105 = 12375).
constexpr int kAxisTop = 12360;

// The summary table: captions from 330, four value columns.
constexpr int kSummaryTop = 9255, kSummaryRowStep = 285, kSummaryCaptionWidth = 2640;
// Value column c starts at 2980 + c * 1020, so the last column (c = 3) spans 6040 to 7060 and ends
// just left of the chart at 7080.
constexpr int kSummaryColumnLeft = 2980, kSummaryColumnWidth = 1020;

}  // namespace

// Builds the list, the summary table, the chart and ten hidden axis labels with placeholder texts;
// values appear only when Fill_ListView_From_CSV_Opt, showSummary and Draw_HS_Opt_Result_Chart
// run.
void Frm_SIM_OPT::buildResults() {
    using simwidgets::label;
    Label_DUM_TABLE_OPT_HEADER = label(this, QStringLiteral("Label_DUM_TABLE_OPT_HEADER"),
                                       QStringLiteral("Optimierungs-Ergebnis (Werte)"), px(120), px(6000), px(6000));
    simwidgets::makeBold(Label_DUM_TABLE_OPT_HEADER);
    ListView1 = new QTreeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(px(120), px(6240), px(14880), px(2745));
    simwidgets::setUpResultList(ListView1, false);
    // The model holds a reference to the optimiser's results, not the runs themselves, and shows
    // nothing until its Refresh is called.
    ListView1_Rows = new OptimiserResultModel(modules_.simulation.optimiser.results, this);
    ListView1->setModel(ListView1_Rows);

    Label_DUM_SUMMARY = label(this, QStringLiteral("Label_DUM_SUMMARY"), QStringLiteral("Auswertung:"), px(330),
                              px(kSummaryTop), px(kSummaryCaptionWidth));
    simwidgets::makeBold(Label_DUM_SUMMARY);
    // The four column heads use the same column formula as the value labels below, so heads and
    // values line up right-aligned.
    QLabel** heads[] = {&Label_DUM_MAXIMUM, &Label_DUM_MINIMUM, &Label_DUM_AVERAGE, &Label_DUM_STDDEV};
    const char* headNames[] = {"Label_DUM_MAXIMUM", "Label_DUM_MINIMUM", "Label_DUM_AVERAGE", "Label_DUM_STDDEV"};
    const char* headCaptions[] = {"Maximum", "Minimum", "Mittelwert", "Std.-Abw."};
    for (int c = 0; c < 4; ++c) {
        *heads[c] = label(this, QString::fromLatin1(headNames[c]), QString::fromUtf8(headCaptions[c]),
                          px(kSummaryColumnLeft + c * kSummaryColumnWidth), px(kSummaryTop), px(kSummaryColumnWidth));
        simwidgets::makeBold(*heads[c]);
        (*heads[c])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Indexed together with captionNames and Opt_Result_Rows(); that list must have at most eight
    // entries, one per caption here.
    QLabel** captions[] = {&Label_DUM_ERG_PER_DAY,     &Label_DUM_ERG_ALL,  &Label_DUM_PROFITFACTOR,
                           &Label_DUM_AVG_TRADEDAYS,   &Label_DUM_DRAWDOWN, &Label_RATIO_RESULT_DRAWDOWN_RATIO,
                           &Label_DUM_GEWINNERWARTUNG, &Label_DUM_OPPFAKTOR};
    const char* captionNames[] = {"Label_DUM_ERG_PER_DAY",     "Label_DUM_ERG_ALL",
                                  "Label_DUM_PROFITFACTOR",    "Label_DUM_AVG_TRADEDAYS",
                                  "Label_DUM_DRAWDOWN",        "Label_RATIO_RESULT_DRAWDOWN_RATIO",
                                  "Label_DUM_GEWINNERWARTUNG", "Label_DUM_OPPFAKTOR"};
    const auto& rows = tradingsystems::Opt_Result_Rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row r lies one step under the heads: r = 0 at 9255 + 285 = 9540, r = 7 at 9255 + 8 * 285
        // = 11535.
        const int top = kSummaryTop + kSummaryRowStep * (static_cast<int>(r) + 1);
        *captions[r] = label(this, QString::fromLatin1(captionNames[r]), QString::fromUtf8(rows[r].summaryCaption),
                             px(330), px(top), px(kSummaryCaptionWidth));
        for (int c = 0; c < 4; ++c) {
            // The value labels are kept in no member; showSummary finds them again by the object
            // names taken from rows[r].labels, so those names must match the ones
            // Opt_Summary_Labels reports.
            QLabel* value =
                label(this, QString::fromLatin1(rows[r].labels[static_cast<std::size_t>(c)]), QStringLiteral("0"),
                      px(kSummaryColumnLeft + c * kSummaryColumnWidth), px(top), px(kSummaryColumnWidth));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    Label_DUM_CHART_OPT_HEADER =
        label(this, QStringLiteral("Label_DUM_CHART_OPT_HEADER"), QStringLiteral("Optimierungs-Ergebnis (Chart)"),
              px(kChartLeft), px(9030), px(kChartWidth));
    simwidgets::makeBold(Label_DUM_CHART_OPT_HEADER);
    Chart_OPTI_ERGEBNISSE = new SurfaceBox(this, QStringLiteral("Chart_OPTI_ERGEBNISSE"));
    Chart_OPTI_ERGEBNISSE->setGeometry(px(kChartLeft), px(kChartTop), px(kChartWidth), px(kChartHeight));
    Chart_OPTI_ERGEBNISSE->surface().setBackColor(charts::RGB(255, 255, 255));
    QFont small = font();
    small.setPixelSize(9);
    // All ten labels start at the chart's left edge and stay hidden; Draw_HS_Opt_Result_Chart
    // places, fills and shows them.
    for (int i = 0; i < 10; ++i) {
        QLabel* axis = label(this, QStringLiteral("Label_X_Achse_%1").arg(i), QStringLiteral("0"), px(kChartLeft),
                             px(kAxisTop), px(kChartWidth / 9), 12);
        axis->setFont(small);
        axis->hide();
        Label_X_Achse[static_cast<std::size_t>(i)] = axis;
    }
}

// Searches the window's descendants by object name; the result is null when no such label exists.
QLabel* Frm_SIM_OPT::Summary_Label(const QString& objectName) const { return findChild<QLabel*>(objectName); }

void Frm_SIM_OPT::showSummary() {
    // A summary entry whose label is not found is skipped without a message.
    for (const tradingsystems::OptSummaryLabel& value :
         tradingsystems::Opt_Summary_Labels(modules_.simulation.optimiser.results))
        if (QLabel* label = Summary_Label(value.objectName)) simwidgets::setFittingText(label, value.text);
}

void Frm_SIM_OPT::nameResultsShare() {
    const tradingsystems::OptimiserResults& results = modules_.simulation.optimiser.results;
    // Before the first optimisation the title is caption_ alone, even if a share name is recorded.
    const QString share = results.Opt_Started ? results.Opt_Share : QString();
    setWindowTitle(share.isEmpty() ? caption_ : caption_ + QStringLiteral(" (") + share + u')');
}

void Frm_SIM_OPT::Fill_ListView_From_CSV_Opt() {
    nameResultsShare();
    // Refresh resets the model first, so the columnCount used for the widths below is the current
    // one.
    ListView1_Rows->Refresh();
    // 120 twips per character of the column's head.
    for (int column = 0; column < ListView1_Rows->columnCount(); ++column)
        ListView1->setColumnWidth(
            column, platform::twipsToPixels(120 * static_cast<int>(tradingsystems::Opt_Result_Column_Caption(column).size())));
}

void Frm_SIM_OPT::ListView1_ColumnClick(int column) {
    // One order for all columns, reversed by every click (the first click sorts descending).
    listOrder_ = listOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The order flips even when another column is clicked, and Sort_Rows ignores a column out of
    // range, so such a click still flips the order for the next one.
    ListView1_Rows->Sort_Rows(column, listOrder_ == Qt::AscendingOrder);
    // Brings the first row of the new order into view.
    ListView1->scrollToTop();
}

// Reads the range boxes directly instead of calling Ranges(), so no message appears; a ticked row
// with an unreadable bound labels the axis as an unticked one would.
void Frm_SIM_OPT::Draw_HS_Opt_Result_Chart(int count) {
    std::array<bool, tradingsystems::kOptParameterCount> ticked{};
    std::array<double, tradingsystems::kOptParameterCount> lower{}, upper{};
    for (std::size_t i = 0; i < tradingsystems::kOptParameterCount; ++i) {
        const auto p = static_cast<OptParameter>(i);
        // A range whose bounds are no numbers of its form labels no axis.
        const platform::BoxNumber from = platform::readBoxNumber(lowerBox(p)->currentText(), rangeForm(p));
        const platform::BoxNumber to = platform::readBoxNumber(upperBox(p)->currentText(), rangeForm(p));
        ticked[i] = rangeCheck(p)->isChecked() && from.isNumber() && to.isNumber();
        lower[i] = from.value;
        upper[i] = to.value;
    }
    const std::array<QString, 10> captions =
        tradingsystems::Opt_Axis_Labels(tradingsystems::Opt_Axis_Range(ticked, lower, upper));
    // 7875 / 9 = 875 twips; label i starts 120 twips left of the point 7080 + i * 875, so label 9
    // starts 120 twips left of the chart's right edge at 14955.
    const int labelWidth = kChartWidth / 9;
    for (int i = 0; i < 10; ++i) {
        QLabel* axis = Label_X_Achse[static_cast<std::size_t>(i)];
        axis->setGeometry(px(kChartLeft + i * labelWidth - 120), px(kAxisTop), px(labelWidth), axis->height());
        axis->setText(captions[static_cast<std::size_t>(i)]);
        axis->show();
    }
    std::array<bool, tradingsystems::kOptResultCount> series{};
    // seriesBoxes_ starts with null entries and must be filled before the first draw.
    for (std::size_t i = 0; i < series.size(); ++i) series[i] = seriesBoxes_[i]->isChecked();
    nameResultsShare();
    tradingsystems::Draw_HS_Opt_Result_Chart(Chart_OPTI_ERGEBNISSE->surface(), modules_.simulation.optimiser.results,
                                             count, series);
    // Repaints the box so the newly drawn surface shows.
    Chart_OPTI_ERGEBNISSE->refreshSurface();
}
