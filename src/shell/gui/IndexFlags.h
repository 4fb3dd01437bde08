#pragma once
// The pictures of the index image keys ("^GDAXI", "^FCHI", "RTS.RS" ...): the flag of the
// index's country, drawn in a 16-unit square.
#include <QRectF>
#include <QString>

class QPainter;

// True when the key is an index key with a flag; the flag is then drawn into 'box'.
bool drawIndexFlag(QPainter& painter, const QString& imageKey, const QRectF& box);
