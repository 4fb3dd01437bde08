#pragma once
// What the screener window needs from the rest of the program: the shared result and
// progress windows, and the main window's side of "Ergebnis übernehmen".
#include <QString>

class Frm_FILTER_ERGEBNIS;
class Frm_STATUS;

class FilterWindowHost {
public:
    virtual ~FilterWindowHost() = default;
    // The shared result window (made hidden on first use).
    virtual Frm_FILTER_ERGEBNIS& filterErgebnis() = 0;
    // The shared progress window.
    virtual Frm_STATUS& status() = 0;
    // The saved result is the current portfolio: the main window's portfolio label shows
    // its name and its portfolio tree is filled anew.
    virtual void Show_Result_Portfolio(const QString& portfolioName) = 0;
};
