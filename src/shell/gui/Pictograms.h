#pragma once
// The small drawings the main window's pictures are made of: folders, stars, a gear, an
// eye, a funnel, a globe and so on. Each is drawn into a square of 16 units that the
// caller places and scales, so one drawing serves a 16-pixel tree picture and a command
// picture alike.
#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;

enum class Pictogram {
    Folder, Star, Heart, Gear, Eye, Funnel, Globe, PriceChart, NoDataChart, Certificate, Magnifier,
    Clock, HeatTiles, RefreshArrow, Plus, Briefcase, Balance, Pencil, Table, Pie, Bolt, Bank,
    MedicalCross, Chip, Wrench, ShoppingBag, GoldBars, Squares, Car, Banknote, BandInside,
    BandAbove, BandBelow, LessThan, Spreadsheet, TradingSystem,
};

// Prepares the painter to draw into the square of 16 units in the middle of 'box' (with
// antialiasing); the caller saves and restores the painter around it.
void enterSixteenUnitSquare(QPainter& painter, const QRectF& box);

// Draws the pictogram into the square 'box' (a non-square box takes the square in its
// middle). 'accent' tints the folder and the star where a picture needs another colour.
void drawPictogram(QPainter& painter, Pictogram pictogram, const QRectF& box, const QColor& accent = QColor());

// The pictogram with a second, smaller one (when given) over the lower right corner of its
// square.
void drawPictogramWithBadge(QPainter& painter, Pictogram pictogram, std::optional<Pictogram> badge,
                            const QRectF& box, const QColor& accent = QColor(), const QColor& badgeAccent = QColor());
