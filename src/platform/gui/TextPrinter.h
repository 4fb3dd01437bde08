#pragma once
// Printing plain text lines on the default printer. The program prints a few lines of text
// in changing fonts (the depot list); each line advances the page by the height of the
// font in force when the line ends, as a line printer does. Tests and the screenshot run
// print into a PDF file instead of the printer.
#include <QString>
#include <vector>

namespace platform {

struct PrintLine {
    QString text;
    QString fontFamily;
    int pointSize = 8;
    bool bold = false;
    int endPointSize = 8;  // the size in force when the line ends (its height on the page)
};

// Where a line went: its page (0-based) and its top edge in points from the top margin.
struct PrintedLine {
    int page = 0;
    double top = 0;
    QString text;
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints the lines as one document; false when the printer could not be started
    // (no printer, the PDF file cannot be written).
    virtual bool Print_Lines(const QString& documentName, const std::vector<PrintLine>& lines) = 0;
};

// The printer through Qt Print Support: the system's default printer, or a PDF file when
// one is named.
class QtTextPrinter final : public TextPrinter {
public:
    explicit QtTextPrinter(QString pdfFile = QString()) : pdfFile_(std::move(pdfFile)) {}
    void setPdfFile(const QString& pdfFile) { pdfFile_ = pdfFile; }
    QString pdfFile() const { return pdfFile_; }

    bool Print_Lines(const QString& documentName, const std::vector<PrintLine>& lines) override;
    // Where the lines of the last document printed went.
    const std::vector<PrintedLine>& Last_Layout() const { return layout_; }

private:
    QString pdfFile_;
    std::vector<PrintedLine> layout_;
};

}  // namespace platform
