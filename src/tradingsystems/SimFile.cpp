/*
 * Writes and reads the .SIM text of a SimulationRecord through kStoredKeys, which pairs each file
 * key with the objectName of the control it holds. Record_Field gives each control's get and set
 * on the record. Writing walks the table in order and emits every key. Reading first tags each
 * line with the key it starts with and takes each key's first line. It then collects the
 * description's follow-on lines, and finally rewrites the number boxes into box form.
 * Same_SIM_Rules compares the same fields, leaving out the description.
 */
#include "tradingsystems/SimFile.h"

#include <QRegularExpression>

#include "platform/QtNumberText.h"
#include "platform/TextCodec.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/SimulationRecord.h"

namespace tradingsystems {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kDescriptionKey = QStringLiteral("HS_BESCHREIBUNG=");

// Each stored key and the control it holds ("" for the two keys that hold nothing).
struct StoredKey {
    const char* key;
    const char* control;
};
constexpr StoredKey kStoredKeys[] = {
    {"HS_START=", ""},
    {"HS_ENDE=", ""},
    {"KAUF_INDIKATOR_1=", "Combo_Kauf_Indikator_0"},
    {"KAUF_INDIKATOR_PERIODE_1=", "Combo_Kauf_Indikator_Periode_0"},
    {"KAUF_BEDINGUNG_1=", "Combo_Kauf_Bedingung_0"},
    {"KAUF_PARAMETER_1=", "Combo_Kauf_Parameter_0"},
    {"KAUF_PARAMETER_PERIODE_1=", "Combo_Kauf_Parameter_Periode_0"},
    {"VERKAUF_INDIKATOR_1=", "Combo_Verkauf_Indikator_0"},
    {"VERKAUF_INDIKATOR_PERIODE_1=", "Combo_Verkauf_Indikator_Periode_0"},
    {"VERKAUF_BEDINGUNG_1=", "Combo_Verkauf_Bedingung_0"},
    {"VERKAUF_PARAMETER_1=", "Combo_Verkauf_Parameter_0"},
    {"VERKAUF_PARAMETER_PERIODE_1=", "Combo_Verkauf_Parameter_Periode_0"},
    {"2te_KAUF_BEDINGUNG=", "Check_2te_KAUF_Bedingung"},
    {"2te_VERKAUF_BEDINGUNG=", "Check_2te_VERKAUF_Bedingung"},
    {"KAUF_INDIKATOR_2=", "Combo_Kauf_Indikator_1"},
    {"KAUF_INDIKATOR_PERIODE_2=", "Combo_Kauf_Indikator_Periode_1"},
    {"KAUF_BEDINGUNG_2=", "Combo_Kauf_Bedingung_1"},
    {"KAUF_PARAMETER_2=", "Combo_Kauf_Parameter_1"},
    {"KAUF_PARAMETER_PERIODE_2=", "Combo_Kauf_Parameter_Periode_1"},
    {"VERKAUF_INDIKATOR_2=", "Combo_Verkauf_Indikator_1"},
    {"VERKAUF_INDIKATOR_PERIODE_2=", "Combo_Verkauf_Indikator_Periode_1"},
    {"VERKAUF_BEDINGUNG_2=", "Combo_Verkauf_Bedingung_1"},
    {"VERKAUF_PARAMETER_2=", "Combo_Verkauf_Parameter_1"},
    {"VERKAUF_PARAMETER_PERIODE_2=", "Combo_Verkauf_Parameter_Periode_1"},
    {"HS_BESCHREIBUNG=", "Text_HS_Beschreibung"},
    {"HS_STOP_LOSS_FLAG=", "Check_ADD_STOP_LOSS"},
    {"HS_STOP_LOSS_TYP=", "Combo_Stop_Loss_Typ"},
    {"HS_STOP_LOSS_VALUE=", "Combo_STOPLOSS_PCT"},
};
constexpr int kKeyCount = static_cast<int>(std::size(kStoredKeys));

// The text without blanks at its ends (tabs and line breaks are not blanks).
QString withoutOuterBlanks(const QString& text) {
    // Only spaces are stripped, so a tab or line break at either end survives here; line breaks
    // are handled afterwards by the caller.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

const QRegularExpression& lineBreak() {
    // "\r\n" comes first in the alternation, so a CR LF pair counts as one break and not two.
    static const QRegularExpression pattern(QStringLiteral("\r\n|\r|\n"));
    return pattern;
}

// The index of the key the line begins with, -1 for none.
int keyOfLine(const QString& line) {
    // A prefix match, without regard to case, in table order. Every key ends in "=", so no key is
    // a prefix of another, and a KAUF_ key cannot match a VERKAUF_ line.
    for (int k = 0; k < kKeyCount; ++k)
        if (line.startsWith(QLatin1StringView(kStoredKeys[k].key), Qt::CaseInsensitive)) return k;
    return -1;
}

}  // namespace

const QStringList& SIM_File_Keys() {
    static const QStringList keys = [] {
        QStringList list;
        for (const StoredKey& k : kStoredKeys) list.append(QString::fromLatin1(k.key));
        return list;
    }();
    return keys;
}

QString SIM_File_Text(const SimulationRecord& record) {
    QString text;
    for (const StoredKey& k : kStoredKeys) {
        QString value;
        if (const RecordField* field = Record_Field(QString::fromLatin1(k.control))) {
            // A control text of "  RSI  " is stored as "RSI".
            value = withoutOuterBlanks(field->get(record));
            // Only the description has lines; a line break anywhere else would break the
            // file's line structure.
            if (QLatin1StringView(k.key) == kDescriptionKey)
                value = value.split(lineBreak()).join(kLineEnd);
            else
                value.replace(lineBreak(), QStringLiteral(" "));
        }
        // The key is written even when no field matched, so the text always has one line per table
        // entry.
        text += QLatin1StringView(k.key) + value + kLineEnd;
    }
    return text;
}

bool Same_SIM_Rules(const SimulationRecord& a, const SimulationRecord& b) {
    for (const StoredKey& k : kStoredKeys) {
        // The description is only a note, so two records differing there still hold the same
        // rules.
        if (QLatin1StringView(k.key) == kDescriptionKey) continue;
        if (const RecordField* field = Record_Field(QString::fromLatin1(k.control));
            field && field->get(a) != field->get(b))
            return false;
    }
    return true;
}

void Read_SIM_File_Text(const QString& text, SimulationRecord& record) {
    const QStringList lines = platform::splitLines(text);
    std::array<int, kKeyCount> lineOfKey;
    lineOfKey.fill(-1);
    // Each line's key is kept so that gathering the description can stop at the next key line,
    // whichever key it is.
    std::vector<int> keyOf(static_cast<std::size_t>(lines.size()), -1);
    for (int i = 0; i < lines.size(); ++i) {
        const int k = keyOfLine(lines[i]);
        keyOf[static_cast<std::size_t>(i)] = k;
        // Only a key's first line is used; a later duplicate is ignored as a value but still ends
        // a description.
        if (k >= 0 && lineOfKey[static_cast<std::size_t>(k)] < 0) lineOfKey[static_cast<std::size_t>(k)] = i;
    }
    for (int k = 0; k < kKeyCount; ++k) {
        const int line = lineOfKey[static_cast<std::size_t>(k)];
        const RecordField* field = Record_Field(QString::fromLatin1(kStoredKeys[k].control));
        // A key missing from the text, or one with no field, leaves the record's control
        // unchanged.
        if (line < 0 || !field) continue;
        // The match was case-insensitive, but the key has the same length in any case, so its
        // length cuts off the prefix; the rest is kept untrimmed.
        QString value = lines[line].mid(qstrlen(kStoredKeys[k].key));
        if (QLatin1StringView(kStoredKeys[k].key) == kDescriptionKey) {
            int end = line + 1;
            while (end < lines.size() && keyOf[static_cast<std::size_t>(end)] < 0) ++end;
            // Empty lines at the very end of the file are the file's end, not description.
            int kept = end;
            // For example, the lines "HS_BESCHREIBUNG=a", "b", "" and "" at the end of the file
            // give the description "a\nb".
            if (end == lines.size())
                while (kept > line + 1 && lines[kept - 1].isEmpty()) --kept;
            // The lines are joined with "\n"; SIM_File_Text turns them back into CR LF when
            // writing.
            for (int i = line + 1; i < kept; ++i) value += u'\n' + lines[i];
        }
        field->set(record, value);
    }
    // The file holds its numbers with "." as the decimal point; the boxes read "1.125" as
    // 1125, so such a number comes into its box as "1.1250".
    for (const RecordNumberBox& box : Stored_Number_Boxes(record))
        if (const RecordField* field = Record_Field(box.objectName))
            field->set(record, platform::boxText(field->get(record)));
}

QString File_Name_Of(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so with neither present the cut is -1 and
    // mid(0) returns the whole path.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

QString With_SIM_Extension(const QString& path) {
    // The check is case-insensitive, so "x.sim" is returned unchanged rather than becoming
    // "x.sim.SIM".
    if (path.right(4).toUpper() == u".SIM") return path;
    return path + QStringLiteral(".SIM");
}

}  // namespace tradingsystems
