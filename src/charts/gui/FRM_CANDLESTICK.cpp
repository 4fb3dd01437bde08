/*
 * Builds and runs the candlestick pattern window. The window has a drawn header banner, two frames
 * of check boxes filled from the pattern-box table, all/none and preset buttons, and the find
 * command. build creates every widget, disables the boxes the design leaves off and wires all
 * clicks. Form_Load applies the language texts, clears every box and centres the window; Open runs
 * it only when the window is not loaded. CMD_Calc_Click reads the boxes into a value array in
 * table order. It runs the scan on the shared candle module, hands the result text to the
 * Show_CDL_Scan_Result step and draws the markers onto the host's price chart.
 */
#include "charts/gui/FRM_CANDLESTICK.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "charts/CandlestickMarkers.h"
#include "charts/gui/ChartMessages.h"
#include "charts/gui/ChartWidgets.h"
#include "platform/gui/Pictogram.h"
#include "charts/gui/CompanionWindowTexts.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/CandlestickBoxes.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceFiles.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"
#include "shell/MakerSite.h"

namespace {

// The designed window: 15405 x 10365 twips.
constexpr int kWidth = 1027, kHeight = 691;
// Table entries 0..33 are bullish and entries from 34 on are bearish. The bullish buttons, the
// bearish buttons and both frames all split the table at this index.
constexpr int kBullCount = 34;
// The frames start at y 88, just below the header label, which ends at 60 + 24 = 84. Each
// check-box row takes kRow pixels, of which the box itself uses 22.
constexpr int kFrameTop = 88, kFrameHeight = 492, kRow = 24;

// The boxes the design leaves disabled (the all buttons and the presets set them anyway).
const char* const kDisabled[] = {"Check_BULL_Morning_DOJI_Star", "Check_BULL_Three_Line_Strike",
                                 "Check_BULL_WINDOW_Rising",     "Check_BEAR_Gravestone_DOJI",
                                 "Check_BEAR_TRI_Star",          "Check_BEAR_Tweezer_Top",
                                 "Check_BEAR_Window_Falling"};

// A strip of candles over a dark gradient: the window's header picture.
QPixmap headerPicture(int width, int height) {
    return platform::drawBanner(
        width, height, QColor(0, 40, 80), QColor(0, 110, 160), platform::Smoothing::Off, [&](QPainter& p) {
            // Each candle opens at the previous one's close, and the close moves by ((k * 7) % 11)
            // - 5. That is a fixed step in -5..5, clamped to stay 12 pixels inside the picture.
            // For k = 2 the step is 14 % 11 - 5 = -2.
            int close = height / 2;
            for (int x = 12, k = 0; x < width - 12; x += 14, ++k) {
                const int open = close;
                close = std::clamp(open + ((k * 7) % 11) - 5, 12, height - 12);
                // Screen y grows downward, so a close with a smaller y than the open is a rising
                // candle and is filled green. Any other candle is filled red.
                const bool white = close < open;
                p.setPen(QColor(220, 220, 220));
                p.drawLine(x + 3, std::min(open, close) - 6, x + 3, std::max(open, close) + 6);
                // The body is at least 2 pixels tall, so a candle with no change still shows as a
                // bar.
                p.fillRect(QRect(x, std::min(open, close), 7, std::max(std::abs(close - open), 2)),
                           white ? QColor(60, 200, 60) : QColor(220, 60, 60));
            }
        });
}

// Three small boxes, ticked or not: the pictures of the all and none buttons.
QPixmap boxesPicture(bool ticked) {
    // The 22 x 22 size matches the icon size the all and none buttons set on themselves.
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 3; ++row) {
        // Three 6-pixel boxes 7 pixels apart, at y 2, 9 and 16. The tick is two strokes: from the
        // box's left middle down to its bottom centre, then up past its top-right corner.
        const QRect box(3, 2 + row * 7, 6, 6);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        p.drawRect(box);
        if (ticked) {
            p.setPen(QPen(QColor(0, 128, 0), 1.5));
            p.drawLine(box.left() + 1, box.center().y(), box.center().x(), box.bottom());
            p.drawLine(box.center().x(), box.bottom(), box.right() + 1, box.top() - 1);
        }
        p.setPen(QColor(90, 90, 90));
        // A short grey line to the right of each box stands for a caption.
        p.drawLine(12, box.center().y(), 19, box.center().y());
    }
    return picture;
}

}  // namespace

// Every widget exists from construction on. Its texts stay the German defaults set in build until
// Form_Load applies the language file.
FRM_CANDLESTICK::FRM_CANDLESTICK(const ChartModules& modules, ChartWindowsHost& host) : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("FRM_CANDLESTICK"));
    setWindowTitle(QStringLiteral("Candlestick-Formationen"));
    resize(kWidth, kHeight);
    build();
}

void FRM_CANDLESTICK::build() {
    IMG_Header = chartwidgets::picture(this, QStringLiteral("IMG_Header"), headerPicture(kWidth, 56), 0, 0);
    IMG_Header->resize(kWidth, 56);
    Label_Header = chartwidgets::label(
        this, QStringLiteral("Label_Header"),
        QString::fromUtf8("Bitte wählen Sie die Candlestick-Formationen aus, die Sie im Chart finden möchten und "
                          "klicken Sie dann auf Muster finden."),
        10, 60, kWidth - 20, 24, 9, true);
    Label_Header->setAlignment(Qt::AlignCenter);
    Label_Header->setWordWrap(true);

    // Each frame gets a bold font. Qt passes a parent's font down to the widgets it contains,
    // which is why buildFrame sets each check box back to normal weight.
    const auto frame = [this](const char* name, const char* caption, int x, int w) {
        auto* f = new QGroupBox(QString::fromUtf8(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(x, kFrameTop, w, kFrameHeight);
        QFont font = f->font();
        font.setBold(true);
        f->setFont(font);
        return f;
    };
    Frame_BULL = frame("Frame_BULL", "Bullische Candlesticks", 10, 500);
    Frame_BEAR = frame("Frame_BEAR", "Bearische Candlesticks", 517, 500);
    // The bullish frame takes table entries 0..33 and the bearish frame the rest. Check_Boxes is
    // filled at the same indices, so Box_Values reports the boxes in the table's order.
    buildFrame(Frame_BULL, 0, kBullCount);
    buildFrame(Frame_BEAR, kBullCount, kCandlestickBoxCount - kBullCount);
    // Runs only after both frames exist, because checkBox searches Check_Boxes, which buildFrame
    // fills.
    for (const char* name : kDisabled) checkBox(QString::fromLatin1(name))->setEnabled(false);

    // Each picture button is placed inside its frame, 32 pixels above the frame's bottom. The none
    // button sits at x 10 and the all button at x 40.
    const auto pictureButton = [](QWidget* parent, const char* name, bool ticked, int x) {
        QToolButton* b =
            chartwidgets::button(parent, QString::fromLatin1(name), QString(), QString(), x, kFrameHeight - 32, 26, 26);
        b->setIcon(boxesPicture(ticked));
        b->setIconSize(QSize(22, 22));
        return b;
    };
    CMD_BULLS_NO = pictureButton(Frame_BULL, "CMD_BULLS_NO", false, 10);
    CMD_BULLS_ALL = pictureButton(Frame_BULL, "CMD_BULLS_ALL", true, 40);
    CMD_BEARS_NO = pictureButton(Frame_BEAR, "CMD_BEARS_NO", false, 10);
    CMD_BEARS_ALL = pictureButton(Frame_BEAR, "CMD_BEARS_ALL", true, 40);

    // bottom is the first free y below the frames: 88 + 492 + 6 = 586. The info button sits there,
    // and the three preset buttons follow at +28, +52 and +76. The find and close buttons sit at
    // +40, at x 757 and 887 of the 1027-wide window.
    const int bottom = kFrameTop + kFrameHeight + 6;
    Picture_CS_INFO = chartwidgets::button(
        this, QStringLiteral("Picture_CS_INFO"), QString(),
        QStringLiteral("Weitere Candlestick Informationen auf der Korvalin-Veska Homepage"), 10, bottom, 24, 24);
    Picture_CS_INFO->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture_CS_INFO->setAutoRaise(true);
    Picture_CS_INFO->setCursor(Qt::PointingHandCursor);
    // setAutoDefault(false) keeps a button that has the focus from taking over Enter, so Enter
    // stays with the default button set below.
    const auto command = [this](const char* name, const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
        return b;
    };
    CMD_Top10_Reversal = command("CMD_Top10_Reversal", "Top Reversals", 10, bottom + 28, 130, 22);
    CMD_Top10_Continuation = command("CMD_Top10_Continuation", "Top Continuations", 10, bottom + 52, 130, 22);
    CMD_Best_Performing = command("CMD_Best_Performing", "Best Performing", 10, bottom + 76, 130, 22);
    CMD_Calc = command("CMD_Calc", "Muster finden", kWidth - 270, bottom + 40, 120, 30);
    CMD_Close = command("CMD_Close", "Schliessen", kWidth - 140, bottom + 40, 120, 30);
    // Enter runs "Muster finden".
    CMD_Calc->setDefault(true);

    connect(CMD_BULLS_ALL, &QToolButton::clicked, this, [this] { CMD_BULLS_ALL_Click(); });
    connect(CMD_BULLS_NO, &QToolButton::clicked, this, [this] { CMD_BULLS_NO_Click(); });
    connect(CMD_BEARS_ALL, &QToolButton::clicked, this, [this] { CMD_BEARS_ALL_Click(); });
    connect(CMD_BEARS_NO, &QToolButton::clicked, this, [this] { CMD_BEARS_NO_Click(); });
    connect(CMD_Top10_Continuation, &QPushButton::clicked, this, [this] { CMD_Top10_Continuation_Click(); });
    connect(CMD_Top10_Reversal, &QPushButton::clicked, this, [this] { CMD_Top10_Reversal_Click(); });
    connect(CMD_Best_Performing, &QPushButton::clicked, this, [this] { CMD_Best_Performing_Click(); });
    connect(CMD_Calc, &QPushButton::clicked, this, [this] { CMD_Calc_Click(); });
    // Closing goes through close(), so the close event unloads the window exactly as the close box
    // does.
    connect(CMD_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(Picture_CS_INFO, &QToolButton::clicked, this, [this] { Picture_CS_INFO_Click(); });
}

// Two columns, the left one filled first.
void FRM_CANDLESTICK::buildFrame(QGroupBox* frame, int first, int count) {
    // On an odd count the left column gets the extra box. A count of 34 gives 17 per column; a
    // count of 35 gives 18, leaving 17 for the right column.
    const int perColumn = (count + 1) / 2;
    const auto& boxes = Candlestick_Boxes();
    for (int k = 0; k < count; ++k) {
        const CandlestickBox& b = boxes[static_cast<std::size_t>(first + k)];
        auto* box = new QCheckBox(QString::fromUtf8(b.caption.data(), static_cast<qsizetype>(b.caption.size())), frame);
        box->setObjectName(QString::fromLatin1(b.name.data(), static_cast<qsizetype>(b.name.size())));
        // Column k / perColumn gives x 12 or 257, and row k % perColumn steps down by kRow. In the
        // bearish frame (perColumn 18), k = 18 lands at column 1, row 0, so x 257, y 22.
        box->setGeometry(12 + (k / perColumn) * 245, 22 + (k % perColumn) * kRow, 240, kRow - 2);
        // The frame's caption is bold, the pattern names are not.
        QFont font = box->font();
        font.setBold(false);
        box->setFont(font);
        // Each box is stored under its absolute table index first + k, so both frames share one
        // array in the table's order.
        Check_Boxes[static_cast<std::size_t>(first + k)] = box;
    }
}

// A linear search by object name over all the boxes. The names come from the box table, so any
// name not in the table yields nullptr.
QCheckBox* FRM_CANDLESTICK::checkBox(const QString& name) const {
    for (QCheckBox* box : Check_Boxes)
        if (box->objectName() == name) return box;
    return nullptr;
}

CandlestickBoxValues FRM_CANDLESTICK::Box_Values() const {
    // The array starts all false and then gets one value per box in table order. The scan and the
    // markers both receive this same array.
    CandlestickBoxValues values{};
    for (std::size_t b = 0; b < Check_Boxes.size(); ++b) values[b] = Check_Boxes[b]->isChecked();
    return values;
}

// The steps run in order: texts, then every box cleared, then centring, then markLoaded last.
// Because of that, every opening after an unload runs this whole load again.
void FRM_CANDLESTICK::Form_Load() {
    Apply_Language_Texts_FRM_CANDLESTICK(modules_.files, modules_.texts.Language_File_Path, *this);
    setBoxes(0, kCandlestickBoxCount, false);
    platform::centreOnScreen(this);
    markLoaded();
}

void FRM_CANDLESTICK::Open() {
    // The window loads only on its first opening or after an unload. Reopening a window that is
    // still loaded just shows it again, with the boxes as the user left them.
    if (!isLoaded()) Form_Load();
    Show_Floating();
}

void FRM_CANDLESTICK::setBoxes(int first, int count, bool checked) {
    // first and count are table indices: 0 and kBullCount cover the bullish boxes, and kBullCount
    // and the remainder cover the bearish ones.
    for (int b = first; b < first + count; ++b) Check_Boxes[static_cast<std::size_t>(b)]->setChecked(checked);
}

void FRM_CANDLESTICK::CMD_BULLS_ALL_Click() { setBoxes(0, kBullCount, true); }
void FRM_CANDLESTICK::CMD_BULLS_NO_Click() { setBoxes(0, kBullCount, false); }
void FRM_CANDLESTICK::CMD_BEARS_ALL_Click() { setBoxes(kBullCount, kCandlestickBoxCount - kBullCount, true); }
void FRM_CANDLESTICK::CMD_BEARS_NO_Click() { setBoxes(kBullCount, kCandlestickBoxCount - kBullCount, false); }

// A preset clears both frames, then checks its members.
void FRM_CANDLESTICK::preset(std::initializer_list<const char*> names) {
    // Clearing both frames first makes a preset replace the current choice instead of adding to
    // it.
    CMD_BULLS_NO_Click();
    CMD_BEARS_NO_Click();
    for (const char* name : names) checkBox(QString::fromLatin1(name))->setChecked(true);
}

void FRM_CANDLESTICK::CMD_Top10_Continuation_Click() {
    preset({"Check_BEAR_Advanced_Block", "Check_BEAR_Deliberation", "Check_BEAR_DOJI_Star", "Check_BULL_Mat_Hold",
            "Check_BULL_Rising_Three_Methods", "Check_BULL_Separating_Lines", "Check_BULL_SIDE_BY_SIDE_White_Lines"});
}

void FRM_CANDLESTICK::CMD_Top10_Reversal_Click() {
    preset({"Check_BULL_Abandoned_Baby", "Check_BULL_Breakaway", "Check_BULL_Morning_DOJI_Star",
            "Check_BULL_Morning_Star", "Check_BEAR_Three_Line_Strike", "Check_BULL_Three_Outside_Up",
            "Check_BULL_Three_Stars_in_the_South", "Check_BULL_Three_White_Soldiers"});
}

void FRM_CANDLESTICK::CMD_Best_Performing_Click() {
    preset({"Check_BEAR_DOWNSIDE_Tasuki_Gap", "Check_BEAR_Meeting_Lines", "Check_BEAR_Three_Line_Strike",
            "Check_BEAR_Thrusting", "Check_BULL_Abandoned_Baby", "Check_BULL_Meeting_Lines",
            "Check_BULL_Morning_DOJI_Star", "Check_BULL_Morning_Star", "Check_BULL_Three_Inside_Up",
            "Check_BULL_Upside_Tasuki_GAP"});
}

void FRM_CANDLESTICK::CMD_Calc_Click() {
    // The action guard comes first. When it tests false, the click does nothing else.
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    // Without a share on the chart (none chosen yet, or refused) the series hold an
    // earlier share's prices: its hits would be listed and marked on the erased chart.
    if (host_.shareDisplay().Shown_Share().isEmpty()) {
        Show_No_Stock_Chosen(modules_);
        return;
    }
    chartwidgets::WaitCursor wait;
    // The values are read once and passed to both the scan and the marker drawing, so both use the
    // same selection.
    const CandlestickBoxValues values = Box_Values();
    Indikatoren_CDL& candles = modules_.candles;
    // The geometry is computed before the scan, in the order the window promises: geometry, scan,
    // result list, markers.
    candles.Calc_CDL_Candle_Geometry();
    candles.Run_CDL_Scan(values);
    // The list stays when another share is drawn; it names the share it was found in.
    Show_CDL_Scan_Result(candles.Result_List_Text, marketdata::Share_Of_Series(modules_.prices));
    // Over what the chart shows: nothing is erased first.
    PictureBox& chart = *host_.chart().Aktien_Chart;
    charts::Draw_CDL_Markers_Selected(chart.surface(), modules_.prices, modules_.priceStatistics, candles, values);
    chart.refreshSurface();
}

void FRM_CANDLESTICK::Picture_CS_INFO_Click() {
    // Opens, through the platform's opener, a page of the maker site built from the settings and
    // this path.
    modules_.platform.opener->open(
        Maker_Site_Page(modules_.settings, QStringLiteral("/index.php/de/indikatoren/candlestick-formationen.html")));
}
