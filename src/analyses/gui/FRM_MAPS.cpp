/*
 * Builds the fixed-size map window. The map picture fills the top 7590 twips, five markers are
 * placed from the kMarkers table, and a display-type combo and a close button sit below the map.
 * The constructor only places controls; Form_Load fills the combo, and each call to it appends the
 * eight items again.
 */
#include "analyses/gui/FRM_MAPS.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/gui/AnalysisPictures.h"
#include "analyses/gui/AnalysisWidgets.h"

using namespace analysesgui;

namespace {

// The markers' flags and labels, in twips: flag (left, top), index label (left, top).
struct MarkerPlace {
    // Holds the twip coordinates of one marker. The per-cent label is placed 120 twips below the
    // index label.
    int flagLeft, flagTop, labelLeft, labelTop;
};
// Entry i is marker i, which shows flagPicture(i). Most markers put their labels 240 twips right
// of the flag, which is the flag's width. Marker 3 instead puts its labels at 3600, to the left of
// its flag at 4080.
constexpr MarkerPlace kMarkers[] = {
    {6960, 5640, 7200, 5640}, {6960, 6840, 7200, 6840}, {4320, 5400, 4560, 5400},
    {4080, 5760, 3600, 5760}, {3360, 4560, 3600, 4560},
};

// Gives the label a white fill and 8-pixel text, so each 120-twip (8-pixel) label holds one line
// and the two labels stack within 240 twips.
void smallWhiteLabel(QLabel* label) {
    setFillColour(label, charts::RGB(255, 255, 255));
    QFont font = label->font();
    font.setPixelSize(8);
    label->setFont(font);
}

}  // namespace

FRM_MAPS::FRM_MAPS()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FRM_MAPS"));
    useDesignedFont(this);
    setWindowTitle(QStringLiteral("Kurse nach Geographien"));
    setFixedSize(764, 543);  // 11460 x 8145 twips

    IMG_MAP = caption(this, "IMG_MAP", QString(), 0, 0, 11460, 7590);
    IMG_MAP->setPixmap(worldMapPicture(IMG_MAP->width(), IMG_MAP->height()));
    // A white rectangle spanning 3480 to 4335 twips across, under marker 3's labels (3600 to 4080)
    // and its flag (4080 to 4320).
    Shape1 = caption(this, "Shape1", QString(), 3480, 5760, 855, 255);
    setFillColour(Shape1, charts::RGB(255, 255, 255));
    for (int i = 0; i < 5; ++i) {
        const MarkerPlace& place = kMarkers[i];
        const auto index = static_cast<std::size_t>(i);
        IMG_FLAG[index] =
            caption(this, QStringLiteral("IMG_FLAG_%1").arg(i), QString(), place.flagLeft, place.flagTop, 240, 165);
        IMG_FLAG[index]->setPixmap(flagPicture(i));
        Label_INDEX[index] = caption(this, QStringLiteral("Label_INDEX_%1").arg(i), QStringLiteral("0"),
                                     place.labelLeft, place.labelTop, 480, 120);
        Label_PCT[index] = caption(this, QStringLiteral("Label_PCT_%1").arg(i), QStringLiteral("0"), place.labelLeft,
                                   place.labelTop + 120, 480, 120);
        smallWhiteLabel(Label_INDEX[index]);
        smallWhiteLabel(Label_PCT[index]);
    }
    // A label placed over a flag never hides it.
    for (QLabel* flag : IMG_FLAG) flag->raise();
    Label1 = caption(this, "Label1", QStringLiteral("Anzeige-Typ"), 7080, 7680, 1300, 315);
    Combo_Anzeige_Auswahl = named(new QComboBox(this), QStringLiteral("Combo_Anzeige_Auswahl"));
    placeTwips(Combo_Anzeige_Auswahl, 8400, 7680, 3015, 315);
    CMD_Close = named(new QPushButton(QStringLiteral("Schliessen"), this), QStringLiteral("CMD_Close"));
    CMD_Close->setDefault(true);
    placeTwips(CMD_Close, 5160, 7680, 1215, 375);
    // Closing only hides the window, so the object, its combo choice and its labels stay as they
    // were for the next show.
    connect(CMD_Close, &QPushButton::clicked, this, &QWidget::hide);
}

void FRM_MAPS::Form_Load() {
    Combo_Anzeige_Auswahl->addItems(
        {QStringLiteral("Aktuell (Kurse)"), QStringLiteral("Aktuell (Volumen)"), QStringLiteral("Letzter Close"),
         QStringLiteral("Vergleich : seit Jahres-Beginn"), QStringLiteral("Vergleich zu: vor 3 Monaten"),
         QStringLiteral("Vergleich zu: vor 6 Monaten"), QStringLiteral("Vergleich zu: vor 1 Jahr (250 Tage)"),
         QStringLiteral("Vergleich zu: vor 3 Jahr (750 Tage)")});
    // The value -1 leaves no entry chosen after the items are added.
    Combo_Anzeige_Auswahl->setCurrentIndex(-1);
}
