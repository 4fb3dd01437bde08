#pragma once
// The pictures of the portfolio windows, drawn in code: the command pictures of the
// portfolio selection, the realtime board's portfolio and no-connection pictures, and the
// banners of the board and the portfolio table.
#include <QPixmap>
#include <QSize>

enum class PortfolioPicture {
    NewPortfolio,
    RenamePortfolio,
    DeletePortfolio,
    CheckComposition,
    AddStock,
    RemoveStock,
    DeleteStock,
    SearchStock,
    StockInfo,
    Portfolio,
    NoInternet,
};
QPixmap drawPortfolioPicture(PortfolioPicture picture, int size);

// A banner with a rising price line (the board's decoration, the table's header picture).
QPixmap drawQuoteBanner(const QSize& size);
