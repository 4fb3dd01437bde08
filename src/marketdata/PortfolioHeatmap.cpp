#include "marketdata/PortfolioHeatmap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "marketdata/Fundamentals.h"
#include "marketdata/QuoteAnswers.h"
#include "marketdata/QuoteService.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

namespace marketdata {

namespace {

constexpr float kUsedKey = -2000.0f;
// The window's caption after a run, whatever it showed.
const QString kHeatmapCaption = QStringLiteral("Portfolio-HeatMap");

int rgb(long long r, long long g, long long b) { return static_cast<int>(r + 256 * g + 65536 * b); }

QString pattern(std::optional<float> value) {
    if (!value) return QStringLiteral("N/A");
    return QString::fromStdString(platform::formatPatternSingle(*value, "##0.00"));
}

bool flagOf(const std::vector<bool>& flags, std::size_t i, bool none) { return i < flags.size() ? flags[i] : none; }

// A number beyond a single is no value; a text that is no number counts as 0.
std::optional<float> valueOrZero(const QString& text) {
    if (isBeyondSingle(text)) return std::nullopt;
    return quoteSingle(text).value_or(0.0f);
}

// Entries first.. of the lists become the entries of 'order', in its order.
void Reorder_Heatmap_Lists(HeatmapLists& lists, int first, const std::vector<int>& order) {
    const HeatmapLists copy = lists;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int to = first + static_cast<int>(i);
        lists.Share_List_Symbol[to] = copy.Share_List_Symbol[order[i]];
        lists.Share_List_Value_A[to] = copy.Share_List_Value_A[order[i]];
        lists.Share_List_Value_B[to] = copy.Share_List_Value_B[order[i]];
        for (std::vector<bool> HeatmapLists::*flags :
             {&HeatmapLists::quoted, &HeatmapLists::lastBeyond, &HeatmapLists::changeBeyond})
            if (!(lists.*flags).empty()) (lists.*flags)[to] = (copy.*flags)[order[i]];
    }
}

// The shares with a quote and its values first, the others after them, each part in its
// order; the number with values.
int Put_Shares_Without_Quote_Last(HeatmapLists& lists) {
    std::vector<int> order(lists.Share_List_Symbol.size());
    std::iota(order.begin(), order.end(), 0);
    const auto withoutQuote = std::stable_partition(
        order.begin(), order.end(), [&](int i) { return lists.hasValues(static_cast<std::size_t>(i)); });
    Reorder_Heatmap_Lists(lists, 0, order);
    return static_cast<int>(withoutQuote - order.begin());
}

}  // namespace

bool HeatmapLists::hasValues(std::size_t i) const {
    return flagOf(quoted, i, true) && !flagOf(lastBeyond, i, false) && !flagOf(changeBeyond, i, false);
}

std::optional<float> Heatmap_Last_Value(const QString& quickLast) { return valueOrZero(quickLast); }

std::optional<float> Heatmap_Change_Value(const QString& quickPctChange) {
    if (quickPctChange.isEmpty() || quickPctChange.startsWith(u'N')) return 0.0f;
    return valueOrZero(quickPctChange.chopped(1));
}

void Sort_Heatmap_Arrays_Desc(std::vector<float>& keys, int first, int last, HeatmapLists& lists) {
    if (first < 0 || last < first || last >= static_cast<int>(keys.size())) return;
    std::vector<int> order(static_cast<std::size_t>(last - first + 1));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] > keys[b]; });
    Reorder_Heatmap_Lists(lists, first, order);
    std::fill(keys.begin() + first, keys.begin() + last + 1, kUsedKey);
}

HeatmapTileColours Heatmap_Tile_Colours(float change) {
    HeatmapTileColours colours;
    if (change == 0.0f) return colours;
    const float v = std::clamp(15.0f * change, -255.0f, 255.0f);
    const long long shade = platform::roundHalfEven(std::fabs(v));
    const int grey = rgb(shade, shade, shade);
    const bool strong = std::fabs(change) > 5.0f;
    if (change > 0.0f)
        colours.back = rgb(0, platform::roundHalfEven(255.0f - v), 0);
    else
        colours.back = rgb(platform::roundHalfEven(255.0f - std::fabs(v)), 0, 0);
    colours.text = strong ? kHeatmapWhite : grey;
    return colours;
}

QString Heatmap_Tile_Caption(const QString& symbol, std::optional<float> last, std::optional<float> change) {
    return symbol + QStringLiteral("\r\n") + pattern(last) + QStringLiteral("\r\n") + pattern(change) +
           (change ? QStringLiteral("%") : QString());
}

QString Heatmap_No_Quote_Caption(const QString& symbol, const QString& noQuote) {
    return symbol + QStringLiteral("\r\n") + noQuote;
}

std::optional<HeatmapLists> Run_Portfolio_Heatmap(const HeatmapDeps& d, const QStringList& symbols,
                                                  HeatmapView& view, const HeatmapProgress& progress) {
    const int count = std::min(static_cast<int>(symbols.size()), kHeatmapTiles);
    HeatmapLists lists;
    double sum = 0.0;
    view.Set_Wait_Cursor(true);
    view.Set_Caption(d.texts.Txt_Check_Current_Stockquote);
    for (int i = 0; i < count; ++i) {
        // A failed request leaves the quick quote empty: the share has no quote, never the
        // quote of the share before it; nor has one whose last price is no number (a number
        // of any size is one: beyond a single, the tile shows it as none).
        const bool quoted = d.quotes.Fetch_Quick_Quote(symbols[i]) &&
                            (platform::strictNumberOf(d.quotes.Quick_Last) || isBeyondSingle(d.quotes.Quick_Last));
        view.Set_Caption(d.texts.Txt_Check_Current_Stockquote + u' ' + QString::number(i) + u'/' +
                         QString::number(count));
        const std::optional<float> last = quoted ? Heatmap_Last_Value(d.quotes.Quick_Last) : 0.0f;
        const std::optional<float> change = quoted ? Heatmap_Change_Value(d.quotes.Quick_Pct_Change) : 0.0f;
        lists.Share_List_Value_A.push_back(last.value_or(0.0f));
        lists.Share_List_Value_B.push_back(change.value_or(0.0f));
        lists.Share_List_Symbol.append(symbols[i]);
        lists.quoted.push_back(quoted);
        lists.lastBeyond.push_back(!last);
        lists.changeBeyond.push_back(!change);
        sum += std::fabs(lists.Share_List_Value_B.back());
        if (progress && !progress(static_cast<std::size_t>(i + 1), static_cast<std::size_t>(count))) {
            view.Set_Wait_Cursor(false);
            view.Set_Caption(kHeatmapCaption);
            return std::nullopt;
        }
    }
    view.Set_Wait_Cursor(false);
    view.Set_Caption(d.texts.Txt_Sort_Elements);
    const int withQuote = Put_Shares_Without_Quote_Last(lists);
    std::vector<float> keys = lists.Share_List_Value_B;
    Sort_Heatmap_Arrays_Desc(keys, 0, withQuote - 1, lists);
    view.Reset_Tiles();
    if (sum == 0.0) {
        view.Show_No_Data(d.texts.Txt_No_Realtime_Data);
        view.Set_Caption(kHeatmapCaption);  // the sorting is over here, too
        return {};
    }
    for (int i = 0; i < count; ++i) {
        const QString& symbol = lists.Share_List_Symbol[i];
        std::optional<QString> toolTip;
        const QString fundamentalFile = d.fundamentals.Fundamental_File_Path(symbol);
        if (d.files.File_Exists(fundamentalFile)) {
            d.fundamentals.Load_Fundamental_File(symbol);
            toolTip = d.fundamentals.Fund_Name;
        }
        if (!lists.quoted[i]) {
            view.Show_Tile(i, Heatmap_No_Quote_Caption(symbol, d.texts.Txt_Heatmap_No_Quote), toolTip,
                           kHeatmapNoQuoteColours);
            continue;
        }
        const std::optional<float> last =
            lists.lastBeyond[i] ? std::nullopt : std::optional<float>(lists.Share_List_Value_A[i]);
        const std::optional<float> change =
            lists.changeBeyond[i] ? std::nullopt : std::optional<float>(lists.Share_List_Value_B[i]);
        // A value beyond a single is shown as none, and the tile stands and looks as one
        // without a quote: it was ranked first and coloured as the best gain.
        view.Show_Tile(i, Heatmap_Tile_Caption(symbol, last, change), toolTip,
                       lists.hasValues(i) ? Heatmap_Tile_Colours(*change) : kHeatmapNoQuoteColours);
    }
    view.Set_Caption(kHeatmapCaption);
    return lists;
}

}  // namespace marketdata
