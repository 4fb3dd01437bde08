// The settings dialog's tabs and where every control sits on them (pixels of its frame):
// the 76 parameter boxes in five columns of labelled rows, the depot, chart, sound,
// investor profile and program tabs.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/SettingsWidgets.h"

using namespace settingsdialog;

namespace {

// The investor profile's square and its marker, in twips of the profile frame.
constexpr int kProfileLeftTwips = 1950;
// The profile constants are combined into one rectangle by Profile_Picture_Twips. The builder and
// the marker placement then convert that rectangle to pixels with px, so both work from the same
// numbers.
constexpr int kProfileTopTwips = 2220;
// One size serves as both width and height, so the picture is square. Build_Profile_Tab passes its
// pixel width to profilePicture as the picture's size.
constexpr int kProfileSizeTwips = 2760;
// The marker is square too. This one value sets the marker label's pixel size, the size of its
// pixmap, and both marker dimensions handed to Profile_Marker_Place.
constexpr int kMarkerSizeTwips = 240;

using BoxMember = QLineEdit* Frm_SETTINGS::*;

// One parameter box of a row: its member, its name and what it holds (for its tool tip;
// nullptr: a period in days).
struct ParameterBox {
    // A pointer to a QLineEdit* field of Frm_SETTINGS. addRows writes the new box through it with
    // this->*member, so the dialog's named field ends up pointing at the box that was built.
    BoxMember member;
    // KV_BOX stringizes the member, so the box's object name always equals its field name.
    const char* name;
    // Appended to the row's caption after ": " to make the tool tip. For example, Bollinger's
    // first box gets "Bollinger Bänder: Faktor der Standardabweichung".
    const char* role;
};

// A labelled row of the indicator tab: the indicator's name with its tool tip, the
// label's name and the row's boxes side by side, the first named first.
struct ParameterRow {
    // Used as the label text and as the prefix of every box tool tip in the row.
    const char* caption;
    // The label's object name. For column one, Build_Indicator_Tab looks the labels up again by
    // this name with findChild, so the text must match the member it is assigned to.
    const char* labelName;
    // Becomes the label's tool tip; the boxes get their own tool tips built from the caption.
    const char* toolTip;
    // The boxes are laid left to right and pushed against the column's right edge. Their count
    // also sets how wide the label may be.
    std::vector<ParameterBox> boxes;
};

// clang-format off
#define KV_BOX(name, role) ParameterBox{&Frm_SETTINGS::name, #name, role}

// Column 1 ends with the moving averages, which have rows of their own below these.
const std::vector<ParameterRow>& columnOneRows() {
    // A function-local static, built on the first call and kept until the program ends. Callers
    // get a reference to the same vector each time.
    static const std::vector<ParameterRow> rows = {
        {"Bollinger Bänder", "Label_DUM_BOLLINGER", "Bollinger Bänder: Standardabweichung um den Durchschnitt",
         {KV_BOX(TEXT_Bollinger_SA_User, "Faktor der Standardabweichung"), KV_BOX(TEXT_Bollinger_User, nullptr)}},
        {"Donchian Bänder", "Label_DUM_DONCHIAN", "Donchian Bänder: höchstes Hoch und tiefstes Tief",
         {KV_BOX(TEXT_Donchian_User, nullptr)}},
        {"Keltner Bänder", "Label_DUM_KELTNER", "Keltner Bänder: Average True Range um den Durchschnitt",
         {KV_BOX(TEXT_Keltner_BF_User, "Band-Faktor"), KV_BOX(TEXT_Keltner_User, nullptr)}},
        {"Kirshenbaum Bänder", "Label_DUM_KIRSHENBAUM", "Kirshenbaum Bänder: Standardfehler um die Regression",
         {KV_BOX(TEXT_KBAUM_Faktor_User, "Faktor"), KV_BOX(TEXT_KBAUM_User, nullptr)}},
        {"Pivot Bänder", "Label_DUM_PIVOT", "Pivot Bänder", {KV_BOX(TEXT_PIVOT_User, nullptr)}},
        {"Starc Bänder", "Label_DUM_STARC", "Starc Bänder: Stoller Average Range Channels",
         {KV_BOX(TEXT_Starc_ATR_User, "ATR-Faktor"), KV_BOX(TEXT_Starc_User, nullptr)}},
    };
    return rows;
}

// Nine rows, laid from row 0 of the second column.
const std::vector<ParameterRow>& columnTwoRows() {
    static const std::vector<ParameterRow> rows = {
        {"Ehlers", "Label_DUM_EHLERS", "Ehlers Filter", {KV_BOX(TEXT_EHLERS_User, nullptr)}},
        {"KAMA", "Label_DUM_KAMA", "Kaufman Adaptive Moving Average", {KV_BOX(TEXT_KAMA_User, nullptr)}},
        {"ZIGZAG in %", "Label_DUM_ZIGZAG", "ZigZag: kleinste Bewegung in Prozent",
         {KV_BOX(TEXT_ZIGZAG_User, "Prozent")}},
        {"Highest High", "Label_DUM_HIGHEST_HIGH", "Höchstes Hoch", {KV_BOX(TEXT_HIGHEST_HIGH_User, nullptr)}},
        {"Lowest Low", "Label_DUM_LOWEST_LOW", "Tiefstes Tief", {KV_BOX(TEXT_LOWEST_LOW_User, nullptr)}},
        {"ADX, DMI", "Label_DUM_ADX", "Average Directional Index, Directional Movement Index",
         {KV_BOX(TEXT_ADX_User, nullptr)}},
        {"AO", "Label_DUM_AO", "Awesome Oscillator",
         {KV_BOX(TEXT_AO_SHORT_User, "kurze Periode"), KV_BOX(TEXT_AO_LONG_User, "lange Periode")}},
        {"AROON", "Label_DUM_AROON", "Aroon", {KV_BOX(TEXT_AROON_User, nullptr)}},
        {"ATR", "Label_DUM_ATR", "Average True Range", {KV_BOX(TEXT_ATR_User, nullptr)}},
    };
    return rows;
}

// Thirteen rows, filling rows 0 to 12 of the third column.
const std::vector<ParameterRow>& columnThreeRows() {
    static const std::vector<ParameterRow> rows = {
        {"BOP", "Label_DUM_BOP", "Balance of Power", {KV_BOX(TEXT_BOP_User, nullptr)}},
        {"CCI", "Label_DUM_CCI", "Commodity Channel Index", {KV_BOX(TEXT_CCI_User, nullptr)}},
        {"CG Oszillator", "Label_DUM_CG", "Center of Gravity Oszillator", {KV_BOX(TEXT_CG_User, nullptr)}},
        {"Chaikin Volatility", "Label_DUM_CHAIKIN_VOLATILITY", "Chaikin Volatilität",
         {KV_BOX(TEXT_CHAIKIN_VOLATILITÄT_User, nullptr)}},
        {"CMF", "Label_DUM_CMF", "Chaikin Money Flow", {KV_BOX(TEXT_CMF_User, nullptr)}},
        {"CMO", "Label_DUM_CMO", "Chande Momentum Oscillator", {KV_BOX(TEXT_CMO_User, nullptr)}},
        {"Coppock", "Label_DUM_COPPOCK", "Coppock-Indikator",
         {KV_BOX(TEXT_CPI_ROC1_User, "erste ROC-Periode"), KV_BOX(TEXT_CPI_ROC2_User, "zweite ROC-Periode"),
          KV_BOX(TEXT_CPI_WMA_User, "WMA-Periode")}},
        {"DEM", "Label_DUM_DEM", "DeMarker", {KV_BOX(TEXT_DEM_User, nullptr)}},
        {"DSS(Bressert)", "Label_DUM_DSS_BRESSERT", "Double Smoothed Stochastic nach Bressert",
         {KV_BOX(TEXT_DSS_BRESSERT_User, nullptr)}},
        {"ELDER RAY", "Label_DUM_ELDER_RAY", "Elder Ray", {KV_BOX(TEXT_ELDER_RAY_User, nullptr)}},
        {"GAPO", "Label_DUM_GAPO", "Gopalakrishnan Range Index", {KV_BOX(Text_GAPO_User, nullptr)}},
        {"Veltrake", "Label_DUM_VELTRAKE", "Veltrake", {KV_BOX(TEXT_VELTRAKE_User, nullptr)}},
        {"IMI", "Label_DUM_IMI", "Intraday Momentum Index", {KV_BOX(TEXT_IMI_User, nullptr)}},
    };
    return rows;
}

// Thirteen rows, filling rows 0 to 12 of the fourth column.
const std::vector<ParameterRow>& columnFourRows() {
    static const std::vector<ParameterRow> rows = {
        {"IBSI", "Label_DUM_IBSI", "Internal Bar Strength Indicator", {KV_BOX(TEXT_IBSI_User, nullptr)}},
        {"K%D", "Label_DUM_STOCH", "Stochastik K% und D%",
         {KV_BOX(TEXT_STOCH_FAST_User, "K%-Periode"), KV_BOX(TEXT_STOCH_SLOW_User, "D%-Periode")}},
        {"Lin. Regression", "Label_DUM_LIN_REG", "Lineare Regression", {KV_BOX(TEXT_LIN_REG_User, nullptr)}},
        {"MACD", "Label_DUM_MACD", "Moving Average Convergence/Divergence",
         {KV_BOX(TEXT_MACD_FAST_User, "schnelle Periode"), KV_BOX(TEXT_MACD_SLOW_User, "langsame Periode")}},
        {"MACD-Trigger", "Label_DUM_MACD_TRIGGER", "Signallinie des MACD", {KV_BOX(TEXT_MACD_TRIGGER_User, nullptr)}},
        {"MASS", "Label_DUM_MASS", "Mass Index",
         {KV_BOX(TEXT_MASS_SHORT_User, "kurze Periode"), KV_BOX(TEXT_MASS_LONG_User, "lange Periode")}},
        {"MFI", "Label_DUM_MFI", "Money Flow Index", {KV_BOX(TEXT_MFI_User, nullptr)}},
        {"Momentum", "Label_DUM_MOMENTUM", "Momentum", {KV_BOX(TEXT_MOMENTUM_User, nullptr)}},
        {"PAIN", "Label_DUM_PAIN", "Pain-Index", {KV_BOX(TEXT_PAIN_User, nullptr)}},
        {"PFE", "Label_DUM_PFE", "Polarized Fractal Efficiency", {KV_BOX(TEXT_PFE_User, nullptr)}},
        {"PPO", "Label_DUM_PPO", "Percentage Price Oscillator",
         {KV_BOX(TEXT_PPO_FAST_User, "schnelle Periode"), KV_BOX(TEXT_PPO_SLOW_User, "langsame Periode")}},
        {"QSTICK", "Label_DUM_QSTICK", "QStick", {KV_BOX(TEXT_QSTICK_User, nullptr)}},
        {"RAVI", "Label_DUM_RAVI", "Range Action Verification Index",
         {KV_BOX(TEXT_RAVI_SHORT_User, "kurze Periode"), KV_BOX(TEXT_RAVI_LONG_User, "lange Periode")}},
    };
    return rows;
}

// Thirteen rows, filling rows 0 to 12 of the fifth column.
const std::vector<ParameterRow>& columnFiveRows() {
    static const std::vector<ParameterRow> rows = {
        {"ROC", "Label_DUM_ROC", "Rate of Change", {KV_BOX(TEXT_ROC_User, nullptr)}},
        {"RSI", "Label_DUM_RSI", "Relative Strength Index", {KV_BOX(TEXT_RSI_User, nullptr)}},
        {"RVI", "Label_DUM_RVI", "Relative Volatility Index", {KV_BOX(TEXT_RVI_User, nullptr)}},
        {"SHO", "Label_DUM_SHO", "SHO", {KV_BOX(TEXT_SHO_User, nullptr)}},
        {"STC", "Label_DUM_STC", "Schaff Trend Cycle",
         {KV_BOX(TEXT_STC_SHORT_User, "kurze Periode"), KV_BOX(TEXT_STC_LONG_User, "lange Periode")}},
        {"TBI", "Label_DUM_TBI", "TBI",
         {KV_BOX(TEXT_TBI_SHORT_User, "kurze Periode"), KV_BOX(TEXT_TBI_LONG_User, "lange Periode")}},
        {"TCF", "Label_DUM_TCF", "Trend Continuation Factor", {KV_BOX(TEXT_TCF_User, nullptr)}},
        {"TDI", "Label_DUM_TDI", "Trend Detection Index", {KV_BOX(TEXT_TDI_User, nullptr)}},
        {"TII", "Label_DUM_TII", "Trend Intensity Index",
         {KV_BOX(TEXT_TII_SHORT_User, "kurze Periode"), KV_BOX(TEXT_TII_LONG_User, "lange Periode")}},
        {"TRIX", "Label_DUM_TRIX", "Triple Exponential Average", {KV_BOX(TEXT_TRIX_User, nullptr)}},
        {"TRIX-Trigger", "Label_DUM_TRIX_TRIGGER", "Signallinie des TRIX", {KV_BOX(TEXT_TRIX_TRIGGER_User, nullptr)}},
        {"TSI", "Label_DUM_TSI", "True Strength Index",
         {KV_BOX(TEXT_TSI_SHORT_User, "kurze Periode"), KV_BOX(TEXT_TSI_LONG_User, "lange Periode")}},
        {"Williams%R", "Label_DUM_WILLIAMS", "Williams %R", {KV_BOX(TEXT_WILLIAMS_User, nullptr)}},
    };
    return rows;
}

#undef KV_BOX
// clang-format on

// The indicator tab's grid: columns (left edge, width) and rows, in pixels of the frame.
constexpr int kColumnLefts[] = {8, 201, 312, 459, 578};
// Paired with kColumnLefts by index. The right edges come to 196, 307, 454, 573 and 680, which
// leaves a 5-pixel gap before each following column.
constexpr int kColumnWidths[] = {188, 106, 142, 114, 102};
// The "Tage" headers sit on this line, 18 pixels above the first row.
constexpr int kHeaderTop = 18;
constexpr int kFirstRowTop = 36;
// Row n starts at 36 + 26·n. Row 12, the last row of the three full columns, starts at 348.
constexpr int kRowPitch = 26;
constexpr int kBoxWidth = 30;
// Neighbouring boxes start 32 pixels apart: a 30-pixel box plus this gap.
constexpr int kBoxGap = 2;

// For example, row 6 gives 36 + 6·26 = 192.
int rowTop(int row) { return kFirstRowTop + row * kRowPitch; }
// The first pixel past the column. For column 0 this is 8 + 188 = 196, so the column's last pixel
// is 195.
int columnRight(int column) { return kColumnLefts[column] + kColumnWidths[column]; }
// The left edge of box 'index' of 'count' boxes that end at the column's right edge.
int boxLeft(int column, int index, int count) {
    // The last box ends flush with the column. For column 0 and a single box: 196 − 32 + 2 = 166,
    // so the box spans 166–195. With two boxes, the first starts at 134 and the second at 166.
    return columnRight(column) - (count - index) * (kBoxWidth + kBoxGap) + kBoxGap;
}

}  // namespace

// Builds the indicator frame on the page. It adds five right-aligned "Tage" headers, lays the
// table rows of each column, and in column one adds the hand-placed moving-average, VIDYA and
// envelope controls plus the Standard button. Every parameter box is created through addBox, so
// parameterBoxes_ receives the boxes in exactly the order they are built here.
void Frm_SETTINGS::Build_Indicator_Tab(QWidget* page) {
    Frame_Indikatoren = newFrame(page, "Frame_Indikatoren", QStringLiteral("Indikatoren-Einstellungen"));
    QWidget* frame = Frame_Indikatoren;
    // Pointers to the five header fields, so the loop can fill each field by column index.
    QLabel** days[] = {&Label_DAYS_01, &Label_DAYS_02, &Label_DAYS_03, &Label_DAYS_04, &Label_DAYS_05};
    // Each header is two box slots wide (64 pixels) and ends at the column's right edge, so its
    // right-aligned text sits above the rightmost boxes.
    for (int column = 0; column < 5; ++column) {
        *days[column] =
            newHeader(frame, QStringLiteral("Label_DAYS_0%1").arg(column + 1), QStringLiteral("Tage"),
                      columnRight(column) - 2 * (kBoxWidth + kBoxGap), kHeaderTop, 2 * (kBoxWidth + kBoxGap));
        (*days[column])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Creates a 30-pixel box, sets its tool tip, passes it to showFocusColours and appends it to
    // parameterBoxes_. Reordering the calls changes the order of that vector.
    auto addBox = [this, frame](const QString& name, const QString& toolTip, int x, int y) {
        QLineEdit* box = newBox(frame, name, x, y, kBoxWidth);
        box->setToolTip(toolTip);
        settingsdialog::showFocusColours(box);
        parameterBoxes_.push_back(box);
        return box;
    };
    // Lays a table of rows from row 0 downwards in the given column and returns how many it laid.
    // Column one uses that number to continue below the table; the other columns ignore it.
    auto addRows = [&](int column, const std::vector<ParameterRow>& rows) {
        int row = 0;
        for (const ParameterRow& r : rows) {
            // boxLeft needs the count because the row's boxes are aligned from the right edge.
            const int count = static_cast<int>(r.boxes.size());
            const QString caption = QString::fromUtf8(r.caption);
            // The caption reaches the pixel before the first box ("Coppock", "Lin. Regression").
            QLabel* label = newLabel(frame, QString::fromUtf8(r.labelName), caption, kColumnLefts[column], rowTop(row),
                                     boxLeft(column, 0, count) - kColumnLefts[column] - 1);
            label->setToolTip(QString::fromUtf8(r.toolTip));
            for (int i = 0; i < count; ++i) {
                const ParameterBox& b = r.boxes[static_cast<std::size_t>(i)];
                // A box with no role is a period in days. For example, ATR's box gets "ATR:
                // Periode in Tagen", while AO's boxes get "AO: kurze Periode" and "AO: lange
                // Periode".
                const QString role = b.role ? QString::fromUtf8(b.role) : QStringLiteral("Periode in Tagen");
                // For AO in column 1 (right edge 307, two boxes), the boxes start at 245 and 277.
                this->*b.member = addBox(QString::fromUtf8(b.name), caption + QStringLiteral(": ") + role,
                                         boxLeft(column, i, count), rowTop(row));
            }
            ++row;
        }
        return row;
    };

    // Column 1: the bands, then the four moving averages two to a row, VIDYA, the two
    // moving-average switches and the Standard button.
    int row = addRows(0, columnOneRows());
    // The table stores only label names, not label members. These lookups fetch the six column-one
    // labels that addRows created, matching them by the names in columnOneRows.
    Label_DUM_BOLLINGER = frame->findChild<QLabel*>(QStringLiteral("Label_DUM_BOLLINGER"));
    Label_DUM_DONCHIAN = frame->findChild<QLabel*>(QStringLiteral("Label_DUM_DONCHIAN"));
    Label_DUM_KELTNER = frame->findChild<QLabel*>(QStringLiteral("Label_DUM_KELTNER"));
    Label_DUM_KIRSHENBAUM = frame->findChild<QLabel*>(QStringLiteral("Label_DUM_KIRSHENBAUM"));
    Label_DUM_PIVOT = frame->findChild<QLabel*>(QStringLiteral("Label_DUM_PIVOT"));
    Label_DUM_STARC = frame->findChild<QLabel*>(QStringLiteral("Label_DUM_STARC"));
    const int left = kColumnLefts[0];
    // Half of 188 is 94, so the averages sit in two 94-pixel halves of column one, starting at x 8
    // and x 102.
    const int half = kColumnWidths[0] / 2;
    // A small local table, so the four averages share one loop. The odd-numbered averages go left
    // and the even-numbered ones go right.
    const struct {
        QLabel** label;
        QLineEdit** box;
        const char* number;
        int x;
    } averages[] = {{&Label_DUM_GD1, &TEXT_GD1_User, "1", left},
                    {&Label_DUM_GD2, &TEXT_GD2_User, "2", left + half},
                    {&Label_DUM_GD3, &TEXT_GD3_User, "3", left},
                    {&Label_DUM_GD4, &TEXT_GD4_User, "4", left + half}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = averages[i];
        // Integer division pairs them up. GD1 and GD2 use row 6 (y 192); GD3 and GD4 use row 7 (y
        // 218).
        const int y = rowTop(row + static_cast<int>(i / 2));
        // Builds captions such as "1. GD"; the digit is plain ASCII, so fromLatin1 is enough.
        const QString caption = QString::fromLatin1(a.number) + QStringLiteral(". GD");
        *a.label = newLabel(frame, QStringLiteral("Label_DUM_GD") + QLatin1String(a.number), caption, a.x, y, 40);
        (*a.label)->setToolTip(QString::fromLatin1(a.number) + QStringLiteral(". gleitender Durchschnitt"));
        *a.box = addBox(QStringLiteral("TEXT_GD%1_User").arg(QLatin1String(a.number)),
                        caption + QStringLiteral(": Periode in Tagen"), a.x + half - kBoxWidth - kBoxGap, y);
    }
    // Skips the two rows the averages used, so VIDYA lands on row 8 (the table filled rows 0–5).
    row += 2;
    QLabel* vidya = newLabel(frame, QStringLiteral("Label_DUM_VIDYA"), QStringLiteral("VIDYA"), left, rowTop(row), 80);
    vidya->setToolTip(QStringLiteral("Variable Index Dynamic Average"));
    // Its box sits at boxLeft(0, 0, 1) = 166, in line with the single-box table rows above it.
    TEXT_VIDYA_User = addBox(QStringLiteral("TEXT_VIDYA_User"), QStringLiteral("VIDYA: Periode in Tagen"),
                             boxLeft(0, 0, 1), rowTop(row));
    ++row;
    // The 72-pixel check box and the following label share one row. The label starts at 80 and is
    // 166 − 8 − 74 = 84 wide, so it ends at 163, just before the box at 166.
    Check_GD_ENVELOPES =
        newCheck(frame, QStringLiteral("Check_GD_ENVELOPES"), QStringLiteral("GD`s mit"), left, rowTop(row), 72);
    Label_DUM_ENVELOPES = newLabel(frame, QStringLiteral("Label_DUM_ENVELOPES"), QStringLiteral("Envelopes in %"),
                                   left + 72, rowTop(row), boxLeft(0, 0, 1) - left - 74);
    TEXT_Envelopes_User = addBox(QStringLiteral("TEXT_Envelopes_User"), QStringLiteral("Envelopes: Prozent"),
                                 boxLeft(0, 0, 1), rowTop(row));
    ++row;
    // This row has no box, so the check box takes the whole 188-pixel column width.
    Check_GD_FLAECHE = newCheck(frame, QStringLiteral("Check_GD_FLAECHE"), QString::fromUtf8("GD-Fläche (zum Close)"),
                                left, rowTop(row), kColumnWidths[0]);
    // Placed at the fixed row 12 rather than at the running row. At y 346 it lines up with the
    // last row of the thirteen-row columns, and row 11 of column one stays empty.
    CMD_Standard_Indikatoren =
        newButton(frame, QStringLiteral("CMD_Standard_Indikatoren"), QStringLiteral("Standard wiederherstellen"), left,
                  rowTop(12) - 2, kColumnWidths[0]);

    // These columns start again at row 0, beside column one.
    addRows(1, columnTwoRows());
    addRows(2, columnThreeRows());
    addRows(3, columnFourRows());
    addRows(4, columnFiveRows());
}

// Builds the depot frame. Fixed fees are preselected with boxes for buy and sell fees. The
// variable-commission option and its two labelled boxes are created and then hidden, so their
// members exist but are not shown.
void Frm_SETTINGS::Build_Depot_Tab(QWidget* page) {
    Frame_Depot = newFrame(page, "Frame_Depot", QStringLiteral("Depot-Einstellungen"));
    QWidget* f = Frame_Depot;
    Option_Fix = newOption(f, QStringLiteral("Option_Fix"), QString::fromUtf8("Fixe Gebühren"), 16, 26, 300);
    Option_Fix->setChecked(true);
    Label_DUM_KAUF_GEBUEHREN = newLabel(f, QStringLiteral("Label_DUM_KAUF_GEBUEHREN"),
                                        QString::fromUtf8("Kauf-Gebühr (in Währung) : "), 40, 56, 220);
    // Each box sits one pixel above its label's y and starts 4 pixels past the label's 220-pixel
    // width.
    Text_GEBUEHR_KAUF_FIX = newBox(f, QStringLiteral("Text_GEBUEHR_KAUF_FIX"), 264, 55, 80);
    Label_DUM_VERKAUF_GEBUEHREN = newLabel(f, QStringLiteral("Label_DUM_VERKAUF_GEBUEHREN"),
                                           QString::fromUtf8("Verkauf-Gebühr (in Währung) : "), 40, 86, 220);
    Text_GEBUEHR_VERKAUF_FIX = newBox(f, QStringLiteral("Text_GEBUEHR_VERKAUF_FIX"), 264, 85, 80);

    Option_Variable =
        newOption(f, QStringLiteral("Option_Variable"), QString::fromUtf8("Variable Gebühren"), 16, 126, 300);
    Label_DUM_KAUF_PROVISION = newLabel(f, QStringLiteral("Label_DUM_KAUF_PROVISION"),
                                        QStringLiteral("Kauf-Provision (in % vom Kaufpreis) : "), 40, 156, 260);
    Text_Kaufprovision = newBox(f, QStringLiteral("Text_Kaufprovision"), 304, 155, 80);
    Label_DUM_VK_PROVISION = newLabel(f, QStringLiteral("Label_DUM_VK_PROVISION"),
                                      QStringLiteral("Verkauf-Provision (in % vom Verkaufpreis) : "), 40, 186, 260);
    Text_VK_Provision = newBox(f, QStringLiteral("Text_VK_Provision"), 304, 185, 80);
    // Hiding leaves the widgets in place and assigned to their members, so code that uses the
    // fields still finds objects.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Option_Variable, Label_DUM_KAUF_PROVISION, Text_Kaufprovision, Label_DUM_VK_PROVISION, Text_VK_Provision})
        hidden->hide();
}

// Builds the chart frame, 340 pixels high. It holds colour rows for the share chart and the
// indicator chart, each a label, a swatch and an assign button, plus the background picture row.
// The chart's Standard button is placed on the page itself.
void Frm_SETTINGS::Build_Chart_Tab(QWidget* page) {
    Frame_Charts = newFrame(page, "Frame_Charts", QStringLiteral("Chart-Einstellungen"));
    // Keeps the width newFrame gave the frame and only sets the height to 340.
    Frame_Charts->resize(Frame_Charts->width(), 340);
    QWidget* f = Frame_Charts;
    const QString assign = QStringLiteral("zuweisen");
    // One colour row: a 200-pixel label at x 40, a 20×20 swatch at 248, and a 96-pixel "zuweisen"
    // button at 280, raised by 2 pixels. The rows are 28 pixels apart.
    auto colourRow = [&](QLabel** label, const char* labelName, const QString& caption, ColourShape** shape,
                         const QString& shapeName, QPushButton** button, const QString& buttonName, int y) {
        *label = newLabel(f, QString::fromLatin1(labelName), caption, 40, y, 200);
        *shape = placed(new ColourShape(f), shapeName, 248, y, 20, 20);
        *button = newButton(f, buttonName, assign, 280, y - 2, 96);
    };
    Label_DUM_AKTIENCHART =
        newHeader(f, QStringLiteral("Label_DUM_AKTIENCHART"), QStringLiteral("Aktien-Chart:"), 16, 26, 200);
    colourRow(&Label_DUM_GITTER_HOR, "Label_DUM_GITTER_HOR", QStringLiteral("Gitter-Farbe (horizontal)"),
              &Shape_Vorschau_Gitter, QStringLiteral("Shape_Vorschau_Gitter"), &CMD_GITTER_FARBE,
              QStringLiteral("CMD_GITTER_FARBE"), 50);
    colourRow(&Label_DUM_MONTHS_UNEVEN, "Label_DUM_MONTHS_UNEVEN", QStringLiteral("Farbe ungerader Monate"),
              &Shape_Vorschau_ungerade, QStringLiteral("Shape_Vorschau_ungerade"), &CMD_FARBE_MONATE_UNGERADE,
              QStringLiteral("CMD_FARBE_MONATE_UNGERADE"), 78);
    colourRow(&Label_DUM_FILLCOLOR, "Label_DUM_FILLCOLOR", QString::fromUtf8("Farbe der Füllfläche"),
              &Shape_Vorschau_Füllfläche, QString::fromUtf8("Shape_Vorschau_Füllfläche"), &CMD_FARBE_FÜLLFLÄCHE,
              QString::fromUtf8("CMD_FARBE_FÜLLFLÄCHE"), 106);
    // This row has no swatch; its check box takes the space to the right of the button.
    Label_DUM_BACKGROUND_GRAPHIC = newLabel(f, QStringLiteral("Label_DUM_BACKGROUND_GRAPHIC"),
                                            QStringLiteral("Chart-Hintergrundbild"), 40, 134, 200);
    CMD_HINTERGRUNDBILD = newButton(f, QStringLiteral("CMD_HINTERGRUNDBILD"), assign, 280, 132, 96);
    Check_Hintergrundbild =
        newCheck(f, QStringLiteral("Check_Hintergrundbild"), QStringLiteral("Kein Hintergrundbild"), 392, 134, 240);
    // "Kein Hintergrundbild" starts checked.
    Check_Hintergrundbild->setChecked(true);
    Label_DUM_INDICHART =
        newHeader(f, QStringLiteral("Label_DUM_INDICHART"), QStringLiteral("Indikator-Chart:"), 16, 176, 200);
    colourRow(&Label_DUM_Indi_Chart_Indikator_Farbe, "Label_DUM_Indi_Chart_Indikator_Farbe",
              QStringLiteral("Farbe der Indikator-Linie"), &Shape_Vorschau_Indikator_Linie,
              QStringLiteral("Shape_Vorschau_Indikator_Linie"), &CMD_INDIKATOR_LINIE,
              QStringLiteral("CMD_INDIKATOR_LINIE"), 200);
    colourRow(&Label_DUM_Indi_Chart_Trigger_Farbe, "Label_DUM_Indi_Chart_Trigger_Farbe",
              QStringLiteral("Farbe des Indikator-Triggers"), &Shape_Vorschau_Indikator_Trigger,
              QStringLiteral("Shape_Vorschau_Indikator_Trigger"), &CMD_INDIKATOR_TRIGGER,
              QStringLiteral("CMD_INDIKATOR_TRIGGER"), 228);
    colourRow(&Label_DUM_Indi_Chart_Schwellen_Farbe, "Label_DUM_Indi_Chart_Schwellen_Farbe",
              QStringLiteral("Farbe der Indikator-Schwellen"), &Shape_Vorschau_Indikator_Schwellen,
              QStringLiteral("Shape_Vorschau_Indikator_Schwellen"), &CMD_INDIKATOR_SCHWELLEN,
              QStringLiteral("CMD_INDIKATOR_SCHWELLEN"), 256);
    // The designed colours, until the load shows the stored ones.
    Shape_Vorschau_ungerade->setFillColor(settingsdialog::kStandardOddMonthColour);
    // The Standard button sits on the tab, outside the frame.
    CMD_Standard_Chart = newButton(page, QStringLiteral("CMD_Standard_Chart"),
                                   QStringLiteral("Standard wiederherstellen"), kFramePlace.right() - 180, 352, 180);
}

// Builds the sound frame. It has rows for program start and end, each with a path box, an assign
// button and a play button, a mute check box, and two threshold rows that are built and then
// hidden.
void Frm_SETTINGS::Build_Sound_Tab(QWidget* page) {
    Frame_Sound = newFrame(page, "Frame_Sound", QStringLiteral("Sound-Einstellungen"));
    QWidget* f = Frame_Sound;
    const QString assign = QStringLiteral("zuweisen");
    // One 20-pixel pixmap is made once and serves as the icon of both play buttons.
    const QPixmap play = settingsdialog::playSoundPicture(20);
    // One sound row: a 220-pixel label at x 16, a 300-pixel box at 240 (one pixel up), and an
    // 84-pixel assign button at 546 (two pixels up).
    auto soundRow = [&](QLabel** label, const QString& labelName, const QString& caption, QLineEdit** box,
                        const QString& boxName, QPushButton** button, const QString& buttonName, int y) {
        *label = newLabel(f, labelName, caption, 16, y, 220);
        *box = newBox(f, boxName, 240, y - 1, 300);
        *button = newButton(f, buttonName, assign, 546, y - 2, 84);
    };
    // A 28×28 tool button at x 638, 4 pixels above the row's y, so it straddles the 22-ish-pixel
    // controls of the row. Only the start and end rows get one.
    auto playButton = [&](const QString& name, int y) {
        auto* button = placed(new QToolButton(f), name, 638, y - 4, 28, 28);
        button->setIcon(QIcon(play));
        button->setIconSize(play.size());
        button->setToolTip(QStringLiteral("Sound abspielen"));
        return button;
    };
    soundRow(&Label_DUM_Programm_Start, QStringLiteral("Label_DUM_Programm_Start"), QStringLiteral("Programmstart"),
             &Text_Programm_Start, QStringLiteral("Text_Programm_Start"), &CMD_PRG_START,
             QStringLiteral("CMD_PRG_START"), 32);
    CMD_Play_Sound_Start = playButton(QStringLiteral("CMD_Play_Sound_Start"), 32);
    soundRow(&Label_DUM_Programm_ENDE, QStringLiteral("Label_DUM_Programm_ENDE"), QStringLiteral("Programmende"),
             &Text_Programm_End, QStringLiteral("Text_Programm_End"), &CMD_PRG_END, QStringLiteral("CMD_PRG_END"), 66);
    CMD_Play_Sound_Ende = playButton(QStringLiteral("CMD_Play_Sound_Ende"), 66);
    soundRow(&Label_DUM_Untere_Schwelle, QStringLiteral("Label_DUM_Untere_Schwelle"),
             QStringLiteral("Unterer Schwellwert einer Aktie erreicht"), &Text_Untere_Schwelle,
             QStringLiteral("Text_Untere_Schwelle"), &CMD_Untere_Schwelle, QStringLiteral("CMD_Untere_Schwelle"), 140);
    soundRow(&Label_DUM_Obere_Schwelle, QStringLiteral("Label_DUM_Obere_Schwelle"),
             QStringLiteral("Oberer Schwellwert einer Aktie erreicht"), &Text_Obere_Schwelle,
             QStringLiteral("Text_Obere_Schwelle"), &CMD_Obere_Schwelle, QStringLiteral("CMD_Obere_Schwelle"), 174);
    // The threshold rows have no play button. Hidden like this, their members still point at real
    // widgets.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label_DUM_Untere_Schwelle, Text_Untere_Schwelle, CMD_Untere_Schwelle,
                                         Label_DUM_Obere_Schwelle, Text_Obere_Schwelle, CMD_Obere_Schwelle})
        hidden->hide();
    // Created after the hidden rows, at y 104, in the space between the end row (66) and the first
    // hidden row (140).
    Check_Stumm = newCheck(f, QStringLiteral("Check_Stumm"), QStringLiteral("Stumm schalten"), 16, 104, 300);
}

// Builds the profile frame. Four options come first, with the last preselected. Below them are the
// square profile picture with a vertical gain slider on its left and a horizontal risk slider
// underneath, their end labels, and a marker label. The marker is placed from the two slider
// values once both sliders exist.
void Frm_SETTINGS::Build_Profile_Tab(QWidget* page) {
    Frame_Anlegerprofil = newFrame(page, "Frame_Anlegerprofil", QString::fromUtf8("Ihr persönliches Anlegerprofil"));
    QWidget* f = Frame_Anlegerprofil;
    Option_User_Konservativ =
        newOption(f, QStringLiteral("Option_User_Konservativ"),
                  QStringLiteral("Konservativ - Geringes Risiko, relativ sichere kleine Gewinne"), 16, 24, 600);
    Option_User_Risikobewusst = newOption(
        f, QStringLiteral("Option_User_Risikobewusst"),
        QString::fromUtf8("Risikobewusst - Mittleres Risiko mit mittleren Gewinn-Möglichkeiten"), 16, 48, 600);
    Option_Spekulativ =
        newOption(f, QStringLiteral("Option_Spekulativ"),
                  QString::fromUtf8("Spekulativ - Hohes Risiko mit großen möglichen Gewinnen"), 16, 72, 600);
    Option_Eigen = newOption(f, QStringLiteral("Option_Eigen"), QStringLiteral("Eigenes Anlegerprofil"), 16, 96, 600);
    Option_Eigen->setChecked(true);

    // Pixel positions come from converting each twips value separately with px, the same way
    // Place_Profile_Marker converts the marker, so the picture and the marker stay in one
    // coordinate system.
    const QRect picture = Profile_Picture_Twips();
    const QRect square(px(picture.left()), px(picture.top()), px(picture.width()), px(picture.height()));
    Label_DUM_Gain = newLabel(f, QStringLiteral("Label_DUM_Gain"), QString::fromUtf8("Mögliche Gewinne "), 16,
                              square.top() - 22, 200);
    Label_DUM_GAIN_GERING =
        newLabel(f, QStringLiteral("Label_DUM_GAIN_GERING"), QStringLiteral("gering "), 16, square.top(), 80, 16);
    // QRect::bottom is top + height − 1, so a 16-pixel label starting at bottom − 15 ends exactly
    // on the square's last row.
    Label_DUM_GAIN_HOCH =
        newLabel(f, QStringLiteral("Label_DUM_GAIN_HOCH"), QStringLiteral("hoch "), 16, square.bottom() - 15, 80, 16);
    for (QLabel* end : {Label_DUM_GAIN_GERING, Label_DUM_GAIN_HOCH}) end->setAlignment(Qt::AlignRight);
    // The slider is 24 wide and ends 6 pixels left of the square. It is as tall as the picture, so
    // its travel spans the square.
    Slider_GAIN = placed(new QSlider(Qt::Vertical, f), QStringLiteral("Slider_GAIN"), square.left() - 30, square.top(),
                         24, square.height());
    // "gering" at the top, as the marker moves down with a growing value.
    Slider_GAIN->setInvertedAppearance(true);
    // Makes Page Up and an upward wheel turn move the thumb upward, towards the minimum, so the
    // controls agree with the flipped appearance.
    Slider_GAIN->setInvertedControls(true);
    IMG_USER_RISK_GAIN = placed(new QLabel(f), QStringLiteral("IMG_USER_RISK_GAIN"), square.left(), square.top(),
                                square.width(), square.height());
    IMG_USER_RISK_GAIN->setPixmap(settingsdialog::profilePicture(square.width()));
    // Starts at 0,0; Place_Profile_Marker moves it over the picture at the end of this method.
    IMG_USER_VALUE =
        placed(new QLabel(f), QStringLiteral("IMG_USER_VALUE"), 0, 0, px(kMarkerSizeTwips), px(kMarkerSizeTwips));
    IMG_USER_VALUE->setPixmap(settingsdialog::profileMarkerPicture(px(kMarkerSizeTwips)));
    // Starts 6 pixels below the square and is 22 high, so the end labels at bottom + 28 sit right
    // under it.
    Slider_RISK = placed(new QSlider(Qt::Horizontal, f), QStringLiteral("Slider_RISK"), square.left(),
                         square.bottom() + 6, square.width(), 22);
    Label_DUM_RISK_GERING = newLabel(f, QStringLiteral("Label_DUM_RISK_GERING"), QStringLiteral("gering "),
                                     square.left(), square.bottom() + 28, 80, 16);
    // right − 79 with width 80 puts the label's last pixel on the square's right edge.
    Label_DUM_RISK_HOCH = newLabel(f, QStringLiteral("Label_DUM_RISK_HOCH"), QStringLiteral("hoch "),
                                   square.right() - 79, square.bottom() + 28, 80, 16);
    Label_DUM_RISK_HOCH->setAlignment(Qt::AlignRight);
    Label_DUM_Risk = newLabel(f, QStringLiteral("Label_DUM_Risk"), QStringLiteral("Risiko-Bereitschaft"),
                              square.right() + 12, square.bottom() + 8, 200);
    // Both sliders run from 0 to 100. Installing this dialog as event filter sends their events to
    // the dialog's eventFilter before the sliders handle them.
    for (QSlider* slider : {Slider_GAIN, Slider_RISK}) {
        slider->setRange(0, 100);
        slider->installEventFilter(this);
    }
    // This must come after both sliders and the marker label exist, because Profile_Marker_Twips
    // reads both slider values.
    Place_Profile_Marker();
}

// Builds the program frame. It holds three update check boxes 26 pixels apart, a path box with its
// assign button, and the language combo.
void Frm_SETTINGS::Build_Program_Tab(QWidget* page) {
    Frame_PRG_Settings = newFrame(page, "Frame_PRG_Settings", QStringLiteral("Programm-Einstellungen"));
    QWidget* f = Frame_PRG_Settings;
    Check_UPDATE_PRG_START =
        newCheck(f, QStringLiteral("Check_UPDATE_PRG_START"),
                 QString::fromUtf8("Update-Überprüfung beim Programm-Start (via Web)"), 16, 28, 640);
    Check_AUTO_KURSDATA =
        newCheck(f, QStringLiteral("Check_AUTO_KURSDATA"),
                 QStringLiteral("Automatisches Update von Kursdaten der angezeigten Aktie (via Web)"), 16, 54, 640);
    Check_AUTO_FUNDAMENTALDATA = newCheck(
        f, QStringLiteral("Check_AUTO_FUNDAMENTALDATA"),
        QStringLiteral("Automatisches Update von Fundamentaldaten der angezeigten Aktie (via Web)"), 16, 80, 640);
    Label_DUM_YGHD_PATH = newLabel(f, QStringLiteral("Label_DUM_YGHD_PATH"),
                                   QStringLiteral("Externer Pfad zum YGHD-Programm (ydownloaderpr.exe)"), 16, 120, 600);
    Text_YGHD_Pfad = newBox(f, QStringLiteral("Text_YGHD_Pfad"), 16, 142, 540);
    CMD_YGHD_Path = newButton(f, QStringLiteral("CMD_YGHD_Path"), QStringLiteral("zuweisen"), 564, 140, 96);
    Label_DUM_PRG_SPRACHE =
        newLabel(f, QStringLiteral("Label_DUM_PRG_SPRACHE"), QStringLiteral("Programm-Sprache:"), 16, 186, 200);
    Combo_PRG_LAN = placed(new QComboBox(f), QStringLiteral("Combo_PRG_LAN"), 16, 208, 240, 22);
    // Editable with NoInsert: the user can type into the combo, but pressing Enter does not add
    // the text to its list.
    Combo_PRG_LAN->setEditable(true);
    Combo_PRG_LAN->setInsertPolicy(QComboBox::NoInsert);
}

// Built only from the file's constants. Callers convert the result to pixels themselves.
QRect Frm_SETTINGS::Profile_Picture_Twips() const {
    return {kProfileLeftTwips, kProfileTopTwips, kProfileSizeTwips, kProfileSizeTwips};
}

// Hands the picture rectangle, the marker size and the current values of both sliders to
// Profile_Marker_Place. Its returned point becomes the top-left of a 240-twip square.
QRect Frm_SETTINGS::Profile_Marker_Twips() const {
    const QPoint place = settingsdialog::Profile_Marker_Place(
        Profile_Picture_Twips(), kMarkerSizeTwips, kMarkerSizeTwips, Slider_GAIN->value(), Slider_RISK->value());
    return {place, QSize(kMarkerSizeTwips, kMarkerSizeTwips)};
}

// Converts the marker's twips corner to pixels and moves the marker there. Both sliders and
// IMG_USER_VALUE must already exist. raise keeps the marker above the picture label it overlaps.
void Frm_SETTINGS::Place_Profile_Marker() {
    const QRect marker = Profile_Marker_Twips();
    IMG_USER_VALUE->move(px(marker.left()), px(marker.top()));
    IMG_USER_VALUE->raise();
}
