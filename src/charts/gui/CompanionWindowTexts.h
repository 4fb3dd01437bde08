#pragma once
// The texts of the chart's companion windows from their sections of the language file,
// each applied first thing in its window's load: the candlestick window ([FRM_CANDLESTICK]:
// caption, header, frames, info tool tip and its two buttons; the pattern boxes keep their
// names), the daily values ([FRM_WERTE]: caption and menu; the column titles follow the
// language name), the month view ([FRM_MONTH]: caption, the month-change caption and the
// seven weekday names the calendar's header shows) and the 3D view ([FRM_3DFKT]).
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

// The weekday names of the month view's header, Monday first; empty until a language file
// provides them, and kept when a later file lacks them.
struct WeekdayTexts {
    QString Txt_Weekday_Monday;
    QString Txt_Weekday_Tuesday;
    QString Txt_Weekday_Wednesday;
    QString Txt_Weekday_Thursday;
    QString Txt_Weekday_Friday;
    QString Txt_Weekday_Saturday;
    QString Txt_Weekday_Sunday;
    // 1 = Monday .. 7 = Sunday.
    const QString& name(int weekday) const;
};

const localisation::WindowTextTable& FRM_CANDLESTICK_Text_Table();
const localisation::WindowTextTable& FRM_WERTE_Text_Table();
// The month view's table sets the weekday names into the texts given.
localisation::WindowTextTable Frm_MONTH_Text_Table(WeekdayTexts& weekdays);
const localisation::WindowTextTable& Frm_3DFKT_Text_Table();

void Apply_Language_Texts_FRM_CANDLESTICK(const FileServices& files, const QString& languageFilePath, QWidget& window);
void Apply_Language_Texts_FRM_WERTE(const FileServices& files, const QString& languageFilePath, QWidget& window);
void Apply_Language_Texts_Frm_MONTH(const FileServices& files, const QString& languageFilePath, QWidget& window,
                                    WeekdayTexts& weekdays);
void Apply_Language_Texts_Frm_3DFKT(const FileServices& files, const QString& languageFilePath, QWidget& window);
