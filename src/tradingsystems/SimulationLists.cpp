/*
 * Builds the fixed texts the simulation window's combo boxes offer and maps a box's objectName to
 * its list. Every list is a function-local static, built on the first call and kept, so the
 * returned references stay valid for the rest of the run. The four operand lists share one base
 * order from buyIndicatorOrder. The sell and both parameter lists are derived from it by
 * moveBefore steps, so changing the base changes all four. Combo_List_For strips an index suffix
 * from the objectName and picks the matching list, or an empty one.
 */
#include "tradingsystems/SimulationLists.h"

namespace tradingsystems {

namespace {

// Literals go through fromUtf8 because some, such as "VOLATILITÄT" and "Durchstösst", hold
// non-ASCII characters. Reserving the initializer's size first lets the list grow without
// reallocating.
QStringList words(std::initializer_list<const char*> texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const char* text : texts) list.append(QString::fromUtf8(text));
    return list;
}

// Moves `name` to the place just before `before` (or to the end when `before` is empty).
void moveBefore(QStringList& list, const char* name, const char* before) {
    const QString moved = QString::fromUtf8(name);
    // Only the first occurrence is removed, and the index of `before` is read afterwards on the
    // shortened list. Example: "QSTICK" at 70 is removed, "RAVI" shifts from 78 to 77, and the
    // insert at 77 puts "QSTICK" right after "PIVOT-R3".
    list.removeOne(moved);
    // A null `before` appends the name at the end.
    const qsizetype at = before ? list.indexOf(QString::fromUtf8(before)) : list.size();
    list.insert(at, moved);
}

// The order of Combo_Kauf_Indikator(i); the other three boxes differ in a few places.
QStringList buyIndicatorOrder() {
    // The list holds 100 names, positions 0 to 99; the header's count of 100 operand names rests
    // on this list.
    return words({"OPEN",
                  "CLOSE",
                  "LOW",
                  "HIGH",
                  "HIGHEST HIGH",
                  "LOWEST LOW",
                  "TYPICAL PRICE",
                  "AVERAGE TRUE RANGE (UNTEN)",
                  "AVERAGE TRUE RANGE (OBEN)",
                  "BOLLINGER%B",
                  "BOLLINGER (UNTEN)",
                  "BOLLINGER (OBEN)",
                  "BOLLINGER-POSITION",
                  "BOLLINGER%B-TRIGGER",
                  "BOLLINGER VOLATILITÄT",
                  "DONCHIAN (UNTEN)",
                  "DONCHIAN (MITTE)",
                  "DONCHIAN (OBEN)",
                  "DONCHIAN-POSITION",
                  "KELTNER-POSITION",
                  "KIRSHENBAUM-POSITION",
                  "STARC-POSITION",
                  "ADX",
                  "ADXR",
                  "AROON",
                  "AROON-UP",
                  "AROON-DOWN",
                  "AWESOME OSCILLATOR (AO)",
                  "BOP",
                  "BOP-TRIGGER",
                  "CCI",
                  "CCI-TRIGGER",
                  "CG OSZILLATOR",
                  "CHAIKIN VOLATILITÄT",
                  "CMF",
                  "CMO",
                  "CMO-TRIGGER",
                  "COPPOCK",
                  "DEM",
                  "DEM-TRIGGER",
                  "DMI",
                  "DM+",
                  "DM-",
                  "DSS(BRESSERT)",
                  "ELDER RAY BEAR",
                  "ELDER RAY BULL",
                  "EHLERS",
                  "GD(EINFACH)",
                  "GD(GEWICHTET)",
                  "GD(EXPONENTIELL)",
                  "GD(HULL)",
                  "VELTRAKE",
                  "VELTRAKE-TRIGGER",
                  "IBSI",
                  "IBSI-TRIGGER",
                  "IMI",
                  "IMI-TRIGGER",
                  "KAMA",
                  "K%D(K)",
                  "K%D(D)",
                  "LINEARE REGRESSION",
                  "MACD",
                  "MACD-TRIGGER",
                  "MFI",
                  "MFI-TRIGGER",
                  "MOMENTUM",
                  "MOMENTUM-TRIGGER",
                  "PAIN",
                  "PFE",
                  "PPO",
                  "QSTICK",
                  "PIVOT-POSITION",
                  "PIVOT-S1",
                  "PIVOT-S2",
                  "PIVOT-S3",
                  "PIVOT-R1",
                  "PIVOT-R2",
                  "PIVOT-R3",
                  "RAVI",
                  "RAVI-TRIGGER",
                  "ROC",
                  "ROC-TRIGGER",
                  "RSI",
                  "SHO",
                  "SRSI",
                  "ST",
                  "STC",
                  "RVI",
                  "RVI-TRIGGER",
                  "TBI",
                  "TCF",
                  "TCF+",
                  "TCF-",
                  "TDI",
                  "TII",
                  "TRIX",
                  "TSI",
                  "VIDYA",
                  "WILLIAMS%R",
                  "WILLIAMS%R-TRIGGER"});
}

// The sell box and both parameter boxes: "EHLERS" before "ELDER RAY BEAR", "QSTICK"
// after "PIVOT-R3".
QStringList otherBoxOrder() {
    // "EHLERS" is at 46 and "ELDER RAY BEAR" at 44, so the move lands "EHLERS" at 44, ahead of
    // both Elder Ray entries.
    QStringList list = buyIndicatorOrder();
    moveBefore(list, "EHLERS", "ELDER RAY BEAR");
    moveBefore(list, "QSTICK", "RAVI");
    return list;
}

// The 100 names plus the 21 numbers give 121 entries; the numbers always come after the names.
QStringList withNumbers(QStringList names) { return names + Parameter_Number_List(); }

}  // namespace

const QStringList& Period_List() {
    // Function-local statics are initialised once, even when first reached from several threads.
    static const QStringList list = words({"10", "14", "20", "28", "40", "60"});
    return list;
}

const QStringList& Condition_List() {
    static const QStringList list = words({"Durchstösst von unten",
                                           "Durchstösst von oben",
                                           "=",
                                           ">",
                                           ">(2x)",
                                           ">(2x),<(1x)",
                                           ">(3x)",
                                           ">(3x),<(1x)",
                                           ">(3x),<(2x)",
                                           "<",
                                           "<(2x)",
                                           "<(2x),>(1x)",
                                           "<(3x)",
                                           "<(3x),>(1x)",
                                           "<(3x),>(2x)",
                                           "Steigend",
                                           "Steigend(2x)",
                                           "Steigend(3x)",
                                           "Fallend",
                                           "Fallend(2x)",
                                           "Fallend(3x)"});
    return list;
}

const QStringList& Buy_Indicator_List() {
    // The buy box uses the base order unchanged.
    static const QStringList list = buyIndicatorOrder();
    return list;
}

const QStringList& Sell_Indicator_List() {
    static const QStringList list = otherBoxOrder();
    return list;
}

const QStringList& Buy_Parameter_List() {
    static const QStringList list = [] {
        QStringList names = otherBoxOrder();
        // "DONCHIAN (MITTE)" leaves 16 and "DONCHIAN-POSITION" shifts from 18 to 17, so the order
        // becomes UNTEN, OBEN, MITTE, POSITION.
        moveBefore(names, "DONCHIAN (MITTE)", "DONCHIAN-POSITION");
        return withNumbers(names);
    }();
    return list;
}

const QStringList& Sell_Parameter_List() {
    static const QStringList list = [] {
        QStringList names = otherBoxOrder();
        // "RVI" must move first: it goes from 87 to before "SHO" at 83. "RVI-TRIGGER" then lands
        // between "RVI" and "SHO", which keeps the pair in its order.
        moveBefore(names, "RVI", "SHO");
        moveBefore(names, "RVI-TRIGGER", "SHO");
        return withNumbers(names);
    }();
    return list;
}

const QStringList& Parameter_Number_List() {
    static const QStringList list = [] {
        QStringList numbers;
        // Runs from -100 to 100 in steps of 10, giving 21 texts with "0" in the middle.
        for (int value = -100; value <= 100; value += 10) numbers.append(QString::number(value));
        return numbers;
    }();
    return list;
}

const QStringList& Stop_Loss_Type_List() {
    static const QStringList list = words(
        {"x% unter Einstiegskurs", "Close unter Einstiegskurs minus x-facher True-Range",
         "Close unter Unterstützung Pivot1", "Close unter Unterstützung Pivot2", "Close unter Unterstützung Pivot3"});
    return list;
}

const QStringList& Exit_Days_List() {
    static const QStringList list = words({"5", "10", "15", "20", "25"});
    return list;
}

const QStringList& Stop_Loss_Value_List() {
    static const QStringList list = words({"1", "2", "3", "5", "10", "15"});
    return list;
}

// Returns a copy of the chosen list, so a caller can change it without touching the shared static.
QStringList Combo_List_For(const QString& objectName) {
    // Arrays end in "_0" or "_1"; the list does not depend on the index.
    QString name = objectName;
    // Only one "_0" or "_1" suffix is removed, so "Combo_Kauf_Indikator_1" becomes
    // "Combo_Kauf_Indikator". Any other suffix stays, and the name then matches none of the exact
    // names below.
    if (name.endsWith(u"_0") || name.endsWith(u"_1")) name.chop(2);
    // This suffix test comes before the exact names, so every name ending in "_Periode", with or
    // without an index, gets the period list.
    if (name.endsWith(u"_Periode")) return Period_List();
    if (name == u"Combo_Kauf_Bedingung" || name == u"Combo_Verkauf_Bedingung") return Condition_List();
    if (name == u"Combo_Kauf_Indikator") return Buy_Indicator_List();
    if (name == u"Combo_Verkauf_Indikator") return Sell_Indicator_List();
    if (name == u"Combo_Kauf_Parameter") return Buy_Parameter_List();
    if (name == u"Combo_Verkauf_Parameter") return Sell_Parameter_List();
    if (name == u"Combo_Stop_Loss_Typ") return Stop_Loss_Type_List();
    if (name == u"Combo_EXIT_Zeitlich") return Exit_Days_List();
    if (name == u"Combo_STOPLOSS_PCT") return Stop_Loss_Value_List();
    // An unknown name yields an empty list, so the window's box gets no entries.
    return {};
}

}  // namespace tradingsystems
