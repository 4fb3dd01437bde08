// The trading map's controls: the menu, the choice of share, indicator and period, the map
// with its axes, the legend and marks, the robustness frame and the buttons.
#include "analyses/gui/FRM_TRADING_MAP.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

#include "analyses/gui/AnalysisPictures.h"
#include "analyses/gui/AnalysisWidgets.h"

using namespace analysesgui;

namespace {

// Pixels, below the menu bar.
constexpr int kTop = 24;
// The heat map is 105 x 105 pixels, with its top-left corner at 214, 116. The axis labels and the
// sell-axis picture are placed relative to these values.
constexpr int kMapLeft = 214, kMapTop = kTop + 92, kMapSize = 105;
// This is the left edge of the legend column, which holds the colour bands, the marks and their
// value labels.
constexpr int kLegendLeft = 350;

// Calls textLabel with a Latin-1 literal for the name. Every position in this window is in pixels,
// not twips.
QLabel* text(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    return textLabel(parent, QString::fromLatin1(name), caption, x, y, w, h, alignment);
}

// Makes a 14 x 14 pixel boxed square filled with one colour, used as a legend swatch.
QLabel* filledSquare(QWidget* parent, const QString& name, charts::Colour colour, int x, int y) {
    auto* square = named(new QLabel(parent), name);
    setFillColour(square, colour);
    square->setFrameShape(QFrame::Box);
    square->setGeometry(x, y, 14, 14);
    return square;
}

// Makes a 14 x 14 pixel label showing a circle picture in the given colour, used for the best and
// the current marks.
QLabel* mark(QWidget* parent, const char* name, charts::Colour colour, int x, int y) {
    QLabel* label = text(parent, name, QString(), x, y, 14, 14);
    label->setPixmap(circlePicture(14, colour));
    return label;
}

}  // namespace

// Unlike the other analyses windows, this one is laid out in pixels and keeps the default window
// frame, except for the maximise button.
FRM_TRADING_MAP::FRM_TRADING_MAP(const AnalysesModules& modules, AnalysesHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("FRM_TRADING_MAP"));
    useDesignedFont(this);
    setWindowTitle(QStringLiteral("Trading-Map"));
    // Removes the maximise button; with the fixed size set below, the window cannot be resized
    // either.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(621, 414);  // 9315 x 6210 twips

    Menu_Bar = named(new QMenuBar(this), QStringLiteral("Menu_Bar"));
    MENU_FILE = named(Menu_Bar->addMenu(QStringLiteral("Datei")), QStringLiteral("MENU_FILE"));
    MENU_SAVE_HEATMAP = named(MENU_FILE->addAction(QStringLiteral("HeatMap als Grafik speichern")),
                              QStringLiteral("MENU_SAVE_HEATMAP"));
    // The menu bar spans the width that setFixedSize has just set, and takes its height from its
    // own size hint.
    Menu_Bar->setGeometry(0, 0, width(), Menu_Bar->sizeHint().height());

    Label_BESCHREIBUNG =
        text(this, "Label_BESCHREIBUNG",
             QStringLiteral("Die folgende HeatMap zeigt die Trading-Ergebnisse aller möglichen Kauf- und "
                            "Verkaufswerte. Aus Ihr lassen sich visuell die Indikator-Eigenschaften und die besten "
                            "Indikator-Parameter ableiten."),
             8, kTop + 4, 605, 44, Qt::AlignLeft | Qt::AlignTop);
    Label_BESCHREIBUNG->setWordWrap(true);
    // The build order sets the stacking of siblings: later controls lie above earlier ones where
    // they overlap. connectHandlers comes last because it uses controls made by every build step.
    buildChoice();
    buildMap();
    buildLegend();
    buildRobustness();
    connectHandlers();
}

// Builds the choice column at x 8. Each caption is 16 pixels high with its control directly under
// it; for example, Aktie sits at 24 + 52 = 76 and its combo at 92.
void FRM_TRADING_MAP::buildChoice() {
    Label_DUM_STOCK = text(this, "Label_DUM_STOCK", QStringLiteral("Aktie"), 8, kTop + 52, 150, 16);
    Combo_Stocks = named(new QComboBox(this), QStringLiteral("Combo_Stocks"));
    // The combo is editable so a user can type an entry's text. NoInsert keeps typed text out of
    // the list.
    Combo_Stocks->setEditable(true);
    Combo_Stocks->setInsertPolicy(QComboBox::NoInsert);
    Combo_Stocks->setGeometry(8, kTop + 68, 160, 22);
    Label_DUM_INDICATOR = text(this, "Label_DUM_INDICATOR", QStringLiteral("Indikator"), 8, kTop + 96, 150, 16);
    Combo_Indikatoren = named(new QComboBox(this), QStringLiteral("Combo_Indikatoren"));
    Combo_Indikatoren->setEditable(true);
    Combo_Indikatoren->setInsertPolicy(QComboBox::NoInsert);
    Combo_Indikatoren->setGeometry(8, kTop + 112, 160, 22);
    Label_DUM_PERIODE = text(this, "Label_DUM_PERIODE", QStringLiteral("Periode"), 8, kTop + 140, 150, 16);
    Slider_Indikator_Periode = named(new QSlider(Qt::Horizontal, this), QStringLiteral("Slider_Indikator_Periode"));
    // The slider covers the period range defined by the analyses module. The label beside it is
    // updated by the valueChanged handler.
    Slider_Indikator_Periode->setRange(analyses::kMapPeriodMinimum, analyses::kMapPeriodMaximum);
    Slider_Indikator_Periode->setGeometry(8, kTop + 156, 128, 22);
    Label_Indikator_Periode = text(this, "Label_Indikator_Periode", QStringLiteral("0"), 140, kTop + 156, 28, 22,
                                   Qt::AlignRight | Qt::AlignVCenter);
    CMD_3DVIEW = named(new QPushButton(QStringLiteral("3D Ansicht"), this), QStringLiteral("CMD_3DVIEW"));
    CMD_3DVIEW->setIcon(meshPicture());
    CMD_3DVIEW->setGeometry(8, kTop + 188, 120, 30);
}

// The axis labels frame the map: buy values run along the top from 0 at the left to 100 at the
// right, and sell values run down the left from 0 at the top to 100 at the bottom. With kMapTop =
// 116, the Kauf caption sits at 80 and the buy range labels at 98.
void FRM_TRADING_MAP::buildMap() {
    Picture_HEATMAP =
        new AnalysisPicture(this, QStringLiteral("Picture_HEATMAP"), kMapSize, kMapSize, charts::RGB(255, 255, 255));
    Picture_HEATMAP->move(kMapLeft, kMapTop);
    // The tooltip starts empty, so none shows until one is set.
    Picture_HEATMAP->setToolTip(QString());
    Label_DUM_KAUF =
        text(this, "Label_DUM_KAUF", QStringLiteral("Kauf"), kMapLeft, kMapTop - 36, kMapSize, 16, Qt::AlignCenter);
    Label_KAUF_UNTEN = text(this, "Label_KAUF_UNTEN", QStringLiteral("0"), kMapLeft - 4, kMapTop - 18, 30, 16);
    Label_KAUF_OBEN = text(this, "Label_KAUF_OBEN", QStringLiteral("100"), kMapLeft + kMapSize - 26, kMapTop - 18, 30,
                           16, Qt::AlignRight | Qt::AlignVCenter);
    Label_VK_UNTEN = text(this, "Label_VK_UNTEN", QStringLiteral("0"), kMapLeft - 30, kMapTop - 2, 26, 14,
                          Qt::AlignRight | Qt::AlignVCenter);
    Label_VK_OBEN = text(this, "Label_VK_OBEN", QStringLiteral("100"), kMapLeft - 30, kMapTop + kMapSize - 12, 26, 14,
                         Qt::AlignRight | Qt::AlignVCenter);
    // Image2 sits 48 pixels left of the map, beyond the sell range labels, and spans the map's
    // full height.
    Image2 = text(this, "Image2", QString(), kMapLeft - 48, kMapTop, 16, kMapSize);
    Image2->setPixmap(sellAxisPicture());
}

void FRM_TRADING_MAP::buildLegend() {
    Label_DUM_ERG_PCT =
        text(this, "Label_DUM_ERG_PCT", QStringLiteral("Ergebnis in %"), kLegendLeft, kTop + 56, 200, 16);
    const charts::Colour bands[] = {charts::RGB(0, 0, 192), charts::RGB(0, 192, 0), charts::RGB(255, 255, 0),
                                    charts::RGB(192, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        // The bands are 22 pixels apart, starting at 24 + 76 = 100, so band 3 starts at 166. Each
        // swatch sits 2 pixels lower so that it is centred in its 18-pixel label row.
        const int y = kTop + 76 + 22 * i;
        // The names run from Shape_Bereich_01 to _04, counted from one, while the arrays count
        // from zero.
        Shape_Bereich[static_cast<std::size_t>(i)] =
            filledSquare(this, QStringLiteral("Shape_Bereich_0%1").arg(i + 1), bands[i], kLegendLeft, y + 2);
        Label_HEAT_BEREICH[static_cast<std::size_t>(i)] =
            named(new QLabel(QStringLiteral("0"), this), QStringLiteral("Label_HEAT_BEREICH_0%1").arg(i + 1));
        Label_HEAT_BEREICH[static_cast<std::size_t>(i)]->setGeometry(kLegendLeft + 22, y, 180, 18);
    }
    // The marks block starts at 24 + 170 = 194, below the last band, which ends at 166 + 18 = 184.
    // Its rows are 22 pixels apart.
    const int marks = kTop + 170;
    Shape_CIRCLE_BEST = mark(this, "Shape_CIRCLE_BEST", charts::RGB(0, 0, 255), kLegendLeft, marks + 2);
    Label_DUM_Bestes_Ergebnis =
        text(this, "Label_DUM_Bestes_Ergebnis", QStringLiteral("Abs Maximum bei (Kauf,Verkauf)"), kLegendLeft + 22,
             marks, 190, 18);
    Label_Bestes_Ergebnis =
        text(this, "Label_Bestes_Ergebnis", QStringLiteral("=(x,y)"), kLegendLeft + 214, marks, 56, 18);
    Shape_CIRCLE_CURRENT = mark(this, "Shape_CIRCLE_CURRENT", charts::RGB(0, 0, 0), kLegendLeft, marks + 24);
    Label_DUM_Last_Indikator_Value = text(this, "Label_DUM_Last_Indikator_Value", QStringLiteral("Aktueller Wert"),
                                          kLegendLeft + 22, marks + 22, 190, 18);
    Label_Last_Indikator_Value =
        text(this, "Label_Last_Indikator_Value", QStringLiteral("00.00"), kLegendLeft + 214, marks + 22, 56, 18);
    Label_DUM_Beste_Zeile_Spalte =
        text(this, "Label_DUM_Beste_Zeile_Spalte", QStringLiteral("Beste Werte (Zeilen,Spalten akkumuliert)"),
             kLegendLeft + 22, marks + 44, 190, 18);
    Label_Beste_Zeile_Spalte =
        text(this, "Label_Beste_Zeile_Spalte", QStringLiteral("00.00"), kLegendLeft + 214, marks + 44, 56, 18);
    Check_Save_BITMAPS =
        named(new QCheckBox(QStringLiteral("Bildersequenzen speichern"), this), QStringLiteral("Check_Save_BITMAPS"));
    Label_DUM_DRAWDOWN = text(this, "Label_DUM_DRAWDOWN", QStringLiteral("Drawdown"), kLegendLeft, marks + 66, 100, 18);
    // Label_DUM_SAVEST_TRANSAKTION takes the same place as the Drawdown label; both are hidden
    // below.
    Label_DUM_SAVEST_TRANSAKTION = text(this, "Label_DUM_SAVEST_TRANSAKTION", QStringLiteral("Sicherste Transaktion"),
                                        kLegendLeft, marks + 66, 100, 18);
    // These five controls are made and named but hidden, and nothing in this file shows them. Each
    // pointer is cast so that the list has one element type.
    for (QWidget* hidden :
         {static_cast<QWidget*>(Label_DUM_Beste_Zeile_Spalte), static_cast<QWidget*>(Label_Beste_Zeile_Spalte),
          static_cast<QWidget*>(Check_Save_BITMAPS), static_cast<QWidget*>(Label_DUM_DRAWDOWN),
          static_cast<QWidget*>(Label_DUM_SAVEST_TRANSAKTION)})
        hidden->hide();
}

// Controls inside the frame use coordinates relative to the frame. For example, the period fields
// at y 80 appear at 24 + 236 + 80 = 340 in the window.
void FRM_TRADING_MAP::buildRobustness() {
    Frame_Robustheit = named(new QGroupBox(QStringLiteral("Robustheit"), this), QStringLiteral("Frame_Robustheit"));
    Frame_Robustheit->setGeometry(8, kTop + 236, 605, 112);
    Label_STABILITY_Description = text(
        Frame_Robustheit, "Label_STABILITY_Description",
        QStringLiteral("Die Trading-Ergebnisse der unten einzustellenden Perioden werden aufaddiert und als HeatMap "
                       "(obige Grafik) angezeigt. Der Mittelpunkt von blauen Zonen ist der robusteste Trading-Punkt. "
                       "Diese Punkte haben die höchste Wahrscheinlichkeit eines erfolgreichen Trades. Versuchen Sie "
                       "sich bei Ihren Trades an diesen Punkten zu orientieren."),
        8, 18, 589, 56, Qt::AlignLeft | Qt::AlignTop);
    Label_STABILITY_Description->setWordWrap(true);
    Label_DUM_UNTERE_GRENZE =
        text(Frame_Robustheit, "Label_DUM_UNTERE_GRENZE", QStringLiteral("Untere Perioden-Grenze"), 8, 80, 150, 22);
    // The period bounds start as the texts 10 and 20.
    Text_untere_Grenze =
        named(new QLineEdit(QStringLiteral("10"), Frame_Robustheit), QStringLiteral("Text_untere_Grenze"));
    Text_untere_Grenze->setGeometry(160, 80, 40, 22);
    Label_DUM_OBERE_GRENZE =
        text(Frame_Robustheit, "Label_DUM_OBERE_GRENZE", QStringLiteral("Obere Perioden-Grenze"), 216, 80, 150, 22);
    Text_obere_Grenze =
        named(new QLineEdit(QStringLiteral("20"), Frame_Robustheit), QStringLiteral("Text_obere_Grenze"));
    Text_obere_Grenze->setGeometry(368, 80, 40, 22);
    CMD_AKKUMULIEREN =
        named(new QPushButton(QStringLiteral("Akkumulieren"), Frame_Robustheit), QStringLiteral("CMD_AKKUMULIEREN"));
    CMD_AKKUMULIEREN->setGeometry(470, 78, 125, 26);
    // CMD_CLOSE belongs to the window, not the frame. Its right edge is at 513 + 100 = 613, which
    // is 8 pixels inside the 621-pixel width and matches the left margin.
    CMD_CLOSE = named(new QPushButton(QStringLiteral("Schliessen"), this), QStringLiteral("CMD_CLOSE"));
    CMD_CLOSE->setDefault(true);
    CMD_CLOSE->setGeometry(513, kTop + 356, 100, 28);
}

void FRM_TRADING_MAP::connectHandlers() {
    // textActivated fires only when a user chooses an entry, so filling or setting the combos in
    // code does not redraw. The slider's valueChanged, by contrast, also fires when code changes
    // the value.
    connect(Combo_Stocks, &QComboBox::textActivated, this, [this] { redrawForChoice(); });
    connect(Combo_Indikatoren, &QComboBox::textActivated, this, [this] { redrawForChoice(); });
    connect(Slider_Indikator_Periode, &QSlider::valueChanged, this, [this](int value) {
        // The value label is updated before the redraw, so it already shows the new period while
        // the redraw runs.
        Label_Indikator_Periode->setText(QString::number(value));
        redrawForChoice();
    });
    // Mouse positions arrive in the picture's own pixels.
    connect(Picture_HEATMAP, &AnalysisPicture::mouseMoved, this,
            [this](double x, double y) { Picture_HEATMAP_MouseMove(x, y); });
    connect(CMD_AKKUMULIEREN, &QPushButton::clicked, this, [this] { CMD_AKKUMULIEREN_Click(); });
    connect(CMD_3DVIEW, &QPushButton::clicked, this, [this] { CMD_3DVIEW_Click(); });
    // close() goes through closeEvent, so the button and the window frame both end in unloaded.
    connect(CMD_CLOSE, &QPushButton::clicked, this, [this] { close(); });
    connect(MENU_SAVE_HEATMAP, &QAction::triggered, this, [this] { MENU_SAVE_HEATMAP_Click(); });
}

// Accepts every close and tells the owner that the window is gone; this window keeps no closed
// flag.
void FRM_TRADING_MAP::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}
