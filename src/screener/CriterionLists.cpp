/*
 * Builds the two texts shown for a criterion's result list when its label is clicked. The first is
 * a header with how many shares passed and the bounds the settings asked for; the second is rows
 * of symbol and value under a column header. A table built once maps each label name to a builder:
 * the thirteen range criteria share rangeList through their kRangeLists rows, and the others have
 * builders of their own. Each builder reads its pass list from FilterResults, and combo texts and
 * slider positions from FilterSettings, through a Context made for the one call.
 */
#include "screener/CriterionLists.h"

#include <functional>
#include <map>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace screener {

namespace {

// Every row ends in CR LF, the last one included.
const QString kCrLf = QStringLiteral("\r\n");
using R = FilterResults;

// Control names and column texts contain umlauts (Größer, VOLATILITÄT), so the literals are
// decoded as UTF-8.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Everything a list needs at the click.
struct Context {
    // Holds references only: a Context lives for one Criterion_List_For call and must not outlive
    // the results, settings and texts it was made from.
    const FilterResults& results;
    const FilterSettings& settings;
    // following01 and following02 go before and after a count; countLine puts the number between
    // them.
    const QString& following01;
    const QString& following02;

    QString combo(const char* control) const { return settings.text(u8(control)); }
    // A slider's position as a number, shown in the brackets of a column header: a position of 14
    // makes the RSI column read RSI(14).
    QString slider(const char* control) const { return QString::number(settings.position(u8(control))); }
    QString countLine(int count) const { return following01 + QString::number(count) + following02; }
};

// The rows of a list: symbol, ",", the value (formatted or as stored), CR LF.
QString rows(const PassList& list, bool formatted) {
    QString text;
    // Symbols and Values are read side by side up to count(). With formatted set, a numeric value
    // gets two decimals, and any other text is kept as it is.
    for (int i = 0; i < list.count(); ++i)
        text += list.Symbols[i] + u',' + (formatted ? Formatted_List_Value(list.Values[i]) : list.Values[i]) + kCrLf;
    return text;
}

// A range criterion: "(größer als=" lower, connector, upper, closing.
struct RangeList {
    const char* label;
    // Points to the FilterResults member that holds the criterion's pass list.
    PassList FilterResults::*list;
    const char* lower;
    const char* upper;
    // This is the text between the two bounds. The ADX row joins them with und, and the Bollinger
    // row puts % after each bound through connector and closing.
    const char* connector;
    const char* closing;
    // Column header text; the slider position follows it in brackets.
    const char* column;
    const char* slider;
};

// Thirteen criteria of the same shape. Each row becomes one entry of the label table, and that
// entry keeps referring to the row itself.
constexpr RangeList kRangeLists[] = {
    {"Label_ADX_OUTPUT", &R::ADX_Pass, "Combo_ADX_Größer_als", "Combo_ADX_Kleiner_als", " und kleiner als=", ")", "ADX",
     "ADX_Slider"},
    {"Label_CCI_OUTPUT", &R::CCI_Pass, "Combo_CCI_Größer_als", "Combo_CCI_KLEINER_als", ", kleiner als=", ")", "CCI",
     "CCI_Slider"},
    {"Label_DMI_OUTPUT", &R::DMI_Pass, "Combo_DMI_Größer_als", "Combo_DMI_Kleiner_als", ", kleiner als=", ")", "DMI",
     "DMI_Slider"},
    {"Label_VELTRAKE_OUTPUT", &R::VELTRAKE_Pass, "Combo_VELTRAKE_Größer_als", "Combo_VELTRAKE_Kleiner_als",
     ", kleiner als=", ")", "VELTRAKE", "VELTRAKE_Slider"},
    {"Label_K_PCT_D_OUTPUT", &R::K_PCT_D_Pass, "Combo_K_PCT_D_Größer_als", "Combo_K_PCT_D_KLEINER_als",
     ", kleiner als=", ")", "K%D", "K_PCT_D_Slider"},
    {"Label_MFI_OUTPUT", &R::MFI_Pass, "Combo_MFI_Größer_als", "Combo_MFI_Kleiner_als", ", kleiner als=", ")", "MFI",
     "MFI_Slider"},
    {"Label_MOMENTUM_OUTPUT", &R::Momentum_Pass, "Combo_Momentum_Größer_als", "Combo_Momentum_Kleiner_als",
     ", kleiner als=", ")", "MOMENTUM", "MOMENTUM_Slider"},
    {"Label_ROC_OUTPUT", &R::ROC_Pass, "Combo_ROC_Größer_als", "Combo_ROC_Kleiner_als", ", kleiner als=", ")", "ROC",
     "ROC_Slider"},
    {"Label_RSI_OUTPUT", &R::RSI_Pass, "Combo_RSI_Größer_als", "Combo_RSI_Kleiner_als", ", kleiner als=", ")", "RSI",
     "RSI_Slider"},
    {"Label_RVI_OUTPUT", &R::RVI_Pass, "Combo_RVI_Größer_als", "Combo_RVI_Kleiner_als", ", kleiner als=", ")", "RVI",
     "RVI_Slider"},
    {"Label_TBI_OUTPUT", &R::TBI_Pass, "Combo_TBI_Größer_als", "Combo_TBI_Kleiner_als", ", kleiner als=", ")", "TBI",
     "TBI_Slider"},
    {"Label_WILLIAMS_OUTPUT", &R::Williams_Pass, "Combo_Williams_Größer_als", "Combo_Williams_Kleiner_als",
     ", kleiner als=", ")", "WILLIAMS", "WILLIAMS_Slider"},
    {"Label_BOLLINGER_OUTPUT", &R::BB_Volatility_Pass, "Combo_Bollinger_Größer_als", "Combo_Bollinger_Kleiner_als",
     "%, kleiner als=", "%)", "BOLLINGER", "BB_VOLATILITÄT_Slider"},
};

CriterionListText rangeList(const Context& c, const RangeList& r) {
    const PassList& list = c.results.*r.list;
    // With a lower bound of 30 and an upper bound of 70 on the RSI row, the second header line
    // reads (größer als=30, kleiner als=70); the values are formatted to two decimals.
    return {c.countLine(list.count()) + kCrLf + QStringLiteral("(größer als=") + c.combo(r.lower) + u8(r.connector) +
                c.combo(r.upper) + u8(r.closing) + kCrLf,
            QStringLiteral("SYMBOL,") + u8(r.column) + u'(' + c.slider(r.slider) + u')' + kCrLf + rows(list, true)};
}

// A fundamental criterion: its comparison and bound, the values as stored.
CriterionListText figureList(const Context& c, const PassList& list, const char* comparison, const char* bound,
                             const char* column) {
    // The comparison follows the count line directly, without a line break: the count text, then
    // for example X als 10. The values appear as stored.
    return {c.countLine(list.count()) + c.combo(comparison) + QStringLiteral(" als ") + c.combo(bound) + kCrLf,
            QStringLiteral("SYMBOL,") + u8(column) + kCrLf + rows(list, false)};
}

using Builder = std::function<CriterionListText(const Context&)>;

const std::map<QString, Builder>& builders() {
    // Built on the first call and kept for the rest of the run; C++ performs this first
    // initialisation once, even when several threads call.
    static const std::map<QString, Builder> table = [] {
        std::map<QString, Builder> t;
        // r names an element of the static kRangeLists array, which lives as long as the table, so
        // the reference capture stays valid.
        for (const RangeList& r : kRangeLists) t[u8(r.label)] = [&r](const Context& c) { return rangeList(c, r); };
        // The age list shows the shares that failed, with their ages in days as stored. Its first
        // line carries its own wording after following01 instead of following02.
        t[QStringLiteral("Label_Count_Alter")] = [](const Context& c) {
            const PassList& list = c.results.Age_Failed;
            return CriterionListText{
                c.following01 + QString::number(list.count()) +
                    QStringLiteral(" Aktien erfüllen NICHT die Bedingungen des Alter Filters und sind zu alt.") + kCrLf +
                    QStringLiteral("Sie sind älter als: ") + c.combo("Combo_Aktienalter") + QStringLiteral(" Tage") + kCrLf,
                QStringLiteral("SYMBOL,Alter in Tagen") + kCrLf + rows(list, false)};
        };
        // The key alone decides what appears: this label shows the market capitalisation list with
        // the Kapitalisierung combos, the next one shows the EPS list, and the one after that the
        // KGV list.
        t[QStringLiteral("Label_EPS_Input")] = [](const Context& c) {
            return figureList(c, c.results.Marktkapital_Pass, "Combo_Kapitalisierung", "Combo_Kapitalisierung_Wert",
                              "Kapitalisierung");
        };
        t[QStringLiteral("Label_PE_Input")] = [](const Context& c) {
            return figureList(c, c.results.EPS_Pass, "Combo_EPS", "Combo_EPS_Wert", "EPS");
        };
        t[QStringLiteral("Label_EBITA_INPUT")] = [](const Context& c) {
            return figureList(c, c.results.KGV_Pass, "Combo_PE", "Combo_PE_Wert", "KGV");
        };
        t[QStringLiteral("Label_EBITA_OUTPUT")] = [](const Context& c) {
            return figureList(c, c.results.EBITA_Pass, "Combo_EBITA", "Combo_EBITA_Wert", "EBITA");
        };
        t[QStringLiteral("Label_DM_PLUS_MINUS_OUTPUT")] = [](const Context& c) {
            const PassList& list = c.results.DM_Plus_Minus_Pass;
            // The combo text is trimmed and put between DM+ and DM-, so a setting of > reads (DM+>
            // DM-).
            return CriterionListText{c.countLine(list.count()) + kCrLf + QStringLiteral("(DM+") +
                                         c.combo("Combo_DM_PLUS_MINUS").trimmed() + QStringLiteral(" DM-)") + kCrLf,
                                     QStringLiteral("SYMBOL,DMI(") + c.slider("DM_PLUS_MINUS_Slider") + u')' + kCrLf +
                                         rows(list, true)};
        };
        t[QStringLiteral("Label_KAMA_OUTPUT")] = [](const Context& c) {
            const PassList& list = c.results.KAMA_Pass;
            return CriterionListText{c.countLine(list.count()) + kCrLf + u'(' + c.combo("Combo_KAMA") + u')' + kCrLf,
                                     QStringLiteral("SYMBOL,KAMA") + kCrLf + rows(list, true)};
        };
        t[QStringLiteral("Label_BOLLINGER_Ausreisser_OUTPUT")] = [](const Context& c) {
            const PassList& list = c.results.BB_Ausreisser_Pass;
            // Only the count line heads this list, and the values go in as stored.
            return CriterionListText{c.countLine(list.count()) + kCrLf,
                                     QStringLiteral("SYMBOL,Band-Ausbruch BOLLINGER(") + c.slider("BB_AUSREISSER_Slider") +
                                         u')' + kCrLf + rows(list, false)};
        };
        t[QStringLiteral("Label_BOLLINGER_Trends_OUTPUT")] = [](const Context& c) {
            const PassList& lower = c.results.BB_Trend_Lower_Pass;
            const PassList& upper = c.results.BB_Trend_Upper_Pass;
            // Two lists share one column header, with the lower-band shares first and then the
            // upper-band ones. The first count line starts with its own Folgende and two spaces
            // instead of following01.
            return CriterionListText{
                QStringLiteral("Folgende  ") + QString::number(lower.count()) + c.following02 + kCrLf +
                    c.countLine(upper.count()) + kCrLf,
                QStringLiteral("SYMBOL,BOLLINGER(") + c.slider("BB_TRENDS_Slider") + u')' + kCrLf + rows(lower, true) +
                    rows(upper, true)};
        };
        t[QStringLiteral("Label_BOLLINGER_Engpass_OUTPUT")] = [](const Context& c) {
            const PassList& list = c.results.BB_Engpass_Pass;
            // The first line uses Folgende instead of following01; the second line names both
            // periods in one sentence.
            return CriterionListText{
                QStringLiteral("Folgende  ") + QString::number(list.count()) + c.following02 + kCrLf +
                    QStringLiteral("In den letzten ") + c.combo("Combo_Bollinger_Engpass_kürzlich") +
                    QStringLiteral(" Tagen gab es ein Minimum, in dem zurückliegenden Zeitraum von ") +
                    c.combo("Combo_Bollinger_Engpass_AnalyseZeitraum") +
                    QStringLiteral(" Tagen. Eine kurzfristige stärkere Kursveränderung ist nun sehr wahrscheinlich."),
                QStringLiteral("SYMBOL,vor xx Tagen,Minimum der BOLLINGER-Volatilität(") + c.slider("BB_ENGPASS_Slider") +
                    QStringLiteral(") in %") + kCrLf + rows(list, false)};
        };
        t[QStringLiteral("Label_BOLLINGER_Indikator_OUTPUT")] = [](const Context& c) {
            const PassList& list = c.results.BB_Indikator_Pass;
            return CriterionListText{c.countLine(list.count()) + kCrLf + QStringLiteral("(%-Position innerhalb des Bandes).") +
                                         kCrLf + QStringLiteral("Wert zwischen:") + c.combo("Combo_Bollinger_Indikator_Unten") +
                                         QStringLiteral(" % und ") + c.combo("Combo_Bollinger_Indikator_Oben") +
                                         QStringLiteral(" %") + kCrLf,
                                     QStringLiteral("SYMBOL,BOLLINGER(") + c.slider("BB_INDIKATOR_Slider") + u')' + kCrLf +
                                         rows(list, true)};
        };
        t[QStringLiteral("Label_GD1_OUTPUT")] = [](const Context& c) {
            const PassList& list = c.results.GD1_Pass;
            return CriterionListText{c.countLine(list.count()) + kCrLf,
                                     QStringLiteral("SYMBOL,GD(") + c.slider("GD_Slider") + u')' + kCrLf + rows(list, true)};
        };
        t[QStringLiteral("Label_VOLATILITÄT_Kurs_Output")] = [](const Context& c) {
            const PassList& list = c.results.Kurs_Swing_Pass;
            return CriterionListText{c.countLine(list.count()) + kCrLf +
                                         QStringLiteral("Mindestens eine Schwankung größer als=") +
                                         c.combo("Combo_KURS_Schwankungen") + QStringLiteral(" % zum Vortag") + kCrLf +
                                         QStringLiteral("in den letzten ") + c.combo("combo_ZEITRAUM_KURS_SCHWANKUNGEN") +
                                         QStringLiteral(" Tagen"),
                                     QStringLiteral("SYMBOL,Volatilität in %") + kCrLf + rows(list, true)};
        };
        t[QStringLiteral("Label_VOLATILITÄT_Kurs_Output2")] = [](const Context& c) {
            const PassList& list = c.results.Kurs_Range_Pass;
            return CriterionListText{
                c.countLine(list.count()) + kCrLf + QStringLiteral("Kurs-Unterschied größer als=") +
                    c.combo("Combo_KURS_ZEITRAUM_Schwankungen") + QStringLiteral(" % von:") + kCrLf +
                    c.combo("Combo_KURS_Schwankungen_Start") + QStringLiteral(" bis ") +
                    c.combo("Combo_KURS_Schwankungen_Ende") + kCrLf +
                    QStringLiteral("Gerade bei stärken Kurseinbruchen neigen Aktien dazu wieder stärker zu steigen."),
                QStringLiteral("SYMBOL,Volatilität") + kCrLf + rows(list, true)};
        };
        t[QStringLiteral("Label_VOLATILITÄT_Volumen_Output")] = [](const Context& c) {
            const PassList& list = c.results.Volumen_Swing_Pass;
            return CriterionListText{c.countLine(list.count()) + kCrLf + QStringLiteral("Volumen-Schwankungen in den letzten ") +
                                         c.combo("combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN") + QStringLiteral(" Tagen größer als=") +
                                         c.combo("Combo_Volumen_Schwankungen") + QStringLiteral(" % zum Vortag") + kCrLf,
                                     QStringLiteral("SYMBOL,Volatilität") + kCrLf + rows(list, true)};
        };
        t[QStringLiteral("Label_CS_Output_passed")] = [](const Context& c) {
            const PassList& list = c.results.CS_Hit;
            // Candlestick hits, listed as stored under a header that names three columns.
            return CriterionListText{c.countLine(list.count()) + kCrLf,
                                     QStringLiteral("SYMBOL,CS-Formation,Datum   ") + kCrLf + rows(list, false)};
        };
        return t;
    }();
    return table;
}

}  // namespace

const QStringList& Criterion_List_Labels() {
    // The keys of the std::map in its sorted order, which compares the QStrings' UTF-16 code
    // units, not in the order the table was filled. The list is built once from the table.
    static const QStringList labels = [] {
        QStringList names;
        for (const auto& entry : builders()) names.append(entry.first);
        return names;
    }();
    return labels;
}

std::optional<CriterionListText> Criterion_List_For(const QString& label, const FilterResults& results,
                                                    const FilterSettings& settings, const QString& following01,
                                                    const QString& following02) {
    // The lookup uses the exact label text; a label without a builder gives nullopt.
    const auto builder = builders().find(label);
    if (builder == builders().end()) return std::nullopt;
    // The Context is a temporary for this one call, so the references it holds stay valid while
    // the builder runs.
    return builder->second(Context{results, settings, following01, following02});
}

QString Formatted_List_Value(const QString& value) {
    // strictNumberOf decides what counts as a number; any text it rejects is returned unchanged.
    const std::optional<double> number = platform::strictNumberOf(value);
    if (!number) return value;
    // The pattern ###0.00 gives at least one integer digit, exactly two decimals and no grouping
    // of thousands.
    return QString::fromStdString(platform::formatPattern(*number, "###0.00"));
}

}  // namespace screener
