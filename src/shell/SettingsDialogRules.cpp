/*
 * Helpers for the settings dialog that turn box contents, captions and slider values into stored
 * texts, message texts, positions and colours. Only Show_Refused_Boxes has an effect, through the
 * message service.
 */
#include "shell/SettingsDialogRules.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/ProgramFolder.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace settingsdialog {

QString Fee_Text_Stored(const platform::BoxNumber& fee, const QString& whenEmpty) {
    return fee.isNumber() ? platform::numberText(fee.value) : whenEmpty;
}

QString Box_Name_Of_Caption(const QString& caption) {
    QString name = caption.trimmed();
    // Example: a caption " Fee: " becomes "Fee", ready for the message's comma-joined list of
    // boxes.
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
    // The size is divided by 100 before it is multiplied, so with a height of 3000 twips a gain of
    // 40 puts the marker's centre 1200 twips below the top.
    const int top = pictureTwips.top() - markerHeightTwips / 2 + (pictureTwips.height() / 100) * gain;
    const int left = pictureTwips.left() - markerWidthTwips / 2 + (pictureTwips.width() / 100) * risk;
    return {left, top};
}

QStringList Downloader_Candidates(const QString& storedPath, const QString& programFolder) {
    return {storedPath, programFolder + QStringLiteral("/YGHD/ydownloaderpr.exe"),
            platform::ProgramFolder::installedDownloaderPath()};
}

int Preview_Colour(double colourNumber) {
    // NaN or infinity gives 0. Other values are clamped to 0..0xFFFFFF and rounded half to even,
    // so -5 gives 0 and 2.5 gives 2.
    if (!std::isfinite(colourNumber)) return 0;
    const double bounded = std::clamp(colourNumber, 0.0, static_cast<double>(0xFFFFFF));
    return static_cast<int>(platform::roundHalfEven(bounded));
}

QString Colour_Text(int colour) { return QString::number(colour); }

}  // namespace settingsdialog
