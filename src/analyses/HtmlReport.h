#pragma once
// The HTML share report: the current share's key figures, its price chart and one chart
// of every indicator of the indicator window, put into the page template
// Auswertungen/TEMPLATE_AKTIEN_AUSWERTUNG.htm (shipped with the program) and written as
// Auswertungen/ERGEBNIS_AKTIEN_AUSWERTUNG.htm with its pictures beside it.
//
// The pictures are PNG files (CHART_MAIN.png and CHART_0<i>.png), drawn synchronously
// into image surfaces of their own, so the indicator window keeps what it shows. The
// placeholders are replaced in one pass: a value is never scanned for placeholders again,
// and every value taken from outside is HTML-escaped.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "charts/IndicatorPaneFrame.h"
#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"

class FileServices;
class IndicatorEngine;

namespace analyses {

inline const QString kReportTemplateFile = QStringLiteral("TEMPLATE_AKTIEN_AUSWERTUNG.htm");
inline const QString kReportPageFile = QStringLiteral("ERGEBNIS_AKTIEN_AUSWERTUNG.htm");
inline const QString kReportMainPicture = QStringLiteral("CHART_MAIN.png");

// "&", "<", ">", '"' and "'" as HTML character references.
QString Html_Escape(const QString& text);

struct ReportPlaceholder {
    QString word;
    QString value;
};
// Replaces every occurrence of every word in one pass from the start of the text: where
// several words begin at one place the first of the list wins, and a value put in is
// never searched again.
QString Replace_Report_Placeholders(const QString& text, const std::vector<ReportPlaceholder>& placeholders);

// "CHART_0<i>.png" (CHART_00 ... CHART_09, CHART_010 ...).
QString Report_Picture_Name(int item);
// The block of indicator item i: its name, period and newest value (escaped) above its
// picture.
QString Report_Indicator_Block(int item, const QString& name, int period, const QString& value);
// "<newest date> bis <oldest analysed date> = (<Analysis_Days>) Tage".
QString Report_Analysis_Period(const PriceSeries& prices);

// What the chart window shows of the share (its fundamentals labels, as shown).
struct ReportFundamentals {
    QString name, branche, ebita, kgv, kapitalisierung, ziel;
};

struct HtmlReportInputs {
    QString symbol;
    ReportFundamentals fundamentals;
    QString today;              // the date as the report shows it
    QImage priceChart;          // the chart window's price chart as shown
    QStringList indicators;     // the indicator window's list, in its order
    int period = 0;             // the indicator window's period, kept by a name without one of its own
    charts::PixelSurface pane;  // the indicator pane: its size, background colour and picture
    charts::PaneColours colours;
    bool showTrigger = true;
};

// The template's fields: the placeholder words the report fills in, in the order of
// Report_Placeholders.
const QStringList& Report_Template_Fields();
// A text is a report template when it holds at least one of its fields: a page without any
// (a web server's error page sent as an answer, an emptied file) would give a report
// without a share, a figure or a chart.
bool Is_Report_Template(const QString& text);

// The placeholders of the template and their values (the indicator blocks first); a key
// figure the chart window shows empty reads "N/A".
std::vector<ReportPlaceholder> Report_Placeholders(const HtmlReportInputs& inputs, const PriceSeries& prices,
                                                   const QString& blocks);

struct HtmlReportOutcome {
    bool written = false;
    QString failedPath;  // the file that could not be written
    QString pagePath;
    int pictures = 0;
};

// Draws and writes the price chart and every indicator of the list (each computed with
// its configured period over the engine's share) into the folder, then the page made from
// the template text.
HtmlReportOutcome Write_HTML_Report_Files(IndicatorEngine& engine, FileServices& files, const QString& folder,
                                          const QString& templateText, const HtmlReportInputs& inputs,
                                          const std::function<void(int length)>& loadFourierTable);

}  // namespace analyses
