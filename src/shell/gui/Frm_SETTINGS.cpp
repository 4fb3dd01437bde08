// The settings dialog: its frame (the six tabs, the OK button), the wiring of its controls
// to its commands and the look-up of its parameter boxes (the window is 10740 x 7035
// twips).
#include "shell/gui/Frm_SETTINGS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "platform/gui/CommonDialog.h"
#include "shell/gui/SettingsWidgets.h"

using namespace settingsdialog;

namespace {

// The dialog's fixed size in twips. px converts it, and the tab widget and the OK button are then
// placed from the resulting width() and height().
constexpr int kWindowWidthTwips = 10740;
constexpr int kWindowHeightTwips = 7035;

}  // namespace

Frm_SETTINGS::Frm_SETTINGS(const SettingsDialogModules& modules, SettingsDialogHost& host)
    : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_SETTINGS"));
    setWindowTitle(QStringLiteral("Programm-Einstellungen"));
    // Fixed single border, no minimise or maximise button; modeless.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(px(kWindowWidthTwips), px(kWindowHeightTwips));
    QFont font = this->font();
    font.setPixelSize(11);
    // Weight set as well, so the plain font stays plain inside the bold frames.
    font.setBold(false);
    // The font is set before the tabs are built so their widgets take it over.
    // keepFrameContentsPlain gets the same font after the tabs are built.
    setFont(font);

    CommonDialog1 = new CommonDialog(this);
    // The tab widget is inset 6 pixels on each side and is 420 pixels tall. It reads width(), so
    // it must come after setFixedSize.
    SSTab_Settings = placed(new QTabWidget(this), QStringLiteral("SSTab_Settings"), 6, 6, width() - 12, 420);
    // The order of these captions fixes the indices 0 to 5 that the Build_ calls below use, so
    // adding or moving a tab means changing those indices too.
    for (const QString& caption :
         {QStringLiteral("Indikatoren"), QStringLiteral("Depot"), QStringLiteral("Charts"), QStringLiteral("Sounds"),
          QStringLiteral("Anlegerprofil"), QStringLiteral("Prg-Settings")})
        SSTab_Settings->addTab(new QWidget, caption);
    Build_Indicator_Tab(SSTab_Settings->widget(0));
    Build_Depot_Tab(SSTab_Settings->widget(1));
    Build_Chart_Tab(SSTab_Settings->widget(2));
    Build_Sound_Tab(SSTab_Settings->widget(3));
    Build_Profile_Tab(SSTab_Settings->widget(4));
    Build_Program_Tab(SSTab_Settings->widget(5));
    // The frame members are created by the Build_ calls, so this loop has to stay after them.
    for (QGroupBox* frame :
         {Frame_Indikatoren, Frame_Depot, Frame_Charts, Frame_Sound, Frame_Anlegerprofil, Frame_PRG_Settings})
        keepFrameContentsPlain(frame, font);

    // OK is 100 x 28 pixels, placed at width()-112 and height()-38. That leaves 12 pixels to the
    // right edge and 10 to the bottom.
    CMD_CLOSE_SETTINGS = newButton(this, QStringLiteral("CMD_CLOSE_SETTINGS"), QStringLiteral("OK"), width() - 112,
                                   height() - 38, 100, 28);
    CMD_CLOSE_SETTINGS->setDefault(true);
    SSTab_Settings->setCurrentIndex(0);
    // Wiring is the last step because it needs every button and box created by the steps above.
    Connect_Commands();
}

Frm_SETTINGS::~Frm_SETTINGS() = default;

void Frm_SETTINGS::Connect_Commands() {
    // Turns a member handler into a slot on the button's clicked signal. The checked flag that
    // clicked carries is not passed on.
    auto onClick = [this](QAbstractButton* button, void (Frm_SETTINGS::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(CMD_CLOSE_SETTINGS, &Frm_SETTINGS::CMD_CLOSE_SETTINGS_Click);
    onClick(CMD_Standard_Indikatoren, &Frm_SETTINGS::CMD_Standard_Indikatoren_Click);
    onClick(CMD_Standard_Chart, &Frm_SETTINGS::CMD_Standard_Chart_Click);
    onClick(CMD_GITTER_FARBE, &Frm_SETTINGS::CMD_GITTER_FARBE_Click);
    onClick(CMD_FARBE_MONATE_UNGERADE, &Frm_SETTINGS::CMD_FARBE_MONATE_UNGERADE_Click);
    onClick(CMD_FARBE_FÜLLFLÄCHE, &Frm_SETTINGS::CMD_FARBE_FÜLLFLÄCHE_Click);
    onClick(CMD_INDIKATOR_LINIE, &Frm_SETTINGS::CMD_INDIKATOR_LINIE_Click);
    onClick(CMD_INDIKATOR_TRIGGER, &Frm_SETTINGS::CMD_INDIKATOR_TRIGGER_Click);
    onClick(CMD_INDIKATOR_SCHWELLEN, &Frm_SETTINGS::CMD_INDIKATOR_SCHWELLEN_Click);
    onClick(CMD_HINTERGRUNDBILD, &Frm_SETTINGS::CMD_HINTERGRUNDBILD_Click);
    onClick(CMD_PRG_START, &Frm_SETTINGS::CMD_PRG_START_Click);
    onClick(CMD_PRG_END, &Frm_SETTINGS::CMD_PRG_END_Click);
    onClick(CMD_Untere_Schwelle, &Frm_SETTINGS::CMD_Untere_Schwelle_Click);
    onClick(CMD_Obere_Schwelle, &Frm_SETTINGS::CMD_Obere_Schwelle_Click);
    onClick(CMD_Play_Sound_Start, &Frm_SETTINGS::CMD_Play_Sound_Start_Click);
    onClick(CMD_Play_Sound_Ende, &Frm_SETTINGS::CMD_Play_Sound_Ende_Click);
    onClick(CMD_YGHD_Path, &Frm_SETTINGS::CMD_YGHD_Path_Click);
    onClick(Option_User_Konservativ, &Frm_SETTINGS::Option_User_Konservativ_Click);
    onClick(Option_User_Risikobewusst, &Frm_SETTINGS::Option_User_Risikobewusst_Click);
    onClick(Option_Spekulativ, &Frm_SETTINGS::Option_Spekulativ_Click);
    // The mute box and the background picture box also react when code sets them.
    connect(Check_Stumm, &QCheckBox::toggled, this, [this] { Check_Stumm_Click(); });
    // Only the change to checked runs the handler; unchecking the box runs nothing.
    connect(Check_Hintergrundbild, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked) Check_Hintergrundbild_Click();
    });
    // Every value change of either slider, whether by drag or by code, places the profile marker
    // again.
    for (QSlider* slider : {Slider_GAIN, Slider_RISK})
        connect(slider, &QSlider::valueChanged, this, [this] { Place_Profile_Marker(); });
    // activated fires only on a user's choice, unlike currentIndexChanged. Filling the list or
    // setting its index in code therefore does not run the language handler.
    connect(Combo_PRG_LAN, &QComboBox::activated, this, [this](int index) { Combo_PRG_LAN_Click(index); });
}

bool Frm_SETTINGS::eventFilter(QObject* watched, QEvent* event) {
    // Focus leaving either slider runs Slider_LostFocus. The event still goes on to the base
    // filter, so it is not consumed here.
    if (event->type() == QEvent::FocusOut && (watched == Slider_GAIN || watched == Slider_RISK)) Slider_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// Searches parameterBoxes_ in order and returns the first box with this object name. It returns
// nullptr when no box matches.
QLineEdit* Frm_SETTINGS::Parameter_Box(const QString& objectName) const {
    for (QLineEdit* box : parameterBoxes_)
        if (box->objectName() == objectName) return box;
    return nullptr;
}
