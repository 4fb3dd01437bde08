#pragma once
// The three pictures of the result window's picture pool (79 x 77 pixels each), which
// producers copy into the header picture to show the kind of result.
#include <QPixmap>

QPixmap drawFindPicture();     // a magnifier over a list: found items
QPixmap drawTimePicture();     // a clock: results of a run
QPixmap drawFinancePicture();  // rising bars and a coin: trading results
