/*
 * Prints text lines through Qt's printer, to a PDF file when one is set or otherwise to the
 * system's default printer. Each line is placed below the last, and its page and top in points go
 * into layout_ for Last_Layout.
 */
#include "platform/gui/TextPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {

QFont fontOf(const QString& family, int pointSize, bool bold, QPaintDevice* device) {
    QFont font(family, pointSize);
    font.setBold(bold);
    // Sizes are points on the paper, whatever the device's resolution.
    return QFont(font, device);
}

}  // namespace

bool QtTextPrinter::Print_Lines(const QString& documentName, const std::vector<PrintLine>& lines) {
    // Cleared first, so a printer that cannot start leaves an empty layout instead of the previous
    // document's.
    layout_.clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!pdfFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile_);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double pageHeight = printer.pageRect(QPrinter::DevicePixel).height();
    // Turns device pixels into points: at 1200 dpi, one pixel is 0.06 points.
    const double pointsPerPixel = 72.0 / printer.resolution();
    int page = 0;
    double y = 0;
    for (const PrintLine& line : lines) {
        const QFont endFont = fontOf(line.fontFamily, line.endPointSize, line.bold, &printer);
        const double height = QFontMetricsF(endFont).lineSpacing();
        // A page with no line yet takes the next line even if it is taller than the page, so no
        // empty page is started.
        if (y > 0 && y + height > pageHeight) {
            printer.newPage();
            ++page;
            y = 0;
        }
        const QFont font = fontOf(line.fontFamily, line.pointSize, line.bold, &printer);
        painter.setFont(font);
        // A tab only moves the print position; there is nothing to draw.
        QString text = line.text;
        text.replace(u'\t', u' ');
        // drawText places its point on the baseline, so adding the ascent puts the line's top at
        // y.
        painter.drawText(QPointF(0, y + QFontMetricsF(font).ascent()), text);
        layout_.push_back({page, y * pointsPerPixel, line.text});
        y += height;
    }
    return painter.end();
}

}  // namespace platform
