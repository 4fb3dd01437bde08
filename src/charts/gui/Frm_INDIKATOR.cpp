#include "charts/gui/Frm_INDIKATOR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QSlider>

#include "app/AppContext.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"

using namespace chartwidgets;

namespace {
// The designed pane: in line with the price chart's columns.
constexpr int kPaneLeft = 40, kPaneTop = 8;
}  // namespace

Frm_INDIKATOR::Frm_INDIKATOR(AppContext& app) : QWidget(nullptr, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("Frm_INDIKATOR"));
    setWindowTitle(QStringLiteral("Indikator"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    resize(818, 179);

    Chart_Indikator = new PictureBox(this, QStringLiteral("Chart_Indikator"));
    Chart_Indikator->setGeometry(kPaneLeft, kPaneTop, 643, 104);
    Chart_Indikator->setBackColor(charts::RGB(192, 192, 192));
    for (int i = 0; i < 16; ++i) Line_Trend[i] = Chart_Indikator->addLine(QStringLiteral("Line_Trend"), i);
    Line_Indikator = Chart_Indikator->addLine(QStringLiteral("Line_Indikator"));
    Line_Indikator->setBorderColor(0x404040);
    Label_Indikator_Bezeichnung =
        label(Chart_Indikator, QStringLiteral("Label_Indikator_Bezeichnung"), QString(), 0, 1, 643, 12, 7, true);
    Label_Indikator_Bezeichnung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_Indikator_Bezeichnung->setStyleSheet(QStringLiteral("color: rgb(128,128,128); background: transparent;"));
    Label_Indikator_Bezeichnung->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label_Indikator_Wert = label(Chart_Indikator, QStringLiteral("Label_Indikator_Wert"), QString(), 2, 1, 80, 10, 6);
    Label_Indikator_Wert->setFont(QFont(QStringLiteral("Small Fonts"), 6));
    Label_Indikator_Wert->setStyleSheet(QStringLiteral("color: rgb(255,255,255); background: transparent;"));
    Label_Indikator_Wert->setAttribute(Qt::WA_TransparentForMouseEvents);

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

    Combo_Indikatoren = new QComboBox(this);
    Combo_Indikatoren->setObjectName(QStringLiteral("Combo_Indikatoren"));
    Combo_Indikatoren->setEditable(true);
    Combo_Indikatoren->setGeometry(kPaneLeft, 0, 170, 22);
    Label_DUM_Periode = label(this, QStringLiteral("Label_DUM_Periode"), QStringLiteral("Periode"), kPaneLeft + 180, 0,
                              50, 14, 7);
    Slider_Indikator_Periode = new QSlider(Qt::Horizontal, this);
    Slider_Indikator_Periode->setObjectName(QStringLiteral("Slider_Indikator_Periode"));
    Slider_Indikator_Periode->setRange(2, 50);
    Slider_Indikator_Periode->setValue(14);
    Slider_Indikator_Periode->setGeometry(kPaneLeft + 230, 0, 200, 20);

    Check_Show_Trigger = new QCheckBox(QStringLiteral("Trigger zeigen"), this);
    Check_Show_Trigger->setObjectName(QStringLiteral("Check_Show_Trigger"));
    Check_Show_Trigger->setToolTip(QStringLiteral("Trigger anzeigen"));
    Check_Show_Trigger->setChecked(true);
    Check_Show_Trigger->setGeometry(0, kPaneTop, 130, 18);
    Check_Finde_Optimum = new QCheckBox(QStringLiteral("Beste Transaktionen"), this);
    Check_Finde_Optimum->setObjectName(QStringLiteral("Check_Finde_Optimum"));
    Check_Finde_Optimum->setGeometry(0, kPaneTop + 20, 130, 18);

    Picture_Chart_Details = box(this, QStringLiteral("Picture_Chart_Details"), 0, kPaneTop + 42, 130, 56);
    Label_Indikator_Periode = label(Picture_Chart_Details, QStringLiteral("Label_Indikator_Periode"),
                                    QStringLiteral("Periode"), 2, 2, 120, 12, 7);
    Label_Indikator_LastValue = label(Picture_Chart_Details, QStringLiteral("Label_Indikator_LastValue"),
                                      QStringLiteral("Letzter"), 2, 15, 120, 12, 7);
    Picture_Chart_Details->hide();

    // The trigger box redraws the share, also when the chart settings set it.
    connect(Check_Show_Trigger, &QCheckBox::toggled, this,
            [this] { app_.shareDisplay().Show_Stock(app_.main().Label_AktienSymbol->text()); });

    Form_Resize(false);
}

Frm_INDIKATOR::~Frm_INDIKATOR() { app_.engine.setPeriodSlider(nullptr); }

void Frm_INDIKATOR::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Frm_INDIKATOR::Form_Resize(bool redraw) {
    // 1.-2. The pane: 75 pixels lower and 175 narrower than the inside; the cross-hair
    // line as high as the pane, the caption as wide.
    int paneWidth = Chart_Indikator->width(), paneHeight = Chart_Indikator->height();
    if (height() > 75) paneHeight = height() - 75;
    if (width() > 175) paneWidth = width() - 175;
    Chart_Indikator->resize(paneWidth, paneHeight);
    Line_Indikator->setY1(0);
    Line_Indikator->setY2(paneHeight);
    Label_Indikator_Bezeichnung->resize(paneWidth, Label_Indikator_Bezeichnung->height());

    // 3. Scale labels at their fractions of the height, each 4 pixels above (0: 8).
    const double t = Chart_Indikator->y(), h = paneHeight;
    const std::pair<QLabel*, double> scale[] = {{Label_INDIKATOR_100, t - 4},          {Label_INDIKATOR_80, t + 0.2 * h - 4},
                                                {Label_INDIKATOR_70, t + 0.3 * h - 4}, {Label_INDIKATOR_50, t + 0.5 * h - 4},
                                                {Label_INDIKATOR_30, t + 0.7 * h - 4}, {Label_INDIKATOR_20, t + 0.8 * h - 4},
                                                {Label_INDIKATOR_0, t + h - 8}};
    for (const auto& [l, top] : scale) l->move(l->x(), static_cast<int>(top));

    // 4. The check boxes and the details right of the pane.
    const int right = Chart_Indikator->x() + paneWidth + 3;
    for (QWidget* c : {static_cast<QWidget*>(Check_Finde_Optimum), static_cast<QWidget*>(Check_Show_Trigger),
                       static_cast<QWidget*>(Picture_Chart_Details)})
        c->move(right, c->y());

    // 5. The row under the pane.
    const int below = Chart_Indikator->y() + paneHeight + 2;
    Combo_Indikatoren->move(Combo_Indikatoren->x(), below);
    Label_DUM_Periode->move(Label_DUM_Periode->x(), below);
    Slider_Indikator_Periode->move(Slider_Indikator_Periode->x(), below + 10);

    // 6. Redraw the current share.
    ShareDisplay& display = app_.shareDisplay();
    if (redraw && !display.inLayout()) display.Show_Stock(app_.main().Label_AktienSymbol->text());
}

void Frm_INDIKATOR::Set_Slider_Value(int value) { Slider_Indikator_Periode->setValue(value); }

void Frm_INDIKATOR::Show_No_Valid_Indicator_Message() {
    app_.msg.Show(app_.texts.Msg_No_Vaild_Indicator_Header, app_.texts.Msg_No_Vaild_Indicator_Text,
                  platform::MsgStyleInformation);
}

void Frm_INDIKATOR::setRectTwips(int left, int top, int width, int height) {
    move(platform::twipsToPixels(left), platform::twipsToPixels(top));
    resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

int Frm_INDIKATOR::topTwips() const { return platform::pixelsToTwips(y()); }
int Frm_INDIKATOR::heightTwips() const { return platform::pixelsToTwips(height()); }
