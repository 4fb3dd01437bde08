#pragma once
// The update dialog's pictures, drawn in code: the two status pictures (a green tick for
// an up-to-date program, an orange exclamation mark for an outdated one) and the download
// picture.
#include <QPixmap>

QPixmap drawVersionStatusPicture(bool upToDate, int size);
QPixmap drawDownloadPicture(const QSize& size);
