/*
 * Builds the 3D window: a black picture, and below it a frame of value boxes, sliders and buttons,
 * all driving redraws of the shared grid modules_.surface3D into Bild1. The amplitude, compression
 * and rotation sliders copy their value into their box and redraw, because the drawing reads those
 * boxes; the two shift sliders are read directly. Read_View gathers the settings, and
 * Draw_3D_Surface draws them under a message-box action. The animation and Show_Indicator_Ridges
 * move the sliders and draw step by step. Form_Resize lays the window out through
 * charts::Layout_3D_Window in twips.
 */
#include "charts/gui/Frm_3DFKT.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>

#include "charts/Surface3D.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/CompanionWindowTexts.h"
#include "charts/gui/PictureBox.h"
#include "indicators/IndicatorEngine.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "shell/NumberLimits.h"

using chartwidgets::label;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
// Pixel places: the header, picture and frame share the left edge; the picture starts below the
// header.
constexpr int kPictureLeft = 26, kPictureTop = 28, kFrameHeight = 137;
}  // namespace

Frm_3DFKT::Frm_3DFKT(const ChartModules& modules, ChartWindowsHost& host) : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_3DFKT"));
    setWindowTitle(QStringLiteral("3D-Anzeige"));
    resize(900, 680);
    build();
    // This runs before the connections below, and it blocks each slider's signals, so building the
    // window draws nothing.
    setDesignedValues();

    // Set by the user or by code, each change redraws.
    connect(Slider_Amplitude, &QSlider::valueChanged, this, [this](int v) {
        TXT_AMPLITUDE->setText(QString::number(v));
        Draw_3D_Surface();
    });
    connect(Slider_Stauchung, &QSlider::valueChanged, this, [this](int v) {
        TXT_STAUCHUNG->setText(QString::number(v));
        Draw_3D_Surface();
    });
    connect(Slider_Drehung, &QSlider::valueChanged, this, [this](int v) {
        TXT_DREHUNG->setText(QString::number(v));
        Draw_3D_Surface();
    });
    // The shift sliders have no box; Read_View takes their values directly.
    connect(Slider_x, &QSlider::valueChanged, this, [this] { Draw_3D_Surface(); });
    connect(Slider_y, &QSlider::valueChanged, this, [this] { Draw_3D_Surface(); });
    connect(CMD_ZEICHNE, &QPushButton::clicked, this, [this] { Draw_3D_Surface(); });
    connect(CMD_AMPLI_ANIM, &QPushButton::clicked, this, [this] { CMD_AMPLI_ANIM_Click(); });
    connect(CMD_CLOSE, &QPushButton::clicked, this, [this] { close(); });
    Form_Resize();
}

void Frm_3DFKT::build() {
    Label_Header =
        label(this, QStringLiteral("Label_Header"), QString::fromUtf8("%-Gewinne in Abhängigkeit der Indikatorwerte"),
              kPictureLeft, 4, 800, 20, 10, true);
    Label_Header->setAlignment(Qt::AlignCenter);
    Bild1 = new PictureBox(this, QStringLiteral("Bild1"));
    Bild1->setGeometry(kPictureLeft, kPictureTop, 800, 400);
    Bild1->setBackColor(charts::RGB(0, 0, 0));

    Frame_Anzeige = new QGroupBox(QStringLiteral("3D-Einstellungen"), this);
    Frame_Anzeige->setObjectName(QStringLiteral("Frame_Anzeige"));
    Frame_Anzeige->setGeometry(kPictureLeft, 440, 800, kFrameHeight);
    QWidget* f = Frame_Anzeige;
    // The boxes are 50 pixels wide and placed in the frame's coordinates.
    const auto text = [f](const char* name, int x, int y) {
        auto* box = new QLineEdit(f);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(x, y, 50, 22);
        return box;
    };
    const auto slider = [f](const char* name, int low, int high, int x, int y) {
        auto* s = new QSlider(Qt::Horizontal, f);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(low, high);
        s->setGeometry(x, y, 200, 22);
        return s;
    };
    const int rows[3] = {22, 50, 78};
    Label_Amplitude =
        label(f, QStringLiteral("Label_Amplitude"), QStringLiteral("Amplitude"), 10, rows[0] + 3, 80, 16, 8);
    Label_Stauchung =
        label(f, QStringLiteral("Label_Stauchung"), QStringLiteral("Stauchung"), 10, rows[1] + 3, 80, 16, 8);
    Label_Drehung = label(f, QStringLiteral("Label_Drehung"), QStringLiteral("Drehung"), 10, rows[2] + 3, 80, 16, 8);
    TXT_AMPLITUDE = text("TXT_AMPLITUDE", 95, rows[0]);
    TXT_STAUCHUNG = text("TXT_STAUCHUNG", 95, rows[1]);
    TXT_DREHUNG = text("TXT_DREHUNG", 95, rows[2]);
    // Slider ranges are -40..40 for amplitude, 100..700 for compression and -20..20 for rotation.
    Slider_Amplitude = slider("Slider_Amplitude", -40, 40, 155, rows[0]);
    Slider_Stauchung = slider("Slider_Stauchung", 100, 700, 155, rows[1]);
    Slider_Drehung = slider("Slider_Drehung", -20, 20, 155, rows[2]);
    Label_X_Offset =
        label(f, QStringLiteral("Label_X_Offset"), QStringLiteral("X-Verschiebung"), 380, rows[0] + 3, 100, 16, 8);
    Label_Y_Offset =
        label(f, QStringLiteral("Label_Y_Offset"), QStringLiteral("Y-Verschiebung"), 380, rows[1] + 3, 100, 16, 8);
    Slider_x = slider("Slider_x", 0, 800, 485, rows[0]);
    Slider_y = slider("Slider_y", 0, 500, 485, rows[1]);
    Label_RES_X = label(f, QStringLiteral("Label_RES_X"), QString::fromUtf8("Auflösung X-Richtung"), 380, rows[2] + 3,
                        120, 16, 8);
    Label_RES_Y = label(f, QStringLiteral("Label_RES_Y"), QString::fromUtf8("Auflösung Y-Richtung"), 560, rows[2] + 3,
                        120, 16, 8);
    TXT_X_Ausrichtung = text("TXT_X_Ausrichtung", 505, rows[2]);
    TXT_Y_Ausrichtung = text("TXT_Y_Ausrichtung", 685, rows[2]);
    // The grid size boxes stay hidden and disabled. Only code writes them (Show_Indicator_Ridges),
    // and Read_View reads them.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label_RES_X, Label_RES_Y, TXT_X_Ausrichtung, TXT_Y_Ausrichtung})
        hidden->hide();
    TXT_X_Ausrichtung->setEnabled(false);
    TXT_Y_Ausrichtung->setEnabled(false);

    const auto command = [f](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), f);
        b->setObjectName(QString::fromLatin1(name));
        // All buttons share the row at y 106. Form_Resize sets the x of "Anzeigen" and
        // "Schliessen"; "Animiere" is moved to 10 below.
        b->setGeometry(0, 106, 90, 24);
        return b;
    };
    CMD_AMPLI_ANIM = command("CMD_AMPLI_ANIM", "Animiere");
    CMD_AMPLI_ANIM->move(10, 106);
    CMD_ZEICHNE = command("CMD_ZEICHNE", "Anzeigen");
    CMD_CLOSE = command("CMD_CLOSE", "Schliessen");
    // Enter presses "Anzeigen".
    CMD_ZEICHNE->setDefault(true);
    // Without autoDefault, a focused button does not take over Enter from "Anzeigen".
    for (QPushButton* other : {CMD_AMPLI_ANIM, CMD_CLOSE}) other->setAutoDefault(false);
}

// The text boxes and the sliders start apart: the drawing reads the boxes, so the boxes'
// values hold until a slider is moved.
void Frm_3DFKT::setDesignedValues() {
    // For example, the amplitude box holds 14 while its slider stands at 10; 14 is drawn until the
    // slider moves.
    TXT_AMPLITUDE->setText(QStringLiteral("14"));
    TXT_STAUCHUNG->setText(QStringLiteral("500"));
    TXT_DREHUNG->setText(QStringLiteral("12"));
    TXT_X_Ausrichtung->setText(QStringLiteral("100"));
    TXT_Y_Ausrichtung->setText(QStringLiteral("100"));
    const std::pair<QSlider*, int> sliders[] = {
        {Slider_Amplitude, 10}, {Slider_Stauchung, 300}, {Slider_Drehung, 10}, {Slider_x, 500}, {Slider_y, 130}};
    for (const auto& [s, value] : sliders) {
        // The blocker stops valueChanged, so the slider's value does not overwrite its box and no
        // redraw runs.
        const QSignalBlocker quiet(s);
        s->setValue(value);
    }
}

void Frm_3DFKT::Form_Load() {
    // Each load resets the settings to the designed values.
    setDesignedValues();
    Apply_Language_Texts_Frm_3DFKT(modules_.files, modules_.texts.Language_File_Path, *this);
    markLoaded();
}

void Frm_3DFKT::Open() {
    if (!isLoaded()) Form_Load();
    Show_Floating();
}

std::optional<charts::Surface3DView> Frm_3DFKT::Read_View() {
    // Each a number with a fraction and a sign, as its slider sets it ("-2,5" is -2.5), at
    // most kLargest3DViewSetting in size; the first box from the top that holds no such
    // number is named.
    const NumberBoxRule rule{platform::BoxNumberForm::SignedDecimal, numberlimits::kLargest3DViewSetting};
    const auto read = [&](const QLineEdit* box, const QLabel* caption) {
        return Box_Number(box->text(), rule, caption->text(), modules_.msg, modules_.texts);
    };
    // The order is amplitude, compression, rotation; the first box that fails ends the read.
    const std::optional<double> amplitude = read(TXT_AMPLITUDE, Label_Amplitude);
    if (!amplitude) return std::nullopt;
    const std::optional<double> compression = read(TXT_STAUCHUNG, Label_Stauchung);
    if (!compression) return std::nullopt;
    const std::optional<double> rotation = read(TXT_DREHUNG, Label_Drehung);
    if (!rotation) return std::nullopt;
    // The grid's size: hidden boxes that only code fills.
    const auto size = [](const QLineEdit* box) {
        // These boxes are read as unsigned decimals without a message box.
        return platform::readBoxNumber(box->text(), platform::BoxNumberForm::Decimal).value;
    };
    return charts::Surface3DView{size(TXT_X_Ausrichtung),
                                 size(TXT_Y_Ausrichtung),
                                 *rotation,
                                 *amplitude,
                                 *compression,
                                 Slider_x->value(),
                                 Slider_y->value()};
}

void Frm_3DFKT::Draw_3D_Surface() {
    // Every redraw is one the user asked for (a click, Enter, a slider) or the animation's:
    // a view setting that is no number its box takes draws nothing, and is said once per
    // action.
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const std::optional<charts::Surface3DView> view = Read_View();
    if (!view) return;
    // A wait cursor is shown while the grid is drawn, and refreshSurface puts the drawn surface on
    // the picture.
    chartwidgets::WaitCursor wait;
    charts::Draw_3D_Surface(Bild1->surface(), modules_.surface3D, *view);
    Bild1->refreshSurface();
}

void Frm_3DFKT::CMD_AMPLI_ANIM_Click() {
    // One action: a setting too large is said once, not at each of the 31 steps.
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    // Each step is seen: the picture is painted at once.
    for (int a = -15; a <= 15; ++a) {
        Slider_Amplitude->setValue(a);
        Draw_3D_Surface();
        Bild1->repaint();
    }
}

void Frm_3DFKT::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Frm_3DFKT::Form_Resize() {
    // The window width goes in twice, once as the window's width and once as the picture area's
    // width.
    const charts::View3DLayout l = charts::Layout_3D_Window(
        pixelsToTwips(width()), pixelsToTwips(height()), pixelsToTwips(Frame_Anzeige->height()),
        pixelsToTwips(Bild1->y()), pixelsToTwips(width()), pixelsToTwips(CMD_ZEICHNE->width()));
    // A window too small for the picture keeps the last layout.
    if (l.pictureWidth <= 0 || l.pictureHeight <= 0) return;
    Bild1->resize(twipsToPixels(l.pictureWidth), twipsToPixels(l.pictureHeight));
    Frame_Anzeige->setGeometry(Frame_Anzeige->x(), twipsToPixels(l.frameTop), Bild1->width(), Frame_Anzeige->height());
    Label_Header->resize(Bild1->width(), Label_Header->height());
    // The buttons' places are the window's; the frame holds them.
    CMD_ZEICHNE->move(twipsToPixels(l.drawButtonLeft) - Frame_Anzeige->x(), CMD_ZEICHNE->y());
    CMD_CLOSE->move(twipsToPixels(l.closeButtonLeft) - Frame_Anzeige->x(), CMD_CLOSE->y());
}

void Frm_3DFKT::Show_Indicator_Ridges() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    Open();
    // The slider's signal writes 16 into this box whenever the value changes, so the box keeps 40
    // only when the slider already stood at 16. Each setValue that changes a value also redraws
    // the grid as it is then.
    TXT_AMPLITUDE->setText(QStringLiteral("40"));
    Slider_Amplitude->setValue(16);
    TXT_X_Ausrichtung->setText(QStringLiteral("200"));
    Slider_x->setValue(450);
    Slider_y->setValue(90);
    Slider_Drehung->setValue(14);
    IndicatorEngine& e = modules_.engine;
    // The three series are computed with the user's periods before the grid reads them.
    e.Calc_MFI(e.MFI_Period_User);
    e.Calc_TII(e.TII_Short_User, e.TII_Long_User);
    e.Calc_Williams_R(e.Williams_Period_User);
    charts::Surface3DGrid& grid = modules_.surface3D;
    // Four passes, each copying 101 values from start+0 to start+100 (46..146 on the last pass).
    // TII fills grid columns 0..3, MFI columns 30..33 and Williams %R columns 60..63, so each
    // ridge is four columns wide.
    for (int start : {1, 16, 31, 46}) {
        for (int j = 0; j <= 100; ++j)
            for (int c = 0; c <= 3; ++c) {
                grid.at(j, c) = e.TII_Series[start + j];
                grid.at(j, 30 + c) = e.MFI_Series[start + j];
                grid.at(j, 60 + c) = e.Williams_R_Series[start + j];
            }
        // Each pass is drawn and painted at once, so all four ridges are seen in turn.
        Draw_3D_Surface();
        Bild1->repaint();
    }
}
