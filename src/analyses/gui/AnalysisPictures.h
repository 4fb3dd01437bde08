#pragma once
// The pictures of the analyses windows, drawn in code: the star ratings, the buy, sell and
// hold signals, the history button's symbol, the band gradient beside the optimizer
// charts, the trading map's axis title, marks and 3-D button, and the map display
// window's world map and flags.
#include <QPixmap>

#include "analyses/OptimiserFigures.h"

namespace analysesgui {

// One to five stars, 70 x 16 pixels (IMG_STAR_1 ... IMG_STAR_5).
QPixmap starsPicture(int stars);
// IMG_KAUFEN, IMG_VERKAUFEN, IMG_HALTEN.
QPixmap signalPicture(analyses::OptimiserSignal signal);
// The history buttons' symbol: a small table.
QPixmap historyPicture();
// IMG_Farbverlauf_HSn: green at the top to red at the bottom; stretched to its box.
QPixmap bandGradientPicture();
// The trading map's vertical axis title (Image2, "Verkauf" as designed), written upwards.
QPixmap sellAxisPicture(const QString& title = QStringLiteral("Verkauf"));
// A circle outline of the colour in a square of the size (the map's Shape_CIRCLE_... marks).
QPixmap circlePicture(int size, charts::Colour colour);
// CMD_3DVIEW: a small mesh.
QPixmap meshPicture();

// FRM_MAPS: the world map and the flags of its five markers.
QPixmap worldMapPicture(int width, int height);
QPixmap flagPicture(int marker);

}  // namespace analysesgui
