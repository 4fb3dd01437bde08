#pragma once
// The pictures of the dashboard and the correlation dialog, drawn in code: the scale
// behind a slot's value, the rating arrows, the group boxes and the dialog's banner.
#include <QPixmap>

namespace analysesgui {

// A slot's scale (1500 x 300 twips): a band from green over yellow to red with ticks at
// every quarter.
QPixmap dashboardScalePicture(int width, int height);
// Img_Arrow_Up (green, pointing up) and Img_Arrow_Down (red, pointing down).
QPixmap dashboardArrowPicture(bool up, int size);
// IMG_BOX_...: a light box with a shaded edge, stretched over a group.
QPixmap dashboardBoxPicture(int width, int height);
// The correlation dialog's IMG_Header: two price lines moving alike on a dark band.
QPixmap correlationBannerPicture(int width, int height);

}  // namespace analysesgui
