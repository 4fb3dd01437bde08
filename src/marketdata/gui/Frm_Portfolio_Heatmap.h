#pragma once
// The portfolio tile map "Portfolio-HeatMap": the shares of one portfolio as a 10 x 10 grid
// of tiles, ordered from the best to the worst daily change and coloured by it, each with
// symbol, last price and change. "Anzeigen" fetches the quotes; a tile opens the
// single-share realtime window for its share.
#include <QWidget>
#include <array>

#include "marketdata/PortfolioHeatmap.h"
#include "marketdata/gui/PortfolioWindowsHost.h"

class ClickableLabel;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class Frm_Portfolio_Heatmap : public QWidget, private marketdata::HeatmapView {
    Q_OBJECT
public:
    Frm_Portfolio_Heatmap(const PortfolioWindowModules& modules, PortfolioWindowsHost& host);
    ~Frm_Portfolio_Heatmap() override;

    // The load: texts, the portfolio list, the current portfolio and its list in memory.
    void Form_Load();
    void Apply_Language_Texts_Frm_Portfolio_Heatmap(const QString& languageFilePath);

    void Combo_Index_Click();
    // "Anzeigen": the tile map run.
    void CMD_SHOW_Click();
    void PIECE_Click(int k);

    // The lists of the last run (tile k shows entry k).
    const marketdata::HeatmapLists& Lists() const { return lists_; }

    QLabel* Label_DUM_Portfolio;
    QComboBox* Combo_Index;
    QFrame* Picture1;
    std::array<ClickableLabel*, marketdata::kHeatmapTiles> PIECE;
    QPushButton* CMD_SHOW;
    QPushButton* CMD_Close;

signals:
    // "Schliessen" or the close box unloaded the window.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Create_Controls();

    // HeatmapView
    void Set_Wait_Cursor(bool waiting) override;
    void Set_Caption(const QString& caption) override;
    void Reset_Tiles() override;
    void Show_No_Data(const QString& text) override;
    void Show_Tile(int k, const QString& caption, const std::optional<QString>& toolTip,
                   const marketdata::HeatmapTileColours& colours) override;

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
    marketdata::HeatmapLists lists_;
};
