/*
 * Builds and runs a window that shows one share's realtime quote as text plus a candle drawn from
 * plain frames, using sizes given in twips and converted by px. A 2-second-style timer (interval
 * from kSingleStockRefreshMs) calls Timer_RT_Timer, which asks the quote service through
 * tickRequest_ without blocking; its answer, like the blocking Refresh_Quote, ends in Show_Quote,
 * which reads the service's last-request state. Show_Quote decides whether the timer stops (no
 * answer) or the share is held (unreadable or refused answer), and Show_Window clears both again.
 * Closing drops any pending answer and emits unloaded.
 */
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/QuoteService.h"
#include "marketdata/gui/LabelColours.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "platform/Services.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"

namespace {

// Twips of the design to pixels, halves to even as the program rounds.
int px(double twips) { return static_cast<int>(std::nearbyint(twips / platform::kTwipsPerPixel)); }

constexpr int kPriceColumnTwips = 2460;
constexpr int kShadowX = 2760;
constexpr int kBodyX = 2520;
constexpr int kBodyWidth = 495;
constexpr int kLabelWidth = 1000;

// Builds a centred plain-text label at a twips rectangle; plain text keeps a quote string from
// being read as rich text.
QLabel* valueLabel(QWidget* parent, const char* name, const char* text, int x, int y, int width, int height,
                   double points, bool bold) {
    auto* label = platform::placed(new QLabel(QString::fromUtf8(text), parent), QLatin1String(name),
                                   {px(x), px(y), px(width), px(height)});
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// A black filled frame for a candle shadow; its 1-pixel width and its height are set later by
// geometry.
QFrame* shadowLine(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    return line;
}

}  // namespace

Frm_RT_SINGLE_STOCK::Frm_RT_SINGLE_STOCK(const PortfolioWindowModules& modules, PortfolioWindowsHost& host)
    : modules_(modules), host_(host), tickRequest_(modules.msg) {
    setObjectName(QStringLiteral("Frm_RT_SINGLE_STOCK"));
    // A title bar with only a close box: no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Realtime-Data"));
    setFixedSize(px(4140), px(3735));
    Create_Controls();
    connect(Timer_RT, &QTimer::timeout, this, [this] { Timer_RT_Timer(); });
    connect(CMD_REALTIME, &QPushButton::clicked, this, [this] { Refresh_Quote(); });
    connect(CMD_Close, &QPushButton::clicked, this, [this] { close(); });
}

void Frm_RT_SINGLE_STOCK::Create_Controls() {
    Label_TICKER = valueLabel(this, "Label_TICKER", "Symbol", 0, 0, 4000, 480, 24, true);
    Label_FULLNAME = valueLabel(this, "Label_FULLNAME", "Full-Name", 0, 480, 4000, 240, 9.75, true);
    Label_RT_PRICE = valueLabel(this, "Label_RT_PRICE", "00.00", 0, 720, kPriceColumnTwips, 480, 24, true);
    Label_RT_PRICE_CHANGE =
        valueLabel(this, "Label_RT_PRICE_CHANGE", "-0.00", 0, 1200, kPriceColumnTwips, 360, 13.5, false);
    Label_RT_PCT_CHANGE =
        valueLabel(this, "Label_RT_PCT_CHANGE", "-0.00%", 0, 1560, kPriceColumnTwips, 360, 13.5, false);
    Label_RT_ASK = valueLabel(this, "Label_RT_ASK", "ASK", 0, 1920, kPriceColumnTwips, 240, 12, false);
    Label_RT_BID = valueLabel(this, "Label_RT_BID", "BID", 0, 2160, kPriceColumnTwips, 240, 12, false);
    Label_RT_VOLUME = valueLabel(this, "Label_RT_VOLUME", "Volume:", 0, 2400, kPriceColumnTwips, 360, 12, true);
    Label_RT_TREND = valueLabel(this, "Label_RT_TREND", "Trend:", 0, 2760, kPriceColumnTwips, 240, 12, true);
    Label_RT_TIME = valueLabel(this, "Label_RT_TIME", "00:00 pm", 0, 3000, kPriceColumnTwips, 360, 12, true);
    setLabelTextColour(*Label_RT_PRICE, marketdata::kSingleRiseColour);
    for (QLabel* change : {Label_RT_PRICE_CHANGE, Label_RT_PCT_CHANGE})
        setLabelTextColour(*change, marketdata::kSingleFallColour);
    // Day high, low and open sit in the right-hand column beside the candle, clear of the price
    // column.
    Label_RT_DAY_HIGH = valueLabel(this, "Label_RT_DAY_HIGH", "H=", 2280, 1080, kLabelWidth, 240, 8.25, false);
    Label_RT_DAY_LOW = valueLabel(this, "Label_RT_DAY_LOW", "L=", 2280, 3360, kLabelWidth, 240, 8.25, false);
    Label_RT_DAY_OPEN = valueLabel(this, "Label_RT_DAY_OPEN", "O=", 3120, 1680, kLabelWidth, 240, 8.25, false);
    // Left-aligned because Show_Candle moves this label up and down beside the body, to the open's
    // height.
    Label_RT_DAY_OPEN->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Line_Docht_Oben = shadowLine(this, "Line_Docht_Oben");
    Line_Docht_Unten = shadowLine(this, "Line_Docht_Unten");
    Shape_RT_CANDLE = new QFrame(this);
    Shape_RT_CANDLE->setObjectName(QStringLiteral("Shape_RT_CANDLE"));
    Shape_RT_CANDLE->setFrameShape(QFrame::Box);
    Shape_RT_CANDLE->setAutoFillBackground(true);
    // White fill, the same value candleFill_ starts with, so Candle_Fill_Colour matches the frame
    // before any quote.
    Set_Candle_Fill(0xFFFFFF);
    // The candle as designed, until the first quote.
    Line_Docht_Oben->setGeometry(px(kShadowX), px(1320), 1, px(360));
    Shape_RT_CANDLE->setGeometry(px(kBodyX), px(1680), px(kBodyWidth), px(1335));
    Line_Docht_Unten->setGeometry(px(kShadowX), px(3000), 1, px(360));

    Timer_RT = new QTimer(this);
    Timer_RT->setObjectName(QStringLiteral("Timer_RT"));
    Timer_RT->setInterval(marketdata::kSingleStockRefreshMs);
    // The button is never shown; its clicked connection still lets a programmatic click run
    // Refresh_Quote.
    CMD_REALTIME =
        platform::placed(new QPushButton(QStringLiteral("REAL"), this), QStringLiteral("CMD_REALTIME"), {0, 0, 40, 20});
    CMD_REALTIME->hide();
    CMD_Close = platform::placed(new QPushButton(QStringLiteral("Schliessen"), this), QStringLiteral("CMD_Close"),
                                 {px(60), px(3360), px(1500), px(360)});
    // Enter in the window presses "Schliessen".
    CMD_Close->setDefault(true);
}

void Frm_RT_SINGLE_STOCK::Apply_Language_Texts_Frm_RT_SINGLE_STOCK(const QString& languageFilePath) {
    localisation::applyWindowTexts(modules_.files, languageFilePath, Frm_RT_SINGLE_STOCK_Text_Table(), *this);
}

void Frm_RT_SINGLE_STOCK::Form_Load() {
    Apply_Language_Texts_Frm_RT_SINGLE_STOCK(modules_.texts.Language_File_Path);
    Timer_RT->start();
}

void Frm_RT_SINGLE_STOCK::Show_Window() {
    // Opening again is the user asking: a share held for an unreadable answer is asked for again.
    heldShare_.clear();
    // Restarts a timer that Show_Quote stopped for an unanswered request.
    if (!Timer_RT->isActive()) Timer_RT->start();
    Show_Form_Topmost(this, 1);
}

void Frm_RT_SINGLE_STOCK::Set_Candle_Fill(int colour) {
    candleFill_ = colour;
    QPalette fill = Shape_RT_CANDLE->palette();
    fill.setColor(QPalette::Window, programColour(colour));
    Shape_RT_CANDLE->setPalette(fill);
}

void Frm_RT_SINGLE_STOCK::Show_Candle(const marketdata::SingleStockCandle& candle) {
    // Each end is converted separately and subtracted, so the line ends on the exact pixel where
    // the body begins; px of the difference could leave a one-pixel gap or overlap.
    Line_Docht_Oben->setGeometry(px(kShadowX), px(candle.upperShadowTop), 1,
                                 px(candle.upperShadowBottom) - px(candle.upperShadowTop));
    Shape_RT_CANDLE->setGeometry(px(kBodyX), px(candle.bodyTop), px(kBodyWidth), px(candle.bodyHeight));
    // The lower shadow starts at the body's bottom edge.
    const float lowerTop = candle.bodyTop + candle.bodyHeight;
    Line_Docht_Unten->setGeometry(px(kShadowX), px(lowerTop), 1, px(candle.lowerShadowBottom) - px(lowerTop));
    // Centres the open label vertically on the open's height by taking half its own height off.
    Label_RT_DAY_OPEN->move(Label_RT_DAY_OPEN->x(), px(candle.openLabelTop) - Label_RT_DAY_OPEN->height() / 2);
}

void Frm_RT_SINGLE_STOCK::Timer_RT_Timer() {
    // A tick that comes while another action runs (its progress window lets timers
    // through) leaves the refresh to the next tick.
    if (modules_.msg.In_Action()) return;
    if (tickRequest_.Under_Way()) {
        // The earlier request still runs: no second one is started, the name line only says the
        // window is asking.
        Label_FULLNAME->setText(modules_.texts.Txt_Check_Current_Stockquote);
        return;
    }
    const QString symbol = host_.Label_AktienSymbol();
    // Its answer would be as unreadable as the last one: the line says so already.
    if (symbol == heldShare_) return;
    // The symbol is captured by value so the answer can be checked against the share the main
    // window shows when it arrives.
    modules_.quotes.Ask_RT_Quote_Single(tickRequest_, symbol, [this, symbol](const platform::HttpAnswer& answer) {
        // The main window shows another share now: the next tick asks for that one.
        if (host_.Label_AktienSymbol() != symbol) return;
        // The answer is read into the service first; Show_Quote then takes everything from the
        // service's state.
        modules_.quotes.Read_RT_Quote_Single(symbol, answer);
        Show_Quote(symbol);
    });
}

void Frm_RT_SINGLE_STOCK::Refresh_Quote() {
    const platform::MessageBoxService::Action action(modules_.msg);
    // When the action cannot be started (another one runs), the click does nothing.
    if (!action) return;
    // A tick's answer still under way would otherwise overwrite this refresh's result when it
    // arrives.
    tickRequest_.Drop();
    // A slow answer must not be followed at once by the ticks that came due meanwhile.
    const bool timed = Timer_RT->isActive();
    Timer_RT->stop();
    const QString symbol = host_.Label_AktienSymbol();
    modules_.quotes.Fetch_RT_Quote_Single(symbol);
    // Restarted before Show_Quote, so a stop that Show_Quote makes for an unanswered request is
    // the one that stands.
    if (timed) Timer_RT->start();
    Show_Quote(symbol);
}

void Frm_RT_SINGLE_STOCK::Show_Quote(const QString& symbol) {
    // Every tick would wait for a whole time-out again: a silent service is asked next
    // when the user opens the window again.
    const marketdata::QuoteService& quotes = modules_.quotes;
    const bool unanswered = quotes.Last_Request_Unanswered();
    if (unanswered) Timer_RT->stop();
    const bool unreadable = quotes.Last_Answer_Unreadable();
    const bool refused = quotes.Last_Answer_Refused();
    // Any readable and accepted answer frees a held share; an unreadable or refused one holds this
    // symbol until it changes or the window opens again.
    heldShare_ = unreadable || refused ? symbol : QString();
    const marketdata::SingleStockDisplay d = marketdata::Single_Stock_Display(quotes, symbol);
    Label_RT_TIME->setText(d.time);
    Label_TICKER->setText(d.ticker);
    // The service let the request run to its time-out (or the user cancelled the wait), or
    // no connection was made; either way the ticks stopped, and the line says both. An
    // answer that came but could not be taken is named in the board's words (the symbol
    // stands above the line).
    const LanguageTexts& texts = modules_.texts;
    const QString& stopped = quotes.Last_Wait_Ended_Unanswered() ? texts.Txt_Realtime_Single_No_Answer
                                                                 : texts.Txt_Realtime_Single_No_Connection;
    QString name = d.name;
    // The service answered the share with an error or gave it nothing: the ticks go on.
    const marketdata::ShareAnswerFailure failure = quotes.Last_Share_Failure();
    // Only one failure is named, in this order: no answer at all, the share's own error, an
    // unreadable answer, a refused one; with none, the share's name stays.
    if (unanswered)
        name = stopped;
    else if (failure)
        name = marketdata::Share_Failure_Short_Text(failure, texts);
    else if (unreadable)
        name = texts.Txt_Realtime_Single_Unreadable;
    else if (refused)
        name = texts.Txt_Realtime_Single_Refused;
    Label_FULLNAME->setText(name);
    Label_RT_PRICE->setText(d.price);
    Label_RT_PRICE_CHANGE->setText(d.change);
    Label_RT_PCT_CHANGE->setText(d.pctChange);
    Label_RT_ASK->setText(d.ask);
    Label_RT_BID->setText(d.bid);
    Label_RT_VOLUME->setText(d.volume);
    Label_RT_TREND->setText(d.trend);
    Label_RT_DAY_HIGH->setText(d.dayHigh);
    Label_RT_DAY_LOW->setText(d.dayLow);
    Label_RT_DAY_OPEN->setText(d.dayOpen);
    // Price and both changes share one colour from the display, replacing the fixed rise and fall
    // colours of the design.
    for (QLabel* label : {Label_RT_PRICE, Label_RT_PRICE_CHANGE, Label_RT_PCT_CHANGE})
        setLabelTextColour(*label, d.textColour);
    // Fill and geometry change only when the display has them, so a quote without them leaves the
    // last candle standing.
    if (d.candleColour) Set_Candle_Fill(*d.candleColour);
    if (d.candle) Show_Candle(*d.candle);
}

void Frm_RT_SINGLE_STOCK::closeEvent(QCloseEvent* event) {
    Timer_RT->stop();
    // An answer that comes after the window was closed is not taken.
    tickRequest_.Drop();
    event->accept();
    emit unloaded();
}
