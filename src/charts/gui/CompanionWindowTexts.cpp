/*
 * Builds the language-file tables of the four companion windows and applies each one to its window
 * through the shared applyWindowTexts. Each table pairs its section name with keys, and each key
 * with a target: the window caption, a named control's caption or tool tip, or a text variable.
 * Three of the tables are function-local statics built on first use. The month table is built
 * again on each call, because its targets are the fields of the WeekdayTexts passed in. Reading it
 * therefore fills that struct rather than widgets.
 */
#include "charts/gui/CompanionWindowTexts.h"

#include "localisation/gui/WidgetTexts.h"

using namespace Qt::Literals::StringLiterals;
using T = localisation::TextTarget;

const QString& WeekdayTexts::name(int weekday) const {
    const QString* names[] = {&Txt_Weekday_Monday, &Txt_Weekday_Tuesday,  &Txt_Weekday_Wednesday, &Txt_Weekday_Thursday,
                              &Txt_Weekday_Friday, &Txt_Weekday_Saturday, &Txt_Weekday_Sunday};
    // Maps 1..7 onto array slots 0..6 by (weekday + 6) % 7. For example, 1 gives 7 % 7 = 0
    // (Monday) and 7 gives 13 % 7 = 6 (Sunday). A 0 also lands on slot 6, so it reads as Sunday.
    return *names[(weekday + 6) % 7];
}

// Built once, on the first call, and kept for the program's life, so the returned reference stays
// valid. Its targets are the object names the candlestick window sets in its build (Label_Header,
// Frame_BULL, Picture_CS_INFO, CMD_Calc, CMD_Close). Renaming one of those controls means renaming
// it here as well.
const localisation::WindowTextTable& FRM_CANDLESTICK_Text_Table() {
    static const localisation::WindowTextTable table{
        u"[FRM_CANDLESTICK]"_s,
        {
            {u"FRM_CANDLESTICK_ID_FORM_HEADER="_s, {T::windowCaption()}},
            {u"FRM_CANDLESTICK_ID_LABEL_HEADER="_s, {T::caption(u"Label_Header"_s)}},
            {u"FRM_CANDLESTICK_ID_FRAME_BULL="_s, {T::caption(u"Frame_BULL"_s)}},
            {u"FRM_CANDLESTICK_ID_FRAME_BEAR="_s, {T::caption(u"Frame_BEAR"_s)}},
            {u"FRM_CANDLESTICK_ID_TOOLTIP_INFO="_s, {T::toolTip(u"Picture_CS_INFO"_s)}},
            {u"FRM_CANDLESTICK_ID_CMD_MUSTER="_s, {T::caption(u"CMD_Calc"_s)}},
            {u"FRM_CANDLESTICK_ID_CMD_CLOSE="_s, {T::caption(u"CMD_Close"_s)}},
        }};
    return table;
}

// The daily-values table sets only the caption and the five menu entries. The window's column
// titles take no key from this section.
const localisation::WindowTextTable& FRM_WERTE_Text_Table() {
    static const localisation::WindowTextTable table{
        u"[FRM_WERTE]"_s,
        {
            {u"FRM_WERTE_ID_HEADER="_s, {T::windowCaption()}},
            {u"FRM_WERTE_ID_MENU_SETTINGS="_s, {T::caption(u"MENU_DAYSHOW_SETTINGS"_s)}},
            {u"FRM_WERTE_ID_MENU_SHOW_2_YEARS="_s, {T::caption(u"MENU_SHOW_2_YEARS"_s)}},
            {u"FRM_WERTE_ID_MENU_SHOW_5_YEARS="_s, {T::caption(u"MENU_SHOW_5_YEARS"_s)}},
            {u"FRM_WERTE_ID_MENU_SHOW_10_YEARS="_s, {T::caption(u"MENU_SHOW_10_YEARS"_s)}},
            {u"FRM_WERTE_ID_MENU_SHOW_ALL="_s, {T::caption(u"MENU_SHOW_MAX_YEARS"_s)}},
        }};
    return table;
}

// Returned by value rather than kept static. Each table writes into the WeekdayTexts it was given,
// so one shared static copy would stay tied to the first caller's struct.
localisation::WindowTextTable Frm_MONTH_Text_Table(WeekdayTexts& w) {
    return localisation::WindowTextTable{
        u"[FRM_MONTH]"_s,
        {
            {u"FRM_MONTH_ID_FORM_HEADER="_s, {T::windowCaption()}},
            {u"FRM_MONTH_ID_LABEL_DUM_MONTH_CHG="_s, {T::caption(u"Label_DUM_MONTH_CHG"_s)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_MONDAY="_s, {T::textVariable(w.Txt_Weekday_Monday)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_TUESDAY="_s, {T::textVariable(w.Txt_Weekday_Tuesday)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_WEDNESDAY="_s, {T::textVariable(w.Txt_Weekday_Wednesday)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_THURSDAY="_s, {T::textVariable(w.Txt_Weekday_Thursday)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_FRIDAY="_s, {T::textVariable(w.Txt_Weekday_Friday)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_SATURDAY="_s, {T::textVariable(w.Txt_Weekday_Saturday)}},
            {u"FRM_MONTH_ID_LABEL_WEEKDAY_SUNDAY="_s, {T::textVariable(w.Txt_Weekday_Sunday)}},
        }};
}

// Thirteen keys, each aimed at a control name of the 3D window. The close button here is targeted
// as CMD_CLOSE, not as CMD_Close.
const localisation::WindowTextTable& Frm_3DFKT_Text_Table() {
    static const localisation::WindowTextTable table{
        u"[FRM_3DFKT]"_s,
        {
            {u"FRM_3DFKT_ID_FORM_HEADER="_s, {T::windowCaption()}},
            {u"FRM_3DFKT_ID_LABEL_HEADER="_s, {T::caption(u"Label_Header"_s)}},
            {u"FRM_3DFKT_ID_FRAME="_s, {T::caption(u"Frame_Anzeige"_s)}},
            {u"FRM_3DFKT_ID_AMPLITUDE="_s, {T::caption(u"Label_Amplitude"_s)}},
            {u"FRM_3DFKT_ID_STAUCHUNG="_s, {T::caption(u"Label_Stauchung"_s)}},
            {u"FRM_3DFKT_ID_DREHUNG="_s, {T::caption(u"Label_Drehung"_s)}},
            {u"FRM_3DFKT_ID_X_VERSCHIEBUNG="_s, {T::caption(u"Label_X_Offset"_s)}},
            {u"FRM_3DFKT_ID_Y_VERSCHIEBUNG="_s, {T::caption(u"Label_Y_Offset"_s)}},
            {u"FRM_3DFKT_ID_CMD_ANIMIERE="_s, {T::caption(u"CMD_AMPLI_ANIM"_s)}},
            {u"FRM_3DFKT_ID_X_AUFLOESUNG="_s, {T::caption(u"Label_RES_X"_s)}},
            {u"FRM_3DFKT_ID_Y_AUFLOESUNG="_s, {T::caption(u"Label_RES_Y"_s)}},
            {u"FRM_3DFKT_ID_CMD_ANZEIGEN="_s, {T::caption(u"CMD_ZEICHNE"_s)}},
            {u"FRM_3DFKT_ID_CMD_SCHLIESSEN="_s, {T::caption(u"CMD_CLOSE"_s)}},
        }};
    return table;
}

using localisation::applyWindowTexts;

// Each wrapper only binds its window's table to the shared applier. The candlestick window calls
// its wrapper as the first step of its load.
void Apply_Language_Texts_FRM_CANDLESTICK(const FileServices& files, const QString& path, QWidget& window) {
    applyWindowTexts(files, path, FRM_CANDLESTICK_Text_Table(), window);
}

void Apply_Language_Texts_FRM_WERTE(const FileServices& files, const QString& path, QWidget& window) {
    applyWindowTexts(files, path, FRM_WERTE_Text_Table(), window);
}

void Apply_Language_Texts_Frm_MONTH(const FileServices& files, const QString& path, QWidget& window,
                                    WeekdayTexts& weekdays) {
    // The temporary table lives until applyWindowTexts returns, which is as long as it is needed.
    // The weekday names it reads end up in weekdays, not on the window's widgets.
    applyWindowTexts(files, path, Frm_MONTH_Text_Table(weekdays), window);
}

void Apply_Language_Texts_Frm_3DFKT(const FileServices& files, const QString& path, QWidget& window) {
    applyWindowTexts(files, path, Frm_3DFKT_Text_Table(), window);
}
