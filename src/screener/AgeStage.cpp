/*
 * Reads the age settings into a plan, then measures a loaded share's newest price date in calendar
 * days against today or against a fixed limit date, and gives the verdict together with the age
 * that decided it.
 */
#include "screener/AgeStage.h"

namespace screener {

AgePlan Age_Plan(const FilterSettings& settings, const QDate& today) {
    AgePlan plan;
    plan.on = settings.checked(QStringLiteral("Check_AKTIEN_ALTER"));
    plan.absolute = settings.checked(QStringLiteral("Check_Alter_Absolut"));
    plan.limitDays = settings.number(QStringLiteral("Combo_Aktienalter"));
    plan.limitDate = Price_File_Date(settings.trimmed(QStringLiteral("Combo_Datum")));
    plan.today = today;
    return plan;
}

QDate Price_File_Date(const QString& text) { return QDate::fromString(text, QStringLiteral("yyyy/MM/dd")); }

bool Is_Valid_Age_Limit_Date(const QString& trimmedText) {
    return trimmedText.size() == 10 && Price_File_Date(trimmedText).isValid();
}

AgeResult Test_Age(const AgePlan& plan, const PriceSeries& prices) {
    AgeResult result;
    if (prices.Days_Loaded < 1) return result;
    const QDate newest = Price_File_Date(QString::fromStdString(prices.Date_Series[1]));
    if (!newest.isValid()) return result;
    if (plan.absolute) {
        // Positive when the newest day lies before the limit date: a newest day four days before
        // it gives 4 and TooOld. An invalid limit date gives 0, which passes.
        result.days = plan.limitDate.isValid() ? newest.daysTo(plan.limitDate) : 0;
        result.verdict = result.days > 0 ? AgeVerdict::TooOld : AgeVerdict::Passed;
    } else {
        result.days = newest.daysTo(plan.today);
        // limitDays may be fractional: with 5.5 an age of 5 passes and an age of 6 fails.
        result.verdict = static_cast<double>(result.days) > plan.limitDays ? AgeVerdict::TooOld : AgeVerdict::Passed;
    }
    return result;
}

}  // namespace screener
