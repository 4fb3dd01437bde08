#pragma once
// The map display window "Kurse nach Geographien": a world map with five market markers
// (a flag, an index label and a per-cent label each) and a choice of display type. It
// carries no data: nothing fills the markers' labels and the choice triggers nothing.
// Its close button hides it; opened again it shows its choice as it was. Not localised.
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class FRM_MAPS : public QWidget {
    Q_OBJECT
public:
    FRM_MAPS();

    QLabel* IMG_MAP;
    std::array<QLabel*, 5> IMG_FLAG{};     // IMG_FLAG_0 .. _4
    std::array<QLabel*, 5> Label_INDEX{};  // Label_INDEX_0 .. _4
    std::array<QLabel*, 5> Label_PCT{};    // Label_PCT_0 .. _4
    QLabel* Shape1;
    QLabel* Label1;
    QComboBox* Combo_Anzeige_Auswahl;
    QPushButton* CMD_Close;

    // Adds the eight display types (none chosen).
    void Form_Load();
};
