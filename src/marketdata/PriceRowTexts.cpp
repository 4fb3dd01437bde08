/*
 * Builds the user-facing message for one PriceRowFault by appending the fault's date, value or
 * limit to that fault's prefix from LanguageTexts. Value faults show the value followed by its
 * date in parentheses. None and the faults of stored rows give an empty string.
 */
#include "marketdata/PriceRowTexts.h"

#include "shell/LanguageTexts.h"

namespace marketdata {

QString Price_Row_Fault_Text(const LanguageTexts& texts, PriceRowFault fault, const QString& date, const QString& value,
                             const QString& limit) {
    // An empty value is shown as two quote marks so the message still names it: an empty value
    // with date text d gives "" (d), and the value 12,5 gives 12,5 (d).
    const QString valueOfDay = (value.isEmpty() ? QStringLiteral("\"\"") : value) + QStringLiteral(" (") + date + u')';
    switch (fault) {
        // None, NoDate and HeldTwice carry no message and fall through to the empty string at the
        // end.
        case PriceRowFault::None:
        case PriceRowFault::NoDate:
        case PriceRowFault::HeldTwice:
            break;
        case PriceRowFault::NoCalendarDay:
            return texts.Msg_Prices_Refused_No_Calendar_Day + date;
        case PriceRowFault::AfterTomorrow:
            return texts.Msg_Prices_Refused_After_Today + date;
        case PriceRowFault::BeforeFirstDay:
            // The limit follows the date in parentheses.
            return texts.Msg_Prices_Refused_Before_First_Day + date + QStringLiteral(" (") + limit + u')';
        case PriceRowFault::NotAPrice:
            return texts.Msg_Prices_Refused_Not_A_Price + valueOfDay;
        case PriceRowFault::NoNumber:
            return texts.Msg_Prices_Refused_No_Number + valueOfDay;
        case PriceRowFault::DateTwice:
            return texts.Msg_Prices_Refused_Date_Twice + date;
        case PriceRowFault::RowNotWhole:
            return texts.Msg_Prices_Refused_Row_Not_Whole + value;
        case PriceRowFault::TableNotEnded:
            return texts.Msg_Prices_Refused_Table_Not_Ended;
        case PriceRowFault::ColumnMissing:
            return texts.Msg_Prices_Refused_Column_Missing + value;
        case PriceRowFault::ColumnTwice:
            return texts.Msg_Prices_Refused_Column_Twice + value;
        case PriceRowFault::TwoPriceTables:
            return texts.Msg_Prices_Refused_Two_Tables;
        case PriceRowFault::TooMuchTableMarkup:
            return texts.Msg_Prices_Refused_Too_Many_Cells;
        case PriceRowFault::ElementsTooDeep:
            return texts.Msg_Prices_Refused_Too_Deep;
        case PriceRowFault::TooMuchMarkup:
            return texts.Msg_Prices_Refused_Too_Much_Markup;
        case PriceRowFault::RowsOutsideTable:
            return texts.Msg_Prices_Refused_Row_Outside + value;
        case PriceRowFault::HeaderApart:
            return texts.Msg_Prices_Refused_Header_Apart;
        case PriceRowFault::DaysMissing:
            // Date and limit are handed as standard strings to weekdayRunsText with an en dash
            // separator, and the text it returns is appended.
            return texts.Msg_Prices_Refused_Days_Missing +
                   QString::fromStdString(weekdayRunsText(date.toStdString(), limit.toStdString(), " \u2013 "));
        case PriceRowFault::EncodingNotRead:
            return texts.Msg_Prices_Refused_Encoding + value;
        case PriceRowFault::ShownInAnotherOrder:
            // With no value, only the date is named; otherwise the value with its date is named.
            // The Reordered_Shown text and the limit then follow.
            return texts.Msg_Prices_Refused_Reordered + (value.isEmpty() ? date : valueOfDay) +
                   texts.Msg_Prices_Refused_Reordered_Shown + limit;
        case PriceRowFault::Styled:
            return texts.Msg_Prices_Refused_Styled + value;
        case PriceRowFault::DrawnDifferently:
            // The limit is added in parentheses only when it is not empty, so no empty pair of
            // parentheses appears.
            return texts.Msg_Prices_Refused_Drawn_Differently + value +
                   (limit.isEmpty() ? QString() : QStringLiteral(" (") + limit + u')');
        case PriceRowFault::ShadowRoot:
            return texts.Msg_Prices_Refused_Shadow_Root + value;
        case PriceRowFault::ElementNotLaidOut:
            return texts.Msg_Prices_Refused_Element + value;
        case PriceRowFault::AttributeNotRead:
            return texts.Msg_Prices_Refused_Attribute + value;
        case PriceRowFault::Faint:
            return texts.Msg_Prices_Refused_Faint + value;
        case PriceRowFault::NoDayGiven:
            return texts.Msg_Prices_Refused_No_Day_Given + value;
        case PriceRowFault::SpannedRowNoDay:
            return texts.Msg_Prices_Refused_Spanned_Row + value;
    }
    // Reached by the three faults without a message and by any value outside the listed
    // enumerators.
    return QString();
}

}  // namespace marketdata
