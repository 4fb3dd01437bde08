#pragma once
// The screener's parameter record: the value of every control of the screener window that
// a run or a filter file reads, under the control's name (an element Name(i) of a control
// array as "Name_i"). Check boxes hold their state ("1" on, "0" off), sliders their
// position, combo boxes their text as typed, the option group Option_INPUT the index of
// the chosen option; the candlestick selection is a list of its own. The window fills one
// from its controls before a run or a save and applies the values a filter file holds.
#include <QHash>
#include <QString>
#include <QStringList>

namespace screener {

struct FilterSettings {
    QHash<QString, QString> values;
    QStringList List_CANDLE_AUSWAHL;

    void set(const QString& control, const QString& value) { values.insert(control, value); }
    // The text as it stands ("" for a control without a value).
    QString text(const QString& control) const { return values.value(control); }
    // The text without leading and trailing blanks.
    QString trimmed(const QString& control) const { return values.value(control).trimmed(); }
    // A check box is on when its state is 1.
    bool checked(const QString& control) const;
    // A slider's position or an option group's index.
    int position(const QString& control) const;
    // The lenient number of the text (0 when it does not begin with a number).
    double number(const QString& control) const;
};

// The index of the chosen input list (Option_INPUT): the shares of the list named in
// Combo_Index, the shares of that list of one industry, or every share of the price folder.
enum class InputOption { Index = 0, Sector = 1, Folder = 2 };
InputOption inputOption(const FilterSettings& settings);

}  // namespace screener
