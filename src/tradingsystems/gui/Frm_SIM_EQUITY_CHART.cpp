#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"
#include "tradingsystems/EquityChart.h"
#include "tradingsystems/SimulationModule.h"
#include "tradingsystems/gui/OptimiserWindowTexts.h"

namespace {

int px(int twips) { return platform::twipsToPixels(twips); }

// The least size the chart can be drawn at (its title, legend and axes), in twips.
QSize leastTwips(const QChartView* view) {
    const QSizeF least = view->chart()->effectiveSizeHint(Qt::MinimumSize);
    return QSize(platform::pixelsToTwips(static_cast<int>(std::ceil(least.width()))),
                 platform::pixelsToTwips(static_cast<int>(std::ceil(least.height()))));
}

// Up to this many trades every category carries its label; above, only every n-th does, so
// the upright labels of a long list stay far enough apart to be shown at all.
constexpr int kLabelledTrades = 25;
// Up to this many trades the line marks each one with a point.
constexpr int kTradesWithPoints = 40;

QChartView* chartView(QWidget* parent, const QString& name, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The axis of the trades: trade i at x = i − 1, its label under it; a long list keeps every
// n-th label so they stay legible.
QCategoryAxis* tradeAxis(const QStringList& labels) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int step = std::max<int>(1, static_cast<int>((labels.size() + kLabelledTrades - 1) / kLabelledTrades));
    for (int i = 0; i < labels.size(); i += step) axis->append(labels[i], i);
    axis->setRange(-0.5, std::max<double>(static_cast<double>(labels.size()) - 0.5, 0.5));
    axis->setLabelsAngle(labels.size() > 12 ? -90 : 0);
    axis->setGridLineVisible(false);
    return axis;
}

// Adds the series with the trades along the bottom and a value axis on the left, which it
// returns.
QValueAxis* addSeries(QChart* chart, QAbstractSeries* series, const QStringList& tradeLabels) {
    chart->addSeries(series);
    QCategoryAxis* trades = tradeAxis(tradeLabels);
    chart->addAxis(trades, Qt::AlignBottom);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(trades);
    series->attachAxis(values);
    return values;
}

// The values' range, rounded outwards to nice numbers. Values all alike (a single trade, a
// result of 0) have no span: the chart would map them through a range of none and draw
// nothing, so they get a range around their value.
void fitValueRange(QValueAxis* axis) {
    const double low = axis->min(), high = axis->max();
    if (!(low < high)) {
        const double margin = std::max(1.0, std::abs(low) / 10.0);
        axis->setRange(low - margin, high + margin);
    }
    axis->applyNiceNumbers();
}

}  // namespace

Frm_SIM_EQUITY_CHART::Frm_SIM_EQUITY_CHART(const SimulationWindowModules& modules) : modules_(modules) {
    setObjectName(QStringLiteral("Frm_SIM_EQUITY_CHART"));
    setWindowTitle(QStringLiteral("Handelssystem-Ergebnisse"));
    // Resizable, with a maximise but no minimise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(px(15345), px(11985));
    MSChart1 = chartView(this, QStringLiteral("MSChart1"),
                         QStringLiteral("Gewinn-Entwicklung (Trading-Ergebnisse aufsummiert)"));
    MSChart1->setGeometry(px(120), px(105), px(15075), px(8190));
    MSChart2 = chartView(this, QStringLiteral("MSChart2"), QStringLiteral("Trading-Ergebnisse"));
    MSChart2->setGeometry(px(120), px(8400), px(15075), px(3000));
    CMD_Close = new QPushButton(QStringLiteral("Schliessen"), this);
    CMD_Close->setObjectName(QStringLiteral("CMD_Close"));
    CMD_Close->resize(px(1215), px(375));
    CMD_Close->setDefault(true);
    connect(CMD_Close, &QPushButton::clicked, this, [this] { CMD_Close_Click(); });
}

Frm_SIM_EQUITY_CHART::~Frm_SIM_EQUITY_CHART() = default;

void Frm_SIM_EQUITY_CHART::Form_Load() {
    Apply_Language_Texts_Frm_SIM_EQUITY_CHART(modules_.files, modules_.texts.Language_File_Path, *this);
    // The caption names the share whose trades it shows (after a portfolio run the
    // portfolio's last share), as the optimiser's names the share of its runs.
    if (const QString& share = modules_.simulation.Results_Share(); !share.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" (") + share + u')');
    // The titles are the window's own texts in every language.
    MSChart1->chart()->setTitle(QStringLiteral("Gewinn-Entwicklung (Trading-Ergebnisse aufsummiert)"));
    MSChart2->chart()->setTitle(QStringLiteral("Trading-Ergebnisse"));

    const std::vector<tradingsystems::EquityChartRow> rows =
        tradingsystems::Equity_Chart_Rows(modules_.simulation.lastBacktest);
    QStringList labels, numbers;
    auto* equity = new QLineSeries;
    equity->setName(QStringLiteral("Trade"));
    auto* results = new QBarSet(QStringLiteral("Ergebnis"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        labels.append(rows[i].label);
        numbers.append(QString::number(i + 1));
        equity->append(static_cast<double>(i), static_cast<double>(rows[i].equity));
        results->append(static_cast<double>(rows[i].result));
    }
    equity->setPointsVisible(rows.size() <= static_cast<std::size_t>(kTradesWithPoints));

    QChart* upper = MSChart1->chart();
    QValueAxis* capital = addSeries(upper, equity, labels);
    QChart* lower = MSChart2->chart();
    auto* bars = new QBarSeries;
    bars->append(results);
    QValueAxis* result = addSeries(lower, bars, numbers);
    // The lower chart is a strip: small texts and three value lines keep its bars readable.
    QFont small = lower->titleFont();
    small.setPixelSize(10);
    lower->setTitleFont(small);
    lower->setMargins(QMargins(4, 0, 4, 0));
    for (QAbstractAxis* axis : lower->axes()) axis->setLabelsFont(small);
    result->setTickCount(3);
    if (!rows.empty()) {
        fitValueRange(capital);
        fitValueRange(result);
    }
    // The window is no smaller than the layout can place its charts at their least sizes
    // with the button inside.
    const QSize least = tradingsystems::Equity_Chart_Least_Size(leastTwips(MSChart1), leastTwips(MSChart2),
                                                                platform::pixelsToTwips(CMD_Close->width()));
    setMinimumSize(px(least.width() + platform::kTwipsPerPixel - 1), px(least.height() + platform::kTwipsPerPixel - 1));
    Form_Resize();
}

void Frm_SIM_EQUITY_CHART::Form_Resize() {
    const int W = platform::pixelsToTwips(width());
    const int H = platform::pixelsToTwips(height());
    const tradingsystems::EquityChartLayout layout = tradingsystems::Equity_Chart_Layout(W, H, leastTwips(MSChart2));
    const auto place = [](QWidget* chart, const QRect& twips) {
        chart->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    };
    if (layout.upper) place(MSChart1, *layout.upper);
    if (layout.lower) place(MSChart2, *layout.lower);
    const int buttonTop = platform::pixelsToTwips(MSChart2->geometry().y() + MSChart2->height()) + 300;
    CMD_Close->move(px(platform::pixelsToTwips(frameGeometry().width()) / 2) - CMD_Close->width() / 2, px(buttonTop));
}

void Frm_SIM_EQUITY_CHART::CMD_Close_Click() { emit unloaded(); }

void Frm_SIM_EQUITY_CHART::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Frm_SIM_EQUITY_CHART::reject() {
    // Escape closes nothing: the window has no cancel key. (A dialog would only hide, and
    // the button would bring the hidden window back with the trades of an older backtest.)
}

void Frm_SIM_EQUITY_CHART::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}
