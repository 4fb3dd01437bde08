#pragma once
// The portfolio tile map (Frm_Portfolio_Heatmap): the quick quotes of up to 100 shares of
// the list in memory, ordered from the best to the worst daily change, each tile coloured
// by its change: green shades for gains, red shades for losses, grey for none, darkening
// to black at a move of 17 % either way. A share the service gave no quote for (no answer,
// one that cannot be read, no last price) is no share that did not move: its tile says so
// (Txt_Heatmap_No_Quote), white with grey text, after all the shares with a quote. A price
// or change beyond a single's range ("1e39") is no value either: the tile shows "N/A" for
// it and stands and looks as a tile without a quote.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class FileServices;
class LanguageTexts;

namespace marketdata {

class Fundamentals;
class QuoteService;

inline constexpr int kHeatmapTiles = 100;
inline constexpr int kHeatmapNoChangeColour = 0xC0C0C0;  // grey
inline constexpr int kHeatmapWhite = 0xFFFFFF;
inline constexpr int kHeatmapNoQuoteTextColour = 0x808080;  // grey on white

// The parallel lists; after sorting entry i is tile i.
struct HeatmapLists {
    QStringList Share_List_Symbol;
    std::vector<float> Share_List_Value_A;  // last price (0 without one)
    std::vector<float> Share_List_Value_B;  // daily change in percent (0 without one)
    std::vector<bool> quoted;               // the service gave a quote (empty: every share had one)
    // The quote's price or change is a number beyond a single: no value (the entry holds 0).
    // Empty: no share had one.
    std::vector<bool> lastBeyond, changeBeyond;
    // The entry has a quote with both values: it is ranked and coloured by its change.
    bool hasValues(std::size_t i) const;
};

// Quick_Last as a number when it is one, else 0; nullopt for a number beyond a single.
std::optional<float> Heatmap_Last_Value(const QString& quickLast);
// Quick_Pct_Change without its last character ("%") as a number when it is not empty and
// does not begin with "N", else 0 (also when it is no number); nullopt for a number beyond
// a single.
std::optional<float> Heatmap_Change_Value(const QString& quickPctChange);

// Sort_Heatmap_Arrays_Desc: entries first..last of the lists ordered by descending key;
// equal keys keep their order. The keys are used up (each ends as -2000).
void Sort_Heatmap_Arrays_Desc(std::vector<float>& keys, int first, int last, HeatmapLists& lists);

// A tile's colours for the change c (v = 15 c limited to -255..255, channels rounded halves
// to even): back colour and text colour; no text colour for c = 0 (the tile keeps the one
// it had).
struct HeatmapTileColours {
    int back = kHeatmapNoChangeColour;
    std::optional<int> text;
};
HeatmapTileColours Heatmap_Tile_Colours(float change);
// A tile without a quote: white with grey text.
inline constexpr HeatmapTileColours kHeatmapNoQuoteColours{kHeatmapWhite, kHeatmapNoQuoteTextColour};

// "SYMBOL" CR LF price "##0.00" CR LF change "##0.00" "%"; "N/A" for a value there is none of.
QString Heatmap_Tile_Caption(const QString& symbol, std::optional<float> last, std::optional<float> change);
// "SYMBOL" CR LF the text that says that no quote came.
QString Heatmap_No_Quote_Caption(const QString& symbol, const QString& noQuote);

// What the run shows in the window.
class HeatmapView {
public:
    virtual ~HeatmapView() = default;
    virtual void Set_Wait_Cursor(bool waiting) = 0;
    virtual void Set_Caption(const QString& caption) = 0;
    // All 100 tiles: empty caption, white, hidden.
    virtual void Reset_Tiles() = 0;
    // Tile 0 stretched over the tile area with the text, shown.
    virtual void Show_No_Data(const QString& text) = 0;
    // Tile k (tile 0 back at its own size): caption, tool tip (nullopt: unchanged) and
    // colours, shown.
    virtual void Show_Tile(int k, const QString& caption, const std::optional<QString>& toolTip,
                           const HeatmapTileColours& colours) = 0;
};

struct HeatmapDeps {
    QuoteService& quotes;
    Fundamentals& fundamentals;
    const FileServices& files;
    const LanguageTexts& texts;
};

// progress(done, total) after every quote; false stops the run.
using HeatmapProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The run ("Anzeigen") over the first 100 symbols; returns the sorted lists (empty for no
// share and when no share has a change). The shares with a quote come first, from the
// best to the worst change; those without one follow in the list's order, each on a tile
// that says so. A run the progress stopped shows nothing: the tiles stay as they were
// (nullopt). Every run ends with the caption "Portfolio-HeatMap", also one without quotes.
std::optional<HeatmapLists> Run_Portfolio_Heatmap(const HeatmapDeps& deps, const QStringList& symbols,
                                                  HeatmapView& view, const HeatmapProgress& progress = {});

}  // namespace marketdata
