/*
 * Runs the dialog that books a share purchase into the depot. The constructor builds the controls
 * and creates a DayQuote helper over the date picker, price box, fee box and book button; that
 * helper asks depot::DepotBuy for a day's quote. Form_Load applies the language texts, passes the
 * resulting captions to the DepotBuy object as box names, fills the symbol list and shows the
 * proposal for the current share. proposedSymbol_ records the symbol the boxes were last filled
 * for. Leaving the symbol box, Buy_Share and booking therefore re-propose only when the symbol
 * really changed.
 */
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "depot/Depot.h"
#include "depot/ShareSymbol.h"
#include "depot/gui/DepotPictures.h"
#include "depot/gui/DepotWindowTexts.h"
#include "platform/Services.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/ShellState.h"
#include "shell/LanguageTexts.h"

using namespace depotwidgets;

namespace {
constexpr int kWidth = 420, kHeight = 380;
constexpr int kCaptionX = 12, kCaptionW = 172, kBoxX = 190, kBoxW = 120, kUnitX = 316;
}  // namespace

// buy_ is built from the modules before the body runs. dayQuote_ is created after buildControls
// because it takes the controls, and before connectHandlers because the handlers call it.
Frm_DEPOT_ADD_AKTIE::Frm_DEPOT_ADD_AKTIE(const DepotModules& modules, DepotWindowsHost& host)
    : DepotDialog(QStringLiteral("Frm_DEPOT_ADD_AKTIE"), QStringLiteral("Aktie ins Depot aufnehmen"), kWidth, kHeight),
      modules_(modules),
      host_(host),
      buy_(modules.depot, modules.files, modules.priceFiles, modules.msg, modules.texts) {
    buildControls();
    dayQuote_ = std::make_unique<DayQuote>(
        DayQuote::Boxes{KAUF_DATEPicker, Label_DUM_Kaufdatum, Text_Kaufkurs, Text_Depot_Gebuehren, CMD_DEPOTZUGANG},
        [this](const QDate& picked) { return buy_.Look_Up_Quote(picked); }, modules_.msg, modules_.texts);
    connectHandlers();
}

// Captions sit at kCaptionX, boxes at kBoxX, and units or currency at kUnitX, with rows 32 pixels
// apart from y=26.
void Frm_DEPOT_ADD_AKTIE::buildControls() {
    Label_Beschreibung = label(this, QStringLiteral("Label_Beschreibung"), QStringLiteral("Aktienname"), 10, 10,
                               kWidth - 20, 20, true);
    Label_Beschreibung->setAlignment(Qt::AlignCenter);
    Frame_Kaufangaben =
        frame(this, QStringLiteral("Frame_Kaufangaben"), QStringLiteral("Kauf-Angaben"), 10, 36, kWidth - 20, 290);
    QWidget* f = Frame_Kaufangaben;
    auto caption = [f](const char* name, const char* text, int y) {
        return label(f, QString::fromUtf8(name), QString::fromUtf8(text), kCaptionX, y, kCaptionW, 22);
    };
    auto box = [f](const char* name, const char* text, int y) {
        return textBox(f, QString::fromUtf8(name), QString::fromUtf8(text), kBoxX, y, kBoxW, 22);
    };

    Label_DUM_Symbol = caption("Label_DUM_Symbol", "Symbol", 26);
    Combo_Symbol = new QComboBox(f);
    Combo_Symbol->setObjectName(QStringLiteral("Combo_Symbol"));
    Combo_Symbol->setEditable(true);
    Combo_Symbol->setInsertPolicy(QComboBox::NoInsert);
    Combo_Symbol->setGeometry(kBoxX, 26, kBoxW, 22);
    IMG_INFO_zur_AKTIE = picture(f, QStringLiteral("IMG_INFO_zur_AKTIE"), depotpictures::pixmap(depotpictures::Picture::Info, 20),
                                 QString(), kUnitX, 25, 24, 24);

    Label_DUM_Kaufdatum = caption("Label_DUM_Kaufdatum", "Kaufdatum", 58);
    KAUF_DATEPicker =
        datePicker(f, QStringLiteral("KAUF_DATEPicker"), modules_.platform.clock->today(), kBoxX, 58, kBoxW, 22);
    CMD_SEARCH_STOCKVALUE = button(f, QStringLiteral("CMD_SEARCH_STOCKVALUE"), QStringLiteral("suche Kurs"), kUnitX, 57, 70, 24);
    // The search button is hidden, but connectHandlers still wires it to the day-quote lookup.
    CMD_SEARCH_STOCKVALUE->hide();

    Label_DUM_Kaufkurs = caption("Label_DUM_Kaufkurs", "Kaufkurs (€/Stk.)", 90);
    Text_Kaufkurs = box("Text_Kaufkurs", "", 90);
    Label_DUM_KaufMenge = caption("Label_DUM_KaufMenge", "Kauf-Menge", 122);
    Text_Kaufmenge = box("Text_Kaufmenge", "100", 122);
    Label_DUM_Stk = label(f, QStringLiteral("Label_DUM_Stk"), QStringLiteral("Stk."), kUnitX, 122, 40, 22);
    Label_DUM_Kursziel = caption("Label_DUM_Kursziel", "Angestrebtes Kursziel (€/Stk.)", 154);
    Text_Kursziel = box("Text_Kursziel", "", 154);
    Label_DUM_Depotgebuehren = caption("Label_DUM_Depotgebuehren", "Depot-Gebühren", 186);
    Text_Depot_Gebuehren = box("Text_Depot_Gebuehren", "9.95", 186);
    Label_DUM_Kaufsumme = caption("Label_DUM_Kaufsumme", "Kaufsumme", 218);
    Text_Kauf_Summe = box("Text_Kauf_Summe", "00.00", 218);
    // The sum box only displays a value; Show_Buy_Sum fills it from the price, pieces and fee
    // boxes.
    Text_Kauf_Summe->setEnabled(false);
    // The four currency labels sit on the rows of price, target, fee and sum.
    const int currencyRows[] = {90, 154, 186, 218};
    for (int k = 0; k < 4; ++k)
        Label_Währung[static_cast<size_t>(k)] = label(f, arrayName(QString::fromUtf8("Label_Währung"), k),
                                                       QString::fromUtf8("€"), kUnitX, currencyRows[k], 20, 22);
    CMD_Didazoduv_Urteil =
        button(f, QStringLiteral("CMD_Didazoduv_Urteil"), QStringLiteral("Didazoduv Urteil"), kCaptionX, 252, 120, 26);
    CMD_Didazoduv_Urteil->hide();

    CMD_DEPOTZUGANG = button(this, QStringLiteral("CMD_DEPOTZUGANG"), QStringLiteral("Depot-Zugang"), kWidth - 220,
                             kHeight - 42, 100, 28);
    CMD_DEPOTZUGANG->setDefault(true);
    CMD_Abbruch = button(this, QStringLiteral("CMD_Abbruch"), QStringLiteral("Abbruch"), kWidth - 110, kHeight - 42, 100, 28);
}

void Frm_DEPOT_ADD_AKTIE::connectHandlers() {
    connect(Combo_Symbol, &QComboBox::activated, this, [this] { Combo_Symbol_Click(); });
    onLostFocus(Combo_Symbol, [this] { Combo_Symbol_LostFocus(); });
    connect(CMD_SEARCH_STOCKVALUE, &QPushButton::clicked, this, [this] { CMD_SEARCH_STOCKVALUE_Click(); });
    onLostFocus(KAUF_DATEPicker, [this] { KAUF_DATEPicker_LostFocus(); });
    // The sum follows every change of its boxes, typed or proposed, so it never shows another
    // sum than the one the purchase would book.
    for (QLineEdit* summed : {Text_Kaufmenge, Text_Kaufkurs, Text_Depot_Gebuehren}) {
        watchFocus(summed, kLightYellow);
        connect(summed, &QLineEdit::textChanged, this, [this] { Show_Buy_Sum(); });
    }
    watchFocus(Text_Kursziel, kLightYellow);
    watchFocus(Text_Kauf_Summe, kLightYellow);
    // The info picture is clickable and opens the key figures of the chosen share.
    connect(IMG_INFO_zur_AKTIE, &ClickLabel::clicked, this, [this] { IMG_INFO_zur_AKTIE_Click(); });
    connect(CMD_DEPOTZUGANG, &QPushButton::clicked, this, [this] { CMD_DEPOTZUGANG_Click(); });
    connect(CMD_Abbruch, &QPushButton::clicked, this, [this] { CMD_Abbruch_Click(); });
}

void Frm_DEPOT_ADD_AKTIE::Form_Load() {
    // The language texts are applied before Box_Names is set, so buy_ gets the translated captions
    // in the order it expects: price, pieces, target, fee, symbol, date.
    Apply_Language_Texts_Frm_DEPOT_ADD_AKTIE(modules_.files, modules_.texts.Language_File_Path, *this);
    buy_.Box_Names = {Label_DUM_Kaufkurs->text(),       Label_DUM_KaufMenge->text(), Label_DUM_Kursziel->text(),
                      Label_DUM_Depotgebuehren->text(), Label_DUM_Symbol->text(),    Label_DUM_Kaufdatum->text()};
    platform::centreOnScreen(this);
    // This runs after the language texts are applied, so whatever those texts put on these labels
    // is replaced by "$".
    for (QLabel* currency : Label_Währung) currency->setText(QStringLiteral("$"));
    Combo_Symbol->clear();
    Combo_Symbol->addItems(buy_.Buy_Symbol_List());
    platform::showComboChoice(*Combo_Symbol, depot::symbolOf(host_.Current_Share()));
    // The symbol is recorded before the proposal is shown, so leaving the symbol box afterwards
    // does not propose the same share again.
    proposedSymbol_ = depot::symbolOf(Combo_Symbol->currentText());
    Show_Proposal(buy_.Choose_Share(Combo_Symbol->currentText(), modules_.shell.Default_Target_Pct));
}

void Frm_DEPOT_ADD_AKTIE::Buy_Share(const QString& symbol) {
    // While the window is open on the same symbol, the call returns and keeps the user's edits. A
    // hidden window, or a different symbol, gets the share selected and freshly proposed.
    if (isVisible() && depot::symbolOf(symbol) == proposedSymbol_) return;
    platform::showComboChoice(*Combo_Symbol, depot::symbolOf(symbol));
    Combo_Symbol_Click();
}

void Frm_DEPOT_ADD_AKTIE::Show_Proposal(const depot::BuyProposal& proposal) {
    // Without prices of the chosen share the boxes are emptied, never left with another
    // share's proposals.
    dayQuote_->Show_Day(proposal.KAUF_DATEPicker);
    // These setText calls emit textChanged on the price box, and that recomputes the sum.
    Text_Kaufkurs->setText(proposal.Text_Kaufkurs);
    Text_Kursziel->setText(proposal.Text_Kursziel);
}

void Frm_DEPOT_ADD_AKTIE::Combo_Symbol_Click() {
    proposedSymbol_ = depot::symbolOf(Combo_Symbol->currentText());
    Show_Proposal(buy_.Choose_Share(Combo_Symbol->currentText(), modules_.shell.Default_Target_Pct));
}

void Frm_DEPOT_ADD_AKTIE::Combo_Symbol_LostFocus() {
    // Only the symbol part is compared, so leaving the box with an unchanged share keeps the date,
    // price and target the user edited.
    if (depot::symbolOf(Combo_Symbol->currentText()) != proposedSymbol_) Combo_Symbol_Click();
}

void Frm_DEPOT_ADD_AKTIE::KAUF_DATEPicker_LostFocus() { dayQuote_->Date_Box_Left(); }

void Frm_DEPOT_ADD_AKTIE::CMD_SEARCH_STOCKVALUE_Click() { dayQuote_->Look_Up(); }

void Frm_DEPOT_ADD_AKTIE::Show_Buy_Sum() {
    // The sum is recomputed on every text change, including the programmatic ones from a proposal.
    Text_Kauf_Summe->setText(
        depot::DepotBuy::Buy_Sum(Text_Kaufkurs->text(), Text_Kaufmenge->text(), Text_Depot_Gebuehren->text()));
}

void Frm_DEPOT_ADD_AKTIE::IMG_INFO_zur_AKTIE_Click() {
    // Key_Figures_Allowed decides before any fetch, using the symbol text and the platform
    // connection.
    if (!buy_.Key_Figures_Allowed(Combo_Symbol->currentText(), *modules_.platform.connection)) return;
    std::optional<depot::KeyFigures> figures;
    {
        // The wait cursor lasts only for the fetch; its scope ends before the figures are shown.
        const WaitCursor waiting;
        figures = Fetch_Stock_Key_Figures(depot::symbolOf(Combo_Symbol->currentText()));
    }
    // Without an answer no box of empty figures (nor those of the share asked before): the
    // step has said what the service met.
    keyFigures_ = figures.value_or(depot::KeyFigures{});
    if (figures) buy_.Show_Key_Figures(keyFigures_);
}

void Frm_DEPOT_ADD_AKTIE::CMD_DEPOTZUGANG_Click() {
    // Focus goes to the named box and its text is selected, so the user's next keys replace the
    // refused entry.
    auto focusOn = [](QWidget* box) {
        box->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    };
    // Return and Enter book without the symbol box being left: the symbol typed is chosen
    // here as leaving the box chooses it, so the price, target and date come from its prices.
    if (depot::symbolOf(Combo_Symbol->currentText()) != proposedSymbol_) Combo_Symbol_Click();
    // The symbol is checked before the day quote, so a bad symbol is refused without a quote
    // lookup.
    if (buy_.Check_Symbol(Combo_Symbol->currentText()) != depot::BuyRefusal::None) {
        focusOn(Combo_Symbol);
        return;
    }
    if (!dayQuote_->Ready_To_Book()) return;
    const depot::BuyInputs inputs{Combo_Symbol->currentText(), KAUF_DATEPicker->date(), Text_Kaufkurs->text(),
                                  Text_Kaufmenge->text(),      Text_Kursziel->text(),    Text_Depot_Gebuehren->text()};
    // On success the window is hidden, not destroyed. Each refusal moves the focus to its box.
    // NotWritten leaves the window open with the focus where it was.
    switch (buy_.Record_Purchase(inputs)) {
        case depot::BuyRefusal::None:
            hide();
            break;
        case depot::BuyRefusal::Symbol:
            focusOn(Combo_Symbol);
            break;
        case depot::BuyRefusal::Price:
            focusOn(Text_Kaufkurs);
            break;
        case depot::BuyRefusal::Pieces:
            focusOn(Text_Kaufmenge);
            break;
        case depot::BuyRefusal::Target:
            focusOn(Text_Kursziel);
            break;
        case depot::BuyRefusal::Fee:
            focusOn(Text_Depot_Gebuehren);
            break;
        case depot::BuyRefusal::NotWritten:
            break;
    }
}
