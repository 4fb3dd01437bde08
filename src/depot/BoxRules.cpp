/*
 * Reads a box's text in the rule's form and gives its value, the empty-box value, or nullopt when
 * unreadable or above a nonzero largest.
 */
#include "depot/BoxRules.h"

#include <cmath>

#include "platform/QtNumberText.h"

namespace depot {

std::optional<double> Box_Value(const QString& text, const NumberBoxRule& rule, std::optional<double> whenEmpty) {
    const platform::BoxNumber read = platform::readBoxNumber(text, rule.form);
    if (read.isEmpty()) return whenEmpty;
    if (!read.isNumber() || (rule.largest > 0.0 && std::abs(read.value) > rule.largest)) return std::nullopt;
    return read.value;
}

}  // namespace depot
