/*
 * Builds the optimiser result panel at fixed twip places and fills it from the optimiser module
 * held in the shared modules. The constructor lays out the controls, wires the history button and
 * sets the shell's closed flag to 0; closeEvent sets that flag back to 1 and emits unloaded.
 * Show_Indicator_Opt_Result copies ready-made text figures into the labels and takes the star
 * pixmaps from the hidden IMG_STAR pool, so the pool must exist before any rating is set.
 * Show_Period_Summary writes the period range labels, draws the bar chart into the picture's
 * surface and then schedules a repaint.
 */
#include "analyses/gui/FRM_INDI_OPT.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "analyses/OptimiserFigures.h"
#include "analyses/Optimierung_Berechnung.h"
#include "analyses/gui/AnalysisPictures.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/OptimisationHistory.h"
#include "shell/ShellState.h"

using namespace analysesgui;

namespace {

// This is the background colour of the period bar chart picture.
constexpr charts::Colour kGrey = charts::RGB(192, 192, 192);
// These are the shared caption styles: bold with the default left alignment, and centred without
// bold.
const CaptionStyle kBold{.bold = true};
const CaptionStyle kCentred{.alignment = Qt::AlignCenter};

// Makes an empty caption of the star-picture size (1050 x 240 twips) that shows the given pixmap.
// It is used for the star pool, the three ratings and the signal picture.
QLabel* pictureLabel(QWidget* parent, const QString& name, const QPixmap& pixmap, int left, int top) {
    QLabel* label = caption(parent, name, QString(), left, top, 1050, 240);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

// CustomizeWindowHint limits the frame to the hints that are named, so the panel gets a title bar
// and a close button but no minimise or maximise button.
FRM_INDI_OPT::FRM_INDI_OPT(const AnalysesModules& modules, AnalysesHost& host)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modules_(modules),
      host_(host) {
    setObjectName(QStringLiteral("FRM_INDI_OPT"));
    useDesignedFont(this);
    setWindowTitle(QStringLiteral("Indikator-Optimierung"));
    setFixedSize(701, 150);  // 10515 x 2250 twips
    // Showing the panel does not take the focus away from the window that opens it.
    setAttribute(Qt::WA_ShowWithoutActivating);

    Label1 = caption(this, "Label1", "Gewinn", 120, 120, 1200, 240, kBold);
    // The picture is 49 x 105 pixels. Its twip rectangle below, 735 x 1575, gives the same size at
    // 15 twips per pixel.
    Picture_Periode_Summary = named(new AnalysisPicture(this, "Picture_Periode_Summary", 49, 105, kGrey),
                                    QStringLiteral("Picture_Periode_Summary"));
    placeTwips(Picture_Periode_Summary, 120, 360, 735, 1575);
    Label_Periode_GEWINN_UNTEN = caption(this, "Label_Periode_GEWINN_UNTEN", "0", 0, 1920, 360, 240, kCentred);
    Label_Periode_GEWINN_OBEN = caption(this, "Label_Periode_GEWINN_OBEN", "0", 720, 1920, 360, 240, kCentred);
    Label14 = caption(this, "Label14", "Optimierungs-Details", 1800, 1920, 1560, 240);
    CMD_HS1_Historie = named(new QPushButton(this), QStringLiteral("CMD_HS1_Historie"));
    CMD_HS1_Historie->setIcon(historyPicture());
    CMD_HS1_Historie->setToolTip(QStringLiteral("Trading Details anzeigen"));
    placeTwips(CMD_HS1_Historie, 3360, 1920, 1064, 280);
    connect(CMD_HS1_Historie, &QPushButton::clicked, this, [this] { CMD_HS1_Historie_Click(); });

    // buildFigures creates the star pool and copies its pixmaps into the ratings, so it runs
    // before any Show call can set a rating.
    buildFigures();
    buildLevels();
    // The value 0 marks the panel as open; closeEvent sets it back to 1.
    modules_.shell.FRM_INDI_OPT_Closed_Flag = 0;
}

void FRM_INDI_OPT::buildFigures() {
    const std::pair<QLabel**, const char*> rows[] = {
        {&Label2, "Gewinn (Gesamt)"}, {&Label3, "pro Investitions-Tag"}, {&Label18, "Gewinn/Trade"},
        {&Label5, "Mittlere Dauer"},  {&Label21, "Sicherheit"},          {&Label34, "(Gewinne,Verluste)"},
        {&Label19, "Max. Drawdown"},
    };
    const char* const captionNames[] = {"Label2", "Label3", "Label18", "Label5", "Label21", "Label34", "Label19"};
    const std::pair<QLabel**, const char*> values[] = {
        {&Label_HS1_GEWINNCHANCE, "0%"},     {&Label_HS1_GEWINN_PRO_TAG, "0%"},
        {&Label_HS1_AVG_INVEST_PROFIT, "0"}, {&Label_HS1_AVG_INVEST_DAYS, "0"},
        {&Label_HS1_SICHERHEIT, "100.00%"},  {&Label_HS1_Sicherheit_Gewinne_Verluste, "(0,0)"},
        {&Label_HS1_Drawdown, "0"},
    };
    const char* const valueNames[] = {"Label_HS1_GEWINNCHANCE",      "Label_HS1_GEWINN_PRO_TAG",
                                      "Label_HS1_AVG_INVEST_PROFIT", "Label_HS1_AVG_INVEST_DAYS",
                                      "Label_HS1_SICHERHEIT",        "Label_HS1_Sicherheit_Gewinne_Verluste",
                                      "Label_HS1_Drawdown"};
    // There are seven rows, 240 twips apart, starting at top 360: captions at left 4440 and values
    // at 6000. The four arrays are matched by index, so a row added to one must be added to all of
    // them. For example, row 4 (Sicherheit) gets top 360 + 4 * 240 = 1320, the same top as the
    // hit-rate rating picture.
    for (int i = 0; i < 7; ++i) {
        const int top = 360 + 240 * i;
        *rows[i].first = caption(this, captionNames[i], rows[i].second, 4440, top, 1560, 240);
        // The total, per-day and hit-rate figures are bold.
        const bool bold = i == 0 || i == 1 || i == 4;
        *values[i].first = caption(this, valueNames[i], values[i].second, 6000, top, 720, 240, {.bold = bold});
    }
    // The pool keeps one picture per star count: IMG_STAR[0] shows one star and IMG_STAR[4] shows
    // five. These labels stay hidden and only serve as the source of the rating pixmaps.
    for (int n = 1; n <= 5; ++n) {
        IMG_STAR[n - 1] =
            pictureLabel(this, QStringLiteral("IMG_STAR_%1").arg(n), starsPicture(n), 9480, 2760 + 240 * n);
        IMG_STAR[n - 1]->hide();
    }
    // The ratings start as copies taken from the pool: one star for the two profit figures and
    // five for the hit rate. Their tops of 360, 600 and 1320 line up with rows 0, 1 and 4.
    IMG_HS1_RATING_GEWINN = pictureLabel(this, "IMG_HS1_RATING_GEWINN", IMG_STAR[0]->pixmap(), 6720, 360);
    IMG_HS1_RATING_GEWINN_PRO_TAG =
        pictureLabel(this, "IMG_HS1_RATING_GEWINN_PRO_TAG", IMG_STAR[0]->pixmap(), 6720, 600);
    IMG_HS1_RATING_SICHERHEIT = pictureLabel(this, "IMG_HS1_RATING_SICHERHEIT", IMG_STAR[4]->pixmap(), 6720, 1320);
}

// A grey header bar (Image7) carries white bold text above four level rows at left 7800, 240 twips
// apart starting at 360. The values are centred in the column at 9480.
void FRM_INDI_OPT::buildLevels() {
    Image7 = caption(this, "Image7", QString(), 7800, 0, 2715, 300);
    setFillColour(Image7, charts::RGB(128, 128, 128));
    Label32 = caption(this, "Label32", "Optimale Ein/Ausstiegs-Punkte", 7860, 30, 2640, 240, kBold);
    setTextColour(Label32, charts::RGB(255, 255, 255));

    const char* const captions[] = {"Beste Periode", "Bester Kauf-Punkt", "Bester Verkauf-Punkt", "Letzter Wert"};
    const char* const captionNames[] = {"Label37", "Label36", "Label8", "Label28"};
    QLabel** const captionLabels[] = {&Label37, &Label36, &Label8, &Label28};
    const char* const valueNames[] = {"Label_HS1_Best_Periode", "Label_HS1_Best_Buy", "Label_HS1_Best_Sell",
                                      "Label_HS1_Last_Value"};
    QLabel** const values[] = {&Label_HS1_Best_Periode, &Label_HS1_Best_Buy, &Label_HS1_Best_Sell,
                               &Label_HS1_Last_Value};
    for (int i = 0; i < 4; ++i) {
        const int top = 360 + 240 * i;
        *captionLabels[i] = caption(this, captionNames[i], captions[i], 7800, top, 1680, 240);
        *values[i] = caption(this, valueNames[i], "0", 9480, top, 900, 240, kCentred);
    }

    // Designed, but the panel shows no signal and no manual search.
    Label35 = caption(this, "Label35", "Bewertung (Signal)", 7800, 1320, 1680, 240);
    IMG_HS1_SIGNAL = pictureLabel(this, "IMG_HS1_SIGNAL", signalPicture(analyses::OptimiserSignal::Hold), 9480, 1320);
    Label41 = caption(this, "Label41", "Bewertung", 7800, 1560, 1680, 240);
    Label_OPT_MAX_GEWINN_HS1 = caption(this, "Label_OPT_MAX_GEWINN_HS1", "0", 9480, 1560, 900, 240);
    Picture_HS1_MAP = caption(this, "Picture_HS1_MAP", QString(), 7800, 1800, 900, 240);
    for (QLabel* hidden : {Label35, IMG_HS1_SIGNAL, Label41, Label_OPT_MAX_GEWINN_HS1, Picture_HS1_MAP}) hidden->hide();
}

// Every text arrives already formatted from Optimiser_Figures; this method only routes each one to
// its label. For example, Label_HS1_GEWINNCHANCE, which sits under the caption Gewinn (Gesamt),
// receives the total result.
void FRM_INDI_OPT::Show_Indicator_Opt_Result() {
    const analyses::OptimiserFigures figures = analyses::Optimiser_Figures(modules_.optimiser);
    Label_HS1_GEWINNCHANCE->setText(figures.totalResult);
    Label_HS1_GEWINN_PRO_TAG->setText(figures.resultPerDay);
    Label_HS1_AVG_INVEST_DAYS->setText(figures.meanDays);
    Label_HS1_Sicherheit_Gewinne_Verluste->setText(figures.winsLosses);
    Label_HS1_Best_Buy->setText(figures.buyLevel);
    Label_HS1_Best_Sell->setText(figures.sellLevel);
    Label_HS1_Best_Periode->setText(figures.period);
    Label_HS1_Last_Value->setText(figures.lastValue);
    Label_HS1_AVG_INVEST_PROFIT->setText(figures.resultPerTrade);
    Label_HS1_Drawdown->setText(figures.drawdown);
    Label_HS1_SICHERHEIT->setText(figures.hitRate);
    // No stars for a figure without value.
    const auto stars = [this](int n) {
        // A count below 1 gives an empty pixmap, which clears the rating, and counts above 5 are
        // capped. For n = 7, min(7, 5) - 1 = 4 picks the five-star picture; for n = 2 the index is
        // 1, the two-star picture.
        return n < 1 ? QPixmap() : IMG_STAR[static_cast<std::size_t>(std::min(n, 5) - 1)]->pixmap();
    };
    IMG_HS1_RATING_GEWINN->setPixmap(stars(figures.profitStars));
    IMG_HS1_RATING_GEWINN_PRO_TAG->setPixmap(stars(figures.profitPerDayStars));
    IMG_HS1_RATING_SICHERHEIT->setPixmap(stars(figures.hitRateStars));
}

void FRM_INDI_OPT::Show_Period_Summary() {
    const analyses::Optimierung_Berechnung& opt = modules_.optimiser;
    Label_Periode_GEWINN_UNTEN->setText(QString::number(opt.Opt_Period_From));
    Label_Periode_GEWINN_OBEN->setText(QString::number(opt.Opt_Period_To));
    // Drawing changes only the surface. Without the refresh that follows, the new bars would
    // appear only at the next repaint that something else causes.
    analyses::Draw_Period_Summary(Picture_Periode_Summary->surface(), opt);
    Picture_Periode_Summary->refresh();
}

// Passes the optimiser's period summary text and the period list text to the shared result list
// window.
void FRM_INDI_OPT::CMD_HS1_Historie_Click() {
    Show_Optimisation_History(modules_, host_, modules_.optimiser.Opt_Period_Summary_Text,
                              analyses::Period_History_List_Text);
}

void FRM_INDI_OPT::closeEvent(QCloseEvent* event) {
    // The flag is set before unloaded is emitted, so any receiver of the signal already sees the
    // panel as closed.
    modules_.shell.FRM_INDI_OPT_Closed_Flag = 1;
    event->accept();
    emit unloaded();
}
