/*
 * Builds the share report in four steps. Each picture is first encoded to PNG in memory and then
 * written through FileServices. The indicator blocks are collected into one string. That string
 * and the escaped key figures then fill the template's fields in a single left-to-right pass.
 * Write_HTML_Report_Files drives this: the price chart first, then one drawing per listed
 * indicator on a copy of the pane surface, then the page. The first write that fails ends the run
 * and names its path. A name without a period of its own keeps the period used for the item before
 * it, starting from the window's period.
 */
#include "analyses/HtmlReport.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>

#include "charts/IndicatorPaneDispatcher.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "shell/FileServices.h"

namespace analyses {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The template's fields, replaced in this order.
constexpr const char* kFieldWords[] = {
    "CHARTS_TO_REPLACE", "AKTIEN_SYMBOL",         "AKTIEN_FULLNAME", "BRANCHE_VALUE",    "EBITA_VALUE",
    "KGV_VALUE",         "KAPITALISIERUNG_VALUE", "HEUTIGES_DATUM",  "ANALYSE_ZEITRAUM", "ZIEL_VALUE",
};

// PNG with little compression: the pictures are written in one go, 44 of them.
bool writePicture(FileServices& files, const QString& path, const QImage& image) {
    // The picture is encoded into a byte buffer first, so FileServices gets the bytes in one call
    // and only after the encoding has succeeded; a failed encode writes nothing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", 80)) return false;
    return files.Write_File_Bytes(path, bytes, "Write_HTML_Report");
}

// The period the indicator window's slider takes for the name: its configured period, or
// the one it held for a name without a period of its own.
int periodFor(const IndicatorEngine& engine, const QString& name, int held) {
    // The lookup uses the upper-cased name. Only an entry whose slider is a Parameter and that has
    // a member pointer reads its period from the engine, through that pointer to member. Every
    // other name keeps the held period.
    const IndicatorName* entry = findIndicatorName(name.toUpper().toStdString());
    if (entry && entry->slider == PeriodSlider::Parameter && entry->sliderParameter)
        return engine.*(entry->sliderParameter);
    return held;
}

}  // namespace

// Works one character at a time. Each of the five characters becomes its reference and everything
// else, including non-ASCII, is copied as is. For example, A&B<C becomes A&amp;B&lt;C. The reserve
// covers only the input size, and each escape makes the output longer.
QString Html_Escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&':
                out += QStringLiteral("&amp;");
                break;
            case u'<':
                out += QStringLiteral("&lt;");
                break;
            case u'>':
                out += QStringLiteral("&gt;");
                break;
            case u'"':
                out += QStringLiteral("&quot;");
                break;
            case u'\'':
                out += QStringLiteral("&#39;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Example: the text ABC with the words B to xBx and C to z. B is found at 1, so the output gets A
// and xBx, and the place moves to 2. B's stale position 1 is searched again from 2 and is not
// found. C is found at 2, giving AxBxz; the B inside the inserted value is never matched.
QString Replace_Report_Placeholders(const QString& text, const std::vector<ReportPlaceholder>& placeholders) {
    // Where each word occurs next at or after the current place (-1: nowhere any more).
    // A word is searched again only once the place has passed that occurrence, so every
    // word's searches together go through the text once: the fill is linear in its size.
    constexpr qsizetype kUnknown = -2;
    std::vector<qsizetype> next(placeholders.size(), kUnknown);
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        // The nearest placeholder from here; the first of the list where several begin there.
        qsizetype nearest = -1;
        const ReportPlaceholder* found = nullptr;
        for (std::size_t p = 0; p < placeholders.size(); ++p) {
            const QString& word = placeholders[p].word;
            // An empty word would match at the current place with length 0, so the place would
            // never advance. Words already known to be absent are not searched again.
            if (word.isEmpty() || next[p] == -1) continue;
            if (next[p] < at) next[p] = text.indexOf(word, at, Qt::CaseSensitive);
            if (next[p] >= 0 && (nearest < 0 || next[p] < nearest)) {
                nearest = next[p];
                found = &placeholders[p];
            }
        }
        // No word occurs any more, so the rest of the text is copied after the loop.
        if (!found) break;
        out += QStringView(text).mid(at, nearest - at);
        out += found->value;
        at = nearest + found->word.size();
    }
    out += QStringView(text).mid(at);
    return out;
}

QString Report_Picture_Name(int item) {
    return QStringLiteral("CHART_0") + QString::number(item) + QStringLiteral(".png");
}

// Example: item 0, RSI, period 14, value 55.2 gives <p><b>RSI(14) = 55.2</b></p> followed by an
// img of CHART_00.png with alt RSI. The picture name is made of fixed text and digits only, so it
// is not escaped.
QString Report_Indicator_Block(int item, const QString& name, int period, const QString& value) {
    return QStringLiteral("<p><b>") + Html_Escape(name) + u'(' + QString::number(period) + QStringLiteral(") = ") +
           Html_Escape(value) + QStringLiteral("</b></p>") + kLineEnd + QStringLiteral("<p><img src=\"") +
           Report_Picture_Name(item) + QStringLiteral("\" alt=\"") + Html_Escape(name) + QStringLiteral("\" /></p>") +
           kLineEnd;
}

QString Report_Analysis_Period(const PriceSeries& prices) {
    // The clamp keeps the count between 0 and kMaxDays. With 250 days the text reads
    // Date_Series[1] bis Date_Series[250] = (250) Tage. With 0 days both dates are day 0.
    const int days = std::clamp(prices.Analysis_Days, 0, kMaxDays);
    const auto date = [&](int day) {
        return QString::fromStdString(prices.Date_Series[static_cast<std::size_t>(day)]);
    };
    return date(days > 0 ? 1 : 0) + QStringLiteral(" bis ") + date(days) + QStringLiteral(" = (") +
           QString::number(days) + QStringLiteral(") Tage");
}

const QStringList& Report_Template_Fields() {
    // Built once on the first call (the language makes this static initialisation happen once), in
    // the order of kFieldWords.
    static const QStringList fields = [] {
        QStringList words;
        for (const char* word : kFieldWords) words.append(QString::fromLatin1(word));
        return words;
    }();
    return fields;
}

bool Is_Report_Template(const QString& text) {
    const QStringList& fields = Report_Template_Fields();
    // One field found case-sensitively is enough.
    return std::any_of(fields.begin(), fields.end(),
                       [&text](const QString& field) { return text.contains(field, Qt::CaseSensitive); });
}

std::vector<ReportPlaceholder> Report_Placeholders(const HtmlReportInputs& in, const PriceSeries& prices,
                                                   const QString& blocks) {
    const ReportFundamentals& f = in.fundamentals;
    // A key figure the chart window does not show (none fetched yet, no connection).
    const auto figure = [](const QString& text) {
        // A blank or whitespace-only figure becomes N/A. Any other text is escaped untrimmed.
        return Html_Escape(text.trimmed().isEmpty() ? QStringLiteral("N/A") : text);
    };
    // The values in the order of the fields.
    const QString values[] = {
        blocks,
        Html_Escape(in.symbol),
        figure(f.name),
        figure(f.branche),
        figure(f.ebita),
        figure(f.kgv),
        figure(f.kapitalisierung),
        Html_Escape(in.today),
        Html_Escape(Report_Analysis_Period(prices)),
        figure(f.ziel),
    };
    // Adding a field word without a value, or a value without a word, fails to compile. This keeps
    // each value at the index of its field.
    static_assert(std::size(values) == std::size(kFieldWords));
    const QStringList& fields = Report_Template_Fields();
    std::vector<ReportPlaceholder> placeholders;
    placeholders.reserve(std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i)
        placeholders.push_back({fields[static_cast<qsizetype>(i)], values[i]});
    return placeholders;
}

HtmlReportOutcome Write_HTML_Report_Files(IndicatorEngine& engine, FileServices& files, const QString& folder,
                                          const QString& templateText, const HtmlReportInputs& in,
                                          const std::function<void(int length)>& loadFourierTable) {
    HtmlReportOutcome outcome;
    const auto write = [&](const QString& name, const QImage& image) {
        // The failed path is recorded and the caller stops. pictures counts only the files
        // written.
        if (!writePicture(files, folder + u'/' + name, image)) {
            outcome.failedPath = folder + u'/' + name;
            return false;
        }
        ++outcome.pictures;
        return true;
    };
    // If the price chart fails, no indicator is drawn and no page is written.
    if (!write(kReportMainPicture, in.priceChart)) return outcome;

    QString blocks;
    // The drawings go onto this copy, so the pane given in the inputs is not changed. After each
    // drawing its image is written as that item's picture.
    charts::PixelSurface surface = in.pane;
    const charts::PaneContext pane{surface, in.colours, in.showTrigger};
    int period = in.period;
    for (int i = 0; i < in.indicators.size(); ++i) {
        const QString& name = in.indicators[i];
        period = periodFor(engine, name, period);
        const charts::IndicatorDrawing drawing =
            charts::Draw_Indicator_By_Name(engine, pane, name.toUpper(), period, loadFourierTable);
        if (!write(Report_Picture_Name(i), surface.image())) return outcome;
        // An indicator without a last value shows an empty value after the equals sign.
        blocks += Report_Indicator_Block(i, name, period, drawing.lastValue.value_or(QString()));
    }

    const QString page = Replace_Report_Placeholders(templateText, Report_Placeholders(in, engine.prices(), blocks));
    outcome.pagePath = folder + u'/' + kReportPageFile;
    // The page is written last, so written is true only after every picture and the page are on
    // disk. pagePath is set even when this write fails.
    if (!files.Write_Text_File(outcome.pagePath, page)) {
        outcome.failedPath = outcome.pagePath;
        return outcome;
    }
    outcome.written = true;
    return outcome;
}

}  // namespace analyses
