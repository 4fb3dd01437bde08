/*
 * Builds the month calendar window and keeps it in step with the chosen share's prices. The window
 * has a fixed grid of 31 day labels with close and change labels laid over them, plus two arrow
 * buttons and a weekday header. Form_Load reads today's date, sets up the grid for today's month
 * and fills the cells. The arrows go through showMonth, which likewise runs Setup_Month_Grid and
 * then Fill_Month_Day_Values. The shown month lives only in Label_Jahr's text and
 * Month_View_Month_Number, which shownYear and shownMonth read back, so the grid must be set up
 * before the cells are filled. Prices are read into the window's own series, which a click on a
 * day then searches.
 */
#include "charts/gui/Frm_MONTH.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "charts/MonthGrid.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/PriceSeries.h"
#include "localisation/WindowTexts.h"
#include "marketdata/PriceFileParser.h"
#include "marketdata/PriceFiles.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

using chartwidgets::label;
using localisation::controlArrayName;

namespace {

// The designed window (3390 x 3585 twips) in pixels: day cells of 450 twips in 7 columns
// and 5 rows under the weekday header.
constexpr int kCell = 30, kLeft = 8, kHeaderTop = 28, kCellsTop = 44;

// Unframed cells get a thin light grey border; a framed cell gets a 2px border in the frame colour
// instead.
QString styleOf(charts::Colour background, charts::Colour text, charts::Colour frame = 0, bool framed = false) {
    const auto rgb = [](charts::Colour c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(charts::Red(c)).arg(charts::Green(c)).arg(charts::Blue(c));
    };
    return QStringLiteral("background-color: %1; color: %2; border: %3;")
        .arg(rgb(background), rgb(text),
             framed ? QStringLiteral("2px solid ") + rgb(frame) : QStringLiteral("1px solid rgb(192,192,192)"));
}

// Pads to two digits with zeros, so 3 gives "03" and 12 stays "12".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

Frm_MONTH::Frm_MONTH(const ChartModules& modules, ChartWindowsHost& host) : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_MONTH"));
    setWindowTitle(QString::fromUtf8("Monats-Übersicht"));
    build();
    // A fixed border.
    setFixedSize(platform::twipsToPixels(3390), platform::twipsToPixels(3585));
}

void Frm_MONTH::build() {
    IMG_MONAT_ZURÜCK = chartwidgets::button(this, QString::fromUtf8("IMG_MONAT_ZURÜCK"), QString::fromUtf8("◀"),
                                            QString(), kLeft, 4, 20, 20);
    IMG_MONAT_VOR = chartwidgets::button(this, QStringLiteral("IMG_MONAT_VOR"), QString::fromUtf8("▶"), QString(),
                                         kLeft + 7 * kCell - 20, 4, 20, 20);
    for (QToolButton* arrow : {IMG_MONAT_ZURÜCK, IMG_MONAT_VOR}) arrow->setAutoRaise(true);
    Label_Monat = label(this, QStringLiteral("Label_Monat"), QString(), kLeft + 40, 6, 60, 16, 9, true);
    Label_Monat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Jahr = label(this, QStringLiteral("Label_Jahr"), QString(), kLeft + 110, 6, 60, 16, 9, true);
    connect(IMG_MONAT_ZURÜCK, &QToolButton::clicked, this, [this] { IMG_MONAT_ZURÜCK_Click(); });
    connect(IMG_MONAT_VOR, &QToolButton::clicked, this, [this] { IMG_MONAT_VOR_Click(); });

    // These abbreviations stand only until the first Setup_Month_Grid, which names each column
    // from the language file's weekday names.
    const char* designed[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int c = 0; c < 7; ++c) {
        QLabel* l = label(this, QStringLiteral("Label_WEEKDAY%1").arg(c + 1), QString::fromLatin1(designed[c]),
                          kLeft + c * kCell, kHeaderTop, kCell, 14, 7, true);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(styleOf(charts::RGB(128, 64, 0), charts::RGB(255, 255, 255)));
        Label_WEEKDAY[c] = l;
    }

    // Element 0 is never shown; it is created so the array, indexed by day 1..31, holds no null
    // entry.
    Label_Tageswert[0] = label(this, controlArrayName(QStringLiteral("Label_Tageswert"), 0), QString(), 0, 0, 1, 1, 5);
    Label_Tageswert[0]->hide();
    for (int k = 0; k < 31; ++k) {
        // Seven cells per row: cell k = 10 (day 11) lands in column 3, row 1, at x = 8 + 90 = 98
        // and y = 44 + 30 = 74.
        const int x = kLeft + (k % 7) * kCell, y = kCellsTop + (k / 7) * kCell;
        QLabel* cell = label(this, controlArrayName(QStringLiteral("Label_Tag_des_Monats"), k), QString::number(k + 1),
                             x, y, kCell, kCell, 5);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setStyleSheet(styleOf(charts::RGB(255, 255, 255), charts::RGB(0, 0, 0)));
        cell->setCursor(Qt::PointingHandCursor);
        // QLabel has no click signal, so the cell's mouse events are routed to eventFilter.
        cell->installEventFilter(this);
        Label_Tag_des_Monats[k] = cell;
        const int day = k + 1;
        // The close sits 9 pixels and the change 19 pixels below the cell's top. Both let the
        // mouse through, so a click on them still reaches the cell under them.
        Label_Tageswert[day] = label(this, controlArrayName(QStringLiteral("Label_Tageswert"), day),
                                     QStringLiteral("00.00"), x + 1, y + 9, kCell - 2, 10, 5, true);
        Label_PCT_CHG[day] = label(this, controlArrayName(QStringLiteral("Label_PCT_CHG"), day),
                                   QStringLiteral("00.00"), x + 1, y + 19, kCell - 2, 10, 4);
        for (QLabel* l : {Label_Tageswert[day], Label_PCT_CHG[day]}) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            l->setStyleSheet(QStringLiteral("background: transparent;"));
            l->hide();
        }
    }
    // Five rows of cells end at 44 + 150 = 194, so the month change line sits at y = 200.
    const int below = kCellsTop + 5 * kCell + 6;
    Label_DUM_MONTH_CHG = label(this, QStringLiteral("Label_DUM_MONTH_CHG"), QString::fromUtf8("Monatliche Änderung:"),
                                kLeft, below, 100, 14, 7);
    Label_month_Chg = label(this, QStringLiteral("Label_month_Chg"), QString(), kLeft + 100, below, 110, 14, 7, true);
    // The hidden labels hold the chosen month, day and close as text only.
    Label_Month_hidden = label(this, QStringLiteral("Label_Month_hidden"), QString(), 0, 0, 1, 1);
    Label_DAY_hidden = label(this, QStringLiteral("Label_DAY_hidden"), QString(), 0, 0, 1, 1);
    Label_Kurs_Hidden = label(this, QStringLiteral("Label_Kurs_Hidden"), QString(), 0, 0, 1, 1);
    for (QLabel* hidden : {Label_Month_hidden, Label_DAY_hidden, Label_Kurs_Hidden}) hidden->hide();
}

bool Frm_MONTH::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts. The event is still passed on to the base filter, so the
    // cell keeps it.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int k = 0; k < 31; ++k)
            if (watched == Label_Tag_des_Monats[k]) Label_Tag_des_Monats_Click(k);
    return CompanionWindow::eventFilter(watched, event);
}

QPoint Frm_MONTH::placeBesideChart() const {
    const QRect chart = host_.chart().frameGeometry();
    // QRect::right() is the last pixel inside the rectangle, so the extra 1 puts the window on the
    // first pixel past the chart's frame.
    return {chart.right() + 1, chart.top()};
}

QRect Frm_MONTH::Window_Frame() const {
    // Until Form_Load has moved the window, its own position means nothing, so the place beside
    // the chart is given with the current size.
    if (isLoaded()) return frameGeometry();
    return QRect(placeBesideChart(), frameGeometry().size());
}

void Frm_MONTH::Form_Load() {
    Apply_Language_Texts_Frm_MONTH(modules_.files, modules_.texts.Language_File_Path, *this, weekdays);
    // 0 marks the window as open; Form_Unload sets it back to 1.
    host_.shareDisplay().Frm_MONTH_Closed_Flag = 0;
    platform::moveFrame(this, placeBesideChart());

    // Today's month by its number, whatever the desktop's language.
    const QDate today = modules_.platform.clock->today();
    Today_Text = today.toString(QStringLiteral("yyyy/MM/dd"));
    Month_View_Today_Year = today.year();
    Label_Jahr->setText(QString::number(Month_View_Today_Year));
    Month_View_Month_Text = twoDigits(today.month());
    Month_View_Today_Day = today.day();
    markLoaded();
    // Must come before Fill_Month_Day_Values, since it sets Month_View_Month_Number, which
    // shownMonth reads.
    Setup_Month_Grid(charts::Month_Grid_Text(today.year(), today.month()));
    Fill_Month_Day_Values();
}

void Frm_MONTH::Open() {
    // Only the first open loads; later opens keep whatever month is shown.
    if (!isLoaded()) Form_Load();
    Show_Floating();
}

void Frm_MONTH::Open_For(const QString& monthText) {
    Open();
    // The label's month replaces the one Open shows, and the cells are filled again for it.
    Setup_Month_Grid(monthText);
    Fill_Month_Day_Values();
}

void Frm_MONTH::Reload() {
    // Unlike Open, this always runs Form_Load, so the view goes back to today's month.
    Form_Load();
    Show_Floating_Without_Focus();
}

void Frm_MONTH::Form_Unload() { host_.shareDisplay().Frm_MONTH_Closed_Flag = 1; }

// Only the last four characters are read as the year.
int Frm_MONTH::shownYear() const { return platform::wholeNumberOf(Label_Jahr->text().right(4)); }
int Frm_MONTH::shownMonth() const { return platform::wholeNumberOf(Month_View_Month_Number); }

void Frm_MONTH::Setup_Month_Grid(const QString& monthText) {
    const charts::MonthGrid grid =
        charts::Setup_Month_Grid(monthText, Month_View_Month_Number, modules_.platform.clock->today());
    Label_Jahr->setText(grid.Label_Jahr);
    Month_View_Month_Number = grid.Month_View_Month_Number;
    Label_Monat->setText(grid.Label_Monat);
    for (int c = 0; c < 7; ++c) Label_WEEKDAY[c]->setText(weekdays.name(grid.weekdays[c]));
    // For an unknown month the header labels are updated, but the cells and todayCell_ stay as
    // they were.
    if (!grid.known) return;
    for (int k = 0; k < 31; ++k) {
        Label_Tag_des_Monats[k]->setText(QString::number(k + 1));
        // Cells past the month's day count are hidden; a 30-day month hides cell 30, which is day
        // 31.
        Label_Tag_des_Monats[k]->setVisible(k < grid.days);
    }
    // Compared with day numbers 1..31 when the cells are filled, so the start value 0 frames no
    // day.
    todayCell_ = grid.todayCell;
}

void Frm_MONTH::Fill_Month_Day_Values() {
    // The share the chart shows (the display reloads this window before the share it shows
    // becomes the chosen one), else the chosen one, as its file holds it, day by day; a
    // share without a file (or with an unsafe name) shows no days. It is read into the
    // window's own series: the chart's series stay the shown share's, and a refused share
    // stays refused.
    QString symbol = host_.shareDisplay().Shown_Share();
    // The trimmed current share is used only when the display shows none.
    if (symbol.isEmpty()) symbol = host_.Current_Share().trimmed();
    const QString path = modules_.priceFiles.Price_File_Path_For(symbol);
    charts::MonthValues values = charts::No_Month_Values();
    // An empty path or a missing file leaves No_Month_Values, which is an empty month.
    if (!path.isEmpty() && modules_.files.File_Exists(path)) {
        // The series is created on first use and reused for every later load.
        if (!monthPrices_) monthPrices_ = std::make_unique<PriceSeries>();
        marketdata::PriceFileBytes bytes;
        marketdata::loadWholeHistory(path, *monthPrices_, bytes);
        values = charts::Month_Day_Values(*monthPrices_, shownYear(), shownMonth());
    }
    // All 31 days are restyled, including the hidden ones.
    for (int day = 1; day <= 31; ++day) {
        const charts::MonthDayCell& cell = values.cells[day];
        // Today keeps a dark green frame over its colour.
        Label_Tag_des_Monats[day - 1]->setStyleSheet(
            styleOf(cell.background, charts::RGB(0, 0, 0), charts::RGB(0, 128, 0), day == todayCell_));
        Label_Tageswert[day]->setText(cell.close);
        Label_PCT_CHG[day]->setText(cell.change);
        Label_Tageswert[day]->setVisible(cell.shown);
        Label_PCT_CHG[day]->setVisible(cell.shown);
    }
    Label_month_Chg->setText(values.Label_month_Chg);
    chartwidgets::setTextColour(Label_month_Chg, values.changeColour);
}

void Frm_MONTH::showMonth(int year, int month) {
    Label_Jahr->setText(QString::number(year));
    // Stepping a month resets the hidden day to the first of the month.
    Label_Month_hidden->setText(twoDigits(month));
    Label_Monat->setText(charts::Month_Upper_Abbreviation(month));
    Label_DAY_hidden->setText(QStringLiteral("01"));
    Setup_Month_Grid(charts::Month_Grid_Text(year, month));
    Fill_Month_Day_Values();
}

void Frm_MONTH::IMG_MONAT_ZURÜCK_Click() {
    const charts::MonthStep step = charts::Previous_Month(shownYear(), shownMonth());
    showMonth(step.year, step.month);
}

void Frm_MONTH::IMG_MONAT_VOR_Click() {
    // If the next month lies past today's month, a message is shown and the view stays where it
    // is.
    if (charts::Next_Month_Is_Future(shownYear(), shownMonth(), modules_.platform.clock->today())) {
        modules_.msg.Show(modules_.texts.Msg_Date_Future_Header, modules_.texts.Msg_Date_Future_Text_01,
                          platform::MsgStyleInformation);
        return;
    }
    const charts::MonthStep step = charts::Next_Month(shownYear(), shownMonth());
    showMonth(step.year, step.month);
}

// A click on a day cell leaves only hidden traces: the day, and its close when the shown
// month holds that day.
void Frm_MONTH::Label_Tag_des_Monats_Click(int cell) {
    const QString day = twoDigits(cell + 1);
    Label_DAY_hidden->setText(day);
    // The date takes the form yyyy/MM/dd, with the year padded to four digits, which is the shape
    // it is compared against in Date_Series.
    const std::string date =
        (QStringLiteral("%1/").arg(shownYear(), 4, 10, QLatin1Char('0')) + twoDigits(shownMonth()) + u'/' + day)
            .toStdString();
    // Cleared first, so a day without a price leaves no close behind.
    Label_Kurs_Hidden->clear();
    if (!monthPrices_) return;
    const PriceSeries& prices = *monthPrices_;
    // The series is 1-based. The search stops at the loaded days or at kMaxDays, whichever is
    // fewer, and takes the first match.
    for (int i = 1; i <= prices.Days_Loaded && i <= kMaxDays; ++i)
        if (prices.Date_Series[i] == date) {
            Label_Kurs_Hidden->setText(
                QString::fromStdString(platform::formatPattern(prices.Close_Series[i], "##0.00")));
            break;
        }
}
