#pragma once
// The indicator dashboard's rules without its window: the five groups of slots with their
// control names, settings keys, list items and the names each group knows; the indicator
// of each name (its calculation with the user parameters and the series read at day 1);
// where a value puts the slot's marker on its scale; and the rating arrow of the
// non-linear filters.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class IndicatorEngine;

namespace analyses {

enum class DashboardGroup { TrendDetector, Oszillator, Trendfolger, Baender, NichtLinear };
inline constexpr int kDashboardGroupCount = 5;

// What a slot shows besides its value label.
enum class DashboardDisplay {
    Marker,     // a blue line over the slot's scale
    ValueOnly,  // the value label alone
    Rating,     // the up or down arrow: is the close above the filter?
};

struct DashboardGroupRow {
    DashboardGroup group;
    QString heading;       // objectName of the heading label
    QString headingText;   // its designed caption
    QString stem;          // Check_<stem>, Combo_<stem>, Label_<stem>_Last, Line_<stem>, Image_<stem>_Skala
    int slotCount = 0;     // slots the window holds (and whose settings are read)
    int shownSlots = 0;    // slots the window shows, fills and restores
    QString keyStem;       // the settings keys' stem as read: "<keyStem><n>_FLAG", "_INDI"
    QString savedKeyStem;  // the same keys as the check boxes write them
    DashboardDisplay display = DashboardDisplay::ValueOnly;
    QStringList items;       // put into each shown slot's list at load
    QStringList knownNames;  // what a slot of the group computes
};

// The groups in the order an update walks them: Trendbestimmer, Oszillatoren, Trendfolger,
// Bänder, Nichtlineare Filter.
const std::vector<DashboardGroupRow>& Dashboard_Groups();
const DashboardGroupRow& Dashboard_Group(DashboardGroup group);

// The scales are 1500 twips wide; a marker stands that many twips right of the scale's
// left edge (negative: left of it).
inline constexpr double kDashboardScaleWidthTwips = 1500.0;
// The marker of a value in a slot of the group; none where the marker stays where it
// was (a name the group shows without a marker, a group without markers).
std::optional<double> Dashboard_Marker_Twips(DashboardGroup group, const QString& upperName, double value);

// The rating of a non-linear filter: up when the close is at or above the filter.
inline bool Dashboard_Arrow_Up(double filterValue, double close) { return !(filterValue > close); }

// Whether a slot of the group computes the name (upper case).
bool Dashboard_Knows(DashboardGroup group, const QString& upperName);
// Computes the named indicator (upper case) with the user parameters over days
// 1..Analysis_Days of the engine's share and returns its value at day 1; none for a name
// of no group, and none when the share has fewer days loaded than the value reads (the
// engine's reach rule, indicators/IndicatorReach.h).
std::optional<double> Dashboard_Indicator_Value(IndicatorEngine& engine, const QString& upperName);

// What one checked slot shows after an update.
struct DashboardSlotOutcome {
    enum class Kind {
        Empty,    // no name: "NA"
        Unknown,  // a name the group does not know: the message, the slot as it was
        NoValue,  // the share is too short for the indicator: "NA", the marker at the scale's left edge, no arrow
        Shown,    // label, and marker or arrow as the group shows them
    };
    Kind kind = Kind::Empty;
    QString label;
    std::optional<double> markerTwips;
    std::optional<bool> arrowUp;
};
// The slot of the group with the combo's text, computed over the engine's share.
DashboardSlotOutcome Dashboard_Slot(IndicatorEngine& engine, DashboardGroup group, const QString& comboText);

}  // namespace analyses
