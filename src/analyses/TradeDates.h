#pragma once
// Calendar days between two date texts of the price series ("yyyy/mm/dd"; "-" or "." may
// separate as well, and "dd.mm.yyyy" is read too): what a trade's holding time counts.
#include <optional>
#include <string_view>

namespace analyses {

// The day number of a date text (days since 1970-01-01); nullopt for a text that is no
// valid date.
std::optional<long> calendarDayNumber(std::string_view date);
// to - from in calendar days; 0 when either text is no valid date.
long calendarDaysBetween(std::string_view from, std::string_view to);

}  // namespace analyses
