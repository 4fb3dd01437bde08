// The trading-system window: its frame (menus, banner, tabs, buttons), the binding of its
// parameter controls to the simulation module's record, the names of its number boxes in
// the messages about them and what the module shows in it.
#include "tradingsystems/gui/Frm_SIMULATION.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/gui/CommonDialog.h"
#include "platform/gui/WindowPlacement.h"
#include "marketdata/PortfolioLists.h"
#include "shell/LanguageTexts.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/gui/Frm_SIMULATION_Texts.h"
#include "tradingsystems/gui/SimulationWidgets.h"

using tradingsystems::RecordControl;
using tradingsystems::RecordField;

namespace {

// The window's background, &H00C0C0C0.
constexpr int kWindowColour = 0xC0C0C0;
// Height of the menu bar. The banner starts below it, and the tab widget starts 6 pixels below the
// banner (22 + 56 + 6 = 84).
constexpr int kBannerTop = 22;
constexpr int kBannerHeight = 56;

}  // namespace

// The order of the build steps matters. buildFrame creates SSTab_HS with five empty pages before
// the tab builders fill them. bindRecord finds controls by objectName, so it must come after every
// tab is built. connectCommands needs the buttons and Picture_INFO. Texts, banner width and the
// record come later, in Form_Load.
Frm_SIMULATION::Frm_SIMULATION(const SimulationWindowModules& modules, SimulationWindowHost& host)
    : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_SIMULATION"));
    setWindowTitle(QStringLiteral("Handels-Simulation"));
    // Fixed single border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The fixed size is given in twips and converted to pixels.
    setFixedSize(platform::twipsToPixels(15300), platform::twipsToPixels(11790));
    simwidgets::setBackColour(this, kWindowColour);
    buildFrame();
    buildGeneralTab(SSTab_HS->widget(0));
    buildBuyTab(SSTab_HS->widget(1));
    buildSellTab(SSTab_HS->widget(2));
    buildResultTab(SSTab_HS->widget(3));
    buildListTab(SSTab_HS->widget(4));
    bindRecord();
    connectCommands();
    platform::centreOnScreen(this);
}

// Detaches this window from the simulation module, which Form_Load attached through setView, so
// the module no longer holds a destroyed view.
Frm_SIMULATION::~Frm_SIMULATION() { modules_.simulation.unsetView(this); }

void Frm_SIMULATION::buildFrame() {
    Menu_Bar = new QMenuBar(this);
    Menu_Bar->setObjectName(QStringLiteral("Menu_Bar"));
    // Placed by hand across the top kBannerTop pixels of the window.
    Menu_Bar->setGeometry(0, 0, width(), kBannerTop);
    auto menu = [this](const char* name, const QString& title) {
        QMenu* m = Menu_Bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto entry = [this](QMenu* parent, const char* name, const QString& text, const QKeySequence& keys = {}) {
        QAction* a = parent->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        // The shortcut works wherever the focus is in the window.
        a->setShortcutContext(Qt::WindowShortcut);
        // The action is also added to the window itself, so that together with WindowShortcut its
        // key works while the menu is closed.
        addAction(a);
        return a;
    };
    MENU_FILE = menu("MENU_FILE", QStringLiteral("Datei"));
    MENU_SIM_LADEN =
        entry(MENU_FILE, "MENU_SIM_LADEN", QStringLiteral("Simulation laden"), QKeySequence(Qt::CTRL | Qt::Key_L));
    MENU_SIM_SPEICHERN = entry(MENU_FILE, "MENU_SIM_SPEICHERN", QStringLiteral("Simulation speichern unter"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    MENU_OPTIMIERUNG = menu("MENU_OPTIMIERUNG", QStringLiteral("Optimierung"));
    MENU_HS_OPTIMIERUNG = entry(MENU_OPTIMIERUNG, "MENU_HS_OPTIMIERUNG", QStringLiteral("Handels-System optimieren"));

    IMG_Header =
        simwidgets::label(this, QStringLiteral("IMG_Header"), QString(), 0, kBannerTop, width(), kBannerHeight);
    // A first banner under the default title; Form_Load redraws it wider, with the caption from
    // the language file.
    IMG_Header->setPixmap(simwidgets::bannerPicture(width(), kBannerHeight, windowTitle()));

    SSTab_HS = new QTabWidget(this);
    SSTab_HS->setObjectName(QStringLiteral("SSTab_HS"));
    SSTab_HS->setGeometry(8, kBannerTop + kBannerHeight + 6, width() - 16, 620);
    for (const QString& caption :
         {QStringLiteral("Allgemeines"), QStringLiteral("Kaufbedingungen"), QStringLiteral("Verkaufbedingungen"),
          QStringLiteral("Trading-Ergebnis"), QStringLiteral("Trading-Protokoll")}) {
        auto* page = new QWidget;
        simwidgets::setBackColour(page, kWindowColour);
        SSTab_HS->addTab(page, caption);
    }

    // The chart check box and the button row lie 12 pixels under the tabs, and the check box sits
    // 5 pixels lower than the buttons.
    const int row = SSTab_HS->geometry().bottom() + 12;
    Check_SHOW_IN_CHART = simwidgets::checkBox(this, QStringLiteral("Check_SHOW_IN_CHART"),
                                               QStringLiteral("Zeige Trades im Chart"), 12, row + 5, 260);
    auto button = [this, row](const char* name, const QString& caption, int x, int w) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, row, w, 30);
        // No button takes Enter just because it has the focus; only CMD_Start, the default button,
        // takes it.
        b->setAutoDefault(false);
        return b;
    };
    CMD_TRADING_ERGEBNISSE_CHART = button("CMD_TRADING_ERGEBNISSE_CHART", QStringLiteral("Equity-Chart"), 520, 110);
    CMD_TRADING_ERGEBNISSE_CHART->setToolTip(QStringLiteral("Zeige Ergebnisse als Equity-Chart"));
    BTN_Export_to_Excel = button("BTN_Export_to_Excel", QStringLiteral("Export to Excel"), 640, 120);
    BTN_Export_to_Excel->setToolTip(QStringLiteral("Export Results to Excel"));
    CMD_Start = button("CMD_Start", QStringLiteral("Simulation"), 770, 110);
    // The default button: Enter anywhere in the window starts a run.
    CMD_Start->setDefault(true);
    CMD_Cancel = button("CMD_Cancel", QStringLiteral("Abbruch"), 890, 110);

    CommonDialog1 = new CommonDialog(this);
}

// Connects each control named in Record_Fields to recordChanged through the change signal of its
// kind. A field with no control of that name is skipped, so boundControls_ holds only existing
// controls, in field order, and Show_Record walks that list. Combo boxes report editTextChanged,
// their edit text; check and option buttons report toggled.
void Frm_SIMULATION::bindRecord() {
    for (const RecordField& field : tradingsystems::Record_Fields()) {
        auto* control = findChild<QWidget*>(field.objectName);
        if (!control) continue;
        boundControls_.append(control);
        const auto changed = [this, control] { recordChanged(control); };
        if (auto* text = qobject_cast<QLineEdit*>(control)) {
            connect(text, &QLineEdit::textChanged, this, changed);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            connect(combo, &QComboBox::editTextChanged, this, changed);
        } else if (auto* description = qobject_cast<QPlainTextEdit*>(control)) {
            connect(description, &QPlainTextEdit::textChanged, this, changed);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::toggled, this, changed);
        }
    }
    // Filtered so that eventFilter can make Enter start a run from the description box, which
    // would otherwise take Enter as a line break.
    Text_HS_Beschreibung->installEventFilter(this);
}

void Frm_SIMULATION::connectCommands() {
    connect(MENU_SIM_LADEN, &QAction::triggered, this, [this] { MENU_SIM_LADEN_Click(); });
    connect(MENU_SIM_SPEICHERN, &QAction::triggered, this, [this] { MENU_SIM_SPEICHERN_Click(); });
    connect(MENU_HS_OPTIMIERUNG, &QAction::triggered, this, [this] { MENU_HS_OPTIMIERUNG_Click(); });
    connect(CMD_Start, &QPushButton::clicked, this, [this] { CMD_Start_Click(); });
    connect(CMD_Cancel, &QPushButton::clicked, this, [this] { CMD_Cancel_Click(); });
    connect(BTN_Export_to_Excel, &QPushButton::clicked, this, [this] { BTN_Export_to_Excel_Click(); });
    connect(CMD_TRADING_ERGEBNISSE_CHART, &QPushButton::clicked, this,
            [this] { CMD_TRADING_ERGEBNISSE_CHART_Click(); });
    connect(Picture_INFO, &QToolButton::clicked, this, [this] { Picture_INFO_Click(); });
    // The portfolio box takes the stored portfolio again on every click of its check box.
    connect(Check_RUN_ALL_STOCKS, &QCheckBox::clicked, this,
            [this] { modules_.simulation.Check_RUN_ALL_STOCKS_Click(); });
}

// The captions are saved right after the language texts are applied, before any stored system
// changes the title, so Set_Caption and heldCaption can fall back to them. setView comes before
// Start_Window, so the module already has its view when the window starts.
void Frm_SIMULATION::Form_Load() {
    Apply_Language_Texts_Frm_SIMULATION(modules_.files, modules_.texts.Language_File_Path, *this);
    ownCaption_ = windowTitle();
    ownResultsTitle_ = Frame_Auswertung->title();
    ownHistoryCaption_ = Label_DUM_TRADING_HISTORY->text();
    nameNumberBoxes();
    // The banner spans the screen, less 20 twips (and the window on a smaller screen), under
    // the window's own caption in the language of the interface.
    int bannerWidth = width();
    if (const QScreen* screen = QApplication::primaryScreen())
        bannerWidth = std::max(width(), screen->geometry().width() - platform::twipsToPixels(20));
    IMG_Header->resize(bannerWidth, kBannerHeight);
    IMG_Header->setPixmap(simwidgets::bannerPicture(bannerWidth, kBannerHeight, ownCaption_));
    Combo_Index->clear();
    Combo_Index->addItems(modules_.portfolios.Portfolio_Names());
    modules_.simulation.setView(this);
    modules_.simulation.Start_Window(host_.Indicator_Box_Text());
}

// Reads the captions as shown, so it must run after the language texts are applied; Form_Load
// calls it right after them. The head of the first period column names every period box.
void Frm_SIMULATION::nameNumberBoxes() {
    // The messages about a number box name it by the captions the user sees beside it.
    tradingsystems::RecordBoxCaptions captions;
    captions.startCapital = Label_DUM_INITIAL_INVEST->text();
    captions.fees = Label_DUM_TRADING_FEE_PER_TRADE->text();
    captions.perBuy = Label_FEE_PER_BUY_TRADE->text();
    captions.perSale = Label_FEE_PER_SELL_TRADE->text();
    captions.analysisPeriod = Label_Analyse_Zeitraum->text();
    captions.buyConditions = Frame_Kauf->title();
    captions.secondBuyCondition = Check_2te_KAUF_Bedingung->text();
    captions.sellConditions = Frame_Verkauf->title();
    captions.secondSellCondition = Check_2te_VERKAUF_Bedingung->text();
    captions.period = Label_DUM_PERIODE[0]->text();
    captions.stopLoss = Check_ADD_STOP_LOSS->text();
    captions.timeExit = Frame_Zeit_Nach_Einstieg->title();
    captions.daysAfterBuy = Label_DUM_DAYS_AFTER_BUY->text();
    // A condition's operand boxes have no caption of their own: the message texts name them.
    if (!modules_.texts.Msg_Operand_Box_Indicator.isEmpty())
        captions.indicator = modules_.texts.Msg_Operand_Box_Indicator;
    if (!modules_.texts.Msg_Operand_Box_Parameter.isEmpty())
        captions.parameter = modules_.texts.Msg_Operand_Box_Parameter;
    modules_.simulation.runner.Box_Names = tradingsystems::Record_Box_Names(captions);
}

// Writes one control's value into its record field: text boxes and combo boxes as their text,
// check and option buttons as "1" or "0". Nothing is written while Show_Record fills the controls,
// so showing a record does not write each value back or call Record_Changed once per control.
void Frm_SIMULATION::recordChanged(QWidget* control) {
    if (showingRecord_) return;
    const RecordField* field = tradingsystems::Record_Field(control->objectName());
    if (!field) return;
    QString value;
    if (auto* text = qobject_cast<QLineEdit*>(control))
        value = text->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        value = combo->currentText();
    else if (auto* description = qobject_cast<QPlainTextEdit*>(control))
        value = description->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        value = button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // An option that was cleared hands the choice to its partner, which reports itself.
    if (field->control == RecordControl::Option && value != QStringLiteral("1")) return;
    // After the field is set, the module hears of the change, and the second rows, portfolio box
    // and category boxes are shown or hidden by the new values.
    field->set(modules_.simulation.record, value);
    modules_.simulation.Record_Changed();
    showRowVisibility();
}

// Copies the record into every bound control. A control is set only where it shows something else,
// so a box that already holds the value is left as it is.
void Frm_SIMULATION::Show_Record() {
    const tradingsystems::SimulationRecord& record = modules_.simulation.record;
    showingRecord_ = true;
    for (QWidget* control : boundControls_) {
        const RecordField* field = tradingsystems::Record_Field(control->objectName());
        const QString value = field->get(record);
        if (auto* text = qobject_cast<QLineEdit*>(control)) {
            if (text->text() != value) text->setText(value);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->currentText() != value) combo->setEditText(value);
        } else if (auto* description = qobject_cast<QPlainTextEdit*>(control)) {
            if (description->toPlainText() != value) description->setPlainText(value);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Check boxes take both states. An option button is only ever switched on; one whose
            // value is not "1" is left alone, because its partner is the one the record names.
            if (field->control == RecordControl::Check || value == QStringLiteral("1"))
                button->setChecked(value == QStringLiteral("1"));
        }
    }
    showingRecord_ = false;
    // Visibility is refreshed once, after all the controls are set.
    showRowVisibility();
}

// Reads the record, not the controls, so it gives the same result after Show_Record as after a
// single change. Label_DUM_PERIODE[1] and [3] are the period heads of the second buy row and the
// second sell row.
void Frm_SIMULATION::showRowVisibility() {
    const tradingsystems::SimulationRecord& record = modules_.simulation.record;
    // Hiding keeps the values; whether a second condition counts is its check box's alone.
    for (QWidget* control :
         {static_cast<QWidget*>(Combo_Kauf_Indikator[1]), static_cast<QWidget*>(Combo_Kauf_Bedingung[1]),
          static_cast<QWidget*>(Combo_Kauf_Parameter[1]), static_cast<QWidget*>(Combo_Kauf_Indikator_Periode[1]),
          static_cast<QWidget*>(Combo_Kauf_Parameter_Periode[1]), static_cast<QWidget*>(Label_DUM_PERIODE[1])})
        control->setVisible(record.Check_2te_KAUF_Bedingung);
    for (QWidget* control :
         {static_cast<QWidget*>(Combo_Verkauf_Indikator[1]), static_cast<QWidget*>(Combo_Verkauf_Bedingung[1]),
          static_cast<QWidget*>(Combo_Verkauf_Parameter[1]), static_cast<QWidget*>(Combo_Verkauf_Indikator_Periode[1]),
          static_cast<QWidget*>(Combo_Verkauf_Parameter_Periode[1]), static_cast<QWidget*>(Label_DUM_PERIODE[3])})
        control->setVisible(record.Check_2te_VERKAUF_Bedingung);
    Combo_Index->setVisible(record.Check_RUN_ALL_STOCKS);
    for (QCheckBox* category :
         {Check_RUN_Oszillatoren, Check_RUN_Trendfolger, Check_RUN_BANDS, Check_RUN_PIVOTPOINTS, Check_RUN_Sonstige})
        category->setVisible(record.Check_RUN_ALL_HS);
}

void Frm_SIMULATION::Set_Caption(const QString& caption) {
    // An empty caption restores the window's own caption from the language file.
    setWindowTitle(caption.isEmpty() ? ownCaption_ : caption);
}

QString Frm_SIMULATION::heldCaption() const {
    const QString caption = modules_.simulation.Window_Caption();
    return caption.isEmpty() ? ownCaption_ : caption;
}

// Finds each category's check box by the name SIM_Categories gives, and gives it the caption of
// the same index; a name with no such box is skipped.
void Frm_SIMULATION::Show_Category_Captions(const std::array<QString, tradingsystems::kCategoryCount>& captions) {
    const auto& categories = tradingsystems::SIM_Categories();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (auto* box = findChild<QCheckBox*>(QString::fromLatin1(categories[i].checkBox))) box->setText(captions[i]);
}

bool Frm_SIMULATION::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are looked at here; every other event goes straight to QDialog's filter.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == Text_HS_Beschreibung && enter) {
        // Enter starts a run here too; Ctrl+Enter begins a new line.
        if (key->modifiers() & Qt::ControlModifier)
            Text_HS_Beschreibung->insertPlainText(QStringLiteral("\n"));
        else
            CMD_Start->click();
        // Returning true stops the box from also inserting its own line break, for plain Enter and
        // for Ctrl+Enter alike.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Left empty because QDialog calls reject on Escape and would otherwise close the dialog.
void Frm_SIMULATION::reject() {
    // Escape closes nothing: the window has no cancel key.
}

void Frm_SIMULATION::closeEvent(QCloseEvent* event) {
    // The close box gives the window up without storing the portfolio.
    event->accept();
    emit closedByUser();
}

// Searches all descendants by objectName on every call; returns nullptr when no label has that
// name.
QLabel* Frm_SIMULATION::Value_Label(const QString& objectName) const { return findChild<QLabel*>(objectName); }
