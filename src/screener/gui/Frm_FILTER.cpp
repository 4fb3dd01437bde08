#include "screener/gui/Frm_FILTER.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "screener/gui/CountLabel.h"
#include "screener/gui/FilterPictures.h"

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

QCheckBox* check(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(u8(caption), parent);
    box->setObjectName(u8(name));
    return box;
}

QLabel* text(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(u8(caption), parent);
    label->setObjectName(u8(name));
    return label;
}

// Every combo box takes typed text besides its items.
QComboBox* combo(QWidget* parent, const char* name, int width = 58) {
    auto* box = new QComboBox(parent);
    box->setObjectName(u8(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFixedWidth(width);
    return box;
}

// A criterion's state picture.
QLabel* statePicture(QWidget* parent, const char* name) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(u8(name));
    picture->setFixedSize(16, 16);
    return picture;
}

// A period slider: 1 to 100 (the moving average 1 to 200), steps of 1 and 5, a tick every
// 10, at its designed position 14.
QSlider* slider(QWidget* parent, const char* name, int maximum = 100) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(u8(name));
    bar->setRange(1, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setTickInterval(10);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(14);
    bar->setFixedWidth(110);
    return bar;
}

CountLabel* count(QWidget* parent, const char* name) { return new CountLabel(u8(name), parent); }

// The controls between a criterion's switch and its counts, side by side.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> controls) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QWidget* control : controls) {
        control->setParent(holder);
        layout->addWidget(control);
    }
    layout->addStretch(1);
    return holder;
}

QLabel* plain(const char* caption) { return new QLabel(u8(caption)); }

// The two bounds of a band criterion: "> lower  < upper".
QWidget* bounds(QWidget* parent, QComboBox* lower, QComboBox* upper) {
    return row(parent, {plain(">"), lower, plain("<"), upper});
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QGroupBox(u8(caption), parent);
    box->setObjectName(u8(name));
    return box;
}

// Columns of a criterion grid: picture, switch, slider, settings, input count, passed,
// not passed.
struct CriterionGrid {
    QGridLayout* grid;
    int next = 1;
    void add(QLabel* picture, QCheckBox* check, QSlider* slider, QWidget* settings, CountLabel* passed,
             CountLabel* notPassed, CountLabel* input = nullptr) {
        grid->addWidget(picture, next, 0);
        grid->addWidget(check, next, 1);
        if (slider) grid->addWidget(slider, next, 2);
        if (settings) grid->addWidget(settings, next, 3);
        if (input) grid->addWidget(input, next, 4);
        grid->addWidget(passed, next, 5);
        grid->addWidget(notPassed, next, 6);
        ++next;
    }
};

// The grid with the count columns' headings above them: the shares that come in, those
// that pass and those that are taken out.
QGridLayout* criterionGrid(QGroupBox* box) {
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(3, 1);
    int column = 4;
    for (const char* heading : {"Eingang", "erfüllt", "entfernt"}) {
        QLabel* label = plain(heading);
        label->setParent(box);
        grid->addWidget(label, 0, column++, Qt::AlignRight);
    }
    return grid;
}

}  // namespace

Frm_FILTER::Frm_FILTER(const screener::ScreenerModules& modules, FilterWindowHost& host)
    : QWidget(nullptr, Qt::Window), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_FILTER"));
    setWindowTitle(QStringLiteral("Filter"));

    IMG_GREEN = statePicture(this, "IMG_GREEN");
    IMG_GREEN->setPixmap(drawStatePicture(true));
    IMG_GREY = statePicture(this, "IMG_GREY");
    IMG_GREY->setPixmap(drawStatePicture(false));
    IMG_GREEN->hide();
    IMG_GREY->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    Create_Menu();
    layout->setMenuBar(menuBar);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(Create_Input_And_Age());
    left->addWidget(Create_Fundamentals());
    left->addWidget(Create_Price_Value());
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(Create_Indicators());
    middle->addWidget(Create_Volatility());
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addWidget(Create_Candlesticks());
    layout->addLayout(columns, 1);

    CMD_FILTER = new QPushButton(QStringLiteral("Filter anwenden"), this);
    CMD_FILTER->setObjectName(QStringLiteral("CMD_FILTER"));
    CMD_ERGEBNIS_UEBERNEHMEN = new QPushButton(QStringLiteral("Ergebnis übernehmen"), this);
    CMD_ERGEBNIS_UEBERNEHMEN->setObjectName(QStringLiteral("CMD_ERGEBNIS_UEBERNEHMEN"));
    CMD_ERGEBNIS_UEBERNEHMEN->setToolTip(
        QStringLiteral("Klicken Sie hier, um die gefilterten Aktien in das Haupt-Programm zu übernehmen"));
    CMD_CLOSE = new QPushButton(QStringLiteral("Schliessen"), this);
    CMD_CLOSE->setObjectName(QStringLiteral("CMD_CLOSE"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {CMD_FILTER, CMD_ERGEBNIS_UEBERNEHMEN, CMD_CLOSE}) {
        button->setMinimumWidth(150);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    Connect_Handlers();
    Form_Load();
}

Frm_FILTER::~Frm_FILTER() = default;

void Frm_FILTER::Create_Menu() {
    menuBar = new QMenuBar(this);
    MENU_FILTER = menuBar->addMenu(QStringLiteral("Filter"));
    MENU_FILTER->setObjectName(QStringLiteral("MENU_FILTER"));
    MENU_LOAD_FILTER = MENU_FILTER->addAction(QStringLiteral("...laden"));
    MENU_LOAD_FILTER->setObjectName(QStringLiteral("MENU_LOAD_FILTER"));
    MENU_SAVE_FILTER = MENU_FILTER->addAction(QStringLiteral("...speichern unter"));
    MENU_SAVE_FILTER->setObjectName(QStringLiteral("MENU_SAVE_FILTER"));
}

QWidget* Frm_FILTER::Create_Input_And_Age() {
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);

    Frame_Kategorie = frame(holder, "Frame_Kategorie", "Kategorie-Filter");
    auto* input = new QGridLayout(Frame_Kategorie);
    const char* options[] = {"Alle Aktien des Index:", "Die Aktienbranche", "Alle Aktien im Verzeichnis"};
    for (int i = 0; i < 3; ++i) {
        Option_INPUT[static_cast<std::size_t>(i)] = new QRadioButton(u8(options[i]), Frame_Kategorie);
        Option_INPUT[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Option_INPUT_%1").arg(i));
        input->addWidget(Option_INPUT[static_cast<std::size_t>(i)], i, 0);
    }
    Option_INPUT[0]->setChecked(true);
    Combo_Index = combo(Frame_Kategorie, "Combo_Index", 170);
    Combo_Index->setEditText(QStringLiteral("Index"));
    Combo_Branche = combo(Frame_Kategorie, "Combo_Branche", 170);
    Combo_Branche->setEditText(QStringLiteral("Aktienbranche"));
    // The industry choice is not offered: its input list has no industries recorded yet.
    Option_INPUT[1]->hide();
    Combo_Branche->hide();
    Label_AKTIEN_VERZEICHNIS_ALL = text(Frame_Kategorie, "Label_AKTIEN_VERZEICHNIS_ALL", "0");
    IMG_Aktualisieren = text(Frame_Kategorie, "IMG_Aktualisieren", "");
    IMG_Aktualisieren->setPixmap(drawUpdatePicture());
    IMG_Aktualisieren->setToolTip(QStringLiteral("Hier aktualisieren Sie alte Aktien-Kurse"));
    input->addWidget(Combo_Index, 0, 1);
    input->addWidget(Combo_Branche, 1, 1);
    input->addWidget(Label_AKTIEN_VERZEICHNIS_ALL, 2, 1);
    input->addWidget(IMG_Aktualisieren, 0, 2, 3, 1, Qt::AlignCenter);
    layout->addWidget(Frame_Kategorie);

    Frame_ALTER = frame(holder, "Frame_ALTER", "Alter-Filter");
    auto* age = new QGridLayout(Frame_ALTER);
    IMG_AktienAlter = statePicture(Frame_ALTER, "IMG_AktienAlter");
    Check_AKTIEN_ALTER = check(Frame_ALTER, "Check_AKTIEN_ALTER", "Kurse nicht älter als :");
    Check_AKTIEN_ALTER->setToolTip(QStringLiteral("Hiermit lassen sich alte Kursdaten finden"));
    Check_AKTIEN_ALTER->setChecked(true);
    Combo_Aktienalter = combo(Frame_ALTER, "Combo_Aktienalter", 50);
    Combo_Aktienalter->setEditText(QStringLiteral("30"));
    Label_Tage = text(Frame_ALTER, "Label_Tage", "Tage");
    Check_Alter_Absolut = check(Frame_ALTER, "Check_Alter_Absolut", "Datum");
    Combo_Datum = combo(Frame_ALTER, "Combo_Datum", 90);
    Combo_Datum->hide();
    Label_Alter_INPUT = count(Frame_ALTER, "Label_Alter_INPUT");
    Label_ALTER_OUTPUT = count(Frame_ALTER, "Label_ALTER_OUTPUT");
    Label_Count_Alter = count(Frame_ALTER, "Label_Count_Alter");
    Label_Count_Aktien_Alter = count(Frame_ALTER, "Label_Count_Aktien_Alter");
    age->addWidget(IMG_AktienAlter, 0, 0);
    age->addWidget(Check_AKTIEN_ALTER, 0, 1);
    age->addWidget(row(Frame_ALTER, {Combo_Aktienalter, Label_Tage, Combo_Datum}), 0, 2);
    age->addWidget(Check_Alter_Absolut, 1, 1);
    age->addWidget(row(Frame_ALTER, {plain("Eingang"), Label_Alter_INPUT, plain("zu alt"), Label_Count_Alter,
                                     plain("weiter"), Label_ALTER_OUTPUT, plain("entfernt"), Label_Count_Aktien_Alter}),
                   2, 0, 1, 3);
    layout->addWidget(Frame_ALTER);
    return holder;
}

QWidget* Frm_FILTER::Create_Fundamentals() {
    Frame_FundamentalData = frame(this, "Frame_FundamentalData", "Fundamental-Filter");
    QGroupBox* box = Frame_FundamentalData;
    CriterionGrid grid{criterionGrid(box)};
    CHK_ALL_FUNDAMENTALDATEN = check(box, "CHK_ALL_FUNDAMENTALDATEN", "an");
    Label_Marktkapital_Input = count(box, "Label_Marktkapital_Input");
    grid.grid->addWidget(CHK_ALL_FUNDAMENTALDATEN, 0, 1);

    IMG_MARKTKAPITAL = statePicture(box, "IMG_MARKTKAPITAL");
    Check_Marktkapitalisierung = check(box, "Check_Marktkapitalisierung", "Marktkapital");
    Check_Marktkapitalisierung->setToolTip(QStringLiteral("Das Marktkapital des Unternehmens"));
    Combo_Kapitalisierung = combo(box, "Combo_Kapitalisierung", 44);
    Combo_Kapitalisierung_Wert = combo(box, "Combo_Kapitalisierung_Wert", 64);
    Label_EPS_Input = count(box, "Label_EPS_Input");
    Label_count_Marktkapital = count(box, "Label_count_Marktkapital");
    grid.add(IMG_MARKTKAPITAL, Check_Marktkapitalisierung, nullptr,
             row(box, {Combo_Kapitalisierung, Combo_Kapitalisierung_Wert}), Label_EPS_Input, Label_count_Marktkapital,
             Label_Marktkapital_Input);

    IMG_EPS = statePicture(box, "IMG_EPS");
    Check_EPS = check(box, "Check_EPS", "EPS");
    Check_EPS->setToolTip(QStringLiteral("Earnings per Share"));
    Combo_EPS = combo(box, "Combo_EPS", 44);
    Combo_EPS_Wert = combo(box, "Combo_EPS_Wert", 64);
    Label_PE_Input = count(box, "Label_PE_Input");
    Label_count_EPS = count(box, "Label_count_EPS");
    grid.add(IMG_EPS, Check_EPS, nullptr, row(box, {Combo_EPS, Combo_EPS_Wert}), Label_PE_Input, Label_count_EPS);

    IMG_PE = statePicture(box, "IMG_PE");
    Check_PE = check(box, "Check_PE", "KGV");
    Check_PE->setToolTip(QStringLiteral("Price per Earning"));
    Combo_PE = combo(box, "Combo_PE", 44);
    Combo_PE_Wert = combo(box, "Combo_PE_Wert", 64);
    Label_EBITA_INPUT = count(box, "Label_EBITA_INPUT");
    Label_Count_PE = count(box, "Label_Count_PE");
    grid.add(IMG_PE, Check_PE, nullptr, row(box, {Combo_PE, Combo_PE_Wert}), Label_EBITA_INPUT, Label_Count_PE);

    IMG_EBITA = statePicture(box, "IMG_EBITA");
    Check_EBITA = check(box, "Check_EBITA", "EBITA");
    Check_EBITA->setToolTip(
        QStringLiteral("EBITA=Earnings before Interest, Taxes, Depreciation, and Amortization"));
    Combo_EBITA = combo(box, "Combo_EBITA", 44);
    Combo_EBITA_Wert = combo(box, "Combo_EBITA_Wert", 64);
    Label_EBITA_OUTPUT = count(box, "Label_EBITA_OUTPUT");
    Label_Count_EBITA = count(box, "Label_Count_EBITA");
    grid.add(IMG_EBITA, Check_EBITA, nullptr, row(box, {Combo_EBITA, Combo_EBITA_Wert}), Label_EBITA_OUTPUT,
             Label_Count_EBITA);
    for (QCheckBox* c : {CHK_ALL_FUNDAMENTALDATEN, Check_Marktkapitalisierung, Check_EPS, Check_PE, Check_EBITA})
        c->setChecked(true);
    return box;
}

QWidget* Frm_FILTER::Create_Indicators() {
    Frame_INDICATORS = frame(this, "Frame_INDICATORS", "Indikatoren-Filter (Auf- und Abwärtstrends)");
    QGroupBox* box = Frame_INDICATORS;
    CriterionGrid grid{criterionGrid(box)};
    CHK_ALL_INDIKATOR = check(box, "CHK_ALL_INDIKATOR", "an");
    grid.grid->addWidget(CHK_ALL_INDIKATOR, 0, 1);
    Label_ADX_INPUT = count(box, "Label_ADX_INPUT");
    Label_MFI_INPUT = count(box, "Label_MFI_INPUT");

    // A band criterion: its switch, slider, the two bounds and its counts.
    const auto band = [&](QLabel*& picture, const char* pictureName, QCheckBox*& box_, const char* checkName,
                          const char* caption, const char* toolTip, QSlider*& bar, const char* sliderName,
                          QComboBox*& lower, const char* lowerName, QComboBox*& upper, const char* upperName,
                          CountLabel*& passed, const char* passedName, CountLabel*& notPassed,
                          const char* notPassedName, CountLabel* input = nullptr) {
        picture = statePicture(box, pictureName);
        box_ = check(box, checkName, caption);
        box_->setToolTip(u8(toolTip));
        bar = slider(box, sliderName);
        lower = combo(box, lowerName);
        upper = combo(box, upperName);
        passed = count(box, passedName);
        notPassed = count(box, notPassedName);
        grid.add(picture, box_, bar, bounds(box, lower, upper), passed, notPassed, input);
    };
    band(IMG_ADX, "IMG_ADX", Check_ADX, "Check_ADX", "ADX (14)", "DerADX Indikator", ADX_Slider, "ADX_Slider",
         Combo_ADX_Größer_als, "Combo_ADX_Größer_als", Combo_ADX_Kleiner_als, "Combo_ADX_Kleiner_als",
         Label_ADX_OUTPUT, "Label_ADX_OUTPUT", Label_Count_ADX, "Label_Count_ADX", Label_ADX_INPUT);
    band(IMG_CCI, "IMG_CCI", Check_CCI, "Check_CCI", "CCI (14)", "Der Commodity Channel Indikator", CCI_Slider,
         "CCI_Slider", Combo_CCI_Größer_als, "Combo_CCI_Größer_als", Combo_CCI_KLEINER_als, "Combo_CCI_KLEINER_als",
         Label_CCI_OUTPUT, "Label_CCI_OUTPUT", Label_Count_CCI, "Label_Count_CCI");

    IMG_DM_PLUS_MINUS = statePicture(box, "IMG_DM_PLUS_MINUS");
    Check_DM_PLUS_MINUS = check(box, "Check_DM_PLUS_MINUS", "DM+/- (14)");
    Check_DM_PLUS_MINUS->setToolTip(QStringLiteral("Der positive/negative Anteil des ADX"));
    DM_PLUS_MINUS_Slider = slider(box, "DM_PLUS_MINUS_Slider");
    Label19 = text(box, "Label19", "DM+ ");
    Combo_DM_PLUS_MINUS = combo(box, "Combo_DM_PLUS_MINUS", 44);
    Label20 = text(box, "Label20", "DM-");
    Label_DM_PLUS_MINUS_OUTPUT = count(box, "Label_DM_PLUS_MINUS_OUTPUT");
    Label_Count_DM_PLUS_MINUS = count(box, "Label_Count_DM_PLUS_MINUS");
    grid.add(IMG_DM_PLUS_MINUS, Check_DM_PLUS_MINUS, DM_PLUS_MINUS_Slider,
             row(box, {Label19, Combo_DM_PLUS_MINUS, Label20}), Label_DM_PLUS_MINUS_OUTPUT, Label_Count_DM_PLUS_MINUS);

    band(IMG_DMI, "IMG_DMI", Check_DMI, "Check_DMI", "DMI (14)", "Der Directional Movement Indikator", DMI_Slider,
         "DMI_Slider", Combo_DMI_Größer_als, "Combo_DMI_Größer_als", Combo_DMI_Kleiner_als, "Combo_DMI_Kleiner_als",
         Label_DMI_OUTPUT, "Label_DMI_OUTPUT", Label_Count_DMI, "Label_Count_DMI");
    band(IMG_VELTRAKE, "IMG_VELTRAKE", Check_Veltrake, "Check_Veltrake", "Veltrake (14)",
         "Der Veltrake Indikator basiert auf Kurs- UND Volumen-Änderungen", VELTRAKE_Slider, "VELTRAKE_Slider",
         Combo_VELTRAKE_Größer_als, "Combo_VELTRAKE_Größer_als", Combo_VELTRAKE_Kleiner_als,
         "Combo_VELTRAKE_Kleiner_als", Label_VELTRAKE_OUTPUT, "Label_VELTRAKE_OUTPUT", Label_Count_Veltrake,
         "Label_Count_Veltrake");

    IMG_KAMA = statePicture(box, "IMG_KAMA");
    Check_KAMA = check(box, "Check_KAMA", "KAMA (14)");
    Check_KAMA->setToolTip(QStringLiteral("Kaufmans Adaptive Moving Average"));
    Combo_KAMA = combo(box, "Combo_KAMA", 120);
    Label_KAMA_OUTPUT = count(box, "Label_KAMA_OUTPUT");
    Label_Count_KAMA = count(box, "Label_Count_KAMA");
    grid.add(IMG_KAMA, Check_KAMA, nullptr, row(box, {Combo_KAMA}), Label_KAMA_OUTPUT, Label_Count_KAMA);

    band(IMG_K_PCT_D, "IMG_K_PCT_D", Check_K_PCT_D, "Check_K_PCT_D", "K%D (14)", "Der K%D Indikator", K_PCT_D_Slider,
         "K_PCT_D_Slider", Combo_K_PCT_D_Größer_als, "Combo_K_PCT_D_Größer_als", Combo_K_PCT_D_KLEINER_als,
         "Combo_K_PCT_D_KLEINER_als", Label_K_PCT_D_OUTPUT, "Label_K_PCT_D_OUTPUT", Label_Count_K_PCT_D,
         "Label_Count_K_PCT_D");
    band(IMG_MFI, "IMG_MFI", Check_MFI, "Check_MFI", "MFI (14)", "Money Flow Index", MFI_Slider, "MFI_Slider",
         Combo_MFI_Größer_als, "Combo_MFI_Größer_als", Combo_MFI_Kleiner_als, "Combo_MFI_Kleiner_als",
         Label_MFI_OUTPUT, "Label_MFI_OUTPUT", Label_count_MFI, "Label_count_MFI", Label_MFI_INPUT);
    band(IMG_Momentum, "IMG_Momentum", Check_Momentum, "Check_Momentum", "Momentum (14)", "Momentum",
         MOMENTUM_Slider, "MOMENTUM_Slider", Combo_Momentum_Größer_als, "Combo_Momentum_Größer_als",
         Combo_Momentum_Kleiner_als, "Combo_Momentum_Kleiner_als", Label_MOMENTUM_OUTPUT, "Label_MOMENTUM_OUTPUT",
         Label_Count_Momentum, "Label_Count_Momentum");
    band(IMG_ROC, "IMG_ROC", Check_ROC, "Check_ROC", "ROC (14)", "Rate of Change", ROC_Slider, "ROC_Slider",
         Combo_ROC_Größer_als, "Combo_ROC_Größer_als", Combo_ROC_Kleiner_als, "Combo_ROC_Kleiner_als",
         Label_ROC_OUTPUT, "Label_ROC_OUTPUT", Label_count_ROC, "Label_count_ROC");
    band(IMG_RSI, "IMG_RSI", Check_RSI, "Check_RSI", "RSI (14)", "Relativer Stärke Index", RSI_Slider, "RSI_Slider",
         Combo_RSI_Größer_als, "Combo_RSI_Größer_als", Combo_RSI_Kleiner_als, "Combo_RSI_Kleiner_als",
         Label_RSI_OUTPUT, "Label_RSI_OUTPUT", Label_count_RSI, "Label_count_RSI");
    band(IMG_RVI, "IMG_RVI", Check_RVI, "Check_RVI", "RVI (14)", "Relativer Vigor Index", RVI_Slider, "RVI_Slider",
         Combo_RVI_Größer_als, "Combo_RVI_Größer_als", Combo_RVI_Kleiner_als, "Combo_RVI_Kleiner_als",
         Label_RVI_OUTPUT, "Label_RVI_OUTPUT", Label_count_RVI, "Label_count_RVI");
    band(IMG_TBI, "IMG_TBI", Check_TBI, "Check_TBI", "TBI (14)", "Trend Bestätigungs-Index", TBI_Slider, "TBI_Slider",
         Combo_TBI_Größer_als, "Combo_TBI_Größer_als", Combo_TBI_Kleiner_als, "Combo_TBI_Kleiner_als",
         Label_TBI_OUTPUT, "Label_TBI_OUTPUT", Label_count_TBI, "Label_count_TBI");
    band(IMG_WILLIAMS, "IMG_WILLIAMS", Check_Williams, "Check_Williams", "Williams%R (14)", "Williams%R",
         WILLIAMS_Slider, "WILLIAMS_Slider", Combo_Williams_Größer_als, "Combo_Williams_Größer_als",
         Combo_Williams_Kleiner_als, "Combo_Williams_Kleiner_als", Label_WILLIAMS_OUTPUT, "Label_WILLIAMS_OUTPUT",
         Label_count_Williams, "Label_count_Williams");
    band(IMG_Bollinger, "IMG_Bollinger", Check_Bollinger_VOLATILITÄT, "Check_Bollinger_VOLATILITÄT",
         "BB-Volatility (14)", "Die Volatilität des Bollinger-Bandes", BB_VOLATILITÄT_Slider, "BB_VOLATILITÄT_Slider",
         Combo_Bollinger_Größer_als, "Combo_Bollinger_Größer_als", Combo_Bollinger_Kleiner_als,
         "Combo_Bollinger_Kleiner_als", Label_BOLLINGER_OUTPUT, "Label_BOLLINGER_OUTPUT", Label_count_Bollinger,
         "Label_count_Bollinger");

    IMG_Bollinger_Ausreisser = statePicture(box, "IMG_Bollinger_Ausreisser");
    Check_Bollinger_Ausreisser = check(box, "Check_Bollinger_Ausreisser", "BB-Ausreisser (14)");
    Check_Bollinger_Ausreisser->setToolTip(QStringLiteral("Befindet sich der Kurs ausserhalb des Bollinger Bandes?"));
    BB_AUSREISSER_Slider = slider(box, "BB_AUSREISSER_Slider");
    Check_Bollinger_Oben = check(box, "Check_Bollinger_Oben", "oben");
    Check_Bollinger_Unten = check(box, "Check_Bollinger_Unten", "unten");
    Check_Bollinger_Oben->setChecked(true);
    Check_Bollinger_Unten->setChecked(true);
    Label_BOLLINGER_Ausreisser_OUTPUT = count(box, "Label_BOLLINGER_Ausreisser_OUTPUT");
    Label_count_Bollinger_Ausreisser = count(box, "Label_count_Bollinger_Ausreisser");
    grid.add(IMG_Bollinger_Ausreisser, Check_Bollinger_Ausreisser, BB_AUSREISSER_Slider,
             row(box, {Check_Bollinger_Oben, Check_Bollinger_Unten}), Label_BOLLINGER_Ausreisser_OUTPUT,
             Label_count_Bollinger_Ausreisser);

    IMG_BOLLINGER_TRENDS = statePicture(box, "IMG_BOLLINGER_TRENDS");
    Check_Bollinger_Trends = check(box, "Check_Bollinger_Trends", "BB-Trends (14)");
    Check_Bollinger_Trends->setToolTip(
        QStringLiteral("Filtert nach einem Trend durch Analyse der beiden Bollinger-Bänder"));
    BB_TRENDS_Slider = slider(box, "BB_TRENDS_Slider");
    Label_DUM_ABOVE = text(box, "Label_DUM_ABOVE", "oben");
    Combo_Bollinger_Trend_Oben = combo(box, "Combo_Bollinger_Trend_Oben", 90);
    Label_DUM_BELOW = text(box, "Label_DUM_BELOW", "unten");
    Combo_Bollinger_Trend_Unten = combo(box, "Combo_Bollinger_Trend_Unten", 90);
    Label_BOLLINGER_Trends_OUTPUT = count(box, "Label_BOLLINGER_Trends_OUTPUT");
    Label_count_Bollinger_Trends = count(box, "Label_count_Bollinger_Trends");
    grid.add(IMG_BOLLINGER_TRENDS, Check_Bollinger_Trends, BB_TRENDS_Slider,
             row(box, {Label_DUM_ABOVE, Combo_Bollinger_Trend_Oben, Label_DUM_BELOW, Combo_Bollinger_Trend_Unten}),
             Label_BOLLINGER_Trends_OUTPUT, Label_count_Bollinger_Trends);

    IMG_BOLLINGER_ENGPASS = statePicture(box, "IMG_BOLLINGER_ENGPASS");
    Check_Bollinger_ENGPASS = check(box, "Check_Bollinger_ENGPASS", "BB-Engpass (14)");
    Check_Bollinger_ENGPASS->setToolTip(
        QStringLiteral("Sucht nach einem Bollinger Engpass. Oftmals ist er ein Indikator für eine bevorstehende "
                       "stärkere Kurs-Veränderung."));
    BB_ENGPASS_Slider = slider(box, "BB_ENGPASS_Slider");
    Label_DUM_IN_LAST = text(box, "Label_DUM_IN_LAST", "In letzten ");
    Combo_Bollinger_Engpass_kürzlich = combo(box, "Combo_Bollinger_Engpass_kürzlich");
    Label18 = text(box, "Label18", "Zeitraum");
    Label18->setToolTip(QStringLiteral("Zeitraum in Tagen"));
    Combo_Bollinger_Engpass_AnalyseZeitraum = combo(box, "Combo_Bollinger_Engpass_AnalyseZeitraum");
    Label_BOLLINGER_Engpass_OUTPUT = count(box, "Label_BOLLINGER_Engpass_OUTPUT");
    Label_count_Bollinger_Engpass = count(box, "Label_count_Bollinger_Engpass");
    grid.add(IMG_BOLLINGER_ENGPASS, Check_Bollinger_ENGPASS, BB_ENGPASS_Slider,
             row(box, {Label_DUM_IN_LAST, Combo_Bollinger_Engpass_kürzlich, Label18,
                       Combo_Bollinger_Engpass_AnalyseZeitraum}),
             Label_BOLLINGER_Engpass_OUTPUT, Label_count_Bollinger_Engpass);

    IMG_BOLLINGER_Indikator = statePicture(box, "IMG_BOLLINGER_Indikator");
    Check_Bollinger_Indikator = check(box, "Check_Bollinger_Indikator", "BB-Indikator (14)");
    Check_Bollinger_Indikator->setToolTip(QStringLiteral("Wo befindet sich der Kurs innerhalb des Bollinger-Bandes?"));
    BB_INDIKATOR_Slider = slider(box, "BB_INDIKATOR_Slider");
    Label5 = text(box, "Label5", "> als");
    Combo_Bollinger_Indikator_Unten = combo(box, "Combo_Bollinger_Indikator_Unten");
    Label12 = text(box, "Label12", "%");
    Combo_Bollinger_Indikator_Oben = combo(box, "Combo_Bollinger_Indikator_Oben");
    Label_BOLLINGER_Indikator_OUTPUT = count(box, "Label_BOLLINGER_Indikator_OUTPUT");
    Label_count_Bollinger_Indikator = count(box, "Label_count_Bollinger_Indikator");
    grid.add(IMG_BOLLINGER_Indikator, Check_Bollinger_Indikator, BB_INDIKATOR_Slider,
             row(box, {Label5, Combo_Bollinger_Indikator_Unten, Label12, plain("<"), Combo_Bollinger_Indikator_Oben,
                       plain("%")}),
             Label_BOLLINGER_Indikator_OUTPUT, Label_count_Bollinger_Indikator);

    IMG_GD1 = statePicture(box, "IMG_GD1");
    Check_GD1 = check(box, "Check_GD1", "GD1 (14)");
    Check_GD1->setToolTip(QStringLiteral("Gleitender Durchschnitt"));
    GD_Slider = slider(box, "GD_Slider", 200);
    Combo_GD1 = combo(box, "Combo_GD1", 90);
    Label_GD1_OUTPUT = count(box, "Label_GD1_OUTPUT");
    Label_count_GD1 = count(box, "Label_count_GD1");
    grid.add(IMG_GD1, Check_GD1, GD_Slider, row(box, {Combo_GD1}), Label_GD1_OUTPUT, Label_count_GD1);

    // These not-passed counts carry a hint although they list nothing.
    for (CountLabel* label : {Label_Count_ADX, Label_Count_CCI, Label_Count_DM_PLUS_MINUS, Label_Count_DMI,
                              Label_Count_Veltrake, Label_Count_KAMA, Label_Count_K_PCT_D})
        label->setToolTip(QStringLiteral("Klicken Sie hier um das Filterergbnis einzusehen"));
    CHK_ALL_INDIKATOR->setChecked(true);
    for (QCheckBox* c : box->findChildren<QCheckBox*>()) c->setChecked(true);
    return box;
}

QWidget* Frm_FILTER::Create_Volatility() {
    Frame_Volatility = frame(this, "Frame_Volatility", "Volatilitäts-Filter");
    QGroupBox* box = Frame_Volatility;
    CriterionGrid grid{criterionGrid(box)};
    CHK_ALL_VOLATILITÄT = check(box, "CHK_ALL_VOLATILITÄT", "an");
    grid.grid->addWidget(CHK_ALL_VOLATILITÄT, 0, 1);

    IMG_VOLATILITÄT_KURS = statePicture(box, "IMG_VOLATILITÄT_KURS");
    Check_Volatilität_Kurs = check(box, "Check_Volatilität_Kurs", "Kurs-Schwankung");
    Check_Volatilität_Kurs->setToolTip(QStringLiteral("Dieser Filter basiert auf Kurs-Schwankungen"));
    Label_DUM_ONE_GREATER_THAN = text(box, "Label_DUM_ONE_GREATER_THAN", "1x > als");
    Combo_KURS_Schwankungen = combo(box, "Combo_KURS_Schwankungen");
    Label_DUM_PCT_LASTDAY = text(box, "Label_DUM_PCT_LASTDAY", "% zum Vortag");
    Label_DUM_LAST = text(box, "Label_DUM_LAST", "letzten");
    combo_ZEITRAUM_KURS_SCHWANKUNGEN = combo(box, "combo_ZEITRAUM_KURS_SCHWANKUNGEN");
    Label_Volatilität_Kurs_Input = count(box, "Label_Volatilität_Kurs_Input");
    Label_VOLATILITÄT_Kurs_Output = count(box, "Label_VOLATILITÄT_Kurs_Output");
    Label_Count_VOLATILITÄT_KURS = count(box, "Label_Count_VOLATILITÄT_KURS");
    grid.add(IMG_VOLATILITÄT_KURS, Check_Volatilität_Kurs, nullptr,
             row(box, {Label_DUM_ONE_GREATER_THAN, Combo_KURS_Schwankungen, Label_DUM_PCT_LASTDAY, Label_DUM_LAST,
                       combo_ZEITRAUM_KURS_SCHWANKUNGEN, plain("Tage")}),
             Label_VOLATILITÄT_Kurs_Output, Label_Count_VOLATILITÄT_KURS, Label_Volatilität_Kurs_Input);

    IMG_VOLATILITÄT_KURS_ZEITRAUM = statePicture(box, "IMG_VOLATILITÄT_KURS_ZEITRAUM");
    Check_Volatilität_Kurs_Zeitraum = check(box, "Check_Volatilität_Kurs_Zeitraum", "Kurs-Schwankung");
    Check_Volatilität_Kurs_Zeitraum->setToolTip(QStringLiteral("Dieser Filter basiert auf Kurs-Schwankungen"));
    Label_DUM_FROM = text(box, "Label_DUM_FROM", "von");
    Combo_KURS_Schwankungen_Start = combo(box, "Combo_KURS_Schwankungen_Start", 96);
    Label_DUM_TO = text(box, "Label_DUM_TO", "bis");
    Combo_KURS_Schwankungen_Ende = combo(box, "Combo_KURS_Schwankungen_Ende", 96);
    Label_DUM_GREATER_THAN = text(box, "Label_DUM_GREATER_THAN", "> als");
    Combo_KURS_ZEITRAUM_Schwankungen = combo(box, "Combo_KURS_ZEITRAUM_Schwankungen");
    Label_Volatilität_Kurs_Input2 = count(box, "Label_Volatilität_Kurs_Input2");
    Label_VOLATILITÄT_Kurs_Output2 = count(box, "Label_VOLATILITÄT_Kurs_Output2");
    Label_Count_VOLATILITÄT_KURS_Zeitraum = count(box, "Label_Count_VOLATILITÄT_KURS_Zeitraum");
    grid.add(IMG_VOLATILITÄT_KURS_ZEITRAUM, Check_Volatilität_Kurs_Zeitraum, nullptr,
             row(box, {Label_DUM_FROM, Combo_KURS_Schwankungen_Start, Label_DUM_TO, Combo_KURS_Schwankungen_Ende,
                       Label_DUM_GREATER_THAN, Combo_KURS_ZEITRAUM_Schwankungen, plain("%")}),
             Label_VOLATILITÄT_Kurs_Output2, Label_Count_VOLATILITÄT_KURS_Zeitraum, Label_Volatilität_Kurs_Input2);

    IMG_VOLATILITÄT_Volumen = statePicture(box, "IMG_VOLATILITÄT_Volumen");
    Check_Volatilität_Volumen = check(box, "Check_Volatilität_Volumen", "Volumen-Schwankung");
    Check_Volatilität_Volumen->setToolTip(QStringLiteral("Dieser Filter basiert auf den Schwankungen der Volumina"));
    Combo_Volumen_Schwankungen = combo(box, "Combo_Volumen_Schwankungen");
    Label_DUM_PCT_LASTDAY2 = text(box, "Label_DUM_PCT_LASTDAY2", "% zum Vortag");
    Label_DUM_LAST2 = text(box, "Label_DUM_LAST2", "letzten");
    combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN = combo(box, "combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN");
    Label_Volatilität_Volumen_Input = count(box, "Label_Volatilität_Volumen_Input");
    Label_VOLATILITÄT_Volumen_Output = count(box, "Label_VOLATILITÄT_Volumen_Output");
    Label_Count_VOLATILITÄT_Volumen = count(box, "Label_Count_VOLATILITÄT_Volumen");
    grid.add(IMG_VOLATILITÄT_Volumen, Check_Volatilität_Volumen, nullptr,
             row(box, {plain("1x > als"), Combo_Volumen_Schwankungen, Label_DUM_PCT_LASTDAY2, Label_DUM_LAST2,
                       combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN, plain("Tage")}),
             Label_VOLATILITÄT_Volumen_Output, Label_Count_VOLATILITÄT_Volumen, Label_Volatilität_Volumen_Input);
    return box;
}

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
    layout->setRowStretch(2, 3);
    layout->setRowStretch(5, 2);
    return box;
}

QWidget* Frm_FILTER::Create_Price_Value() {
    Frame_Value = frame(this, "Frame_Value", "Kurs-Filter");
    QGroupBox* box = Frame_Value;
    auto* layout = new QGridLayout(box);
    Check_KURSWERT_FILTER = check(box, "Check_KURSWERT_FILTER", "an");
    const char* modes[] = {"Relativ", "Absolut"};
    for (int i = 0; i < 2; ++i) {
        auto& option = Option_KURS_FILTER[static_cast<std::size_t>(i)];
        option = new QRadioButton(u8(modes[i]), box);
        option->setObjectName(QStringLiteral("Option_KURS_FILTER_%1").arg(i));
        auto& bound = Check1[static_cast<std::size_t>(i)];
        bound = new QCheckBox(QStringLiteral("Wert liegt um min."), box);
        bound->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    Option_KURS_FILTER[0]->setChecked(true);
    Combo_Minimum = combo(box, "Combo_Minimum", 50);
    Combo_Maximum = combo(box, "Combo_Maximum", 50);
    Label2 = text(box, "Label2", "% über dem Minimum");
    Label4 = text(box, "Label4", "% unter dem Maximum");
    layout->addWidget(row(box, {Check_KURSWERT_FILTER, Option_KURS_FILTER[0], Option_KURS_FILTER[1]}), 0, 0, 1, 3);
    layout->addWidget(Check1[0], 1, 0);
    layout->addWidget(Combo_Minimum, 1, 1);
    layout->addWidget(Label2, 1, 2);
    layout->addWidget(Check1[1], 2, 0);
    layout->addWidget(Combo_Maximum, 2, 1);
    layout->addWidget(Label4, 2, 2);
    return box;
}

void Frm_FILTER::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}
