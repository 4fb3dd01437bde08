#pragma once
// The messages the commands of the chart windows share: a command that needs the web
// stops with the offline message, one that needs a current share with the message for a
// missing share.
struct ChartModules;

// True when the computer is online; otherwise the offline message and false.
bool Require_Internet_Connection(const ChartModules& modules);

// "No share chosen, please check the selection", with the information icon.
void Show_No_Stock_Chosen(const ChartModules& modules);

// "At most 15 trend lines", with the information icon.
void Show_Max_Trendlines(const ChartModules& modules);
