#pragma once
// Calendar days between the dates of the price files ("yyyy/mm/dd"), as the holding times
// of trades and the time exit count them. Plain C++.
#include <optional>
#include <string_view>

namespace tradingsystems {

// The day number of a proleptic Gregorian date (1970-01-01 is 0).
int Day_Number(int year, int month, int day);
// The day number of "yyyy/mm/dd" (any single non-digit between the parts); nullopt for a
// text that is no such date.
std::optional<int> Day_Number_Of(std::string_view date);
// Days from `from` to `to` (negative when `to` is earlier); 0 when either is no date.
int Calendar_Days(std::string_view from, std::string_view to);

}  // namespace tradingsystems
