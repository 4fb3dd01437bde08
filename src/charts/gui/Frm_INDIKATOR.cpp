/*
 * Builds the indicator window's widgets and keeps them laid out as the window is resized. The
 * constructor creates the menu, the pane, the control row and the details panel, in that order,
 * because each step places its widgets from the ones before it. It then wires the signals and
 * resizes once without a redraw. Form_Resize places the pane and every control from the window's
 * inside size. Slider changes made by code go through setSliderQuietly, which sets the shared
 * sliderFromCode_ flag so the slider's signal handler skips the redraw. An event filter on the
 * combo box routes Return to Combo_Indikatoren_Return.
 */
#include "charts/gui/Frm_INDIKATOR.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include "charts/gui/ChartModules.h"
#include "indicators/IndicatorEngine.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"

using namespace chartwidgets;

namespace {
// The designed pane, in line with the price chart's columns; its top is below the menu.
constexpr int kPaneLeft = 40, kPaneGap = 6, kPaneWidth = 643, kPaneHeight = 104;
// Width of the two check boxes and of the details panel, all placed in one column to the right of
// the pane.
constexpr int kRightColumnWidth = 130;
}  // namespace

// The build order matters: buildPane reads the menu bar's height, buildControlRow reads the pane's
// y, and buildDetailsPanel reads the trigger box's x, so reordering these calls would place
// widgets from values that are not set yet.
Frm_INDIKATOR::Frm_INDIKATOR(const ChartModules& modules, ChartWindowsHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_INDIKATOR"));
    setWindowTitle(QStringLiteral("Indikator"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    resize(818, 179);
    buildMenu();
    buildPane();
    buildControlRow();
    buildDetailsPanel();
    connectHandlers();
    connectMouse();
    // Lays the widgets out for the 818 by 179 size without redrawing the share, since nothing is
    // shown yet while the window is being built.
    Form_Resize(false);
}

// Unregisters this window as the engine's period slider before its widgets go away.
Frm_INDIKATOR::~Frm_INDIKATOR() { modules_.engine.setPeriodSlider(nullptr); }

void Frm_INDIKATOR::buildMenu() {
    Menu_Bar = new QMenuBar(this);
    Menu_Bar->setObjectName(QStringLiteral("Menu_Bar"));
    MENU_FILE = Menu_Bar->addMenu(QStringLiteral("Datei"));
    MENU_FILE->setObjectName(QStringLiteral("MENU_FILE"));
    MENU_INDI_EXPORT_EXCEL = MENU_FILE->addAction(QStringLiteral("Exportiere Indikator-Werte nach Excel (csv-Datei)"));
    MENU_INDI_EXPORT_EXCEL->setObjectName(QStringLiteral("MENU_INDI_EXPORT_EXCEL"));
    // The bar's height comes from its size hint; buildPane puts the pane 6 pixels below it.
    Menu_Bar->setGeometry(0, 0, width(), Menu_Bar->sizeHint().height());
}

void Frm_INDIKATOR::buildPane() {
    // For example, a menu bar 21 pixels high puts the pane's top at 27.
    const int top = Menu_Bar->height() + kPaneGap;
    Chart_Indikator = new PictureBox(this, QStringLiteral("Chart_Indikator"));
    Chart_Indikator->setGeometry(kPaneLeft, top, kPaneWidth, kPaneHeight);
    Chart_Indikator->setBackColor(charts::RGB(192, 192, 192));
    // Sixteen trend lines, indexes 0 to 15, one for each slot of the Line_Trend array that
    // trendLines_ draws with.
    for (int i = 0; i < 16; ++i) Line_Trend[i] = Chart_Indikator->addLine(QStringLiteral("Line_Trend"), i);
    Line_Indikator = Chart_Indikator->addLine(QStringLiteral("Line_Indikator"));
    Line_Indikator->setBorderColor(0x404040);
    // The caption spans the whole pane width and lets mouse events through, so clicks and drags
    // still reach the pane underneath.
    Label_Indikator_Bezeichnung =
        label(Chart_Indikator, QStringLiteral("Label_Indikator_Bezeichnung"), QString(), 0, 1, kPaneWidth, 12, 7, true);
    Label_Indikator_Bezeichnung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_Indikator_Bezeichnung->setStyleSheet(QStringLiteral("color: rgb(128,128,128); background: transparent;"));
    Label_Indikator_Bezeichnung->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label_Indikator_Wert = label(Chart_Indikator, QStringLiteral("Label_Indikator_Wert"), QString(), 2, 1, 80, 10, 6);
    Label_Indikator_Wert->setFont(QFont(QStringLiteral("Small Fonts"), 6));
    Label_Indikator_Wert->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background: transparent;"));
    Label_Indikator_Wert->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The scale labels belong to the window, not to the pane, and fill the 38-pixel strip left of
    // it; their vertical positions are set by Form_Resize.
    auto scaleLabel = [this](const char* name) {
        return valueLabel(this, QString::fromLatin1(name), 0, 0, kPaneLeft - 2, 12, 6);
    };
    Label_INDIKATOR_100 = scaleLabel("Label_INDIKATOR_100");
    Label_INDIKATOR_80 = scaleLabel("Label_INDIKATOR_80");
    Label_INDIKATOR_70 = scaleLabel("Label_INDIKATOR_70");
    Label_INDIKATOR_50 = scaleLabel("Label_INDIKATOR_50");
    Label_INDIKATOR_30 = scaleLabel("Label_INDIKATOR_30");
    Label_INDIKATOR_20 = scaleLabel("Label_INDIKATOR_20");
    Label_INDIKATOR_0 = scaleLabel("Label_INDIKATOR_0");

    // With the designed constants this is 40 + 643 + 3 = 686, the x of the right column.
    const int right = kPaneLeft + kPaneWidth + 3;
    Check_Show_Trigger = new QCheckBox(QStringLiteral("Trigger zeigen"), this);
    Check_Show_Trigger->setObjectName(QStringLiteral("Check_Show_Trigger"));
    Check_Show_Trigger->setToolTip(QStringLiteral("Trigger anzeigen"));
    // The trigger box starts ticked; every toggle, including one made by code, redraws the share.
    Check_Show_Trigger->setChecked(true);
    Check_Show_Trigger->setGeometry(right, top, kRightColumnWidth, 18);
    Check_Finde_Optimum = new QCheckBox(QStringLiteral("Beste Transaktionen"), this);
    Check_Finde_Optimum->setObjectName(QStringLiteral("Check_Finde_Optimum"));
    Check_Finde_Optimum->setGeometry(right, top + 20, kRightColumnWidth, 18);
    for (QCheckBox* box : {Check_Show_Trigger, Check_Finde_Optimum}) {
        QFont font = box->font();
        font.setPointSize(7);
        box->setFont(font);
    }
}

void Frm_INDIKATOR::buildControlRow() {
    // The row sits 2 pixels below the pane's bottom edge.
    const int row = Chart_Indikator->y() + kPaneHeight + 2;
    Picture_INFO = button(this, QStringLiteral("Picture_INFO"), QString(),
                          QStringLiteral("Klicken Sie hier, um weitere Informationen zum Indikator zu erhalten."),
                          kPaneLeft, row, 22, 22);
    Picture_INFO->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture_INFO->setAutoRaise(true);
    Picture_INFO->setCursor(Qt::PointingHandCursor);

    Combo_Indikatoren = new QComboBox(this);
    Combo_Indikatoren->setObjectName(QStringLiteral("Combo_Indikatoren"));
    // Editable: the text can hold a favourite indicator the list does not offer.
    Combo_Indikatoren->setEditable(true);
    // A typed text is never added to the list, so the list only ever holds the entries it was
    // given.
    Combo_Indikatoren->setInsertPolicy(QComboBox::NoInsert);
    Combo_Indikatoren->setMaxVisibleItems(20);
    Combo_Indikatoren->setGeometry(kPaneLeft + 26, row, 200, 22);

    const int sliderLeft = kPaneLeft + 236;
    Label_DUM_Periode = label(this, QStringLiteral("Label_DUM_Periode"), QStringLiteral("Periode"), sliderLeft, row,
                              60, 11, 6);
    Slider_Indikator_Periode = new QSlider(Qt::Horizontal, this);
    Slider_Indikator_Periode->setObjectName(QStringLiteral("Slider_Indikator_Periode"));
    // QSlider clamps any value outside 2 to 50, so a request for period 0 shows as 2.
    Slider_Indikator_Periode->setRange(2, 50);
    Slider_Indikator_Periode->setValue(14);
    Slider_Indikator_Periode->setGeometry(sliderLeft, row + 10, 150, 18);

    auto command = [this](const char* name, const char* caption, const char* toolTip, int x) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(toolTip));
        b->setGeometry(x, Chart_Indikator->y() + kPaneHeight + 2, 76, 22);
        return b;
    };
    // The visible buttons sit 80 pixels apart at x 436, 516 and 596; the three hidden ones share x
    // 676.
    const int buttons = sliderLeft + 160;
    CMD_ANIMATE_INDI = command("CMD_ANIMATE_INDI", "Animation", "Indikator-Animation", buttons);
    CMD_TRADING_MAP = command("CMD_TRADING_MAP", "HeatMap", "Indikator-HeatMap", buttons + 80);
    CMD_INDI_DASHBOARD = command("CMD_INDI_DASHBOARD", "Dashboard", "Indikatoren-Dashboard", buttons + 160);
    CMD_Optimiere_Indikator_Werte = command("CMD_Optimiere_Indikator_Werte", "", "Indikator-Optimierung", buttons + 240);
    CMD_Backtesting = command("CMD_Backtesting", "Backtesting", "", buttons + 240);
    CMD_WHAT_IF = command("CMD_WHAT_IF", "What if", "", buttons + 240);
    // These three buttons exist and can be positioned, but they stay hidden.
    for (QPushButton* hidden : {CMD_Optimiere_Indikator_Werte, CMD_Backtesting, CMD_WHAT_IF}) hidden->hide();
}

void Frm_INDIKATOR::buildDetailsPanel() {
    // The best-trades panel: period and last value, buy and sell level, highest and lowest
    // value, caption beside value in two columns; shown once a best-trades search has run.
    Picture_Chart_Details = box(this, QStringLiteral("Picture_Chart_Details"), Check_Show_Trigger->x(),
                                Chart_Indikator->y() + 42, kRightColumnWidth, 44);
    // Places a caption and its value label on a two-column grid: column 0 at x 2 and column 1 at x
    // 66, rows at y 2, 15 and 28, with the value 28 pixels right of its caption. The value label
    // is returned through the pointer argument.
    auto pair = [this](const char* captionName, const char* caption, const char* valueName, int column, int line,
                       QLabel** value) {
        const int x = 2 + column * 64, y = 2 + line * 13;
        QLabel* l = label(Picture_Chart_Details, QString::fromLatin1(captionName), QString::fromUtf8(caption), x, y, 30,
                          12, 6);
        *value = valueLabel(Picture_Chart_Details, QString::fromLatin1(valueName), x + 28, y, 34, 12, 6);
        return l;
    };
    Label_DUM_BEST_PERIODE = pair("Label_DUM_BEST_PERIODE", "Periode", "Label_Indikator_Periode", 0, 0,
                                  &Label_Indikator_Periode);
    Label_DUM_BEST_LAST = pair("Label_DUM_BEST_LAST", "Letzter", "Label_Indikator_LastValue", 1, 0,
                               &Label_Indikator_LastValue);
    Label_DUM_BEST_BUY = pair("Label_DUM_BEST_BUY", "Kauf", "Label_Indikator_KAUF", 0, 1, &Label_Indikator_KAUF);
    Label_DUM_BEST_SELL = pair("Label_DUM_BEST_SELL", "Verkauf", "Label_Indikator_VERKAUF", 1, 1,
                               &Label_Indikator_VERKAUF);
    Label_DUM_MAX = pair("Label_DUM_MAX", "Max", "Label_Indikator_MAX", 0, 2, &Label_Indikator_MAX);
    Label_DUM_MIN = pair("Label_DUM_MIN", "Min", "Label_Indikator_MIN", 1, 2, &Label_Indikator_MIN);
    // Stays hidden until a best-trades search produces a result.
    Picture_Chart_Details->hide();
}

void Frm_INDIKATOR::connectHandlers() {
    // The slider redraws on the user's changes only; code sets it quietly.
    connect(Slider_Indikator_Periode, &QSlider::valueChanged, this, [this] {
        // Without this check, every setSliderQuietly call (the animation, an unknown name, a
        // favourite at start) would trigger a second redraw.
        if (!sliderFromCode_) Slider_Indikator_Periode_Click();
    });
    // textActivated fires when the user picks an entry, so code that changes the text does not
    // redraw through this connection.
    connect(Combo_Indikatoren, &QComboBox::textActivated, this, [this] { Combo_Indikatoren_Click(); });
    // A name typed into the list's text is taken with Return as well (see eventFilter).
    // The combo box takes the keys itself (its line edit gets them past any filter there).
    Combo_Indikatoren->installEventFilter(this);
    // The two boxes react to every change of their value, also one made by code (the
    // chart settings set the trigger box at start, the animation the optimum box).
    connect(Check_Finde_Optimum, &QCheckBox::toggled, this, [this] { Check_Finde_Optimum_Click(); });
    // The trigger setting changes how the whole share is drawn, so the display redraws the share,
    // not just this pane.
    connect(Check_Show_Trigger, &QCheckBox::toggled, this,
            [this] { host_.shareDisplay().Redraw_Stock(currentShare()); });
    connect(CMD_ANIMATE_INDI, &QPushButton::clicked, this, [this] { CMD_ANIMATE_INDI_Click(); });
    connect(CMD_TRADING_MAP, &QPushButton::clicked, this, [this] { CMD_TRADING_MAP_Click(); });
    connect(CMD_INDI_DASHBOARD, &QPushButton::clicked, this, [this] { CMD_INDI_DASHBOARD_Click(); });
    connect(CMD_Optimiere_Indikator_Werte, &QPushButton::clicked, this,
            [this] { CMD_Optimiere_Indikator_Werte_Click(); });
    // Backtesting and What if have no reaction.
    connect(MENU_INDI_EXPORT_EXCEL, &QAction::triggered, this, [this] { MENU_INDI_EXPORT_EXCEL_Click(); });
    connect(Picture_INFO, &QToolButton::clicked, this, [this] { Picture_INFO_Click(); });
}

bool Frm_INDIKATOR::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo_Indikatoren && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both the main Return key and the keypad Enter key are treated the same way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Taken here, whatever the text: the list itself would report a text naming
            // another of its entries (textActivated) a second time, and take any other.
            Combo_Indikatoren_Return();
            // Consuming the event keeps the combo box from handling the same key again.
            return true;
        }
    }
    // All other events and other watched objects get the default handling.
    return QWidget::eventFilter(watched, event);
}

void Frm_INDIKATOR::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Redraws the share, because the pane's size has changed.
    Form_Resize();
}

void Frm_INDIKATOR::Form_Resize(bool redraw) {
    Menu_Bar->resize(width(), Menu_Bar->height());

    // 1.-2. The pane: 75 pixels lower and 175 narrower than the inside; the cross-hair
    // line as high as the pane, the caption as wide.
    int paneWidth = Chart_Indikator->width(), paneHeight = Chart_Indikator->height();
    // Below these minimums the pane keeps its old size instead of shrinking to zero or a negative
    // size. At the starting 818 by 179 window the pane becomes 643 by 104, which matches the
    // designed constants.
    if (height() > 75) paneHeight = height() - 75;
    if (width() > 175) paneWidth = width() - 175;
    Chart_Indikator->resize(paneWidth, paneHeight);
    Line_Indikator->setY1(0);
    Line_Indikator->setY2(paneHeight);
    Label_Indikator_Bezeichnung->resize(paneWidth, Label_Indikator_Bezeichnung->height());

    // 3. Scale labels at their fractions of the height, each 4 pixels above (0: 8).
    const double t = Chart_Indikator->y(), h = paneHeight;
    // Example with t 27 and h 104: the 80 label goes to 27 + 20.8 − 4 = 43.8, which the cast
    // truncates to 43, and the 0 label goes to 27 + 104 − 8 = 123.
    const std::pair<QLabel*, double> scale[] = {{Label_INDIKATOR_100, t - 4},          {Label_INDIKATOR_80, t + 0.2 * h - 4},
                                                {Label_INDIKATOR_70, t + 0.3 * h - 4}, {Label_INDIKATOR_50, t + 0.5 * h - 4},
                                                {Label_INDIKATOR_30, t + 0.7 * h - 4}, {Label_INDIKATOR_20, t + 0.8 * h - 4},
                                                {Label_INDIKATOR_0, t + h - 8}};
    for (const auto& [l, top] : scale) l->move(l->x(), static_cast<int>(top));

    // 4. The check boxes and the details right of the pane.
    const int right = Chart_Indikator->x() + paneWidth + 3;
    // Only x follows the pane's width; each widget keeps its own y.
    for (QWidget* c : {static_cast<QWidget*>(Check_Finde_Optimum), static_cast<QWidget*>(Check_Show_Trigger),
                       static_cast<QWidget*>(Picture_Chart_Details)})
        c->move(right, c->y());

    // 5. The row under the pane; the slider 10 pixels lower, under its caption.
    const int below = Chart_Indikator->y() + paneHeight + 2;
    // The combo box, the buttons, the info button and the slider's caption all move to the row's
    // new y; each keeps its x.
    for (QWidget* c : {static_cast<QWidget*>(Combo_Indikatoren), static_cast<QWidget*>(CMD_ANIMATE_INDI),
                       static_cast<QWidget*>(CMD_TRADING_MAP), static_cast<QWidget*>(CMD_INDI_DASHBOARD),
                       static_cast<QWidget*>(CMD_Optimiere_Indikator_Werte), static_cast<QWidget*>(Picture_INFO),
                       static_cast<QWidget*>(Label_DUM_Periode)})
        c->move(c->x(), below);
    Slider_Indikator_Periode->move(Slider_Indikator_Periode->x(), below + 10);

    // 6. Redraw the current share.
    ShareDisplay& display = host_.shareDisplay();
    // Skipped while the share display is itself in a layout pass, and on the constructor's call
    // with redraw false.
    if (redraw && !display.inLayout()) display.Redraw_Stock(currentShare());
}

QString Frm_INDIKATOR::currentShare() const { return host_.Current_Share(); }

// valueChanged is emitted during setValue, so the handler sees the flag as set; it is cleared
// again right after.
void Frm_INDIKATOR::setSliderQuietly(int value) {
    sliderFromCode_ = true;
    Slider_Indikator_Periode->setValue(value);
    sliderFromCode_ = false;
}

// The engine's route to the slider; it never triggers a redraw.
void Frm_INDIKATOR::Set_Slider_Value(int value) { setSliderQuietly(value); }

void Frm_INDIKATOR::Show_No_Valid_Indicator_Message() {
    modules_.msg.Show(modules_.texts.Msg_No_Vaild_Indicator_Header, modules_.texts.Msg_No_Vaild_Indicator_Text,
                  platform::MsgStyleInformation);
}

void Frm_INDIKATOR::setRectTwips(int left, int top, int width, int height) {
    // The size first: the frame is kept on the screen at its new size.
    resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
    platform::moveFrame(this, {platform::twipsToPixels(left), platform::twipsToPixels(top)});
}

// As the program placed it (see FRM_CHART::leftTwips).
int Frm_INDIKATOR::topTwips() const { return platform::pixelsToTwips(platform::placedFramePosition(this).y()); }
// Reports the placed height, converted to twips, in the same way topTwips reports the placed
// position.
int Frm_INDIKATOR::heightTwips() const { return platform::pixelsToTwips(platform::placedSize(this).height()); }
