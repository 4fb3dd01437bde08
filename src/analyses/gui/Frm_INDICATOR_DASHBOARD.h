#pragma once
// The indicator dashboard "Indikatoren-Dashboard": the newest value of up to thirty
// indicators of the share the price series hold, in five groups of slots (Trendbestimmer,
// Oszillatoren, Trendfolger, Bänder, Nichtlineare Filter). A checked slot shows its
// indicator's value at day 1 (computed with the user parameters), a marker on the slot's
// scale or, for the filters, whether the close lies above the filter. Which slots are
// checked and the name of each is stored in the settings section DASHBOARD.
//
// The window works on whatever share the series hold; it never loads a share. The share
// display refreshes it after every share while the indicator window's button opened it
// (Dashboard_Closed_Flag 0); those refreshes show no message: a name a slot does not know
// is reported once per command of the window.
#include <QWidget>
#include <array>
#include <vector>

#include "analyses/DashboardTable.h"
#include "analyses/gui/AnalysesModules.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

class Frm_INDICATOR_DASHBOARD : public QWidget {
    Q_OBJECT
public:
    Frm_INDICATOR_DASHBOARD(const AnalysesModules& modules, AnalysesHost& host);

    // Texts, placement beside the chart window (within the screen), the slots' lists,
    // the stored slots, then the values.
    void Form_Load();
    // Recomputes and shows every checked slot, and names the share they are computed from
    // in the window's caption ("Indikatoren-Dashboard (MSFT)"): the price series can hold
    // another share than the chart shows (a tile of the tile map makes a share the current
    // one without drawing it). With `messages`, a slot whose name its group does not know
    // is reported once; the share display's refresh passes false.
    void Update_Indicator_Dashboard(bool messages = true);
    // The check box handler of a slot (group, index from 0): stores the slot, then
    // recomputes (checked) or resets the slot's display (unchecked).
    void Check_Click(analyses::DashboardGroup group, int slot);
    // "Umfangreiche Analyse" (hidden): the period-14 optimisation of every Trendbestimmer
    // slot's indicator, then the last one's results.
    void CMD_Zeige_Optima_Click();

    QLabel* Label_Header_TrendDetector;
    QLabel* Label_Header_Oszillator;
    QLabel* Label_Header_Trendfolger;
    QLabel* Label_Header_Bänder;
    QLabel* Label_Header_Nichtlinear;
    std::array<QLabel*, 4> Label_Last_Value{};  // Label_Last_Value_01 .. _04
    QLabel* Label_DUM_INDI_CLOSE;
    QLabel* IMG_BOX_TrendDetector;
    QLabel* IMG_BOX_Oszillator;
    QLabel* IMG_BOX_Trendfolger;
    QLabel* IMG_BOX_Bänder;

    // The slots, index 0 first (objectNames Check_Trend_Detector_0 ...).
    std::vector<QCheckBox*> Check_Trend_Detector, Check_Oszillator, Check_Trendfolger, Check_Bänder, Check_NichtLinear;
    std::vector<QComboBox*> Combo_Trend_Detector, Combo_Oszillator, Combo_Trendfolger, Combo_Bänder, Combo_NichtLinear;
    std::vector<QLabel*> Label_Trend_Detector_Last, Label_Oszillator_Last, Label_Trendfolger_Last, Label_Bänder_Last,
        Label_NichtLinear_Last;
    std::vector<QLabel*> Image_Trend_Detector_Skala, Image_Oszillator_Skala, Image_Trendfolger_Skala,
        Image_Bänder_Skala;
    std::vector<QFrame*> Line_Trend_Detector, Line_Oszillator, Line_Bänder;
    std::vector<QLabel*> IMG_NichtLinear_Rating;
    QLabel* Img_Arrow_Up;
    QLabel* Img_Arrow_Down;
    // Hidden.
    QPushButton* CMD_Zeige_Optima;
    QSlider* Slider_Dashboard_Periode;
    QComboBox* Combo1;

    // One slot's controls; marker, scale and rating are null where the group has none.
    struct Slot {
        QCheckBox* check;
        QComboBox* combo;
        QLabel* value;
        QLabel* scale;
        QFrame* marker;
        QLabel* rating;
    };
    Slot slot(analyses::DashboardGroup group, int index) const;
    // Where the slot's marker stands, in pixels right of its scale's left edge.
    int markerLeft(analyses::DashboardGroup group, int index) const;

signals:
    // The window was closed (its unload): the share display stops refreshing it and its
    // owner gives it up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The control arrays of a group; null where the group has none.
    struct GroupArrays {
        std::vector<QCheckBox*>* check;
        std::vector<QComboBox*>* combo;
        std::vector<QLabel*>* value;
        std::vector<QLabel*>* scale;
        std::vector<QFrame*>* marker;
        std::vector<QLabel*>* rating;
    };
    GroupArrays arrays(analyses::DashboardGroup group);
    void buildGroup(const analyses::DashboardGroupRow& row, int checkLeft, int comboLeft, int valueLeft, int top);
    void buildDecoration();
    void place();
    void applyStoredSlots();
    void showSlot(analyses::DashboardGroup group, int index, const analyses::DashboardSlotOutcome& outcome);
    void moveMarker(const Slot& s, double twips);

    AnalysesModules modules_;
    AnalysesHost& host_;
    QString caption_;  // the window's caption in the interface language, without a share
};
