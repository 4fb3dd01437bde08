#pragma once
// The age stage: a share whose newest price is older than a number of days before today,
// or older than a date, leaves the race. Ages are calendar days (weekends and holidays
// count).
#include <QDate>
#include <QString>
#include <optional>
#include <string>

#include "indicators/PriceSeries.h"
#include "screener/FilterSettings.h"

namespace screener {

struct AgePlan {
    bool on = false;
    // Check_Alter_Absolut: the age is measured to the limit date instead of today.
    bool absolute = false;
    double limitDays = 0;  // the number of Combo_Aktienalter
    QDate limitDate;       // Combo_Datum, when absolute
    QDate today;
};
AgePlan Age_Plan(const FilterSettings& settings, const QDate& today);

// A date text of the screener's boxes and the price files ("yyyy/mm/dd"); an invalid date
// for any other text. The absolute limit must be exactly such a text of 10 characters.
QDate Price_File_Date(const QString& text);
bool Is_Valid_Age_Limit_Date(const QString& trimmedText);

enum class AgeVerdict {
    NoPrices,  // no day loaded (no price file) or no date on the newest day: leaves silently
    TooOld,
    Passed,
};
struct AgeResult {
    AgeVerdict verdict = AgeVerdict::NoPrices;
    qint64 days = 0;  // the age that decided
};
// Tests the loaded share. An age equal to the limit passes; with the absolute limit a
// newest day on or after the date passes.
AgeResult Test_Age(const AgePlan& plan, const PriceSeries& prices);

}  // namespace screener
