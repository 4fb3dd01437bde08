// The dashboard's controls: the five groups of slots with their headings, value columns,
// scales, markers and rating pictures, the group boxes and the hidden controls.
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/ReportPictures.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"

using analyses::DashboardGroup;
using namespace analysesgui;

namespace {

// Twips.
constexpr int kSlotStep = 360;
// A slot's scale picture and value box measure 1500 x 300 twips. The scale pixmap is rendered at
// those sizes converted to pixels, and the filters' value box instead takes 1200 twips.
constexpr int kScaleWidth = 1500, kScaleHeight = 300;
// The filters' arrow box and both arrow pictures are 135 twips square. buildDecoration renders the
// arrows at this size converted to pixels.
constexpr int kArrowSize = 135;
constexpr int kWindowWidth = 7305, kWindowHeight = 8145;

// Appends the index after an underscore, so a stem of "Check_" plus the group's stem with index 3
// ends in "_3". Each slot's controls get these array-style object names.
QString arrayName(const QString& stem, int index) { return stem + u'_' + QString::number(index); }

// A text-less caption that shows the pixmap stretched to its box. Position and size are given as
// caption takes them, which this file passes in twips.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, int left, int top, int width, int height) {
    QLabel* label = caption(parent, name, QString(), left, top, width, height);
    label->setPixmap(pixmap);
    label->setScaledContents(true);
    return label;
}

}  // namespace

// The decoration is built before the groups. Qt stacks later-created siblings above earlier ones,
// so the slots' controls lie over the box pictures.
Frm_INDICATOR_DASHBOARD::Frm_INDICATOR_DASHBOARD(const AnalysesModules& modules, AnalysesHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_INDICATOR_DASHBOARD"));
    useDesignedFont(this);
    setWindowTitle(QStringLiteral("Indikatoren-Dashboard"));
    // The design-time title. Form_Load replaces it with the translated one, and
    // Update_Indicator_Dashboard appends the share to it.
    caption_ = windowTitle();
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(platform::twipsToPixels(kWindowWidth), platform::twipsToPixels(kWindowHeight));

    buildDecoration();
    // Arguments are check box left, combo left, value column left and first slot top, all in
    // twips. Trendbestimmer and Trendfolger sit in the left column, Oszillatoren and Bänder in the
    // right, and the filters below Trendfolger.
    buildGroup(analyses::Dashboard_Group(DashboardGroup::TrendDetector), 240, 480, 1800, 600);
    buildGroup(analyses::Dashboard_Group(DashboardGroup::Oszillator), 3600, 3840, 5640, 600);
    buildGroup(analyses::Dashboard_Group(DashboardGroup::Trendfolger), 240, 480, 1800, 4200);
    buildGroup(analyses::Dashboard_Group(DashboardGroup::Baender), 3600, 3840, 5640, 4215);
    buildGroup(analyses::Dashboard_Group(DashboardGroup::NichtLinear), 240, 480, 2280, 5880);

    // Hidden: the optimisation of the Trendbestimmer slots, a period slider that only
    // recomputes, and a symbol box nothing reads.
    CMD_Zeige_Optima =
        named(new QPushButton(QStringLiteral("Umfangreiche Analyse"), this), QStringLiteral("CMD_Zeige_Optima"));
    // Placed below the groups but hidden, so the layout does not depend on them.
    placeTwips(CMD_Zeige_Optima, 3600, 7200, 2400, 375);
    CMD_Zeige_Optima->hide();
    Slider_Dashboard_Periode = named(new QSlider(Qt::Horizontal, this), QStringLiteral("Slider_Dashboard_Periode"));
    placeTwips(Slider_Dashboard_Periode, 3600, 7650, 2400, 300);
    Slider_Dashboard_Periode->hide();
    Combo1 = named(new QComboBox(this), QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setEditText(QStringLiteral("Symbol"));
    placeTwips(Combo1, 6000, 7650, 1200, 315);
    Combo1->hide();

    connect(CMD_Zeige_Optima, &QPushButton::clicked, this, [this] { CMD_Zeige_Optima_Click(); });
    // A value change recomputes the dashboard only when the message service's Action guard, opened
    // for this change, tests true.
    connect(Slider_Dashboard_Periode, &QSlider::valueChanged, this, [this] {
        const platform::MessageBoxService::Action action(modules_.msg);
        if (action) Update_Indicator_Dashboard();
    });
}

// Four box pictures are built, for every group except the filters, which get the close question
// instead. The two arrows are hidden at 0,0 and only serve as pixmap sources that showSlot copies
// into the filters' rating pictures.
void Frm_INDICATOR_DASHBOARD::buildDecoration() {
    IMG_BOX_TrendDetector =
        picture(this, QStringLiteral("IMG_BOX_TrendDetector"), dashboardBoxPicture(222, 220), 120, 240, 3330, 3300);
    IMG_BOX_Oszillator =
        picture(this, QStringLiteral("IMG_BOX_Oszillator"), dashboardBoxPicture(244, 220), 3480, 240, 3705, 3300);
    IMG_BOX_Trendfolger =
        picture(this, QStringLiteral("IMG_BOX_Trendfolger"), dashboardBoxPicture(222, 238), 120, 3840, 3330, 3570);
    IMG_BOX_Bänder =
        picture(this, QStringLiteral("IMG_BOX_Bänder"), dashboardBoxPicture(244, 176), 3480, 3855, 3705, 2640);
    // From the end of the filters' heading to the box's right edge, so the whole question fits.
    Label_DUM_INDI_CLOSE = caption(this, QStringLiteral("Label_DUM_INDI_CLOSE"), QStringLiteral("Close > Indikator ?"),
                                   1980, 5580, 1470, 255);
    const int arrow = platform::twipsToPixels(kArrowSize);
    Img_Arrow_Up =
        picture(this, QStringLiteral("Img_Arrow_Up"), dashboardArrowPicture(true, arrow), 0, 0, kArrowSize, kArrowSize);
    Img_Arrow_Down = picture(this, QStringLiteral("Img_Arrow_Down"), dashboardArrowPicture(false, arrow), 0, 0,
                             kArrowSize, kArrowSize);
    Img_Arrow_Up->hide();
    Img_Arrow_Down->hide();
}

void Frm_INDICATOR_DASHBOARD::buildGroup(const analyses::DashboardGroupRow& row, int checkLeft, int comboLeft,
                                         int valueLeft, int top) {
    const DashboardGroup g = row.group;
    // The marker groups get a moving line over their scale. The rating group (the filters) gets an
    // arrow picture instead of a scale and has no "Wert" column heading.
    const bool marker = row.display == analyses::DashboardDisplay::Marker;
    const bool rating = row.display == analyses::DashboardDisplay::Rating;
    QLabel* heading =
        caption(this, row.heading, row.headingText, checkLeft, top - 300, rating ? 1740 : 1500, 255, {.bold = true});
    // Each group's heading is kept in its own member, so other code can reach it by name.
    switch (g) {
        case DashboardGroup::TrendDetector:
            Label_Header_TrendDetector = heading;
            break;
        case DashboardGroup::Oszillator:
            Label_Header_Oszillator = heading;
            break;
        case DashboardGroup::Trendfolger:
            Label_Header_Trendfolger = heading;
            break;
        case DashboardGroup::Baender:
            Label_Header_Bänder = heading;
            break;
        case DashboardGroup::NichtLinear:
            Label_Header_Nichtlinear = heading;
            break;
    }
    if (!rating) {
        // Column is the group's enum value plus 1, giving object names Label_Last_Value_01 and on.
        // The four-entry array is indexed by the enum value and filled only for groups that are
        // not rating groups.
        const int column = static_cast<int>(g) + 1;
        Label_Last_Value[static_cast<std::size_t>(column - 1)] =
            caption(this, QStringLiteral("Label_Last_Value_0") + QString::number(column), QStringLiteral("Wert"),
                    valueLeft, top - 300, kScaleWidth, 255, {.bold = true, .alignment = Qt::AlignCenter});
    }
    // Built once per group, and each slot's scale label shows the same pixmap.
    const QPixmap scale =
        dashboardScalePicture(platform::twipsToPixels(kScaleWidth), platform::twipsToPixels(kScaleHeight));
    for (int i = 0; i < row.slotCount; ++i) {
        // Slots are stacked 360 twips apart; with top 600, slot 2 starts at 1320.
        const int y = top + i * kSlotStep;
        Slot s{};
        s.check = named(new QCheckBox(this), arrayName(QStringLiteral("Check_") + row.stem, i));
        placeTwips(s.check, checkLeft, y, 240, kScaleHeight);
        s.combo = named(new QComboBox(this), arrayName(QStringLiteral("Combo_") + row.stem, i));
        s.combo->setEditable(true);
        s.combo->setInsertPolicy(QComboBox::NoInsert);
        s.combo->setMaxVisibleItems(24);
        // The combo runs from its left to 60 twips before the value column. In the rating group it
        // leaves 480 twips for the arrow: 2280 − 480 − 480 = 1320, so the combo ends at 1800,
        // before the arrow at 2160.
        placeTwips(s.combo, comboLeft, y - 15, valueLeft - comboLeft - (rating ? 480 : 60), 330);
        if (rating) {
            // The offset 82 centres the 135-twip arrow in the 300-twip row: (300 − 135) / 2 ≈ 82.
            s.rating = picture(this, arrayName(QStringLiteral("IMG_NichtLinear_Rating"), i), QPixmap(), 2160, y + 82,
                               kArrowSize, kArrowSize);
        } else {
            s.scale = picture(this, arrayName(QStringLiteral("Image_") + row.stem + QStringLiteral("_Skala"), i), scale,
                              valueLeft, y, kScaleWidth, kScaleHeight);
        }
        if (marker) {
            // The marker is a 2-pixel-wide blue line as tall as the scale, starting at the scale's
            // left edge. moveMarker later only changes its x.
            s.marker = lineShape(this, arrayName(QStringLiteral("Line_") + row.stem, i), charts::RGB(0, 0, 255));
            s.marker->setGeometry(platform::twipsToPixels(valueLeft), platform::twipsToPixels(y), 2,
                                  platform::twipsToPixels(kScaleHeight));
        }
        s.value = caption(this, QStringLiteral("Label_") + row.stem + QStringLiteral("_Last_") + QString::number(i),
                          QStringLiteral("0"), valueLeft, y, rating ? 1200 : kScaleWidth, kScaleHeight,
                          {.bold = true, .alignment = rating ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter});
        QFont small = s.value->font();
        small.setPixelSize(9);
        s.value->setFont(small);
        // The value text lies over the scale, so it lets mouse events pass through to what is
        // beneath.
        s.value->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The group and index are captured by value, so each box reports its own slot.
        connect(s.check, &QCheckBox::clicked, this, [this, g, i] { Check_Click(g, i); });

        // Pushing in loop order keeps each vector's index equal to the slot index, which slot()
        // relies on. Arrays a group lacks are null and skipped.
        const GroupArrays a = arrays(g);
        a.check->push_back(s.check);
        a.combo->push_back(s.combo);
        a.value->push_back(s.value);
        if (a.scale) a.scale->push_back(s.scale);
        if (a.marker) a.marker->push_back(s.marker);
        if (a.rating) a.rating->push_back(s.rating);
        // A slot the window holds but never shows.
        if (i >= row.shownSlots)
            for (QWidget* w : std::initializer_list<QWidget*>{s.check, s.combo, s.value, s.scale, s.marker, s.rating})
                if (w) w->hide();
    }
}

// Returns pointers to this object's member vectors, not copies, so buildGroup's pushes land in the
// members.
Frm_INDICATOR_DASHBOARD::GroupArrays Frm_INDICATOR_DASHBOARD::arrays(DashboardGroup group) {
    switch (group) {
        case DashboardGroup::TrendDetector:
            return {&Check_Trend_Detector,       &Combo_Trend_Detector, &Label_Trend_Detector_Last,
                    &Image_Trend_Detector_Skala, &Line_Trend_Detector,  nullptr};
        case DashboardGroup::Oszillator:
            return {&Check_Oszillator,       &Combo_Oszillator, &Label_Oszillator_Last,
                    &Image_Oszillator_Skala, &Line_Oszillator,  nullptr};
        case DashboardGroup::Trendfolger:
            return {&Check_Trendfolger,
                    &Combo_Trendfolger,
                    &Label_Trendfolger_Last,
                    &Image_Trendfolger_Skala,
                    nullptr,
                    nullptr};
        case DashboardGroup::Baender:
            return {&Check_Bänder, &Combo_Bänder, &Label_Bänder_Last, &Image_Bänder_Skala, &Line_Bänder, nullptr};
        case DashboardGroup::NichtLinear:
            return {&Check_NichtLinear,     &Combo_NichtLinear, &Label_NichtLinear_Last, nullptr, nullptr,
                    &IMG_NichtLinear_Rating};
    }
    // An enum value outside the cases gives all-null arrays.
    return {};
}

Frm_INDICATOR_DASHBOARD::Slot Frm_INDICATOR_DASHBOARD::slot(DashboardGroup group, int i) const {
    // arrays() is non-const only because it hands out member pointers; nothing here is modified.
    const GroupArrays a = const_cast<Frm_INDICATOR_DASHBOARD*>(this)->arrays(group);
    const auto at = static_cast<std::size_t>(i);
    // at() throws for an index beyond the slots built. A group without that array yields null for
    // the field.
    const auto element = [at](const auto* array) { return array ? array->at(at) : nullptr; };
    return {element(a.check), element(a.combo),  element(a.value),
            element(a.scale), element(a.marker), element(a.rating)};
}

int Frm_INDICATOR_DASHBOARD::markerLeft(DashboardGroup group, int index) const {
    const Slot s = slot(group, index);
    // Every group with a marker array also has a scale array, so s.scale is set whenever s.marker
    // is.
    return s.marker ? s.marker->x() - s.scale->x() : 0;
}

void Frm_INDICATOR_DASHBOARD::closeEvent(QCloseEvent* event) {
    event->accept();
    // Listeners of unloaded are told after the close is accepted.
    emit unloaded();
}
