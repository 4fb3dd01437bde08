#pragma once
// Upper-casing of indicator names as the program compares them: Unicode-aware for the
// letters of the languages the program speaks (Latin, Greek, Cyrillic), so
// "Chaikin Volatilität" matches "CHAIKIN VOLATILITÄT". Plain C++ on UTF-8 text.
#include <string>
#include <string_view>

std::string upperCaseName(std::string_view utf8);
