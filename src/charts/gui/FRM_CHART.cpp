/*
 * Builds the chart window's widgets: the price-chart and volume picture boxes with their lines and
 * overlay labels, the key-figure header, the info boxes right of the chart, the function buttons
 * and the resize buttons. The constructor runs the builders in a fixed order, then builds the menu
 * and connects the handlers and mouse. At that point every widget pointer is already set.
 * Positions are pixels of the designed 800 x 487 window; several boxes are laid out as small grids
 * of heading and value labels. The destructor passes nullptr to both settings modules' setView as
 * the window goes away.
 */
#include "charts/gui/FRM_CHART.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>

#include "charts/gui/ChartModules.h"
#include "shell/ChartSettings.h"
#include "shell/IndicatorSettings.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/PictureBox.h"
#include "localisation/WindowTexts.h"

using namespace chartwidgets;
using localisation::controlArrayName;

namespace {

// The designed layout, in the window's pixels (15 twips each).
constexpr int kChartLeft = 40, kChartTop = 48, kChartWidth = 610, kChartHeight = 305;
constexpr int kVolumeTop = 376, kVolumeHeight = 72;
// The info boxes start at x 655, 5 pixels right of the chart's right edge at 650, and are 131
// wide.
constexpr int kBoxLeft = 655, kBoxWidth = 131;
// A 38-pixel scale label fits into the 40 pixels left of the chart.
constexpr int kScaleLabelWidth = 38;

}  // namespace

FRM_CHART::FRM_CHART(const ChartModules& modules, ChartWindowsHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("FRM_CHART"));
    setWindowTitle(QStringLiteral("Schlusskurse und Volumina"));
    resize(800, 487);
    // The chart area is built first: later builders size their boxes and rows against its
    // constants. The menu and the connecting steps come after every widget exists.
    buildChartArea();
    buildKeyFigures();
    buildInfoBoxes();
    buildButtons();
    buildMenu();
    connectHandlers();
    connectMouse();
}

FRM_CHART::~FRM_CHART() {
    // Called while the window is destroyed, so neither settings module is handed a view of it from
    // here on.
    modules_.chartSettings.setView(nullptr);
    modules_.indicatorSettings.setView(nullptr);
}

void FRM_CHART::buildChartArea() {
    Aktien_Chart = new PictureBox(this, QStringLiteral("Aktien_Chart"));
    Aktien_Chart->setGeometry(kChartLeft, kChartTop, kChartWidth, kChartHeight);
    // Sixteen trend lines share the name Line_Trend and are told apart by the index 0..15.
    for (int i = 0; i < 16; ++i) Line_Trend[i] = Aktien_Chart->addLine(QStringLiteral("Line_Trend"), i);
    Line_Kurs = Aktien_Chart->addLine(QStringLiteral("Line_Kurs"));
    Line_horizont = Aktien_Chart->addLine(QStringLiteral("Line_horizont"));
    Line_Marker_Links = Aktien_Chart->addLine(QStringLiteral("Line_Marker_Links"));
    Line_Marker_Rechts = Aktien_Chart->addLine(QStringLiteral("Line_Marker_Rechts"));
    // The caption spans the chart's width in grey and lets mouse events through. Clicks and moves
    // over it still reach the chart beneath.
    Label_Trademark = label(Aktien_Chart, QStringLiteral("Label_Trademark"), QStringLiteral("Aktienkurs Anzeige"), 0,
                            0, kChartWidth, 14, 7);
    Label_Trademark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_Trademark->setStyleSheet(QStringLiteral("color: rgb(128,128,128); background: transparent;"));
    Label_Trademark->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label_Stock = label(Aktien_Chart, QStringLiteral("Label_Stock"), QStringLiteral("Stock"), 4, 2, 160, 20, 11, true);
    Label_Stock->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background: transparent;"));
    Label_Stock->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label_Stock->hide();
    // The moving y-value readout is small (50 x 12, 6 pt) and starts hidden at 0,0. Its place is
    // not set here.
    Label_Chart_Moving_Y_Value = label(Aktien_Chart, QStringLiteral("Label_Chart_Moving_Y_Value"), QString(), 0, 0,
                                       50, 12, 6);
    Label_Chart_Moving_Y_Value->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background: transparent;"));
    Label_Chart_Moving_Y_Value->hide();
    // The three arrows differ only in their pixmaps. All are built at 0,0 on the chart and hidden
    // by the loop below.
    Img_Arrow_Up = picture(Aktien_Chart, QStringLiteral("Img_Arrow_Up"), arrowPixmap(Arrow::Up), 0, 0);
    Img_Arrow_Down = picture(Aktien_Chart, QStringLiteral("Img_Arrow_Down"), arrowPixmap(Arrow::Down), 0, 0);
    Img_Arrow_No_change = picture(Aktien_Chart, QStringLiteral("Img_Arrow_No_change"), arrowPixmap(Arrow::Flat), 0, 0);
    for (QLabel* hidden : {Img_Arrow_Up, Img_Arrow_Down, Img_Arrow_No_change}) hidden->hide();

    Chart_Volume = new PictureBox(this, QStringLiteral("Chart_Volume"));
    Chart_Volume->setGeometry(kChartLeft, kVolumeTop, kChartWidth, kVolumeHeight);
    // The grey background sets the volume picture apart from the price chart.
    Chart_Volume->setBackColor(charts::RGB(192, 192, 192));
    Line_Volumen = Chart_Volume->addLine(QStringLiteral("Line_Volumen"));
    Label_Volumen_Header = label(Chart_Volume, QStringLiteral("Label_Volumen_Header"),
                                 QStringLiteral("Volumen (x 1.000)"), 0, 0, kChartWidth, 12, 6);
    Label_Volumen_Header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_Volumen_Header->setStyleSheet(QStringLiteral("color: rgb(64,64,64); background: transparent;"));
    Label_Volumen_Header->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Each scale label is a value label of the same 38 x 12 size at 0,0. None is positioned in
    // this lambda.
    auto scaleLabel = [this](const QString& name) {
        QLabel* l = valueLabel(this, name, 0, 0, kScaleLabelWidth, 12, 6);
        return l;
    };
    Label_Maximum = scaleLabel(QStringLiteral("Label_Maximum"));
    Label_Mittelwert = scaleLabel(QStringLiteral("Label_Mittelwert"));
    Label_Minimum = scaleLabel(QStringLiteral("Label_Minimum"));
    // Four labels for the upper half and four for the lower. Each is named by controlArrayName
    // from its base name and an index 0..3.
    for (int i = 0; i < 4; ++i) {
        obere_Hälfte[i] = scaleLabel(controlArrayName(QStringLiteral("obere_Hälfte"), i));
        untere_Hälfte[i] = scaleLabel(controlArrayName(QStringLiteral("untere_Hälfte"), i));
    }
    // The volume scale labels sit left of the volume picture: the maximum at its top (y 376) and
    // the average 40 pixels lower, at 416.
    Label_Volume_Max = valueLabel(this, QStringLiteral("Label_Volume_Max"), 0, kVolumeTop, kScaleLabelWidth, 12, 6);
    Label_Volume_Max->setText(QStringLiteral("Max Vol."));
    Label_Volume_Durchschnitt =
        valueLabel(this, QStringLiteral("Label_Volume_Durchschnitt"), 0, kVolumeTop + 40, kScaleLabelWidth, 12, 6);
    // There are 51 month-change labels, indices 0..50 inclusive, in the row below the chart at y
    // 356. They are 34 wide, hidden and show a hand cursor.
    for (int i = 0; i <= 50; ++i) {
        Label_Monatswechsel[i] = label(this, controlArrayName(QStringLiteral("Label_Monatswechsel"), i), QString(), 0,
                                       kChartTop + kChartHeight + 3, 34, 12, 6);
        Label_Monatswechsel[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label_Monatswechsel[i]->setCursor(Qt::PointingHandCursor);
        Label_Monatswechsel[i]->hide();
    }
    // Runs once, after every scale label exists.
    Layout_Chart_Scale_Labels(20);
}

void FRM_CHART::buildKeyFigures() {
    // The key-figure frame spans the chart's width above it (y 2..44). It is lowered behind the
    // labels placed over it, so it does not cover them.
    Shape_Fundamental_Data = box(this, QStringLiteral("Shape_Fundamental_Data"), kChartLeft, 2, kChartWidth, 42);
    Shape_Fundamental_Data->setFrameShadow(QFrame::Plain);
    Shape_Fundamental_Data->lower();
    // Captions wide enough for their texts with the colon (German and English), the
    // values after them up to the next column.
    const int x0 = kChartLeft + 4, x1 = kChartLeft + 240, x2 = kChartLeft + 440, r0 = 5, r1 = 24;
    // Three columns at x 44, 280 and 480 and two rows at y 5 and 24. The name and branch values
    // start after the 64-pixel caption and are 232 - 64 = 168 wide, ending at 276, just before the
    // middle column.
    const int caption0 = 64;
    Label_DUM_STOCK =
        label(this, QStringLiteral("Label_DUM_STOCK"), QStringLiteral("Name:  "), x0, r0, caption0, 16, 8, true);
    Label_Name = label(this, QStringLiteral("Label_Name"), QString(), x0 + caption0, r0, 232 - caption0, 16, 8);
    Label_DUM_BRANCHE = label(this, QStringLiteral("Label_DUM_BRANCHE"), QStringLiteral("Branche:  "), x0, r1,
                              caption0, 16, 8, true);
    Label_Branche = label(this, QStringLiteral("Label_Branche"), QString(), x0 + caption0, r1, 232 - caption0, 16, 8);
    Label_Branche->setToolTip(QStringLiteral("Klicken Sie hier, um weitere Aktien der Branche zu erhalten"));
    Label_Branche->setCursor(Qt::PointingHandCursor);
    // The middle column's values start 100 pixels in (x 380), past its widest caption,
    // Kapitalisierung. The 90-wide EBITA caption shares that value x.
    Label_DUM_EBITA = label(this, QStringLiteral("Label_DUM_EBITA"), QStringLiteral("EBITA:"), x1, r0, 90, 16, 8, true);
    Label_EBITA = label(this, QStringLiteral("Label_EBITA"), QString(), x1 + 100, r0, 96, 16, 8);
    Label_DUM_KAPITALISIERUNG = label(this, QStringLiteral("Label_DUM_KAPITALISIERUNG"),
                                      QStringLiteral("Kapitalisierung:"), x1, r1, 100, 16, 8, true);
    Label_Kapitalisierung = label(this, QStringLiteral("Label_Kapitalisierung"), QString(), x1 + 100, r1, 96, 16, 8);
    // The right-hand captions are 70 wide. Their values run from x 550, 96 wide, to 646, inside
    // the chart's right edge at 650.
    Label_DUM_KGV = label(this, QStringLiteral("Label_DUM_KGV"), QStringLiteral("KGV:  "), x2, r0, 70, 16, 8, true);
    Label_KGV = label(this, QStringLiteral("Label_KGV"), QString(), x2 + 70, r0, 96, 16, 8);
    Label_DUM_TARGET =
        label(this, QStringLiteral("Label_DUM_TARGET"), QStringLiteral("Ziel-Kurs:  "), x2, r1, 70, 16, 8, true);
    Label_Ziel = label(this, QStringLiteral("Label_Ziel"), QString(), x2 + 70, r1, 96, 16, 8);
}

void FRM_CHART::buildInfoBoxes() {
    // Year box: this year's and last year's up/down days with their lowest and highest close.
    Picture_YEAR_HIGH_LOW = box(this, QStringLiteral("Picture_YEAR_HIGH_LOW"), kBoxLeft, 8, kBoxWidth, 35);
    QWidget* y = Picture_YEAR_HIGH_LOW;
    // The headings +/-, Min and Max stand over the value columns at x 30, 62 and 95. Row 12 holds
    // this year and row 23 last year.
    label(y, QStringLiteral("Label_DUM_YEAR_UPDOWN"), QStringLiteral("+/-"), 30, 1, 30, 10, 6, true);
    label(y, QStringLiteral("Label_DUM_YEAR_MIN"), QStringLiteral("Min"), 66, 1, 30, 10, 6, true);
    label(y, QStringLiteral("Label_DUM_YEAR_MAX"), QStringLiteral("Max"), 98, 1, 30, 10, 6, true);
    Label_Jahr = label(y, QStringLiteral("Label_Jahr"), QString(), 2, 12, 28, 10, 6, true);
    Label_Jahr_UP_DOWN = label(y, QStringLiteral("Label_Jahr_UP_DOWN"), QString(), 30, 12, 36, 10, 6);
    Label_MIN_CURRENT = valueLabel(y, QStringLiteral("Label_MIN_CURRENT"), 62, 12, 34, 10, 6);
    Label_MAX_CURRENT = valueLabel(y, QStringLiteral("Label_MAX_CURRENT"), 95, 12, 34, 10, 6);
    Label_Vor_Jahr = label(y, QStringLiteral("Label_Vor_Jahr"), QString(), 2, 23, 28, 10, 6, true);
    Label_Vor_Jahr_UP_DOWN = label(y, QStringLiteral("Label_Vor_Jahr_UP_DOWN"), QString(), 30, 23, 36, 10, 6);
    Label_MIN_Last = valueLabel(y, QStringLiteral("Label_MIN_Last"), 62, 23, 34, 10, 6);
    Label_MAX_Last = valueLabel(y, QStringLiteral("Label_MAX_Last"), 95, 23, 34, 10, 6);

    // Newest-day box and its twin, the cross-hair readout.
    Picture_Last_Trade = box(this, QStringLiteral("Picture_Last_Trade"), kBoxLeft, 48, kBoxWidth, 60);
    Picture_Chart_Details = box(this, QStringLiteral("Picture_Chart_Details"), kBoxLeft, 112, kBoxWidth, 60);
    // The newest-day box and the readout box share one heading layout. The second box adds the
    // suffix "2" to each heading's name, which keeps every object name unique.
    struct DayBox {
        QWidget* box;
        QString suffix;
        QLabel** headings[6];
    };
    const DayBox dayBoxes[] = {
        {Picture_Last_Trade, QString(),
         {&Label_DUM_DATE, &Label_DUM_CLOSE, &Label_DUM_HIGH, &Label_DUM_LOW, &Label_DUM_OPEN, &Label_DUM_VOLUME}},
        {Picture_Chart_Details, QStringLiteral("2"),
         {&Label_DUM_DATE2, &Label_DUM_CLOSE2, &Label_DUM_HIGH2, &Label_DUM_LOW2, &Label_DUM_OPEN2,
          &Label_DUM_VOLUME2}},
    };
    // Six rows of 9 pixels: date, close (with the arrow), change and percent, high and
    // low, open, volume.
    const char* headingNames[6] = {"Label_DUM_DATE", "Label_DUM_CLOSE", "Label_DUM_HIGH",
                                   "Label_DUM_LOW",  "Label_DUM_OPEN",  "Label_DUM_VOLUME"};
    const char* headingTexts[6] = {"Datum", "Schluß", "Hoch", "Tief", "Open", "Volumen"};
    // Rows are 9 pixels apart. High and low share the row at y 28, with the low heading moved to x
    // 66.
    const QPoint headingAt[6] = {{2, 1}, {2, 10}, {2, 28}, {66, 28}, {2, 37}, {2, 46}};
    for (const DayBox& d : dayBoxes)
        for (int i = 0; i < 6; ++i)
            *d.headings[i] = label(d.box, QString::fromLatin1(headingNames[i]) + d.suffix,
                                   QString::fromUtf8(headingTexts[i]), headingAt[i].x(), headingAt[i].y(), 40, 10, 6,
                                   true);
    // The change heading +/- is placed apart from the others, at y 19. No member keeps a pointer
    // to it.
    for (QWidget* b : {static_cast<QWidget*>(Picture_Last_Trade), static_cast<QWidget*>(Picture_Chart_Details)})
        label(b, b == Picture_Last_Trade ? QStringLiteral("Label_DUM_CHANGE") : QStringLiteral("Label_DUM_CHANGE2"),
              QStringLiteral("+/-"), 2, 19, 30, 10, 6, true);

    // Each box's values, names and the valueAt rectangles below must keep the same index order.
    struct DayValues {
        QWidget* box;
        QLabel** values[8];  // date, close, change, percent, high, low, open, volume
        const char* names[8];
    };
    const DayValues dayValues[] = {
        {Picture_Last_Trade,
         {&Label_last_Date, &Label_LAST_VALUE, &Label_LAST_CHG, &Label_Last_PCT, &Label_Tages_Hoch, &Label_Tages_Tief,
          &Label_Tages_Open, &Label_Tages_Volumen},
         {"Label_last_Date", "Label_LAST_VALUE", "Label_LAST_CHG", "Label_Last_PCT", "Label_Tages_Hoch",
          "Label_Tages_Tief", "Label_Tages_Open", "Label_Tages_Volumen"}},
        {Picture_Chart_Details,
         {&Label_Chart_Kurs_date, &Label_Chart_Kurs, &Label_Chart_Kurs_diff, &Label_Chart_Kurs_pct,
          &Label_Chart_Kurs_Dayhigh, &Label_Chart_Kurs_Daylow, &Label_Chart_Kurs_DayOpen, &Label_Chart_Kurs_Volumen},
         {"Label_Chart_Kurs_date", "Label_Chart_Kurs", "Label_Chart_Kurs_diff", "Label_Chart_Kurs_pct",
          "Label_Chart_Kurs_Dayhigh", "Label_Chart_Kurs_Daylow", "Label_Chart_Kurs_DayOpen",
          "Label_Chart_Kurs_Volumen"}},
    };
    // Each value starts right of its heading: the close at x 40 beside its heading at 2, the low
    // at 88 beside Tief at 66. The volume is 88 wide, ending at 128 inside the 131-wide box.
    const QRect valueAt[8] = {{40, 1, 76, 10},  {40, 10, 76, 10}, {30, 19, 46, 10}, {76, 19, 52, 10},
                              {24, 28, 38, 10}, {88, 28, 40, 10}, {24, 37, 38, 10}, {40, 46, 88, 10}};
    for (const DayValues& d : dayValues)
        for (int i = 0; i < 8; ++i)
            *d.values[i] = valueLabel(d.box, QString::fromLatin1(d.names[i]), valueAt[i].x(), valueAt[i].y(),
                                      valueAt[i].width(), valueAt[i].height(), 6);

    // The newest-day arrows sit at x 118. The flat one shows at row 10; up and down sit at row 1
    // and start hidden.
    Image_Last = picture(Picture_Last_Trade, QStringLiteral("Image_Last"), arrowPixmap(Arrow::Flat), 118, 10);
    Image_Up = picture(Picture_Last_Trade, QStringLiteral("Image_Up"), arrowPixmap(Arrow::Up), 118, 1);
    Image_down = picture(Picture_Last_Trade, QStringLiteral("Image_down"), arrowPixmap(Arrow::Down), 118, 1);
    Image_Up->hide();
    Image_down->hide();
    // The readout starts with the placeholder date 00-00-0000. That date, the readout close and
    // its percent start hidden.
    Label_Chart_Kurs_date->setText(QStringLiteral("00-00-0000"));
    Img_Arrow_Status =
        picture(Picture_Chart_Details, QStringLiteral("Img_Arrow_Status"), arrowPixmap(Arrow::Flat), 118, 10);
    for (QLabel* l : {Label_Chart_Kurs, Label_Chart_Kurs_pct, Label_Chart_Kurs_date}) l->hide();

    // Levels table: one column per band, rows from the top level down, then position and
    // volatility.
    Picture_Resistances = box(this, QStringLiteral("Picture_Resistances"), kBoxLeft, 176, kBoxWidth, 59);
    QWidget* r = Picture_Resistances;
    // The table has three columns, 33 wide, at x 30, 63 and 96, and six rows 8 pixels apart from y
    // 9. The row headings name rows 0, 3, 4 and 5 only.
    const int cx[3] = {30, 63, 96}, rowY[6] = {9, 17, 25, 33, 41, 49};
    const char* columns[3][2] = {{"Label_DUM_DONCHIAN", "Donchian"}, {"Label_DUM_PIVOT", "Pivot"},
                                 {"Label_DUM_BOLLINGER", "Bollinger"}};
    for (int c = 0; c < 3; ++c)
        label(r, QString::fromLatin1(columns[c][0]), QString::fromLatin1(columns[c][1]), cx[c], 0, 33, 9, 5)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // oben marks row 0 and unten row 3. Row 3 is the lowest level row in all three columns.
    Label_DUM_OBEN = label(r, QStringLiteral("Label_DUM_OBEN"), QStringLiteral("oben"), 2, rowY[0], 28, 9, 5, true);
    Label_DUM_UNTEN = label(r, QStringLiteral("Label_DUM_UNTEN"), QStringLiteral("unten"), 2, rowY[3], 28, 9, 5, true);
    label(r, QStringLiteral("Label_DUM_POSIT"), QStringLiteral("Posit."), 2, rowY[4], 28, 9, 5, true);
    label(r, QStringLiteral("Label_DUM_VOLAT"), QStringLiteral("Volat."), 2, rowY[5], 28, 9, 5, true);
    // Places a right-hand value label at the given column and row index of the grid above.
    auto level = [&](const char* name, int column, int row) {
        return valueLabel(r, QString::fromLatin1(name), cx[column], rowY[row], 33, 9, 5);
    };
    Label_DON_OBEN = level("Label_DON_OBEN", 0, 0);
    Label_DON_MITTE = level("Label_DON_MITTE", 0, 1);
    Label_DON_UNTEN = level("Label_DON_UNTEN", 0, 3);
    Label_DON_STAND = level("Label_DON_STAND", 0, 4);
    Label_DONCHIAN_Volatility = level("Label_DONCHIAN_Volatility", 0, 5);
    // The pivot column fills rows 0..3 with R2, R1, S1 and S2. The Donchian column leaves row 2
    // empty.
    Label_R2 = level("Label_R2", 1, 0);
    Label_R1 = level("Label_R1", 1, 1);
    Label_S1 = level("Label_S1", 1, 2);
    Label_S2 = level("Label_S2", 1, 3);
    Label_PIVOT_STAND = level("Label_PIVOT_STAND", 1, 4);
    Label_PIVOT_Volatility = level("Label_PIVOT_Volatility", 1, 5);
    Label_BOL_2S_M = level("Label_BOL_2S_M", 2, 0);
    Label_BOL_1S_M = level("Label_BOL_1S_M", 2, 1);
    Label_BOL_1S_P = level("Label_BOL_1S_P", 2, 2);
    Label_BOL_2S_P = level("Label_BOL_2S_P", 2, 3);
    Label_BOL_STAND = level("Label_BOL_STAND", 2, 4);
    Label_Bollinger_Volatility = level("Label_Bollinger_Volatility", 2, 5);

    // Date markers, hidden until the user sets one.
    Picture_Marker = box(this, QStringLiteral("Picture_Marker"), kBoxLeft, 240, kBoxWidth, 29);
    Label_M1 = label(Picture_Marker, QStringLiteral("Label_M1"), QStringLiteral("M1="), 2, 1, 105, 9, 6);
    Label_M2 = label(Picture_Marker, QStringLiteral("Label_M2"), QStringLiteral("M2="), 2, 10, 105, 9, 6);
    Label_Marker_Result = label(Picture_Marker, QStringLiteral("Label_Marker_Result"), QStringLiteral("R="), 2, 19,
                                105, 9, 6);
    // The remove button sits at x 110 of the marker box, beside the three 105-wide lines M1, M2
    // and R.
    IMG_MARKER_LOESCHEN = button(Picture_Marker, QStringLiteral("IMG_MARKER_LOESCHEN"), QStringLiteral("×"),
                                 QStringLiteral("Entfernen der Markierungen"), 110, 5, 18, 18);
    Picture_Marker->hide();
}

void FRM_CHART::buildButtons() {
    // The buttons form a 6 x 2 grid at 21-pixel steps (x 2 to 107, rows y 2 and 24). Below it come
    // the add-stock row at y 50 and the row of hidden buttons at y 76.
    Picture_CHART_Functions = box(this, QStringLiteral("Picture_CHART_Functions"), kBoxLeft, 272, kBoxWidth, 113);
    QWidget* f = Picture_CHART_Functions;
    const int bx[6] = {2, 23, 44, 65, 86, 107};
    CMD_STOCK_MAIN = button(f, QStringLiteral("CMD_STOCK_MAIN"), QStringLiteral("≡"),
                            QStringLiteral("Chart-Enstellungen vornehmen"), bx[0], 2);
    CMD_Tageskurse = button(f, QStringLiteral("CMD_Tageskurse"), QStringLiteral("T"),
                            QStringLiteral("Einzelne Kursdaten anzeigen"), bx[1], 2);
    CMD_MONTHVIEW = button(f, QStringLiteral("CMD_MONTHVIEW"), QStringLiteral("M"),
                           QStringLiteral("Einzelne Kursdaten anzeigen"), bx[2], 2);
    CMD_Candlestick = button(f, QStringLiteral("CMD_Candlestick"), QStringLiteral("C"),
                             QStringLiteral("Candlestick-Analyse"), bx[3], 2);
    CMD_CORRELATION = button(f, QStringLiteral("CMD_CORRELATION"), QStringLiteral("K"), QStringLiteral("Korrelation"),
                             bx[4], 2);
    CMD_Realtime = button(f, QStringLiteral("CMD_Realtime"), QStringLiteral("R"),
                          QStringLiteral("Realtime Daten zur Aktie"), bx[5], 2);
    CMD_GOOGLE = button(f, QStringLiteral("CMD_GOOGLE"), QStringLiteral("G"),
                        QStringLiteral("Zur GOOGLE-Website der Aktie"), bx[0], 24);
    CMD_YAHOO = button(f, QStringLiteral("CMD_YAHOO"), QStringLiteral("Y"), QStringLiteral("Zur YAHOO-Website der Aktie"),
                       bx[1], 24);
    IMG_WEB_Update = button(f, QStringLiteral("IMG_WEB_Update"), QStringLiteral("W"),
                            QStringLiteral("Kurs-Aktualisierung der ausgewählten Aktie"), bx[2], 24);
    CMD_Update_ONE_STOCK = button(f, QStringLiteral("CMD_Update_ONE_STOCK"), QStringLiteral("↓"),
                                  QStringLiteral("Kurs-Aktualisierung der Aktie (via Web)"), bx[3], 24);
    IMG_FUNDAMENTAL_UPDATE = button(f, QStringLiteral("IMG_FUNDAMENTAL_UPDATE"), QStringLiteral("F"),
                                    QStringLiteral("Aktualisiert die Fundamentaldaten der Aktie "), bx[4], 24);
    IMG_SHOW_BUSINESS_DATA = button(f, QStringLiteral("IMG_SHOW_BUSINESS_DATA"), QStringLiteral("i"),
                                    QStringLiteral("Unternehmens-Informationen zur Aktie"), bx[5], 24);
    // The add check box and the editable combo share the row at y 50. The combo fills x 46..128 of
    // the 131-wide box.
    Check_PLUS_Another_Stock = new QCheckBox(QStringLiteral("Add"), f);
    Check_PLUS_Another_Stock->setObjectName(QStringLiteral("Check_PLUS_Another_Stock"));
    Check_PLUS_Another_Stock->setToolTip(QStringLiteral("Kurse einer weiteren Aktie dem Chart überlagern"));
    Check_PLUS_Another_Stock->setGeometry(2, 50, 44, 20);
    Combo_Add_Stock = new QComboBox(f);
    Combo_Add_Stock->setObjectName(QStringLiteral("Combo_Add_Stock"));
    Combo_Add_Stock->setEditable(true);
    Combo_Add_Stock->setGeometry(46, 50, 82, 20);
    // Hidden at design and never shown.
    CMD_VELTRAKE_BAND = button(f, QStringLiteral("CMD_VELTRAKE_BAND"), QStringLiteral("Veltrake-Band"), QString(), 2,
                               76, 80, 20);
    CMD_3D_FKT = button(f, QStringLiteral("CMD_3D_FKT"), QStringLiteral("3D Anzeige"), QString(), 2, 76, 80, 20);
    CMD_STOCKMATCHER = button(f, QStringLiteral("CMD_STOCKMATCHER"), QStringLiteral("S"),
                              QStringLiteral("Zavud-Ezadera: If you like this stock - you will like..."), 86, 76);
    for (QToolButton* hidden : {CMD_VELTRAKE_BAND, CMD_3D_FKT, CMD_STOCKMATCHER}) hidden->hide();

    // These two buttons belong to the window itself, not to a box. Their x is taken from width()
    // at build time: with the 800-pixel width set in the constructor, that is 780 for + and 760
    // for −.
    CMD_RESIZE_FORMS_BIGGER =
        button(this, QStringLiteral("CMD_RESIZE_FORMS_BIGGER"), QStringLiteral("+"), QStringLiteral("Chart vergrößern"),
               width() - 20, kResizeButtonsTop);
    CMD_RESIZE_FORMS_SMALLER =
        button(this, QStringLiteral("CMD_RESIZE_FORMS_SMALLER"), QStringLiteral("−"), QString(), width() - 40, kResizeButtonsTop);
}
