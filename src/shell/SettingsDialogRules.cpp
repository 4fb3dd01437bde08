#include "shell/SettingsDialogRules.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/ProgramFolder.h"
#include "shell/IndicatorSettings.h"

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
    return isParameterBox(boxName) ? BoxInput::Digits : BoxInput::Free;
}

bool Typed_Character_Kept(BoxInput input, QChar typed) {
    if (input == BoxInput::Free || typed == u'\b') return true;
    if (typed >= u'0' && typed <= u'9') return true;
    return input == BoxInput::DigitsAndPoint && typed == u'.';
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
