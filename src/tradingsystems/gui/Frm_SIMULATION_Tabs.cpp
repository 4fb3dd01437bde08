// The parameter tabs of the trading-system window: "Allgemeines" (capital, fees, analysis
// period, run mode, description), "Kaufbedingungen" and "Verkaufbedingungen" (the
// condition rows, the stop-loss and the time exit). Every combo box is editable and
// unsorted and offers the list of its name.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "tradingsystems/SimulationLists.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/SimulationWidgets.h"

using namespace simwidgets;

// The object name is also the key of the combo's list (Combo_List_For), so renaming a combo
// changes the entries it offers. Every combo gets the same fixed height of 22 and shows up to 25
// entries before scrolling.
QComboBox* Frm_SIMULATION::newCombo(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // The list only offers texts: a typed text is not added to it, and nothing completes
    // it to an entry of the list ("2" stays 2, not the list's "20"; "Gd(" stays as typed).
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(25);
    combo->addItems(tradingsystems::Combo_List_For(name));
    combo->setGeometry(left, top, width, 22);
    return combo;
}

// Builds the general tab inside one frame with fixed pixel positions: capital and fees on the
// left, the period and run-mode boxes below them, and the description and info button on the
// right.
void Frm_SIMULATION::buildGeneralTab(QWidget* page) {
    Frame_SIM_PARAMETER =
        frame(page, QStringLiteral("Frame_SIM_PARAMETER"), QStringLiteral("Simulations-Parameter"), 8, 8, 978, 560);
    QGroupBox* f = Frame_SIM_PARAMETER;
    Label_DUM_INITIAL_INVEST =
        label(f, QStringLiteral("Label_DUM_INITIAL_INVEST"), QStringLiteral("Start-Kapital"), 20, 36, 170);
    TXT_Startkapital = textBox(f, QStringLiteral("TXT_Startkapital"), 200, 34, 100);
    // Defaults until a stored system is loaded: 20000 start capital, 10 fee per buy and per sell,
    // and a 1500-day period.
    TXT_Startkapital->setText(QStringLiteral("20000"));
    Label_Währung1 = label(f, QStringLiteral("Label_Währung1"), QStringLiteral("$"), 306, 36, 20);

    Label_DUM_TRADING_FEE_PER_TRADE =
        label(f, QStringLiteral("Label_DUM_TRADING_FEE_PER_TRADE"), QStringLiteral("Trading-Gebühren"), 20, 76, 170);
    Label_FEE_PER_BUY_TRADE =
        label(f, QStringLiteral("Label_FEE_PER_BUY_TRADE"), QStringLiteral("pro Kauf"), 200, 76, 80);
    Text_HS_KAUFGebühr = textBox(f, QStringLiteral("Text_HS_KAUFGebühr"), 280, 74, 70);
    Text_HS_KAUFGebühr->setText(QStringLiteral("10"));
    Label_Währung2 = label(f, QStringLiteral("Label_Währung2"), QStringLiteral("$"), 356, 76, 20);
    Label_FEE_PER_SELL_TRADE =
        label(f, QStringLiteral("Label_FEE_PER_SELL_TRADE"), QStringLiteral("pro Verkauf"), 390, 76, 90);
    Text_HS_VERKAUFGebühr = textBox(f, QStringLiteral("Text_HS_VERKAUFGebühr"), 480, 74, 70);
    Text_HS_VERKAUFGebühr->setText(QStringLiteral("10"));
    Label_Währung3 = label(f, QStringLiteral("Label_Währung3"), QStringLiteral("$"), 556, 76, 20);

    Label_Analyse_Zeitraum =
        label(f, QStringLiteral("Label_Analyse_Zeitraum"), QStringLiteral("Analyse-Zeitraum"), 20, 116, 170);
    Option_TIMEFRAME[0] = option(f, QStringLiteral("Option_TIMEFRAME_0"), QStringLiteral("Letzte"), 200, 116, 70);
    // With the second option hidden, the first stays the only period choice the user can pick.
    Option_TIMEFRAME[0]->setChecked(true);
    Text_Analyse_Zeitraum = textBox(f, QStringLiteral("Text_Analyse_Zeitraum"), 272, 114, 70);
    Text_Analyse_Zeitraum->setText(QStringLiteral("1500"));
    Label_Tage = label(f, QStringLiteral("Label_Tage"), QStringLiteral("Tage"), 348, 116, 60);
    // The free period is never offered.
    Option_TIMEFRAME[1] =
        option(f, QStringLiteral("Option_TIMEFRAME_1"), QStringLiteral("Variabler Zeitraum:"), 200, 142, 150);
    Label_DUM_TIMEFRAME_START =
        label(f, QStringLiteral("Label_DUM_TIMEFRAME_START"), QStringLiteral("Start"), 360, 142, 40);
    Label_DUM_TIMEFRAME_END = label(f, QStringLiteral("Label_DUM_TIMEFRAME_END"), QStringLiteral("Ende"), 460, 142, 40);
    // The casts give the initializer list one element type, since the three widgets have different
    // pointer types.
    for (QWidget* hidden :
         {static_cast<QWidget*>(Option_TIMEFRAME[1]), static_cast<QWidget*>(Label_DUM_TIMEFRAME_START),
          static_cast<QWidget*>(Label_DUM_TIMEFRAME_END)})
        hidden->hide();

    Check_RUN_ALL_STOCKS = checkBox(f, QStringLiteral("Check_RUN_ALL_STOCKS"),
                                    QStringLiteral("Simulation für das Portfolio"), 20, 186, 240);
    Combo_Index = newCombo(f, QStringLiteral("Combo_Index"), 262, 185, 240);
    Check_RUN_ALL_HS =
        checkBox(f, QStringLiteral("Check_RUN_ALL_HS"), QStringLiteral("Handels-System-Typen"), 20, 226, 240);
    // Each entry ties a category box member to its object name and caption; box points to the
    // member, so the loop below fills the member itself.
    const struct {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } categories[] = {
        {&Check_RUN_Oszillatoren, "Check_RUN_Oszillatoren", "Oszillatoren"},
        {&Check_RUN_Trendfolger, "Check_RUN_Trendfolger", "Trendfolger"},
        {&Check_RUN_BANDS, "Check_RUN_BANDS", "Bänder"},
        {&Check_RUN_PIVOTPOINTS, "Check_RUN_PIVOTPOINTS", "Pivot-Punkte"},
        {&Check_RUN_Sonstige, "Check_RUN_Sonstige", "Sonstige"},
    };
    // The five boxes are placed at 252, 276, 300, 324 and 348, indented to 44 under
    // Check_RUN_ALL_HS.
    int top = 252;
    for (const auto& category : categories) {
        *category.box =
            checkBox(f, QString::fromLatin1(category.name), QString::fromUtf8(category.caption), 44, top, 220);
        (*category.box)->setChecked(true);
        top += 24;
    }

    Label_DUM_DESCRIPTION =
        label(f, QStringLiteral("Label_DUM_DESCRIPTION"), QStringLiteral("Beschreibung:"), 610, 36, 200);
    Text_HS_Beschreibung = new QPlainTextEdit(f);
    Text_HS_Beschreibung->setObjectName(QStringLiteral("Text_HS_Beschreibung"));
    Text_HS_Beschreibung->setGeometry(610, 58, 346, 330);
    // Multi-line with a vertical scroll bar; long lines wrap.
    Text_HS_Beschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text_HS_Beschreibung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text_HS_Beschreibung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of typing a tab into the description.
    Text_HS_Beschreibung->setTabChangesFocus(true);

    Picture_INFO = new QToolButton(f);
    Picture_INFO->setObjectName(QStringLiteral("Picture_INFO"));
    Picture_INFO->setIcon(QIcon(infoPicture(32)));
    Picture_INFO->setIconSize(QSize(32, 32));
    Picture_INFO->setAutoRaise(true);
    Picture_INFO->setCursor(Qt::PointingHandCursor);
    Picture_INFO->setToolTip(
        QStringLiteral("Klicken Sie hier, um weitere Informationen zu Handelssystemen zu erhalten."));
    // Places the button in the frame's lower right corner, below the description box.
    Picture_INFO->setGeometry(918, 510, 40, 40);
}

// Creates one condition column of five combos plus its "Periode" head. Combo names join prefix,
// part and index: prefix "Combo_Kauf", part "_Indikator" and index 1 give
// "Combo_Kauf_Indikator_1", which is also the key of the combo's list.
void Frm_SIMULATION::buildConditionRow(QGroupBox* frame, const QString& prefix, int index, int left, int top) {
    const auto name = [&](const char* part) {
        return prefix + QString::fromLatin1(part) + u'_' + QString::number(index);
    };
    // Only the exact buy prefix fills the buy arrays; any other prefix fills the sell arrays.
    const bool buy = prefix == QStringLiteral("Combo_Kauf");
    // References to the member arrays, so the assignments below store the new combos in the
    // window's own members.
    auto& indicator = buy ? Combo_Kauf_Indikator : Combo_Verkauf_Indikator;
    auto& indicatorPeriod = buy ? Combo_Kauf_Indikator_Periode : Combo_Verkauf_Indikator_Periode;
    auto& condition = buy ? Combo_Kauf_Bedingung : Combo_Verkauf_Bedingung;
    auto& parameter = buy ? Combo_Kauf_Parameter : Combo_Verkauf_Parameter;
    auto& parameterPeriod = buy ? Combo_Kauf_Parameter_Periode : Combo_Verkauf_Parameter_Periode;
    const std::size_t i = static_cast<std::size_t>(index);
    // The period column's head: elements 0 and 1 over the buy rows, 2 and 3 over the sell rows.
    const std::size_t head = i + (buy ? 0 : 2);
    Label_DUM_PERIODE[head] = label(frame, QStringLiteral("Label_DUM_PERIODE_") + QString::number(head),
                                    QStringLiteral("Periode"), left + 290, top, 80);
    // Rows of the column: indicator at top + 20, condition at top + 56 and parameter at top + 92,
    // with the period combos 290 pixels to the right of the indicator and parameter combos.
    indicator[i] = newCombo(frame, name("_Indikator"), left, top + 20, 280);
    indicatorPeriod[i] = newCombo(frame, name("_Indikator_Periode"), left + 290, top + 20, 80);
    condition[i] = newCombo(frame, name("_Bedingung"), left, top + 56, 280);
    parameter[i] = newCombo(frame, name("_Parameter"), left, top + 92, 280);
    parameterPeriod[i] = newCombo(frame, name("_Parameter_Periode"), left + 290, top + 92, 80);
}

// The two buy columns sit side by side at x 20 and 500 on the same row; the second-condition box
// at 500, 30 sits above the second column.
void Frm_SIMULATION::buildBuyTab(QWidget* page) {
    Frame_Kauf =
        frame(page, QStringLiteral("Frame_Kauf"), QStringLiteral("Kauf-Bedingungen (Indikatoren)"), 8, 8, 978, 210);
    buildConditionRow(Frame_Kauf, QStringLiteral("Combo_Kauf"), 0, 20, 60);
    buildConditionRow(Frame_Kauf, QStringLiteral("Combo_Kauf"), 1, 500, 60);
    Check_2te_KAUF_Bedingung = checkBox(Frame_Kauf, QStringLiteral("Check_2te_KAUF_Bedingung"),
                                        QStringLiteral("2te Kauf-Bedingung"), 500, 30, 240);

    // The market-phase filter is designed but takes no part in a backtest.
    Frame_Marktphase =
        frame(page, QStringLiteral("Frame_Marktphase"), QStringLiteral("Marktphasen-Filter"), 8, 230, 978, 150);
    Check_Trendphasen =
        checkBox(Frame_Marktphase, QStringLiteral("Check_Trendphasen"), QStringLiteral("Trendphasen"), 20, 30, 200);
    Check_TREND_AUF =
        checkBox(Frame_Marktphase, QStringLiteral("Check_TREND_AUF"), QStringLiteral("Aufwärts"), 40, 54, 160);
    Check_TREND_AB =
        checkBox(Frame_Marktphase, QStringLiteral("Check_TREND_AB"), QStringLiteral("Abwärts"), 40, 78, 160);
    Check_TREND_SEITE =
        checkBox(Frame_Marktphase, QStringLiteral("Check_TREND_SEITE"), QStringLiteral("Seitwärts"), 40, 102, 160);
    Check_Marktfilter_Kauf_an = checkBox(Frame_Marktphase, QStringLiteral("Check_Marktfilter_Kauf_an"),
                                         QStringLiteral("Marktfilter verwenden"), 300, 30, 240);
    Check3 = checkBox(Frame_Marktphase, QStringLiteral("Check3"), QStringLiteral("Nur kaufen, wenn Marktfilter aktiv"),
                      320, 54, 300);
    Check4 = checkBox(Frame_Marktphase, QStringLiteral("Check4"),
                      QStringLiteral("Nur kaufen, wenn Marktfilter inaktiv"), 320, 78, 300);
    // The whole frame and its boxes are created but never shown.
    Frame_Marktphase->hide();
}

void Frm_SIMULATION::buildSellTab(QWidget* page) {
    // The exit-type options lie on the page itself, to the left of the frames they select: the
    // first beside the indicator frame, the second beside the time frame.
    Option_EXIT_TYP[0] = option(page, QStringLiteral("Option_EXIT_TYP_0"), QString(), 10, 30, 22);
    Option_EXIT_TYP[0]->setChecked(true);
    Frame_Verkauf = frame(page, QStringLiteral("Frame_Verkauf"), QStringLiteral("Verkauf-Bedingungen (Indikatoren)"),
                          36, 8, 950, 270);
    // The sell columns use the same positions as the buy columns, but inside the wider sell frame.
    buildConditionRow(Frame_Verkauf, QStringLiteral("Combo_Verkauf"), 0, 20, 60);
    buildConditionRow(Frame_Verkauf, QStringLiteral("Combo_Verkauf"), 1, 500, 60);
    Check_2te_VERKAUF_Bedingung = checkBox(Frame_Verkauf, QStringLiteral("Check_2te_VERKAUF_Bedingung"),
                                           QStringLiteral("2te Verkauf-Bedingung"), 500, 30, 240);
    Check_ADD_STOP_LOSS = checkBox(Frame_Verkauf, QStringLiteral("Check_ADD_STOP_LOSS"),
                                   QStringLiteral("Stop-Loss berücksichtigen"), 20, 226, 220);
    Combo_Stop_Loss_Typ = newCombo(Frame_Verkauf, QStringLiteral("Combo_Stop_Loss_Typ"), 240, 225, 380);
    Combo_STOPLOSS_PCT = newCombo(Frame_Verkauf, QStringLiteral("Combo_STOPLOSS_PCT"), 630, 225, 70);
    // Setting the edit text gives a default of "5" whether or not the list holds that entry.
    Combo_STOPLOSS_PCT->setEditText(QStringLiteral("5"));
    Label_STOPLOSS_PCT = label(Frame_Verkauf, QStringLiteral("Label_STOPLOSS_PCT"), QStringLiteral("%"), 706, 226, 20);

    Option_EXIT_TYP[1] = option(page, QStringLiteral("Option_EXIT_TYP_1"), QString(), 10, 320, 22);
    Frame_Zeit_Nach_Einstieg = frame(page, QStringLiteral("Frame_Zeit_Nach_Einstieg"),
                                     QStringLiteral("Verkauf-Bedingungen (Zeitlich)"), 36, 296, 450, 80);
    Combo_EXIT_Zeitlich = newCombo(Frame_Zeit_Nach_Einstieg, QStringLiteral("Combo_EXIT_Zeitlich"), 20, 36, 70);
    // The time exit also defaults to 5 days after the buy.
    Combo_EXIT_Zeitlich->setEditText(QStringLiteral("5"));
    Label_DUM_DAYS_AFTER_BUY = label(Frame_Zeit_Nach_Einstieg, QStringLiteral("Label_DUM_DAYS_AFTER_BUY"),
                                     QStringLiteral("Tage nach Kauf"), 100, 37, 200);
}
