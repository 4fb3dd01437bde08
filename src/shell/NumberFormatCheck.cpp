#include "shell/NumberFormatCheck.h"

#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kDecimal = QStringLiteral("sDecimal");
const QString kThousand = QStringLiteral("sThousand");
}  // namespace

bool Check_Number_Format(platform::RegionalSettings& regional, platform::MessageBoxService& msg,
                         const LanguageTexts& texts) {
    const QString decimal = regional.value(kDecimal);
    const QString thousand = regional.value(kThousand);
    if (decimal == QLatin1String(".") && thousand == QLatin1String(",")) return true;

    msg.MsgBox_Title = texts.Msg_Wrong_Registry_Settings_Header;
    msg.MsgBox_Prompt = texts.Msg_Wrong_Registry_Settings_Text_01 + kCrLf +
                        QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\sDecimal <>.") +
                        QStringLiteral(" oder ") + kCrLf +
                        QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\sThousand <>,") +
                        kCrLf + texts.Msg_Wrong_Registry_Settings_Text_02;
    msg.MsgBox_Style = platform::MsgStyleQuestionYesNo;
    msg.Show();
    if (msg.MsgBox_Answer != platform::MsgAnswerYes) {
        msg.Show(texts.Msg_Program_End_Header, texts.Msg_Program_End_Text_01,
                 platform::MsgStyleInformation);
        return false;
    }

    // Both are written even when the first fails, so as much as possible is set.
    const bool decimalStored = regional.setValue(kDecimal, QStringLiteral("."));
    const bool thousandStored = regional.setValue(kThousand, QStringLiteral(","));
    if (decimalStored && thousandStored) {
        msg.Show(texts.Msg_Registry_Settings_Changed_Header, texts.Msg_Registry_Settings_Changed_Text_01,
                 platform::MsgStyleInformation);
    } else {
        // Said once for both; the separators hold in memory for this run (the program's
        // numbers never depend on them), so start-up goes on.
        msg.Show(texts.Msg_Wrong_Registry_Settings_Header, texts.Msg_Registry_Settings_Not_Stored_Text_01,
                 platform::MsgStyleCritical);
    }
    return true;
}
