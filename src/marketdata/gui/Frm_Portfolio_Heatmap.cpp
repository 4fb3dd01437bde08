/*
 * Shows one portfolio's shares as a grid of clickable tiles inside a framed picture. The
 * constructor fixes the window size, builds the controls and wires the combo, the buttons and each
 * tile. Form_Load fills the combo, picks the host's portfolio or the first one, and loads that
 * list file. CMD_SHOW_Click reads the chosen portfolio's list file and hands its symbols to
 * marketdata::Run_Portfolio_Heatmap, which drives this window back through the HeatmapView
 * overrides (wait cursor, caption, reset, no-data text, one tile at a time). A finished run's
 * lists are kept, so a tile click maps its index to a symbol and opens the realtime window.
 */
#include "marketdata/gui/Frm_Portfolio_Heatmap.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "localisation/WindowTexts.h"
#include "localisation/gui/WidgetTexts.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"
#include "marketdata/gui/LabelColours.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "marketdata/gui/StatusProgress.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WaitCursor.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ShellState.h"

namespace {

constexpr int kTileSize = 40;  // 600 twips
// With 40-pixel tiles a row of ten is 400 pixels wide.
constexpr int kTilesPerRow = 10;

// A tile's single border is black: a frame of the label itself would take the text colour,
// white or grey after a run.
class HeatmapTile final : public ClickableLabel {
public:
    using ClickableLabel::ClickableLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class paints the background and text first, so the black border is drawn over
        // them.
        ClickableLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Inside Picture1's border.
QRect tilePlace(int k) {
    // Tiles fill rows left to right. For example, k = 23 gives column 3 and row 2, so x = 1 + 3 *
    // 40 = 121 and y = 1 + 2 * 40 = 81. The 1-pixel offset keeps the tiles off the frame's box
    // line.
    return {1 + (k % kTilesPerRow) * kTileSize, 1 + (k / kTilesPerRow) * kTileSize, kTileSize, kTileSize};
}

}  // namespace

Frm_Portfolio_Heatmap::Frm_Portfolio_Heatmap(const PortfolioWindowModules& modules, PortfolioWindowsHost& host)
    : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_Portfolio_Heatmap"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Portfolio-HeatMap"));
    // The size is fixed before Create_Controls, which places CMD_Close from width().
    setFixedSize(platform::twipsToPixels(6270), platform::twipsToPixels(7275));
    Create_Controls();
    // activated fires only on a user's choice, not on setCurrentIndex, so Form_Load calls
    // Combo_Index_Click itself.
    connect(Combo_Index, &QComboBox::activated, this, [this] { Combo_Index_Click(); });
    connect(CMD_SHOW, &QPushButton::clicked, this, [this] { CMD_SHOW_Click(); });
    connect(CMD_Close, &QPushButton::clicked, this, [this] { close(); });
    // Each lambda captures its own k, so a click reports the index of its tile.
    for (int k = 0; k < marketdata::kHeatmapTiles; ++k)
        connect(PIECE[k], &ClickableLabel::clicked, this, [this, k] { PIECE_Click(k); });
}

// An editable combo reports a choice when it loses the focus, also while the window goes.
Frm_Portfolio_Heatmap::~Frm_Portfolio_Heatmap() { Combo_Index->disconnect(this); }

void Frm_Portfolio_Heatmap::Create_Controls() {
    Label_DUM_Portfolio = platform::placed(new QLabel(QStringLiteral("Portfolio"), this),
                                           QStringLiteral("Label_DUM_Portfolio"), {8, 10, 70, 20});
    QFont bold = Label_DUM_Portfolio->font();
    bold.setBold(true);
    Label_DUM_Portfolio->setFont(bold);
    Combo_Index = platform::placed(new QComboBox(this), QStringLiteral("Combo_Index"), {80, 7, 230, 24});
    Combo_Index->setEditable(true);
    // Text typed into the combo is not added to its list.
    Combo_Index->setInsertPolicy(QComboBox::NoInsert);
    Picture1 = platform::placed(new QFrame(this), QStringLiteral("Picture1"),
                                {8, 38, platform::twipsToPixels(6030), platform::twipsToPixels(6030)});
    Picture1->setFrameShape(QFrame::Box);
    QFont tileFont(QStringLiteral("Small Fonts"));
    tileFont.setPixelSize(8);
    for (int k = 0; k < marketdata::kHeatmapTiles; ++k) {
        auto* tile = platform::placed(new HeatmapTile(Picture1),
                                      localisation::controlArrayName(QStringLiteral("PIECE"), k), tilePlace(k));
        tile->setText(QStringLiteral("Symbol"));
        tile->setTextFormat(Qt::PlainText);
        tile->setAlignment(Qt::AlignCenter);
        tile->setContentsMargins(1, 1, 1, 1);
        tile->setFont(tileFont);
        tile->setWordWrap(false);
        PIECE[k] = tile;
    }
    // The buttons sit 10 pixels below Picture1's bottom edge.
    const int bottom = Picture1->geometry().bottom() + 10;
    CMD_SHOW = platform::placed(new QPushButton(QStringLiteral("Anzeigen"), this), QStringLiteral("CMD_SHOW"),
                                {8, bottom, 110, 28});
    CMD_SHOW->setDefault(true);
    // Right-aligned: the 110-pixel button leaves an 8-pixel margin.
    CMD_Close = platform::placed(new QPushButton(QStringLiteral("Schliessen"), this), QStringLiteral("CMD_Close"),
                                 {width() - 118, bottom, 110, 28});
}

void Frm_Portfolio_Heatmap::Apply_Language_Texts_Frm_Portfolio_Heatmap(const QString& languageFilePath) {
    localisation::applyWindowTexts(modules_.files, languageFilePath, Frm_Portfolio_Heatmap_Text_Table(), *this);
}

void Frm_Portfolio_Heatmap::Form_Load() {
    Apply_Language_Texts_Frm_Portfolio_Heatmap(modules_.texts.Language_File_Path);
    PortfolioLists& portfolios = modules_.portfolios;
    Combo_Index->clear();
    Combo_Index->addItems(portfolios.Portfolio_Names());
    const QString current = host_.Label_PortfolioName();
    // The host's portfolio only sets the edit text. No entry is chosen and Combo_Index_Click does
    // not run.
    if (!current.isEmpty()) {
        Combo_Index->setEditText(current);
    } else if (Combo_Index->count() > 0) {
        Combo_Index->setCurrentIndex(0);
        Combo_Index_Click();
    }
    const QString name = Combo_Index->currentText().trimmed();
    // The relative path is set even when the file is missing, but the list is loaded only if the
    // file exists.
    portfolios.Portfolio_List_Relative_Path = QStringLiteral("PORTFOLIOS\\") + name + QStringLiteral(".List");
    const QString path = portfolios.Portfolio_File_Path(name);
    if (modules_.files.File_Exists(path)) portfolios.Load_Portfolio_File(path);
}

void Frm_Portfolio_Heatmap::Combo_Index_Click() {
    modules_.shell.Current_Portfolio_Name = Combo_Index->currentText().trimmed();
    modules_.portfolios.Load_Chosen_Portfolio(modules_.shell.Current_Portfolio_Name);
}

void Frm_Portfolio_Heatmap::CMD_SHOW_Click() {
    // One user action: a quote service that does not answer is asked once, not once per
    // share, and the progress window's "Abbrechen" ends the run between two shares.
    const platform::MessageBoxService::Action action(modules_.msg);
    // When the action object tests false, the run does not start.
    if (!action) return;
    // The tiles are the shares of the portfolio the window names, as its list file holds them
    // now: the list in memory may be another's, loaded by the tree or another window since.
    PortfolioLists& portfolios = modules_.portfolios;
    const QString name = Combo_Index->currentText().trimmed();
    const std::optional<QStringList> symbols = portfolios.Read_Portfolio_List(name);
    // Without a list file the message for that name is shown and lists_ keeps the last run's
    // lists.
    if (!symbols) return portfolios.Show_No_File_For_Index(name);
    DelayedBatchProgress progress(host_.status(), modules_.texts.Txt_Check_Current_Stockquote, modules_.msg);
    std::optional<marketdata::HeatmapLists> lists = marketdata::Run_Portfolio_Heatmap(
        {modules_.quotes, modules_.fundamentals, modules_.files, modules_.texts}, *symbols, *this, progress.callback());
    // The progress is finished before the result is taken. A run that returns no lists leaves
    // lists_ and the tile mapping unchanged.
    progress.finish();
    if (lists) lists_ = std::move(*lists);
}

void Frm_Portfolio_Heatmap::PIECE_Click(int k) {
    // value(k) gives an empty string past the list's end, so a tile without a share ignores the
    // click.
    const QString symbol = lists_.Share_List_Symbol.value(k);
    if (symbol.isEmpty()) return;
    // The chart is not redrawn; the realtime window shows the share from its next tick.
    host_.Set_Label_AktienSymbol(symbol);
    host_.rtSingleStock().Show_Window();
}

void Frm_Portfolio_Heatmap::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}

void Frm_Portfolio_Heatmap::Set_Wait_Cursor(bool waiting) { platform::setWaitCursor(waiting); }

void Frm_Portfolio_Heatmap::Set_Caption(const QString& caption) {
    setWindowTitle(caption);
    // Repaints at once, so the window is drawn even while a run keeps the event loop busy.
    repaint();
}

void Frm_Portfolio_Heatmap::Reset_Tiles() {
    for (ClickableLabel* tile : PIECE) {
        tile->clear();
        setLabelBackColour(*tile, marketdata::kHeatmapWhite);
        // A reset tile stays hidden until Show_Tile shows it again.
        tile->hide();
    }
}

void Frm_Portfolio_Heatmap::Show_No_Data(const QString& text) {
    ClickableLabel* tile = PIECE[0];
    tile->setText(text);
    // The first tile of the last run may have white text, and the tile is white now.
    setLabelTextColour(*tile, 0x000000);
    tile->setWordWrap(true);
    // Tile 0 is stretched over Picture1's whole content area and wraps the text. Show_Tile puts it
    // back in its grid place.
    tile->setGeometry(Picture1->contentsRect());
    tile->show();
}

void Frm_Portfolio_Heatmap::Show_Tile(int k, const QString& caption, const std::optional<QString>& toolTip,
                                      const marketdata::HeatmapTileColours& colours) {
    ClickableLabel* tile = PIECE[k];
    if (k == 0) {
        tile->setGeometry(tilePlace(0));
        tile->setWordWrap(false);
    }
    tile->setText(caption);
    // A tile given no tool tip keeps the one it had before.
    if (toolTip) tile->setToolTip(*toolTip);
    setLabelBackColour(*tile, colours.back);
    // Without a text colour the tile keeps its current one.
    if (colours.text) setLabelTextColour(*tile, *colours.text);
    tile->show();
}
