#pragma once
// The month view "Monats-Übersicht": one calendar month of the current share, a cell per
// day with its close and its change against the day before (green, red or yellow for a
// rise, a fall or no change), a weekday header turned so that each column is named after
// its days, and the change over the month. The two arrows step to the month before and the
// month after (never past today's month). It opens at today's month, or at the month of a
// month label under the price chart; while it is open every display of a share loads it
// anew.
#include <QRect>
#include <QString>
#include <array>
#include <memory>

#include "charts/gui/ChartModules.h"
#include "charts/gui/CompanionWindow.h"
#include "charts/gui/CompanionWindowTexts.h"

class QLabel;
class QToolButton;

class Frm_MONTH : public CompanionWindow {
    Q_OBJECT
public:
    Frm_MONTH(const ChartModules& modules, ChartWindowsHost& host);

    QLabel* Label_Monat;
    QLabel* Label_Jahr;
    QToolButton* IMG_MONAT_ZURÜCK;
    QToolButton* IMG_MONAT_VOR;
    std::array<QLabel*, 7> Label_WEEKDAY{};          // Label_WEEKDAY1 .. Label_WEEKDAY7
    std::array<QLabel*, 31> Label_Tag_des_Monats{};  // cell k is day k + 1
    std::array<QLabel*, 32> Label_Tageswert{};       // 1..31; element 0 stays hidden
    std::array<QLabel*, 32> Label_PCT_CHG{};         // 1..31
    QLabel* Label_DUM_MONTH_CHG;
    QLabel* Label_month_Chg;
    QLabel* Label_Month_hidden;
    QLabel* Label_DAY_hidden;
    QLabel* Label_Kurs_Hidden;

    // The calendar's state: the shown month ("01" .. "12") and today.
    QString Month_View_Month_Number;
    QString Month_View_Month_Text;
    int Month_View_Today_Year = 0;
    int Month_View_Today_Day = 0;
    QString Today_Text;
    // The weekday names of the language file.
    WeekdayTexts weekdays;

    // The load: texts, open flag, the place right of the chart window, today's month.
    void Form_Load();
    // The chart's button and the main window's menu: loads the window unless it is loaded,
    // shows it and floats it. Open_For then shows the month of a month label ("Mar24").
    void Open();
    void Open_For(const QString& monthText);
    // The share display: loads the window anew for the share just shown and floats it.
    void Reload();
    // Where the window stands, or where it opens when it is not loaded.
    QRect Window_Frame() const;

    // The grid of a month given as three letters and a two-digit year ("MAY24", "MÄR24");
    // an unknown month keeps the month shown and takes the year.
    void Setup_Month_Grid(const QString& monthText);
    // The cells of the shown month from the current share's price file, loaded anew (a
    // share without a price file shows an empty month).
    void Fill_Month_Day_Values();

    void IMG_MONAT_ZURÜCK_Click();
    void IMG_MONAT_VOR_Click();
    void Label_Tag_des_Monats_Click(int cell);

    int shownYear() const;
    int shownMonth() const;

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showMonth(int year, int month);
    QPoint placeBesideChart() const;

    ChartModules modules_;
    ChartWindowsHost& host_;
    int todayCell_ = 0;
    // The month's share, read into a series of the window's own: the display's series
    // belong to the share the chart shows.
    std::unique_ptr<PriceSeries> monthPrices_;
};
