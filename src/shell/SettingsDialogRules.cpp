#include "shell/SettingsDialogRules.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/ProgramFolder.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"

namespace settingsdialog {

namespace {

// The parameter boxes whose key filter lets "." through besides the digits (the
// Kirshenbaum factor takes digits only, although its parameter has a fraction), and the
// hidden percentage boxes of the depot tab.
const char* const kPointBoxes[] = {"TEXT_Bollinger_SA_User", "TEXT_Keltner_BF_User", "TEXT_Starc_ATR_User",
                                   "Text_Kaufprovision", "Text_VK_Provision"};

bool isParameterBox(const QString& boxName) {
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows())
        if (row.dialogControl && row.kind != IndicatorSettingRow::Kind::Switch &&
            boxName == QString::fromUtf8(row.dialogControl))
            return true;
    return false;
}

}  // namespace

BoxInput Box_Input(const QString& boxName) {
    for (const char* name : kPointBoxes)
        if (boxName == QLatin1String(name)) return BoxInput::DigitsAndPoint;
    if (boxName == u"Text_GEBUEHR_KAUF_FIX" || boxName == u"Text_GEBUEHR_VERKAUF_FIX") return BoxInput::Decimal;
    return isParameterBox(boxName) ? BoxInput::Digits : BoxInput::Free;
}

bool Typed_Character_Kept(BoxInput input, QChar typed) {
    if (input == BoxInput::Free || typed == u'\b') return true;
    if (typed >= u'0' && typed <= u'9') return true;
    return (input == BoxInput::DigitsAndPoint || input == BoxInput::Decimal) && typed == u'.';
}

bool Box_Text_Kept(BoxInput input, const QString& text) {
    if (input == BoxInput::Decimal && text.count(u'.') > 1) return false;
    return std::all_of(text.begin(), text.end(), [input](QChar c) { return Typed_Character_Kept(input, c); });
}

bool Fee_Text_Kept(const QString& text) {
    return text.trimmed().isEmpty() || platform::strictNumberOf(text).has_value();
}

QString Fixed_Fee_Text_Stored(const QString& text) {
    const QString fee = text.trimmed();
    return fee.isEmpty() ? QStringLiteral("0") : fee;
}

QString Box_Name_Of_Caption(const QString& caption) {
    QString name = caption.trimmed();
    if (name.endsWith(u':')) name.chop(1);
    return name.trimmed();
}

void Show_Refused_Boxes(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& rule,
                        const QStringList& boxNames) {
    const QString crLf = QStringLiteral("\r\n");
    msg.Show(texts.Msg_Wrong_Entry_Header,
             rule + crLf + texts.Msg_Indicator_Setting_Boxes_Text_01 + boxNames.join(QStringLiteral(", ")) + crLf +
                 texts.Msg_Wrong_Entry_Text_02,
             platform::MsgStyleInformation);
}

QPoint Profile_Marker_Place(const QRect& pictureTwips, int markerWidthTwips, int markerHeightTwips, int gain,
                            int risk) {
    const int top = pictureTwips.top() - markerHeightTwips / 2 + (pictureTwips.height() / 100) * gain;
    const int left = pictureTwips.left() - markerWidthTwips / 2 + (pictureTwips.width() / 100) * risk;
    return {left, top};
}

QStringList Downloader_Candidates(const QString& storedPath, const QString& programFolder) {
    return {storedPath, programFolder + QStringLiteral("/YGHD/ydownloaderpr.exe"),
            platform::ProgramFolder::installedDownloaderPath()};
}

int Preview_Colour(double colourNumber) {
    if (!std::isfinite(colourNumber)) return 0;
    const double bounded = std::clamp(colourNumber, 0.0, static_cast<double>(0xFFFFFF));
    return static_cast<int>(platform::roundHalfEven(bounded));
}

QString Colour_Text(int colour) { return QString::number(colour); }

}  // namespace settingsdialog
