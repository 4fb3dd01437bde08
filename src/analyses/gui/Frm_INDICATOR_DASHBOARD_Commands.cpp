// The dashboard's commands: its load with the placement and the stored slots, the update
// of every checked slot, the slots' check boxes and the hidden analysis button.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "analyses/DashboardSettings.h"
#include "analyses/Optimierung_Berechnung.h"
#include "analyses/TooFewDaysTexts.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/AnalysisWindowTexts.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "marketdata/PriceFiles.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"

using analyses::DashboardGroup;
using analysesgui::waitCursor;

namespace {

// Chart windows at least this wide (twips) leave no room beside them.
constexpr int kChartWidthBesideTwips = 16500;

}  // namespace

void Frm_INDICATOR_DASHBOARD::Form_Load() {
    Apply_Language_Texts_Frm_INDICATOR_DASHBOARD(modules_.files, modules_.texts.Language_File_Path,
                                                 [this]() -> QWidget& { return *this; });
    caption_ = windowTitle();
    place();
    for (const analyses::DashboardGroupRow& row : analyses::Dashboard_Groups())
        for (int i = 0; i < row.shownSlots; ++i) {
            QComboBox* combo = slot(row.group, i).combo;
            const QSignalBlocker quiet(combo);
            combo->clear();
            combo->addItems(row.items);
        }
    applyStoredSlots();
    const platform::MessageBoxService::Action action(modules_.msg);
    if (action) Update_Indicator_Dashboard();
}

// Beside the chart window where it leaves room, otherwise over the main window; always
// wholly on the screen.
void Frm_INDICATOR_DASHBOARD::place() {
    const QRect chart = host_.Chart_Window_Frame();
    const QRect main = host_.Main_Window_Frame();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    QPoint at = platform::pixelsToTwips(chart.width()) < kChartWidthBesideTwips
                    ? QPoint(chart.x() + chart.width(), chart.y())
                    : QPoint(main.x() + size.width() / 2, main.y() + size.height() / 2);
    const QRect area = platform::availableScreenArea(this);
    if (!area.isEmpty()) {
        at.setX(std::max(area.left(), std::min(at.x(), area.x() + area.width() - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.y() + area.height() - size.height())));
    }
    move(at);
}

// Load_Dashboard_Settings put into the slots the window shows: each group's names first,
// then its check boxes. Setting them runs no slot handler: the values stored are the
// values shown, and the load computes the dashboard once at its end.
void Frm_INDICATOR_DASHBOARD::applyStoredSlots() {
    const analyses::DashboardSettingsValues stored = analyses::Load_Dashboard_Settings(modules_.settings);
    for (const DashboardGroup group : analyses::Dashboard_Settings_Order()) {
        const analyses::DashboardGroupRow& row = analyses::Dashboard_Group(group);
        const std::vector<analyses::DashboardSlotSetting>& storedSlots = stored[static_cast<std::size_t>(group)];
        // Each list marks the stored name its text shows.
        for (int i = 0; i < row.shownSlots; ++i)
            platform::showComboChoice(*slot(group, i).combo, storedSlots[static_cast<std::size_t>(i)].name);
        for (int i = 0; i < row.shownSlots; ++i) {
            QCheckBox* check = slot(group, i).check;
            const QSignalBlocker quiet(check);
            check->setChecked(storedSlots[static_cast<std::size_t>(i)].checked);
        }
    }
}

void Frm_INDICATOR_DASHBOARD::Update_Indicator_Dashboard(bool messages) {
    const auto wait = waitCursor();
    const QString share = marketdata::Share_Of_Series(modules_.prices);
    setWindowTitle(share.isEmpty() ? caption_ : caption_ + QStringLiteral(" (") + share + u')');
    bool unknown = false;
    QStringList tooShort;  // the names of the slots that show "NA" for want of days
    for (const analyses::DashboardGroupRow& row : analyses::Dashboard_Groups())
        for (int i = 0; i < row.slotCount; ++i) {
            const Slot s = slot(row.group, i);
            if (!s.check->isChecked()) continue;
            const analyses::DashboardSlotOutcome outcome =
                analyses::Dashboard_Slot(modules_.engine, row.group, s.combo->currentText());
            if (outcome.kind == analyses::DashboardSlotOutcome::Kind::Unknown) unknown = true;
            if (outcome.kind == analyses::DashboardSlotOutcome::Kind::NoValue &&
                !tooShort.contains(s.combo->currentText().trimmed()))
                tooShort << s.combo->currentText().trimmed();
            showSlot(row.group, i, outcome);
        }
    if (!messages) return;
    // One message for the update, however many slots name something their group does
    // not know; those slots keep what they showed.
    if (unknown)
        modules_.msg.Show(modules_.texts.Msg_No_Vaild_Indicator_Header, modules_.texts.Msg_No_Vaild_Indicator_Text,
                          platform::MsgStyleInformation);
    // And one for the slots that read "NA": the share's days are too few for them.
    if (!tooShort.isEmpty())
        modules_.msg.Show(modules_.texts.Msg_Not_Enough_Stockquotes_Header,
                          analyses::Too_Few_Days_Prompt(modules_.texts, modules_.prices.Days_Loaded,
                                                        tooShort.join(QStringLiteral(", "))),
                          platform::MsgStyleInformation);
}

void Frm_INDICATOR_DASHBOARD::showSlot(DashboardGroup group, int index, const analyses::DashboardSlotOutcome& outcome) {
    const Slot s = slot(group, index);
    switch (outcome.kind) {
        case analyses::DashboardSlotOutcome::Kind::Unknown:
            return;
        case analyses::DashboardSlotOutcome::Kind::Empty:
            s.value->setText(outcome.label);
            return;
        case analyses::DashboardSlotOutcome::Kind::NoValue:
            // No value to mark: the marker as for a switched-off slot, no arrow.
            s.value->setText(outcome.label);
            if (s.marker) moveMarker(s, 0.0);
            if (s.rating) s.rating->clear();
            return;
        case analyses::DashboardSlotOutcome::Kind::Shown:
            s.value->setText(outcome.label);
            if (outcome.markerTwips && s.marker) moveMarker(s, *outcome.markerTwips);
            if (outcome.arrowUp && s.rating)
                s.rating->setPixmap((*outcome.arrowUp ? Img_Arrow_Up : Img_Arrow_Down)->pixmap());
            return;
    }
}

void Frm_INDICATOR_DASHBOARD::moveMarker(const Slot& s, double twips) {
    // Whole pixels; a marker far off its scale is kept just outside the window.
    const double x = s.scale->x() + std::clamp(twips, -1.0e6, 1.0e6) / platform::kTwipsPerPixel;
    const int left = static_cast<int>(platform::roundHalfEven(std::clamp(x, -10.0, width() + 10.0)));
    s.marker->move(left, s.marker->y());
}

void Frm_INDICATOR_DASHBOARD::Check_Click(DashboardGroup group, int index) {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const Slot s = slot(group, index);
    analyses::Save_Dashboard_Slot(modules_.settings, group, index, s.check->isChecked(), s.combo->currentText());
    if (s.check->isChecked()) {
        Update_Indicator_Dashboard();
        return;
    }
    // Switched off: the value reads 0 and the marker goes back to its scale's left edge;
    // a filter's arrow stays.
    s.value->setText(QStringLiteral("0"));
    if (s.marker) moveMarker(s, 0.0);
}

void Frm_INDICATOR_DASHBOARD::CMD_Zeige_Optima_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    analyses::Optimierung_Berechnung& opt = modules_.optimiser;
    {
        const auto wait = waitCursor();
        opt.Opt_Period_From = 14;
        opt.Opt_Period_To = 14;
        for (QComboBox* combo : Combo_Trend_Detector) {
            const QString name = combo->currentText();
            setWindowTitle(QStringLiteral("Analyse für ") + name + QStringLiteral(" wird durchgeführt"));
            opt.Optimize_Indicator(1, name.toStdString(), 14, 14, 0, 100, 0, 100);
        }
    }
    const auto single = [](float v) { return QString::fromStdString(platform::numberToTextSingle(v)); };
    const auto text = [](const std::string& v) { return QString::fromStdString(v); };
    // The last optimisation's results, one line each, in one box.
    const QStringList lines{
        QStringLiteral("Höchster Gewinn: ") + single(opt.Opt_Best_Abs_Profit),
        QStringLiteral("Periode ") + QString::number(opt.Opt_Best_Period),
        QStringLiteral("KAUF ") + QString::number(opt.Opt_Best_Buy_Level),
        QStringLiteral("VERKAUF ") + QString::number(opt.Opt_Best_Sell_Level),
        QStringLiteral("ERSTER ") + text(opt.Opt_Best_First_Buy_Price_Text),
        QStringLiteral("GEWINN ") + single(opt.Opt_Best_Wins),
        QStringLiteral("VERLUST ") + single(opt.Opt_Best_Losses),
        QStringLiteral("PROTOKOLL ") + text(opt.Opt_Best_Trade_History),
        QStringLiteral("Anz. Transaktionen ") + QString::number(opt.Opt_Best_Trade_Count),
        QStringLiteral("Letzter Indi-Wert: ") + single(opt.Opt_Best_Last_Indicator_Value),
        QStringLiteral(" %-Gewinn: ") + single(opt.Opt_Best_Profit_Pct),
        QStringLiteral("Mittlere Dauer: ") + single(opt.Opt_Best_Avg_Days),
        QStringLiteral("%pro Tag ") + single(opt.Opt_Best_Profit_Per_Day),
        QStringLiteral("%pro Transaktion ") + single(opt.Opt_Best_Avg_Profit_Pct),
        QStringLiteral("Distanz Kaufpunkt ") + single(opt.Opt_Best_Buy_Distance),
        QStringLiteral("Distanz VerKaufpunkt ") + single(opt.Opt_Best_Sell_Distance),
    };
    modules_.msg.Show(QString(), lines.join(QStringLiteral("\r\n")), 0 /* OK, no icon */);
}
