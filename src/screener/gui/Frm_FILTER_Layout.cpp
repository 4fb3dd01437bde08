// The screener window's criterion frames and where each control sits in them: the input
// list and the age, the fundamentals, the indicators, the volatility, the candlesticks and
// the price value.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <functional>

#include "screener/gui/CountLabel.h"
#include "screener/gui/FilterPictures.h"
#include "screener/gui/FilterWidgets.h"
#include "screener/gui/Frm_FILTER.h"

using namespace filterwidgets;

namespace {

// Columns of a criterion grid: picture, switch, slider, settings, input count, passed,
// not passed.
struct CriterionGrid {
    QGridLayout* grid;
    // The layout the rows go into; building it on the group box makes it the box's layout, so the
    // frame owns it and deletes it with itself.
    int next = 1;
    // Places one criterion in row 'next' and then moves to the following row. The picture, switch
    // and both counts are always placed. Slider, settings and input count are optional: when one
    // is null, its column stays empty in that row, so the settings still sit in column 3 under the
    // rows above.
    void add(QLabel* picture, QCheckBox* check, QSlider* slider, QWidget* settings, CountLabel* passed,
             CountLabel* notPassed, CountLabel* input = nullptr) {
        grid->addWidget(picture, next, 0);
        grid->addWidget(check, next, 1);
        if (slider) grid->addWidget(slider, next, 2);
        if (settings) grid->addWidget(settings, next, 3);
        // Column 4 lies under the "Eingang" heading; only rows given an input count fill it.
        if (input) grid->addWidget(input, next, 4);
        grid->addWidget(passed, next, 5);
        grid->addWidget(notPassed, next, 6);
        // Incremented even when optional cells were skipped, so each call takes exactly one row:
        // with next at 1, three calls fill rows 1, 2 and 3.
        ++next;
    }
};

// The grid with the count columns' headings above them: the shares that come in, those
// that pass and those that are taken out.
QGridLayout* criterionGrid(QGroupBox* box) {
    // The layout is built on the box, which installs it as the frame's layout and ties its
    // lifetime to the frame.
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Column 3 holds each row's settings widget. It is the only stretching column, so it takes all
    // spare width while the picture, switch, slider and count columns keep their natural size.
    grid->setColumnStretch(3, 1);
    // Starts at 4 so the three headings land over columns 4, 5 and 6, the same columns
    // CriterionGrid::add uses for the input, passed and not-passed counts.
    int column = 4;
    for (const char* heading : {"Eingang", "erfüllt", "entfernt"}) {
        QLabel* label = plain(heading);
        // The box as parent ties the heading's lifetime to the frame, like the controls made with
        // the box as parent.
        label->setParent(box);
        // Each heading goes into row 0; column++ then moves to the next count column.
        grid->addWidget(label, 0, column++, Qt::AlignRight);
    }
    return grid;
}

// A criterion's switch (its caption and tool tip), state picture, period slider (none:
// nullptr) and counts: each control with its member and objectName.
struct CriterionSpec {
    // Each pointer-to-member names a Frm_FILTER field, so addCriterion can store what it makes
    // into the right member of the window without a separate function per criterion.
    QLabel* Frm_FILTER::*picture;
    const char* pictureName;
    QCheckBox* Frm_FILTER::*check;
    const char* checkName;
    const char* caption;
    const char* toolTip;
    // Criteria without a period slider set both slider and sliderName to nullptr; addCriterion
    // then makes no slider and writes no member.
    QSlider* Frm_FILTER::*slider;
    const char* sliderName;
    // passed and notPassed are required: addCriterion always makes both, and CriterionGrid::add
    // always places both.
    CountLabel* Frm_FILTER::*passed;
    const char* passedName;
    CountLabel* Frm_FILTER::*notPassed;
    const char* notPassedName;
};

// Makes the criterion's controls and puts them in the grid's next row with the settings
// between its slider and its counts (made by 'settings') and the input count, if any.
void addCriterion(Frm_FILTER& w, QGroupBox* box, CriterionGrid& grid, const CriterionSpec& c,
                  const std::function<QWidget*()>& settings, CountLabel* input = nullptr) {
    // Each control is made with the box as parent and written straight into the member the spec
    // names, so the window can reach it after this returns. The order here (picture, switch,
    // slider, settings, counts) is the order in which the children are created, which in Qt is
    // also the default tab order, so focus follows the row from left to right.
    w.*c.picture = statePicture(box, c.pictureName);
    w.*c.check = check(box, c.checkName, c.caption);
    (w.*c.check)->setToolTip(u8(c.toolTip));
    // When the spec names a slider, the new slider is stored into that member and also kept in
    // 'bar' for the grid. Otherwise 'bar' stays null and column 2 of the row stays empty.
    QSlider* bar = c.slider ? (w.*c.slider = slider(box, c.sliderName)) : nullptr;
    // The settings callback runs here, after the slider and before the counts. It creates its own
    // controls, stores them into members and returns the widget for column 3. If it returned null,
    // CriterionGrid::add would leave that column empty.
    QWidget* between = settings();
    w.*c.passed = count(box, c.passedName);
    w.*c.notPassed = count(box, c.notPassedName);
    // The input count is not made here. Callers create it beforehand and pass it in, or leave it
    // null so the row has nothing under "Eingang".
    grid.add(w.*c.picture, w.*c.check, bar, between, w.*c.passed, w.*c.notPassed, input);
}

}  // namespace

// Stacks two frames vertically in a plain holder widget: the input choice on top and the age frame
// below it.
QWidget* Frm_FILTER::Create_Input_And_Age() {
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    // Zero margins let the two frames reach the holder's edges, matching the other Create_
    // functions, which return the group box itself.
    layout->setContentsMargins(0, 0, 0, 0);

    // The radio buttons fill rows 0 to 2 of column 0. Each row's value (index combo, industry
    // combo, count of all shares) goes in column 1 of the same row.
    Frame_Kategorie = frame(holder, "Frame_Kategorie", "Kategorie-Filter");
    auto* input = new QGridLayout(Frame_Kategorie);
    const char* options[] = {"Alle Aktien des Index:", "Die Aktienbranche", "Alle Aktien im Verzeichnis"};
    // i gives both the grid row and the objectName suffix, so the buttons are named
    // Option_INPUT_0, Option_INPUT_1 and Option_INPUT_2.
    for (int i = 0; i < 3; ++i) {
        Option_INPUT[static_cast<std::size_t>(i)] = new QRadioButton(u8(options[i]), Frame_Kategorie);
        Option_INPUT[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Option_INPUT_%1").arg(i));
        input->addWidget(Option_INPUT[static_cast<std::size_t>(i)], i, 0);
    }
    // The index choice is the default. Radio buttons that share the frame as parent are
    // auto-exclusive in Qt, so checking one clears the others.
    Option_INPUT[0]->setChecked(true);
    Combo_Index = combo(Frame_Kategorie, "Combo_Index", 170);
    Combo_Index->setEditText(QStringLiteral("Index"));
    Combo_Branche = combo(Frame_Kategorie, "Combo_Branche", 170);
    Combo_Branche->setEditText(QStringLiteral("Aktienbranche"));
    // The industry choice is not offered: its input list has no industries recorded yet.
    Option_INPUT[1]->hide();
    // The combo is hidden together with its radio button, so grid row 1 shows nothing.
    Combo_Branche->hide();
    // Starts at "0" and sits in row 2, beside "Alle Aktien im Verzeichnis".
    Label_AKTIEN_VERZEICHNIS_ALL = text(Frame_Kategorie, "Label_AKTIEN_VERZEICHNIS_ALL", "0");
    // Made as an empty text label; the update picture set next replaces the text.
    IMG_Aktualisieren = text(Frame_Kategorie, "IMG_Aktualisieren", "");
    IMG_Aktualisieren->setPixmap(drawUpdatePicture());
    IMG_Aktualisieren->setToolTip(QStringLiteral("Hier aktualisieren Sie alte Aktien-Kurse"));
    input->addWidget(Combo_Index, 0, 1);
    input->addWidget(Combo_Branche, 1, 1);
    input->addWidget(Label_AKTIEN_VERZEICHNIS_ALL, 2, 1);
    // Spans three rows and one column from row 0, so the picture sits centred beside all three
    // input choices.
    input->addWidget(IMG_Aktualisieren, 0, 2, 3, 1, Qt::AlignCenter);
    layout->addWidget(Frame_Kategorie);

    // Row 0 holds the age switch and its value cell, row 1 the date switch, and row 2 the counts
    // across all three columns.
    Frame_ALTER = frame(holder, "Frame_ALTER", "Alter-Filter");
    auto* age = new QGridLayout(Frame_ALTER);
    IMG_AktienAlter = statePicture(Frame_ALTER, "IMG_AktienAlter");
    Check_AKTIEN_ALTER = check(Frame_ALTER, "Check_AKTIEN_ALTER", "Kurse nicht älter als :");
    Check_AKTIEN_ALTER->setToolTip(QStringLiteral("Hiermit lassen sich alte Kursdaten finden"));
    // The age criterion starts switched on; the date switch below is left as check() makes it.
    Check_AKTIEN_ALTER->setChecked(true);
    Combo_Aktienalter = combo(Frame_ALTER, "Combo_Aktienalter", 50);
    Combo_Aktienalter->setEditText(QStringLiteral("30"));
    Label_Tage = text(Frame_ALTER, "Label_Tage", "Tage");
    // Placed in row 1 under the age switch, with no cell of its own beside it.
    Check_Alter_Absolut = check(Frame_ALTER, "Check_Alter_Absolut", "Datum");
    // As wide as the other date boxes, so the whole date shows.
    Combo_Datum = combo(Frame_ALTER, "Combo_Datum", 96);
    // Starts hidden but already sits in the value row after "Tage", so showing it later needs no
    // layout change.
    Combo_Datum->hide();
    // Four counts for the age frame. They are placed through the row() call in the bottom row, not
    // in grid cells of their own.
    Label_Alter_INPUT = count(Frame_ALTER, "Label_Alter_INPUT");
    Label_ALTER_OUTPUT = count(Frame_ALTER, "Label_ALTER_OUTPUT");
    Label_Count_Alter = count(Frame_ALTER, "Label_Count_Alter");
    Label_Count_Aktien_Alter = count(Frame_ALTER, "Label_Count_Aktien_Alter");
    age->addWidget(IMG_AktienAlter, 0, 0);
    age->addWidget(Check_AKTIEN_ALTER, 0, 1);
    // The days value, its unit and the hidden date box share one cell, column 2 of row 0.
    age->addWidget(row(Frame_ALTER, {Combo_Aktienalter, Label_Tage, Combo_Datum}), 0, 2);
    age->addWidget(Check_Alter_Absolut, 1, 1);
    // Captions and counts alternate: shares coming in, those too old, those passed on and those
    // removed. The cell spans one row and three columns, as wide as the switch rows above it.
    age->addWidget(row(Frame_ALTER, {plain("Eingang"), Label_Alter_INPUT, plain("zu alt"), Label_Count_Alter,
                                     plain("weiter"), Label_ALTER_OUTPUT, plain("entfernt"), Label_Count_Aktien_Alter}),
                   2, 0, 1, 3);
    layout->addWidget(Frame_ALTER);
    return holder;
}

// Returns the group box itself. Every row here uses a comparison-and-bound setting, and none has a
// period slider.
QWidget* Frm_FILTER::Create_Fundamentals() {
    // The frame is created with the window as parent and kept in Frame_FundamentalData before it
    // is returned.
    Frame_FundamentalData = frame(this, "Frame_FundamentalData", "Fundamental-Filter");
    QGroupBox* box = Frame_FundamentalData;
    // next keeps its default of 1, so the first criterion goes below the headings.
    CriterionGrid grid{criterionGrid(box)};
    CHK_ALL_FUNDAMENTALDATEN = check(box, "CHK_ALL_FUNDAMENTALDATEN", "an");
    // The frame's "an" switch shares row 0 with the headings, above the criterion switches in
    // column 1.
    grid.grid->addWidget(CHK_ALL_FUNDAMENTALDATEN, 0, 1);
    // Made before the rows so it can be handed to the first row as its input count; it is the only
    // input count in this frame.
    Label_Marktkapital_Input = count(box, "Label_Marktkapital_Input");
    using F = Frm_FILTER;
    // A comparison and a bound.
    const auto figure = [&](QComboBox* F::*comparison, const char* comparisonName, QComboBox* F::*bound,
                            const char* boundName) {
        // The returned callback copies the member pointers and names but holds box by reference.
        // It runs inside addCriterion during the same statement, while box is still in scope, and
        // must not be kept after this function returns.
        return [=, this, &box] {
            this->*comparison = combo(box, comparisonName, 44);
            this->*bound = combo(box, boundName, 64);
            return row(box, {this->*comparison, this->*bound});
        };
    };
    // The market-capital row gets its input count in column 4. Its passed count is stored in
    // Label_EPS_Input. The EPS and KGV rows store theirs in Label_PE_Input and Label_EBITA_INPUT,
    // so each of these passed counts is reached through a member named after the following row's
    // input.
    addCriterion(*this, box, grid,
                 {&F::IMG_MARKTKAPITAL, "IMG_MARKTKAPITAL", &F::Check_Marktkapitalisierung, "Check_Marktkapitalisierung",
                  "Marktkapital", "Das Marktkapital des Unternehmens", nullptr, nullptr, &F::Label_EPS_Input,
                  "Label_EPS_Input", &F::Label_count_Marktkapital, "Label_count_Marktkapital"},
                 figure(&F::Combo_Kapitalisierung, "Combo_Kapitalisierung", &F::Combo_Kapitalisierung_Wert,
                        "Combo_Kapitalisierung_Wert"),
                 Label_Marktkapital_Input);
    // No input count is passed, so the EPS row leaves column 4 empty, as the KGV and EBITA rows
    // do.
    addCriterion(*this, box, grid,
                 {&F::IMG_EPS, "IMG_EPS", &F::Check_EPS, "Check_EPS", "EPS", "Earnings per Share", nullptr, nullptr,
                  &F::Label_PE_Input, "Label_PE_Input", &F::Label_count_EPS, "Label_count_EPS"},
                 figure(&F::Combo_EPS, "Combo_EPS", &F::Combo_EPS_Wert, "Combo_EPS_Wert"));
    addCriterion(*this, box, grid,
                 {&F::IMG_PE, "IMG_PE", &F::Check_PE, "Check_PE", "KGV", "Price per Earning", nullptr, nullptr,
                  &F::Label_EBITA_INPUT, "Label_EBITA_INPUT", &F::Label_Count_PE, "Label_Count_PE"},
                 figure(&F::Combo_PE, "Combo_PE", &F::Combo_PE_Wert, "Combo_PE_Wert"));
    addCriterion(*this, box, grid,
                 {&F::IMG_EBITA, "IMG_EBITA", &F::Check_EBITA, "Check_EBITA", "EBITA",
                  "EBITA=Earnings before Interest, Taxes, Depreciation, and Amortization", nullptr, nullptr,
                  &F::Label_EBITA_OUTPUT, "Label_EBITA_OUTPUT", &F::Label_Count_EBITA, "Label_Count_EBITA"},
                 figure(&F::Combo_EBITA, "Combo_EBITA", &F::Combo_EBITA_Wert, "Combo_EBITA_Wert"));
    // Runs after every row exists. findChildren searches all descendants, so every checkbox under
    // the box starts checked, the "an" switch and each criterion switch among them.
    for (QCheckBox* c : box->findChildren<QCheckBox*>()) c->setChecked(true);
    return box;
}

// Builds twenty criterion rows, one per addCriterion call, in grid rows 1 to 20 below the
// headings.
QWidget* Frm_FILTER::Create_Indicators() {
    Frame_INDICATORS = frame(this, "Frame_INDICATORS", "Indikatoren-Filter (Auf- und Abwärtstrends)");
    QGroupBox* box = Frame_INDICATORS;
    CriterionGrid grid{criterionGrid(box)};
    CHK_ALL_INDIKATOR = check(box, "CHK_ALL_INDIKATOR", "an");
    grid.grid->addWidget(CHK_ALL_INDIKATOR, 0, 1);
    // Only the ADX and MFI rows receive an input count; every other row leaves column 4 empty.
    Label_ADX_INPUT = count(box, "Label_ADX_INPUT");
    Label_MFI_INPUT = count(box, "Label_MFI_INPUT");
    using F = Frm_FILTER;
    // The two bounds of a band criterion.
    const auto band = [&](QComboBox* F::*lower, const char* lowerName, QComboBox* F::*upper, const char* upperName) {
        // Like the fundamentals' figure callback, this copies the member pointers and names but
        // holds box by reference, so it is valid only while this function runs. The widget that
        // bounds() returns for the two new combos goes into column 3.
        return [=, this, &box] {
            this->*lower = combo(box, lowerName);
            this->*upper = combo(box, upperName);
            return bounds(box, this->*lower, this->*upper);
        };
    };
    // The ADX row gets Label_ADX_INPUT in column 4, and its slider is stored in ADX_Slider.
    addCriterion(*this, box, grid,
                 {&F::IMG_ADX, "IMG_ADX", &F::Check_ADX, "Check_ADX", "ADX (14)", "DerADX Indikator", &F::ADX_Slider,
                  "ADX_Slider", &F::Label_ADX_OUTPUT, "Label_ADX_OUTPUT", &F::Label_Count_ADX, "Label_Count_ADX"},
                 band(&F::Combo_ADX_Größer_als, "Combo_ADX_Größer_als", &F::Combo_ADX_Kleiner_als,
                      "Combo_ADX_Kleiner_als"),
                 Label_ADX_INPUT);
    addCriterion(*this, box, grid,
                 {&F::IMG_CCI, "IMG_CCI", &F::Check_CCI, "Check_CCI", "CCI (14)", "Der Commodity Channel Indikator",
                  &F::CCI_Slider, "CCI_Slider", &F::Label_CCI_OUTPUT, "Label_CCI_OUTPUT", &F::Label_Count_CCI,
                  "Label_Count_CCI"},
                 band(&F::Combo_CCI_Größer_als, "Combo_CCI_Größer_als", &F::Combo_CCI_KLEINER_als,
                      "Combo_CCI_KLEINER_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_DM_PLUS_MINUS, "IMG_DM_PLUS_MINUS", &F::Check_DM_PLUS_MINUS, "Check_DM_PLUS_MINUS",
                  "DM+/- (14)", "Der positive/negative Anteil des ADX", &F::DM_PLUS_MINUS_Slider,
                  "DM_PLUS_MINUS_Slider", &F::Label_DM_PLUS_MINUS_OUTPUT, "Label_DM_PLUS_MINUS_OUTPUT",
                  &F::Label_Count_DM_PLUS_MINUS, "Label_Count_DM_PLUS_MINUS"},
                 [this, box] {
                     Label19 = text(box, "Label19", "DM+ ");
                     Combo_DM_PLUS_MINUS = combo(box, "Combo_DM_PLUS_MINUS", 44);
                     Label20 = text(box, "Label20", "DM-");
                     return row(box, {Label19, Combo_DM_PLUS_MINUS, Label20});
                 });
    addCriterion(*this, box, grid,
                 {&F::IMG_DMI, "IMG_DMI", &F::Check_DMI, "Check_DMI", "DMI (14)", "Der Directional Movement Indikator",
                  &F::DMI_Slider, "DMI_Slider", &F::Label_DMI_OUTPUT, "Label_DMI_OUTPUT", &F::Label_Count_DMI,
                  "Label_Count_DMI"},
                 band(&F::Combo_DMI_Größer_als, "Combo_DMI_Größer_als", &F::Combo_DMI_Kleiner_als,
                      "Combo_DMI_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_VELTRAKE, "IMG_VELTRAKE", &F::Check_Veltrake, "Check_Veltrake", "Veltrake (14)",
                  "Der Veltrake Indikator basiert auf Kurs- UND Volumen-Änderungen", &F::VELTRAKE_Slider,
                  "VELTRAKE_Slider", &F::Label_VELTRAKE_OUTPUT, "Label_VELTRAKE_OUTPUT", &F::Label_Count_Veltrake,
                  "Label_Count_Veltrake"},
                 band(&F::Combo_VELTRAKE_Größer_als, "Combo_VELTRAKE_Größer_als", &F::Combo_VELTRAKE_Kleiner_als,
                      "Combo_VELTRAKE_Kleiner_als"));
    // KAMA passes nullptr for its slider and slider name, so its row has no slider and column 2
    // stays empty there.
    addCriterion(*this, box, grid,
                 {&F::IMG_KAMA, "IMG_KAMA", &F::Check_KAMA, "Check_KAMA", "KAMA (14)", "Kaufmans Adaptive Moving Average",
                  nullptr, nullptr, &F::Label_KAMA_OUTPUT, "Label_KAMA_OUTPUT", &F::Label_Count_KAMA,
                  "Label_Count_KAMA"},
                 [this, box] {
                     Combo_KAMA = combo(box, "Combo_KAMA", 120);
                     return row(box, {Combo_KAMA});
                 });
    addCriterion(*this, box, grid,
                 {&F::IMG_K_PCT_D, "IMG_K_PCT_D", &F::Check_K_PCT_D, "Check_K_PCT_D", "K%D (14)", "Der K%D Indikator",
                  &F::K_PCT_D_Slider, "K_PCT_D_Slider", &F::Label_K_PCT_D_OUTPUT, "Label_K_PCT_D_OUTPUT",
                  &F::Label_Count_K_PCT_D, "Label_Count_K_PCT_D"},
                 band(&F::Combo_K_PCT_D_Größer_als, "Combo_K_PCT_D_Größer_als", &F::Combo_K_PCT_D_KLEINER_als,
                      "Combo_K_PCT_D_KLEINER_als"));
    // The MFI row is the second and last one in this frame with an input count.
    addCriterion(*this, box, grid,
                 {&F::IMG_MFI, "IMG_MFI", &F::Check_MFI, "Check_MFI", "MFI (14)", "Money Flow Index", &F::MFI_Slider,
                  "MFI_Slider", &F::Label_MFI_OUTPUT, "Label_MFI_OUTPUT", &F::Label_count_MFI, "Label_count_MFI"},
                 band(&F::Combo_MFI_Größer_als, "Combo_MFI_Größer_als", &F::Combo_MFI_Kleiner_als,
                      "Combo_MFI_Kleiner_als"),
                 Label_MFI_INPUT);
    addCriterion(*this, box, grid,
                 {&F::IMG_Momentum, "IMG_Momentum", &F::Check_Momentum, "Check_Momentum", "Momentum (14)", "Momentum",
                  &F::MOMENTUM_Slider, "MOMENTUM_Slider", &F::Label_MOMENTUM_OUTPUT, "Label_MOMENTUM_OUTPUT",
                  &F::Label_Count_Momentum, "Label_Count_Momentum"},
                 band(&F::Combo_Momentum_Größer_als, "Combo_Momentum_Größer_als", &F::Combo_Momentum_Kleiner_als,
                      "Combo_Momentum_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_ROC, "IMG_ROC", &F::Check_ROC, "Check_ROC", "ROC (14)", "Rate of Change", &F::ROC_Slider,
                  "ROC_Slider", &F::Label_ROC_OUTPUT, "Label_ROC_OUTPUT", &F::Label_count_ROC, "Label_count_ROC"},
                 band(&F::Combo_ROC_Größer_als, "Combo_ROC_Größer_als", &F::Combo_ROC_Kleiner_als,
                      "Combo_ROC_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_RSI, "IMG_RSI", &F::Check_RSI, "Check_RSI", "RSI (14)", "Relativer Stärke Index",
                  &F::RSI_Slider, "RSI_Slider", &F::Label_RSI_OUTPUT, "Label_RSI_OUTPUT", &F::Label_count_RSI,
                  "Label_count_RSI"},
                 band(&F::Combo_RSI_Größer_als, "Combo_RSI_Größer_als", &F::Combo_RSI_Kleiner_als,
                      "Combo_RSI_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_RVI, "IMG_RVI", &F::Check_RVI, "Check_RVI", "RVI (14)", "Relativer Vigor Index",
                  &F::RVI_Slider, "RVI_Slider", &F::Label_RVI_OUTPUT, "Label_RVI_OUTPUT", &F::Label_count_RVI,
                  "Label_count_RVI"},
                 band(&F::Combo_RVI_Größer_als, "Combo_RVI_Größer_als", &F::Combo_RVI_Kleiner_als,
                      "Combo_RVI_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_TBI, "IMG_TBI", &F::Check_TBI, "Check_TBI", "TBI (14)", "Trend Bestätigungs-Index",
                  &F::TBI_Slider, "TBI_Slider", &F::Label_TBI_OUTPUT, "Label_TBI_OUTPUT", &F::Label_count_TBI,
                  "Label_count_TBI"},
                 band(&F::Combo_TBI_Größer_als, "Combo_TBI_Größer_als", &F::Combo_TBI_Kleiner_als,
                      "Combo_TBI_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_WILLIAMS, "IMG_WILLIAMS", &F::Check_Williams, "Check_Williams", "Williams%R (14)",
                  "Williams%R", &F::WILLIAMS_Slider, "WILLIAMS_Slider", &F::Label_WILLIAMS_OUTPUT,
                  "Label_WILLIAMS_OUTPUT", &F::Label_count_Williams, "Label_count_Williams"},
                 band(&F::Combo_Williams_Größer_als, "Combo_Williams_Größer_als", &F::Combo_Williams_Kleiner_als,
                      "Combo_Williams_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_Bollinger, "IMG_Bollinger", &F::Check_Bollinger_VOLATILITÄT, "Check_Bollinger_VOLATILITÄT",
                  "BB-Volatility (14)", "Die Volatilität des Bollinger-Bandes", &F::BB_VOLATILITÄT_Slider,
                  "BB_VOLATILITÄT_Slider", &F::Label_BOLLINGER_OUTPUT, "Label_BOLLINGER_OUTPUT",
                  &F::Label_count_Bollinger, "Label_count_Bollinger"},
                 band(&F::Combo_Bollinger_Größer_als, "Combo_Bollinger_Größer_als", &F::Combo_Bollinger_Kleiner_als,
                      "Combo_Bollinger_Kleiner_als"));
    addCriterion(*this, box, grid,
                 {&F::IMG_Bollinger_Ausreisser, "IMG_Bollinger_Ausreisser", &F::Check_Bollinger_Ausreisser,
                  "Check_Bollinger_Ausreisser", "BB-Ausreisser (14)",
                  "Befindet sich der Kurs ausserhalb des Bollinger Bandes?", &F::BB_AUSREISSER_Slider,
                  "BB_AUSREISSER_Slider", &F::Label_BOLLINGER_Ausreisser_OUTPUT, "Label_BOLLINGER_Ausreisser_OUTPUT",
                  &F::Label_count_Bollinger_Ausreisser, "Label_count_Bollinger_Ausreisser"},
                 [this, box] {
                     // Both switches are made with the box as parent, so the findChildren loop at
                     // the end of this function checks them as well.
                     Check_Bollinger_Oben = check(box, "Check_Bollinger_Oben", "oben");
                     Check_Bollinger_Unten = check(box, "Check_Bollinger_Unten", "unten");
                     return row(box, {Check_Bollinger_Oben, Check_Bollinger_Unten});
                 });
    addCriterion(*this, box, grid,
                 {&F::IMG_BOLLINGER_TRENDS, "IMG_BOLLINGER_TRENDS", &F::Check_Bollinger_Trends, "Check_Bollinger_Trends",
                  "BB-Trends (14)", "Filtert nach einem Trend durch Analyse der beiden Bollinger-Bänder",
                  &F::BB_TRENDS_Slider, "BB_TRENDS_Slider", &F::Label_BOLLINGER_Trends_OUTPUT,
                  "Label_BOLLINGER_Trends_OUTPUT", &F::Label_count_Bollinger_Trends, "Label_count_Bollinger_Trends"},
                 [this, box] {
                     Label_DUM_ABOVE = text(box, "Label_DUM_ABOVE", "oben");
                     Combo_Bollinger_Trend_Oben = combo(box, "Combo_Bollinger_Trend_Oben", 90);
                     Label_DUM_BELOW = text(box, "Label_DUM_BELOW", "unten");
                     Combo_Bollinger_Trend_Unten = combo(box, "Combo_Bollinger_Trend_Unten", 90);
                     return row(box,
                                {Label_DUM_ABOVE, Combo_Bollinger_Trend_Oben, Label_DUM_BELOW, Combo_Bollinger_Trend_Unten});
                 });
    addCriterion(*this, box, grid,
                 {&F::IMG_BOLLINGER_ENGPASS, "IMG_BOLLINGER_ENGPASS", &F::Check_Bollinger_ENGPASS,
                  "Check_Bollinger_ENGPASS", "BB-Engpass (14)",
                  "Sucht nach einem Bollinger Engpass. Oftmals ist er ein Indikator für eine bevorstehende stärkere "
                  "Kurs-Veränderung.",
                  &F::BB_ENGPASS_Slider, "BB_ENGPASS_Slider", &F::Label_BOLLINGER_Engpass_OUTPUT,
                  "Label_BOLLINGER_Engpass_OUTPUT", &F::Label_count_Bollinger_Engpass, "Label_count_Bollinger_Engpass"},
                 [this, box] {
                     // Reads "In letzten", a value, "Zeitraum", a second value; only Label18
                     // carries a tool tip, naming days as the unit.
                     Label_DUM_IN_LAST = text(box, "Label_DUM_IN_LAST", "In letzten ");
                     Combo_Bollinger_Engpass_kürzlich = combo(box, "Combo_Bollinger_Engpass_kürzlich");
                     Label18 = text(box, "Label18", "Zeitraum");
                     Label18->setToolTip(QStringLiteral("Zeitraum in Tagen"));
                     Combo_Bollinger_Engpass_AnalyseZeitraum = combo(box, "Combo_Bollinger_Engpass_AnalyseZeitraum");
                     return row(box, {Label_DUM_IN_LAST, Combo_Bollinger_Engpass_kürzlich, Label18,
                                      Combo_Bollinger_Engpass_AnalyseZeitraum});
                 });
    addCriterion(*this, box, grid,
                 {&F::IMG_BOLLINGER_Indikator, "IMG_BOLLINGER_Indikator", &F::Check_Bollinger_Indikator,
                  "Check_Bollinger_Indikator", "BB-Indikator (14)",
                  "Wo befindet sich der Kurs innerhalb des Bollinger-Bandes?", &F::BB_INDIKATOR_Slider,
                  "BB_INDIKATOR_Slider", &F::Label_BOLLINGER_Indikator_OUTPUT, "Label_BOLLINGER_Indikator_OUTPUT",
                  &F::Label_count_Bollinger_Indikator, "Label_count_Bollinger_Indikator"},
                 [this, box] {
                     // Label5 and Label12 frame the lower bound. The "<" and the second "%" around
                     // the upper bound are made by plain() with no member.
                     Label5 = text(box, "Label5", "> als");
                     Combo_Bollinger_Indikator_Unten = combo(box, "Combo_Bollinger_Indikator_Unten");
                     Label12 = text(box, "Label12", "%");
                     Combo_Bollinger_Indikator_Oben = combo(box, "Combo_Bollinger_Indikator_Oben");
                     return row(box, {Label5, Combo_Bollinger_Indikator_Unten, Label12, plain("<"),
                                      Combo_Bollinger_Indikator_Oben, plain("%")});
                 });
    // GD1 is the last row. Its slider is stored in GD_Slider, which the next line changes.
    addCriterion(*this, box, grid,
                 {&F::IMG_GD1, "IMG_GD1", &F::Check_GD1, "Check_GD1", "GD1 (14)", "Gleitender Durchschnitt",
                  &F::GD_Slider, "GD_Slider", &F::Label_GD1_OUTPUT, "Label_GD1_OUTPUT", &F::Label_count_GD1,
                  "Label_count_GD1"},
                 [this, box] {
                     Combo_GD1 = combo(box, "Combo_GD1", 90);
                     return row(box, {Combo_GD1});
                 });
    // Must come after the GD1 row, because GD_Slider is assigned only inside that addCriterion
    // call. The other sliders keep whatever range slider() gives them.
    GD_Slider->setMaximum(200);

    // These not-passed counts carry a hint although they list nothing.
    for (CountLabel* label : {Label_Count_ADX, Label_Count_CCI, Label_Count_DM_PLUS_MINUS, Label_Count_DMI,
                              Label_Count_Veltrake, Label_Count_KAMA, Label_Count_K_PCT_D})
        label->setToolTip(QStringLiteral("Klicken Sie hier um das Filterergbnis einzusehen"));
    // As in the fundamentals frame, this runs after all rows, so every checkbox under the box
    // starts checked. That includes Check_Bollinger_Oben and Check_Bollinger_Unten from the
    // BB-Ausreisser settings.
    for (QCheckBox* c : box->findChildren<QCheckBox*>()) c->setChecked(true);
    return box;
}

// Three rows of price and volume swings, each with its own input count and none with a period
// slider.
QWidget* Frm_FILTER::Create_Volatility() {
    Frame_Volatility = frame(this, "Frame_Volatility", "Volatilitäts-Filter");
    QGroupBox* box = Frame_Volatility;
    CriterionGrid grid{criterionGrid(box)};
    CHK_ALL_VOLATILITÄT = check(box, "CHK_ALL_VOLATILITÄT", "an");
    grid.grid->addWidget(CHK_ALL_VOLATILITÄT, 0, 1);
    // Three input counts, one per row, made before the rows so each can be passed as its row's
    // last argument.
    Label_Volatilität_Kurs_Input = count(box, "Label_Volatilität_Kurs_Input");
    Label_Volatilität_Kurs_Input2 = count(box, "Label_Volatilität_Kurs_Input2");
    Label_Volatilität_Volumen_Input = count(box, "Label_Volatilität_Volumen_Input");
    using F = Frm_FILTER;
    // The first price-swing row. As its captions read, it asks for at least one change above the
    // given percent against the day before, within the given number of days.
    addCriterion(*this, box, grid,
                 {&F::IMG_VOLATILITÄT_KURS, "IMG_VOLATILITÄT_KURS", &F::Check_Volatilität_Kurs, "Check_Volatilität_Kurs",
                  "Kurs-Schwankung", "Dieser Filter basiert auf Kurs-Schwankungen", nullptr, nullptr,
                  &F::Label_VOLATILITÄT_Kurs_Output, "Label_VOLATILITÄT_Kurs_Output", &F::Label_Count_VOLATILITÄT_KURS,
                  "Label_Count_VOLATILITÄT_KURS"},
                 [this, box] {
                     Label_DUM_ONE_GREATER_THAN = text(box, "Label_DUM_ONE_GREATER_THAN", "1x > als");
                     Combo_KURS_Schwankungen = combo(box, "Combo_KURS_Schwankungen");
                     Label_DUM_PCT_LASTDAY = text(box, "Label_DUM_PCT_LASTDAY", "% zum Vortag");
                     Label_DUM_LAST = text(box, "Label_DUM_LAST", "letzten");
                     combo_ZEITRAUM_KURS_SCHWANKUNGEN = combo(box, "combo_ZEITRAUM_KURS_SCHWANKUNGEN");
                     return row(box, {Label_DUM_ONE_GREATER_THAN, Combo_KURS_Schwankungen, Label_DUM_PCT_LASTDAY,
                                      Label_DUM_LAST, combo_ZEITRAUM_KURS_SCHWANKUNGEN, plain("Tage")});
                 },
                 Label_Volatilität_Kurs_Input);
    // Same caption and tool tip as the row above, but its settings take a start box, an end box
    // and a percent.
    addCriterion(*this, box, grid,
                 {&F::IMG_VOLATILITÄT_KURS_ZEITRAUM, "IMG_VOLATILITÄT_KURS_ZEITRAUM", &F::Check_Volatilität_Kurs_Zeitraum,
                  "Check_Volatilität_Kurs_Zeitraum", "Kurs-Schwankung", "Dieser Filter basiert auf Kurs-Schwankungen",
                  nullptr, nullptr, &F::Label_VOLATILITÄT_Kurs_Output2, "Label_VOLATILITÄT_Kurs_Output2",
                  &F::Label_Count_VOLATILITÄT_KURS_Zeitraum, "Label_Count_VOLATILITÄT_KURS_Zeitraum"},
                 [this, box] {
                     // The start and end boxes take width 96, the same as Combo_Datum in the age
                     // frame.
                     Label_DUM_FROM = text(box, "Label_DUM_FROM", "von");
                     Combo_KURS_Schwankungen_Start = combo(box, "Combo_KURS_Schwankungen_Start", 96);
                     Label_DUM_TO = text(box, "Label_DUM_TO", "bis");
                     Combo_KURS_Schwankungen_Ende = combo(box, "Combo_KURS_Schwankungen_Ende", 96);
                     Label_DUM_GREATER_THAN = text(box, "Label_DUM_GREATER_THAN", "> als");
                     Combo_KURS_ZEITRAUM_Schwankungen = combo(box, "Combo_KURS_ZEITRAUM_Schwankungen");
                     return row(box, {Label_DUM_FROM, Combo_KURS_Schwankungen_Start, Label_DUM_TO,
                                      Combo_KURS_Schwankungen_Ende, Label_DUM_GREATER_THAN,
                                      Combo_KURS_ZEITRAUM_Schwankungen, plain("%")});
                 },
                 Label_Volatilität_Kurs_Input2);
    // Here the "1x > als" caption is made by plain() with no member, while the price row above
    // keeps its copy in Label_DUM_ONE_GREATER_THAN.
    addCriterion(*this, box, grid,
                 {&F::IMG_VOLATILITÄT_Volumen, "IMG_VOLATILITÄT_Volumen", &F::Check_Volatilität_Volumen,
                  "Check_Volatilität_Volumen", "Volumen-Schwankung",
                  "Dieser Filter basiert auf den Schwankungen der Volumina", nullptr, nullptr,
                  &F::Label_VOLATILITÄT_Volumen_Output, "Label_VOLATILITÄT_Volumen_Output",
                  &F::Label_Count_VOLATILITÄT_Volumen, "Label_Count_VOLATILITÄT_Volumen"},
                 [this, box] {
                     Combo_Volumen_Schwankungen = combo(box, "Combo_Volumen_Schwankungen");
                     Label_DUM_PCT_LASTDAY2 = text(box, "Label_DUM_PCT_LASTDAY2", "% zum Vortag");
                     Label_DUM_LAST2 = text(box, "Label_DUM_LAST2", "letzten");
                     combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN = combo(box, "combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN");
                     return row(box, {plain("1x > als"), Combo_Volumen_Schwankungen, Label_DUM_PCT_LASTDAY2,
                                      Label_DUM_LAST2, combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN, plain("Tage")});
                 },
                 Label_Volatilität_Volumen_Input);
    // Unlike the fundamentals and indicators frames, no loop switches the checkboxes on here, so
    // these switches keep the state check() gives them.
    return box;
}

// Uses one grid column with rows 0 to 7: the switch, the pool list, its add and remove buttons,
// the chosen list, the period, and the hit counts.
QWidget* Frm_FILTER::Create_Candlesticks() {
    Frame_Candlestick = frame(this, "Frame_Candlestick", "Candlestick Formationen-Filter");
    QGroupBox* box = Frame_Candlestick;
    auto* layout = new QGridLayout(box);
    Check_CS_ANALYSE = check(box, "Check_CS_ANALYSE", "an");
    Label_DUM_CANDLESTICK_POOL = text(box, "Label_DUM_CANDLESTICK_POOL", "Candlestick-Pool");
    List_CANDLE_POOL = new QListWidget(box);
    List_CANDLE_POOL->setObjectName(QStringLiteral("List_CANDLE_POOL"));
    CMD_CANDLE_ADD = new QPushButton(QStringLiteral("+"), box);
    CMD_CANDLE_ADD->setObjectName(QStringLiteral("CMD_CANDLE_ADD"));
    CMD_CANDLE_ADD->setToolTip(QStringLiteral("Candlestick-Formation hinzufügen"));
    CMD_CANDLE_SUB = new QPushButton(QStringLiteral("-"), box);
    CMD_CANDLE_SUB->setObjectName(QStringLiteral("CMD_CANDLE_SUB"));
    CMD_CANDLE_SUB->setToolTip(QStringLiteral("Candlestick-Formation NICHT berücksichtigen"));
    Label_DUM_Candlestick_FilterList = text(box, "Label_DUM_Candlestick_FilterList", "Candlestick-Filter-Liste");
    List_CANDLE_AUSWAHL = new QListWidget(box);
    List_CANDLE_AUSWAHL->setObjectName(QStringLiteral("List_CANDLE_AUSWAHL"));
    Label_DUM_CS_FORMATION_IN_LASTDAYS =
        text(box, "Label_DUM_CS_FORMATION_IN_LASTDAYS", "Formation trat in den letzten xx Tagen auf");
    Label_DUM_CS_FORMATION_IN_LASTDAYS->setWordWrap(true);
    Combo_Candle_Periode = combo(box, "Combo_Candle_Periode", 50);
    Combo_Candle_Periode->setEditText(QStringLiteral("10"));
    Label_CS_Output_passed = count(box, "Label_CS_Output_passed");
    Label_CS_Output_not_passed = count(box, "Label_CS_Output_not_passed");
    // Both lists get the same minimum width of 280, so the column cannot shrink below it. The
    // casts give the initializer list a single element type.
    for (QWidget* list : {static_cast<QWidget*>(List_CANDLE_POOL), static_cast<QWidget*>(List_CANDLE_AUSWAHL)})
        list->setMinimumWidth(280);

    layout->addWidget(Check_CS_ANALYSE, 0, 0);
    layout->addWidget(Label_DUM_CANDLESTICK_POOL, 1, 0);
    layout->addWidget(List_CANDLE_POOL, 2, 0);
    layout->addWidget(row(box, {CMD_CANDLE_ADD, CMD_CANDLE_SUB}), 3, 0, Qt::AlignHCenter);
    layout->addWidget(Label_DUM_Candlestick_FilterList, 4, 0);
    layout->addWidget(List_CANDLE_AUSWAHL, 5, 0);
    layout->addWidget(row(box, {Label_DUM_CS_FORMATION_IN_LASTDAYS, Combo_Candle_Periode}), 6, 0);
    layout->addWidget(row(box, {plain("Treffer"), Label_CS_Output_passed, Label_CS_Output_not_passed}), 7, 0);
    // Spare height is split 3 to 2 between the pool list in row 2 and the chosen list in row 5.
    // With 100 pixels to spare, the pool gets about 60 and the chosen list about 40, and every
    // other row keeps its natural height.
    layout->setRowStretch(2, 3);
    layout->setRowStretch(5, 2);
    return box;
}

// Builds a mode row, then a minimum row and a maximum row, each with its own checkbox, value box
// and caption.
QWidget* Frm_FILTER::Create_Price_Value() {
    Frame_Value = frame(this, "Frame_Value", "Kurs-Filter");
    QGroupBox* box = Frame_Value;
    auto* layout = new QGridLayout(box);
    Check_KURSWERT_FILTER = check(box, "Check_KURSWERT_FILTER", "an");
    const char* modes[] = {"Relativ", "Absolut"};
    // Each pass makes the i-th mode button and the i-th bound checkbox, named
    // Option_KURS_FILTER_0/1 and Check1_0/1. Check1[0] goes in the minimum row and Check1[1] in
    // the maximum row, though both carry the same caption.
    for (int i = 0; i < 2; ++i) {
        auto& option = Option_KURS_FILTER[static_cast<std::size_t>(i)];
        option = new QRadioButton(u8(modes[i]), box);
        option->setObjectName(QStringLiteral("Option_KURS_FILTER_%1").arg(i));
        auto& bound = Check1[static_cast<std::size_t>(i)];
        bound = new QCheckBox(QStringLiteral("Wert liegt um min."), box);
        bound->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    // Relative is the default mode. The two buttons share the box as parent and so are
    // auto-exclusive.
    Option_KURS_FILTER[0]->setChecked(true);
    Combo_Minimum = combo(box, "Combo_Minimum", 50);
    Combo_Maximum = combo(box, "Combo_Maximum", 50);
    Label2 = text(box, "Label2", "% über dem Minimum");
    Label4 = text(box, "Label4", "% unter dem Maximum");
    // The "an" switch and both mode buttons share one cell that spans all three columns of row 0.
    layout->addWidget(row(box, {Check_KURSWERT_FILTER, Option_KURS_FILTER[0], Option_KURS_FILTER[1]}), 0, 0, 1, 3);
    layout->addWidget(Check1[0], 1, 0);
    layout->addWidget(Combo_Minimum, 1, 1);
    layout->addWidget(Label2, 1, 2);
    layout->addWidget(Check1[1], 2, 0);
    layout->addWidget(Combo_Maximum, 2, 1);
    layout->addWidget(Label4, 2, 2);
    return box;
}
