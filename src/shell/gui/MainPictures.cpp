/*
 * Draws the main window's pictures in code. drawPanelPicture paints a rounded, shaded panel with a
 * darker header band kPanelHeaderHeight high. drawCommandPicture finds a control name in a table
 * of main pictograms with optional badges and draws it. With 'tile', it first paints a light
 * rounded face and draws the pictogram inset on it. Both start from a transparent pixmap of the
 * requested size.
 */
#include "shell/gui/MainPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <optional>
#include <vector>

#include "shell/gui/Pictograms.h"

namespace {

// One control's picture: a main pictogram and an optional badge; no accent colours are given.
struct CommandPicture {
    const char* control;
    Pictogram main;
    std::optional<Pictogram> badge;
};

const std::vector<CommandPicture>& commandPictures() {
    static const std::vector<CommandPicture> table = {
        {"IMG_Portfolio", Pictogram::Table, Pictogram::Pencil},
        {"IMG_PORTFOLIO_SHOW", Pictogram::Table, std::nullopt},
        {"IMG_SIMULATION", Pictogram::TradingSystem, std::nullopt},
        {"IMG_Analyse", Pictogram::PriceChart, Pictogram::Star},
        {"IMG_FILTER", Pictogram::Funnel, std::nullopt},
        {"IMG_WATCHLISTE_SHOW", Pictogram::Eye, std::nullopt},
        {"IMG_AKTIE_TO_DEPOT", Pictogram::Certificate, Pictogram::Plus},
        {"IMG_DEPOT", Pictogram::Briefcase, std::nullopt},
        {"IMG_POSITIONSIZING", Pictogram::Balance, std::nullopt},
        {"CMD_UPDATE_ALL", Pictogram::Globe, Pictogram::RefreshArrow},
        {"CMD_Update_PORTFOLIO", Pictogram::Folder, Pictogram::RefreshArrow},
        {"CMD_SEARCH", Pictogram::Magnifier, std::nullopt},
        {"CMD_Portfolio_HeatMap", Pictogram::HeatTiles, Pictogram::Clock},
        {"CMD_REALTIME", Pictogram::Clock, std::nullopt},
        {"IMG_EXCEL_REPORT", Pictogram::Spreadsheet, std::nullopt},
        {"IMG_WORLD", Pictogram::Globe, std::nullopt},
        {"IMG_SEKTOREN", Pictogram::Pie, std::nullopt},
    };
    return table;
}

// A rounded board shaded from top to bottom, with a thin border.
void drawShadedBoard(QPainter& p, const QRectF& board, qreal height, const QColor& top, const QColor& bottom,
                     const QColor& border, qreal radius) {
    // The gradient runs from y = 0 to 'height' in painter coordinates, not from the board's own
    // top. So with the header height, the dark shade spans only the header band.
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(shade);
    p.drawRoundedRect(board, radius, radius);
}

}  // namespace

QPixmap drawPanelPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5 inset keeps the 1-pixel antialiased border entirely inside the pixmap.
    const QRectF board = QRectF(picture.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor border(110, 118, 132);
    drawShadedBoard(p, board, size.height(), QColor(232, 236, 242), QColor(200, 206, 216), border, 6);
    // The clip limits the second board, which has the same rounded shape, to the header band plus
    // 1.5. Its top corners then match the panel's, and the lower part keeps the light shade.
    p.setClipRect(QRectF(0, 0, size.width(), kPanelHeaderHeight + 1.5));
    drawShadedBoard(p, board, kPanelHeaderHeight, QColor(84, 108, 150), QColor(52, 74, 116), border, 6);
    return picture;
}

QPixmap drawCommandPicture(const QString& controlName, const QSize& size, bool tile) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    // An unknown control name leaves the picture fully transparent, and no painter is opened.
    for (const CommandPicture& entry : commandPictures()) {
        if (controlName != QLatin1String(entry.control)) continue;
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF area(picture.rect());
        if (tile) {
            const QRectF face = area.adjusted(1.5, 1.5, -1.5, -1.5);
            drawShadedBoard(p, face, size.height(), QColor(255, 255, 255), QColor(214, 220, 230),
                            QColor(130, 138, 152), 5);
            // Example: for a 40 × 40 tile, the face is 37 × 37 at 1.5 and the pictogram gets 29 ×
            // 29 at 5.5.
            area = face.adjusted(4, 4, -4, -4);
        }
        // Called without accent colours, so the pictogram and badge use drawPictogramWithBadge's
        // defaults.
        drawPictogramWithBadge(p, entry.main, entry.badge, area);
        break;
    }
    return picture;
}
