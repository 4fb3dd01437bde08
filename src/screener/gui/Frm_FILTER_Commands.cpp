// The screener window's set-up and the handlers that keep its controls consistent: the
// slider captions, the state pictures, the master boxes, the input and age choices, the
// price-value frame, the candlestick selection and the filter menu.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/PathResolver.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "screener/CandlestickStage.h"
#include "screener/CriterionLists.h"
#include "screener/FilterChoices.h"
#include "screener/FilterNumbers.h"
#include "screener/FilterSetup.h"
#include "marketdata/PortfolioLists.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_Texts.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ShellState.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Joins the parts of a message text that go on separate lines.
QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Each period row that has a slider re-captions its check box with Slider_Caption on every slider
// move; a row without a slider keeps the caption that Form_Load gives it.
void Frm_FILTER::Connect_Handlers() {
    for (const screener::PeriodCaption& row : screener::Period_Captions()) {
        if (!row.slider) continue;
        auto* bar = findChild<QSlider*>(u8(row.slider));
        auto* box = findChild<QCheckBox*>(u8(row.check));
        connect(bar, &QSlider::valueChanged, box,
                [box, &row](int position) { box->setText(screener::Slider_Caption(row, position)); });
    }
    // Pairs each criterion's check box with its state picture. Each picture is drawn once at once
    // and again on every state change, so it is right before any click.
    const std::pair<QCheckBox*, QLabel*> pictures[] = {
        {Check_AKTIEN_ALTER, IMG_AktienAlter},
        {Check_Marktkapitalisierung, IMG_MARKTKAPITAL},
        {Check_EPS, IMG_EPS},
        {Check_PE, IMG_PE},
        {Check_EBITA, IMG_EBITA},
        {Check_ADX, IMG_ADX},
        {Check_CCI, IMG_CCI},
        {Check_DM_PLUS_MINUS, IMG_DM_PLUS_MINUS},
        {Check_DMI, IMG_DMI},
        {Check_Veltrake, IMG_VELTRAKE},
        {Check_KAMA, IMG_KAMA},
        {Check_K_PCT_D, IMG_K_PCT_D},
        {Check_MFI, IMG_MFI},
        {Check_Momentum, IMG_Momentum},
        {Check_ROC, IMG_ROC},
        {Check_RSI, IMG_RSI},
        {Check_RVI, IMG_RVI},
        {Check_TBI, IMG_TBI},
        {Check_Williams, IMG_WILLIAMS},
        {Check_Bollinger_VOLATILITÄT, IMG_Bollinger},
        {Check_Bollinger_Ausreisser, IMG_Bollinger_Ausreisser},
        {Check_Bollinger_Trends, IMG_BOLLINGER_TRENDS},
        {Check_Bollinger_ENGPASS, IMG_BOLLINGER_ENGPASS},
        {Check_Bollinger_Indikator, IMG_BOLLINGER_Indikator},
        {Check_GD1, IMG_GD1},
        {Check_Volatilität_Kurs, IMG_VOLATILITÄT_KURS},
        {Check_Volatilität_Kurs_Zeitraum, IMG_VOLATILITÄT_KURS_ZEITRAUM},
        {Check_Volatilität_Volumen, IMG_VOLATILITÄT_Volumen},
    };
    for (const auto& [box, picture] : pictures) {
        Show_State_Picture(box, picture);
        connect(box, &QCheckBox::stateChanged, this, [this, box = box, picture = picture] { Show_State_Picture(box, picture); });
    }

    // The three groups that the master boxes switch. A box is switched only through the one group
    // it is listed in.
    const std::vector<QCheckBox*> fundamentals{Check_Marktkapitalisierung, Check_EPS, Check_PE, Check_EBITA};
    const std::vector<QCheckBox*> indicators{
        Check_Bollinger_VOLATILITÄT, Check_Bollinger_Ausreisser, Check_Bollinger_Trends, Check_Bollinger_ENGPASS,
        Check_Bollinger_Indikator, Check_ADX, Check_CCI, Check_DM_PLUS_MINUS, Check_DMI, Check_Veltrake, Check_KAMA,
        Check_K_PCT_D, Check_Momentum, Check_MFI, Check_ROC, Check_RSI, Check_RVI, Check_TBI, Check_Williams,
        Check_GD1};
    const std::vector<QCheckBox*> volatility{Check_Volatilität_Kurs, Check_Volatilität_Kurs_Zeitraum,
                                             Check_Volatilität_Volumen};
    // Each setChecked in Set_Checks fires that box's stateChanged, so the group's pictures follow
    // the master box. Values applied from a file arrive in file order, so a master box read after
    // its group switches the whole group again.
    connect(CHK_ALL_FUNDAMENTALDATEN, &QCheckBox::toggled, this, [this, fundamentals](bool on) { Set_Checks(fundamentals, on); });
    connect(CHK_ALL_INDIKATOR, &QCheckBox::toggled, this, [this, indicators](bool on) { Set_Checks(indicators, on); });
    connect(CHK_ALL_VOLATILITÄT, &QCheckBox::toggled, this, [this, volatility](bool on) { Set_Checks(volatility, on); });

    // Switches between an absolute date and an age in days.
    connect(Check_Alter_Absolut, &QCheckBox::toggled, this, &Frm_FILTER::Check_Alter_Absolut_Click);
    // A radio button emits toggled both when it turns off and when it turns on; the check on `on`
    // runs the handler once, with the index of the new choice.
    for (int i = 0; i < 3; ++i)
        connect(Option_INPUT[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option_INPUT_Click(i);
        });
    for (int i = 0; i < 2; ++i)
        connect(Option_KURS_FILTER[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option_KURS_FILTER_Click(i);
        });
    connect(CMD_CANDLE_ADD, &QPushButton::clicked, this, &Frm_FILTER::CMD_CANDLE_ADD_Click);
    connect(CMD_CANDLE_SUB, &QPushButton::clicked, this, &Frm_FILTER::CMD_CANDLE_SUB_Click);
    connect(MENU_LOAD_FILTER, &QAction::triggered, this, &Frm_FILTER::Load_Filter_File);
    connect(MENU_SAVE_FILTER, &QAction::triggered, this, &Frm_FILTER::Save_Filter_File);
    connect(CMD_CLOSE, &QPushButton::clicked, this, &QWidget::close);
    connect(CMD_FILTER, &QPushButton::clicked, this, &Frm_FILTER::CMD_FILTER_Click);
    connect(CMD_ERGEBNIS_UEBERNEHMEN, &QPushButton::clicked, this, &Frm_FILTER::CMD_ERGEBNIS_UEBERNEHMEN_Click);
    // Each count label named in Criterion_List_Labels becomes clickable and opens the list behind
    // its count.
    for (const QString& name : screener::Criterion_List_Labels()) {
        auto* label = findChild<CountLabel*>(name);
        label->setClickable(true);
        connect(label, &CountLabel::clicked, this, [this, name] { Show_Criterion_List(name); });
    }

    // Kept as a callable member; Load_Filter_File and Save_Filter_File test it before use. It
    // returns an empty string when the dialog is cancelled, which both treat as a stop. When
    // saving it accepts a new name and adds the suffix "Filter" if none is typed.
    Choose_Filter_File = [this](bool saving) {
        const QString folder = platform::ensureFolder(modules_.files.App_Path() + QStringLiteral("/DATA/FILTER"));
        QFileDialog dialog(this, windowTitle(), folder, QStringLiteral("Filter (*.Filter)"));
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The definition asks before it replaces a file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(QStringLiteral("Filter"));
        if (dialog.exec() != QDialog::Accepted) return QString();
        return dialog.selectedFiles().value(0);
    };
}

// Language texts are applied first, so the captions from Setup_Caption replace them for the period
// boxes. If the handlers are already connected, a slider whose value changes here re-captions its
// box through Slider_Caption. A setValue with an unchanged value emits nothing, so that box keeps
// the Setup_Caption text.
void Frm_FILTER::Form_Load() {
    Apply_Language_Texts_Frm_FILTER(modules_.files, modules_.texts.Language_File_Path, *this);
    const IndicatorParameters& parameters = modules_.parameters;
    for (const screener::PeriodCaption& row : screener::Period_Captions())
        findChild<QCheckBox*>(u8(row.check))->setText(screener::Setup_Caption(row, parameters));
    for (const screener::PeriodCaption& row : screener::Period_Captions())
        if (row.slider) findChild<QSlider*>(u8(row.slider))->setValue(parameters.*row.period);

    // Starts with the portfolio count, the count that choice 0 of Option_INPUT shows as well.
    Label_Alter_INPUT->setText(QString::number(modules_.portfolios.Portfolio_Count));
    Combo_Index->clear();
    Combo_Index->addItems(modules_.portfolios.Portfolio_Names());
    // A stored portfolio name is shown as the edit text even if it is not among the items; without
    // one, the first portfolio is chosen.
    const QString current = modules_.shell.Current_Portfolio_Name.trimmed();
    if (!current.isEmpty()) Combo_Index->setEditText(current);
    else if (Combo_Index->count() > 0) Combo_Index->setCurrentIndex(0);

    // The symbols found in the price folder are stored in the screener module. Their count label
    // is what Option_INPUT_Click(2) later copies.
    modules_.screener.Kurse_Folder_Symbols = screener::Scan_Kurse_Folder(modules_.files);
    Label_AKTIEN_VERZEICHNIS_ALL->setText(QString::number(modules_.screener.Kurse_Folder_Count()));
    Fill_Combo_Boxes();
    List_CANDLE_POOL->clear();
    for (const screener::CandlePoolEntry& entry : screener::Candle_Pool()) List_CANDLE_POOL->addItem(u8(entry.name));
    Combo_Datum->setEditText(screener::Filter_Date_Text(modules_.clock.now().date()));
}

// Rebuilds every set-up combo from Filter_Combo_Setup for today's date. If the item to select is
// not in the list, indexOf gives -1 and the box is left with no current item.
void Frm_FILTER::Fill_Combo_Boxes() {
    for (const screener::ComboSetup& setup : screener::Filter_Combo_Setup(modules_.clock.now().date())) {
        auto* box = findChild<QComboBox*>(u8(setup.control));
        box->clear();
        box->addItems(setup.items);
        box->setCurrentIndex(static_cast<int>(setup.items.indexOf(setup.selected)));
    }
}

// Only a fully checked box shows green; a partially checked or unchecked box shows grey.
void Frm_FILTER::Show_State_Picture(QCheckBox* check, QLabel* picture) {
    picture->setPixmap(check->checkState() == Qt::Checked ? IMG_GREEN->pixmap() : IMG_GREY->pixmap());
}

void Frm_FILTER::Set_Checks(const std::vector<QCheckBox*>& checks, bool on) {
    for (QCheckBox* check : checks) check->setChecked(on);
}

// A checked box shows the date combo alone; unchecked, it shows the day-count combo with its
// "Tage" label.
void Frm_FILTER::Check_Alter_Absolut_Click() {
    const bool absolute = Check_Alter_Absolut->isChecked();
    Combo_Datum->setVisible(absolute);
    Combo_Aktienalter->setVisible(!absolute);
    Label_Tage->setVisible(!absolute);
}

// Choice 0 shows the index combo and choice 1 the sector combo; choice 2 hides both. The count
// label changes only for choices 0 and 2, so choice 1 leaves the count that was shown last.
void Frm_FILTER::Option_INPUT_Click(int index) {
    Combo_Index->setVisible(index == 0);
    Combo_Branche->setVisible(index == 1);
    if (index == 0) Label_Alter_INPUT->setText(QString::number(modules_.portfolios.Portfolio_Count));
    if (index == 2) Label_Alter_INPUT->setText(Label_AKTIEN_VERZEICHNIS_ALL->text());
}

// Both combos are cleared first so the items of the two modes never mix. Mode 0 frames percentages
// around the minimum and maximum; mode 1 shows absolute dollar bounds with the single items 100
// and 120.
void Frm_FILTER::Option_KURS_FILTER_Click(int index) {
    Combo_Minimum->clear();
    Combo_Maximum->clear();
    if (index == 0) {
        Check1[0]->setText(QStringLiteral("Wert liegt um"));
        Check1[1]->setText(QStringLiteral("Wert liegt um"));
        Label2->setText(QStringLiteral("% über dem Minimum"));
        Label4->setText(QStringLiteral("% unter dem Maximum"));
        Combo_Minimum->addItems(screener::Kurs_Filter_Relative_Items());
        Combo_Maximum->addItems(screener::Kurs_Filter_Relative_Items());
    } else {
        Check1[0]->setText(QStringLiteral("größer als"));
        Check1[1]->setText(QStringLiteral("kleiner als"));
        Label2->setText(QStringLiteral("$"));
        Label4->setText(QStringLiteral("$"));
        Combo_Minimum->addItem(QStringLiteral("100"));
        Combo_Maximum->addItem(QStringLiteral("120"));
    }
    Combo_Minimum->setCurrentIndex(0);
    Combo_Maximum->setCurrentIndex(0);
}

void Frm_FILTER::CMD_CANDLE_ADD_Click() {
    // Without a chosen pool entry there is nothing to add.
    const QListWidgetItem* chosen = List_CANDLE_POOL->currentItem();
    if (!chosen || !chosen->isSelected()) return;
    const QString name = chosen->text();
    // A linear search by name: a formation may be chosen only once.
    for (int i = 0; i < List_CANDLE_AUSWAHL->count(); ++i) {
        if (List_CANDLE_AUSWAHL->item(i)->text() != name) continue;
        const LanguageTexts& t = modules_.texts;
        modules_.msg.Show(t.Msg_Cs_Formation_Already_Chosen_Header,
                          t.Msg_Cs_Formation_Already_Chosen_Text_01 + name + kCrLf + t.Msg_Please_Verify_Selection_Text_01,
                          platform::MsgStyleInformation);
        return;
    }
    List_CANDLE_AUSWAHL->addItem(name);
    // Adding a formation switches the candlestick stage on; removing one never switches it off.
    if (!Check_CS_ANALYSE->isChecked()) Check_CS_ANALYSE->setChecked(true);
}

// currentRow() is -1 when no row is current. A current row that is not selected, or has empty
// text, counts as no choice as well.
void Frm_FILTER::CMD_CANDLE_SUB_Click() {
    const int row = List_CANDLE_AUSWAHL->currentRow();
    const QListWidgetItem* chosen = row >= 0 ? List_CANDLE_AUSWAHL->item(row) : nullptr;
    if (!chosen || !chosen->isSelected() || chosen->text().isEmpty()) {
        const LanguageTexts& t = modules_.texts;
        modules_.msg.Show(t.Msg_No_Selection_Made_Header,
                          t.Msg_No_Cs_Selection_Made_Text_01 + kCrLf + t.Msg_No_Cs_Selection_Made_Text_02,
                          platform::MsgStyleInformation);
        return;
    }
    // takeItem only detaches the item from the list, so it is deleted here.
    delete List_CANDLE_AUSWAHL->takeItem(row);
    // Clears the current row and the selection, so a second click without a new choice reports
    // that nothing is chosen.
    List_CANDLE_AUSWAHL->setCurrentRow(-1);
    List_CANDLE_AUSWAHL->clearSelection();
}

void Frm_FILTER::Load_Filter_File() {
    const QString path = Choose_Filter_File ? Choose_Filter_File(false).trimmed() : QString();
    // A cancelled dialog or a blank path leaves the form unchanged.
    if (path.isEmpty()) return;
    const auto values = screener::Load_Filter_File(modules_.files, modules_.msg, modules_.texts, path);
    // An empty result means the file was not read, and no value is applied.
    if (!values) return;
    // The title names the file only after it has been read.
    setWindowTitle(QStringLiteral("Filter ") + path);
    for (const screener::FilterAssignment& value : *values) Apply_Filter_Value(value);
    // The fundamentals frame's "an" is not in the file: it follows its four criteria (on
    // while one of them is), without switching them itself.
    const QSignalBlocker quiet(CHK_ALL_FUNDAMENTALDATEN);
    CHK_ALL_FUNDAMENTALDATEN->setChecked(Check_Marktkapitalisierung->isChecked() || Check_EPS->isChecked() ||
                                         Check_PE->isChecked() || Check_EBITA->isChecked());
}

void Frm_FILTER::Save_Filter_File() {
    // The file holds each number as its box reads it and each choice as its list writes it; a
    // box in use that holds neither is named before a file is chosen, and nothing is written.
    Show_Typed_Choices();
    const std::optional<screener::FilterSettings> settings = screener::Read_Filter_Boxes(
        Filter_Settings(), [this](const QString& control) { return Box_Name(control); }, modules_.msg, modules_.texts);
    if (!settings) return;
    const QString path = Choose_Filter_File ? Choose_Filter_File(true).trimmed() : QString();
    if (path.isEmpty()) return;
    // The title changes only when the write succeeds.
    if (screener::Save_Filter_File(modules_.files, modules_.msg, modules_.texts, path, *settings))
        setWindowTitle(QStringLiteral("Filter ") + path);
}

// A typed text that maps to a different choice is replaced by that choice. Text that maps to no
// choice stays as typed.
void Frm_FILTER::Show_Typed_Choices() {
    for (const screener::FilterChoiceBox& box : screener::Filter_Choice_Boxes()) {
        auto* combo = findChild<QComboBox*>(u8(box.control));
        const std::optional<QString> choice = screener::Filter_Choice_Of(combo->currentText(), box);
        if (choice && *choice != combo->currentText()) platform::showComboChoice(*combo, *choice);
    }
}

// Builds a readable name from the caption of the criterion's switch and whatever stands just
// before the box in its layout. For example, a caption "EPS:" and a label "%" before the box give
// "EPS %". A control found in neither table, or one that is not a combo box, is named by its
// object name.
QString Frm_FILTER::Box_Name(const QString& control) const {
    const screener::FilterNumberBox* number = screener::Filter_Number_Box(control);
    const screener::FilterChoiceBox* choice = screener::Filter_Choice_Box(control);
    const char* switchName = number ? number->criterion : choice ? choice->criterion : nullptr;
    auto* combo = findChild<QComboBox*>(control);
    if (!switchName || !combo) return control;
    // The candlestick stage's switch is its frame's "an": the frame names it.
    const QString criterion = QLatin1StringView(switchName) == QLatin1StringView("Check_CS_ANALYSE")
                                  ? Frame_Candlestick->title()
                                  : findChild<QCheckBox*>(u8(switchName))->text();
    QString name = criterion.trimmed();
    if (name.endsWith(u':')) name = name.chopped(1).trimmed();
    // What stands before the box in its row: a caption, or a fundamental's comparison.
    const QLayout* row = combo->parentWidget() ? combo->parentWidget()->layout() : nullptr;
    // indexOf gives -1 for a box outside that layout, and a box at position 0 has nothing before
    // it. itemAt(...)->widget() is null for a spacer.
    const int at = row ? row->indexOf(combo) : -1;
    const QWidget* before = at > 0 ? row->itemAt(at - 1)->widget() : nullptr;
    QString beside;
    if (const auto* label = qobject_cast<const QLabel*>(before)) beside = label->text();
    if (const auto* comparison = qobject_cast<const QComboBox*>(before)) beside = comparison->currentText();
    beside = beside.trimmed();
    return beside.isEmpty() ? name : name + u' ' + beside;
}

// Takes a snapshot keyed by object name: each check box as 1 (checked), 2 (partially checked) or
// 0, each slider by its value, and each combo by its current text. Option_INPUT is set only if one
// of its buttons is checked. The chosen formations are kept in list order.
screener::FilterSettings Frm_FILTER::Filter_Settings() const {
    screener::FilterSettings settings;
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        settings.set(box->objectName(), QString::number(box->checkState() == Qt::Checked ? 1
                                                        : box->checkState() == Qt::PartiallyChecked ? 2
                                                                                                    : 0));
    for (const QSlider* bar : findChildren<QSlider*>()) settings.set(bar->objectName(), QString::number(bar->value()));
    for (const QComboBox* box : findChildren<QComboBox*>()) settings.set(box->objectName(), box->currentText());
    for (int i = 0; i < 3; ++i)
        if (Option_INPUT[static_cast<std::size_t>(i)]->isChecked()) settings.set(QStringLiteral("Option_INPUT"), QString::number(i));
    for (int i = 0; i < List_CANDLE_AUSWAHL->count(); ++i)
        settings.List_CANDLE_AUSWAHL.append(List_CANDLE_AUSWAHL->item(i)->text());
    return settings;
}

// A name with no matching control is skipped. Because the setters fire the connected handlers,
// pictures, master groups and the input choice all follow as each value is applied.
void Frm_FILTER::Apply_Filter_Value(const screener::FilterAssignment& value) {
    using K = screener::FilterValueKind;
    switch (value.kind) {
    case K::State:
        // Only 1 checks the box; any other number unchecks it, so a saved 2 (partially checked)
        // loads as unchecked.
        if (auto* box = findChild<QCheckBox*>(value.control)) box->setChecked(platform::wholeNumberOf(value.value) == 1);
        break;
    case K::Position:
        if (auto* bar = findChild<QSlider*>(value.control)) bar->setValue(platform::wholeNumberOf(value.value));
        break;
    case K::Text:
        if (auto* box = findChild<QComboBox*>(value.control)) box->setEditText(value.value);
        break;
    case K::Names:
        // The file's list replaces the current selection rather than adding to it.
        List_CANDLE_AUSWAHL->clear();
        List_CANDLE_AUSWAHL->addItems(screener::Filter_Names_Of(value.value));
        break;
    case K::Option:
        // An index outside 0 to 2 is ignored. setChecked(true) fires toggled, so
        // Option_INPUT_Click runs for the loaded choice.
        if (const int index = platform::wholeNumberOf(value.value); index >= 0 && index < 3)
            Option_INPUT[static_cast<std::size_t>(index)]->setChecked(true);
        break;
    }
}
