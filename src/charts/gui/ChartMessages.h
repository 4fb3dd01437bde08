#pragma once
// The messages the commands of the chart windows share: a command that needs the web
// stops with the offline message, one that needs a current share with the message for a
// missing share.
class AppContext;

// True when the computer is online; otherwise the offline message and false.
bool Require_Internet_Connection(AppContext& app);

// "No share chosen, please check the selection", with the information icon.
void Show_No_Stock_Chosen(AppContext& app);
