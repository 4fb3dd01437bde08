/*
 * Draws the pictures for tree image keys. Index keys get a flag from drawIndexFlag; other keys are
 * looked up in a table of a main pictogram with an optional smaller badge and optional accent
 * colours. ImageList draws each key it holds on first request, at 16 and 32 pixels, and caches the
 * resulting QIcon for later calls.
 */
#include "shell/gui/ImageList.h"

#include <QPainter>
#include <optional>

#include "shell/TreeImages.h"
#include "shell/gui/IndexFlags.h"
#include "shell/gui/Pictograms.h"

namespace {

// A key's picture: a pictogram, with a second, smaller one in its lower right corner.
struct KeyPicture {
    const char* key;
    Pictogram main;
    QRgb accent;  // 0: the pictogram's own colour
    std::optional<Pictogram> badge;
    QRgb badgeAccent;
};

const std::vector<KeyPicture>& keyPictures() {
    static const std::vector<KeyPicture> table = {
        {"HS_Folder", Pictogram::Folder, 0x9DB4D8, Pictogram::Gear, 0},
        {"Best_of", Pictogram::Folder, 0, Pictogram::Star, 0},
        {"Portfolio_Folder", Pictogram::Folder, 0, std::nullopt, 0},
        {"UTILITIES", Pictogram::Bolt, 0, std::nullopt, 0},
        {"BASIC MATERIALS", Pictogram::GoldBars, 0, std::nullopt, 0},
        {"CONGLOMERATES", Pictogram::Squares, 0, std::nullopt, 0},
        {"CONSUMER GOODS", Pictogram::ShoppingBag, 0, std::nullopt, 0},
        {"FINANCIAL", Pictogram::Bank, 0, std::nullopt, 0},
        {"HEALTHCARE", Pictogram::MedicalCross, 0, std::nullopt, 0},
        {"INDUSTRIAL GOODS", Pictogram::Gear, 0, std::nullopt, 0},
        {"SERVICES", Pictogram::Wrench, 0, std::nullopt, 0},
        {"TECHNOLOGY", Pictogram::Chip, 0, std::nullopt, 0},
        {"Aktienkurs_no_data", Pictogram::NoDataChart, 0, std::nullopt, 0},
        {"_SECTORS", Pictogram::Pie, 0, std::nullopt, 0},
        {"CAR", Pictogram::Car, 0, std::nullopt, 0},
        {"MONEY", Pictogram::Banknote, 0, std::nullopt, 0},
        {"Auge", Pictogram::Eye, 0, std::nullopt, 0},
        {"Handelssystem", Pictogram::TradingSystem, 0, std::nullopt, 0},
        {"Innerhalb", Pictogram::BandInside, 0, std::nullopt, 0},
        {"Oberhalb", Pictogram::BandAbove, 0, std::nullopt, 0},
        {"Unterhalb", Pictogram::BandBelow, 0, std::nullopt, 0},
        {"Favoriten", Pictogram::Heart, 0, std::nullopt, 0},
        {"^_FILTER_RESULT", Pictogram::Funnel, 0, std::nullopt, 0},
        {"Aktie", Pictogram::Certificate, 0, std::nullopt, 0},
        {"Aktienkurs", Pictogram::PriceChart, 0, std::nullopt, 0},
        {"World", Pictogram::Globe, 0, std::nullopt, 0},
        {"lt", Pictogram::LessThan, 0, std::nullopt, 0},
    };
    return table;
}

// 0 stands for "no accent" and becomes an invalid QColor. For the same reason, pure black 0x000000
// cannot be chosen as an accent.
QColor accentOf(QRgb rgb) { return rgb ? QColor::fromRgb(rgb) : QColor(); }

}  // namespace

QPixmap drawImageKey(const QString& key, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRectF box(0, 0, size, size);
    // Flags are tried first, so a key that names a flag never reaches the pictogram table.
    if (drawIndexFlag(painter, key, box)) return picture;
    for (const KeyPicture& entry : keyPictures()) {
        // Keys compare exactly and case-sensitively. The first match draws and stops; a key with
        // no match leaves the picture fully transparent.
        if (key != QLatin1String(entry.key)) continue;
        drawPictogramWithBadge(painter, entry.main, entry.badge, box, accentOf(entry.accent),
                               accentOf(entry.badgeAccent));
        break;
    }
    return picture;
}

// The key list is taken once, at construction; keys added later are not seen.
ImageList::ImageList(QObject* parent) : QObject(parent), keys_(ImageList1_Keys()) {}

// The cache is mutable, so this const lookup can still fill it. A key outside keys_ gets a null
// icon that is not cached, so every later call for it checks the list again.
QIcon ImageList::ListImage(const QString& key) const {
    auto found = images_.constFind(key);
    if (found != images_.constEnd()) return *found;
    if (!keys_.contains(key)) return QIcon();
    QIcon icon;
    // Two sizes in one icon let Qt choose the closer one for each view instead of scaling a single
    // picture.
    icon.addPixmap(drawImageKey(key, 16));
    icon.addPixmap(drawImageKey(key, 32));
    images_.insert(key, icon);
    return icon;
}
