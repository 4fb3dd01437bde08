#pragma once
// The 3D view "3D-Anzeige": the shared grid as a wire mesh on the black picture Bild1. The
// text boxes and sliders of the frame "3D-Einstellungen" are the drawing's view settings;
// every change redraws, "Animiere" steps the amplitude from -15 to 15. Whoever wants a
// surface fills the grid and opens the window; the chart window's hidden 3D button shows
// three indicator ridges.
#include <optional>

#include "charts/Surface3D.h"
#include "charts/gui/ChartModules.h"
#include "charts/gui/CompanionWindow.h"

class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class Frm_3DFKT : public CompanionWindow {
    Q_OBJECT
public:
    Frm_3DFKT(const ChartModules& modules, ChartWindowsHost& host);

    QLabel* Label_Header;
    PictureBox* Bild1;
    QGroupBox* Frame_Anzeige;
    QLabel* Label_Amplitude;
    QLabel* Label_Stauchung;
    QLabel* Label_Drehung;
    QLabel* Label_X_Offset;
    QLabel* Label_Y_Offset;
    QLabel* Label_RES_X;  // hidden
    QLabel* Label_RES_Y;  // hidden
    QLineEdit* TXT_AMPLITUDE;
    QLineEdit* TXT_STAUCHUNG;
    QLineEdit* TXT_DREHUNG;
    QLineEdit* TXT_X_Ausrichtung;  // hidden and disabled
    QLineEdit* TXT_Y_Ausrichtung;  // hidden and disabled
    QSlider* Slider_Amplitude;
    QSlider* Slider_Stauchung;
    QSlider* Slider_Drehung;
    QSlider* Slider_x;
    QSlider* Slider_y;
    QPushButton* CMD_AMPLI_ANIM;
    QPushButton* CMD_ZEICHNE;
    QPushButton* CMD_CLOSE;

    // The load: the designed values (a closed window has lost its settings) and the texts.
    void Form_Load();
    // Loads the window unless it is loaded, shows it and floats it.
    void Open();
    // Draws the grid with the settings of the text boxes and the two shift sliders. An
    // amplitude, compression or rotation that is no number its box takes, or one larger in
    // size than numberlimits::kLargest3DViewSetting, draws nothing: the message names its
    // box.
    void Draw_3D_Surface();
    void CMD_AMPLI_ANIM_Click();
    void Form_Resize();
    // The chart window's hidden 3D button: TII, MFI and Williams %R of the last 101 days as
    // three ridges, shown four times, each 15 days further into the past.
    void Show_Indicator_Ridges();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void setDesignedValues();
    // The view the boxes and sliders set, read as every number box is read
    // (shell/NumberBoxReading.h); nothing when a box holds no number it takes, which the
    // message names.
    std::optional<charts::Surface3DView> Read_View();

    ChartModules modules_;
    ChartWindowsHost& host_;
};
