/*
 * Turns the four fundamental criteria's boxes into a plan and compares a share's figure texts with
 * it. Scaled_Figure reads a leading number and then allows only nothing or one unit letter after
 * it. Fundamental_Plan fills plan.tests in kControls order, and Figure_Of must keep that same
 * order so that each test meets its own figure.
 */
#include "screener/FundamentalStage.h"

#include <QByteArray>

#include "platform/NumberText.h"

namespace screener {

namespace {

// One row per key figure: the names of its check box, comparison combo and bound box.
struct FigureControls {
    const char* check;
    const char* comparison;
    const char* bound;
};
constexpr std::array<FigureControls, 4> kControls{{
    {"Check_Marktkapitalisierung", "Combo_Kapitalisierung", "Combo_Kapitalisierung_Wert"},
    {"Check_EPS", "Combo_EPS", "Combo_EPS_Wert"},
    {"Check_PE", "Combo_PE", "Combo_PE_Wert"},
    {"Check_EBITA", "Combo_EBITA", "Combo_EBITA_Wert"},
}};

// Receives the trimmed text after the number. Empty gives 1, one letter of K, M, B or T in either
// case gives its power of ten, and anything else, such as "MB" or "%", gives nullopt.
std::optional<double> unitFactor(const QByteArray& rest) {
    if (rest.isEmpty()) return 1.0;
    if (rest.size() != 1) return std::nullopt;
    switch (rest[0]) {
    case 'K':
    case 'k':
        return 1e3;
    case 'M':
    case 'm':
        return 1e6;
    case 'B':
    case 'b':
        return 1e9;
    case 'T':
    case 't':
        return 1e12;
    default:
        return std::nullopt;
    }
}

}  // namespace

// Example: "12.3B" reads 12.3, stops at 'B' and scales by 1e9 to 1.23e10. A text that does not
// begin with a number leaves stop at begin and gives nullopt.
std::optional<double> Scaled_Figure(const QString& text) {
    const QByteArray bytes = text.trimmed().toUtf8();
    const char* begin = bytes.constData();
    const char* stop = begin;
    const double number = platform::lenientNumberPrefix(begin, begin + bytes.size(), &stop);
    if (stop == begin) return std::nullopt;
    // The remainder is the bytes after the number; its trimming lets "450.2 M" pass.
    const std::optional<double> factor = unitFactor(QByteArray(stop, bytes.size() - (stop - begin)).trimmed());
    if (!factor) return std::nullopt;
    return number * *factor;
}

Comparison Comparison_Of(const QString& text) {
    const QString t = text.trimmed();
    if (t == QStringLiteral("<") || t == QStringLiteral("kleiner")) return Comparison::Less;
    if (t == QStringLiteral(">") || t == QStringLiteral("größer")) return Comparison::Greater;
    return Comparison::None;
}

// A figure that is not a number fails whatever the comparison. The comparison is strict, so a
// figure equal to the bound fails.
bool Figure_Passes(const FigureTest& test, const QString& figure) {
    const std::optional<double> value = Scaled_Figure(figure);
    if (!value) return false;
    switch (test.comparison) {
    case Comparison::Less:
        return *value < test.bound;
    case Comparison::Greater:
        return *value > test.bound;
    case Comparison::None:
        return false;
    }
    return false;
}

// k indexes kControls and plan.tests together.
FundamentalPlan Fundamental_Plan(const FilterSettings& settings) {
    FundamentalPlan plan;
    for (std::size_t k = 0; k < kControls.size(); ++k) {
        FigureTest& test = plan.tests[k];
        test.on = settings.checked(QString::fromUtf8(kControls[k].check));
        test.comparison = Comparison_Of(settings.text(QString::fromUtf8(kControls[k].comparison)));
        // A bound that is no figure compares as 0, as a number box's text that is none does.
        test.bound = Scaled_Figure(settings.text(QString::fromUtf8(kControls[k].bound))).value_or(0.0);
    }
    return plan;
}

// The default case covers index 3 and any other index, which all give EBITDA.
const QString& Figure_Of(const KeyFigures& figures, int test) {
    switch (test) {
    case 0:
        return figures.capitalisation;
    case 1:
        return figures.eps;
    case 2:
        return figures.kgv;
    default:
        return figures.ebitda;
    }
}

}  // namespace screener
