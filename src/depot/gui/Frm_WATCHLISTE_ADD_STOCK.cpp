/*
 * Builds the dialog that adds one share to the watchlist and previews it before adding. Form_Load
 * fills the indicator combo and the symbol combo from the price-file symbols, picks CLOSE and
 * previews the chosen symbol. CMD_Stock_SHOW_Click looks up the share's name and records
 * previewedSymbol_ and stockName_. showPreview then asks the watch evaluator for the last value
 * and an optional threshold band. Later steps compare the combo's symbol with previewedSymbol_ and
 * look the name up again when it changed, so the name stored with an entry belongs to the symbol
 * added. CMD_ADD_STOCK_Click hands everything to the watchlist module; on success it hides the
 * dialog and refills the host's watchlist tree.
 */
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "depot/ShareQuotes.h"
#include "depot/ShareSymbol.h"
#include "depot/WatchEvaluation.h"
#include "depot/WatchIndicators.h"
#include "depot/Watchlist.h"
#include "depot/gui/DepotWidgets.h"
#include "depot/gui/DepotWindowTexts.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "shell/LanguageTexts.h"

using namespace depotwidgets;

namespace {
constexpr int kWidth = 460, kHeight = 330;
// Captions sit in a 140-wide column from x 12, and controls start at x 160.
constexpr int kCaptionX = 12, kCaptionW = 140, kControlX = 160;
}  // namespace

Frm_WATCHLISTE_ADD_STOCK::Frm_WATCHLISTE_ADD_STOCK(const DepotModules& modules, DepotWindowsHost& host)
    : DepotDialog(QStringLiteral("Frm_WATCHLISTE_ADD_STOCK"), QString::fromUtf8("Aktie zur Watchliste hinzufügen"),
                  kWidth, kHeight),
      modules_(modules),
      host_(host) {
    setGreyBackground();

    Label_DUM_BESCHREIBUNG = label(
        this, QStringLiteral("Label_DUM_BESCHREIBUNG"),
        QString::fromUtf8("Bitte wählen Sie die Aktie aus, die Sie zur Watchliste hinzufügen möchten. Bitte wählen Sie "
                          "auch den Indikator aus und geben Sie die untere und obere Schwelle an, die zur Überwachung "
                          "der Aktie dienen sollen."),
        10, 10, kWidth - 20, 64, true);
    Label_DUM_BESCHREIBUNG->setWordWrap(true);
    // Captions are 22-high labels in the left column; the rows are 32 apart, from 84 to 244.
    auto caption = [this](const char* name, const char* text, int y) {
        return label(this, QString::fromUtf8(name), QString::fromUtf8(text), kCaptionX, y, kCaptionW, 22);
    };
    // Both combos are editable with NoInsert, so text can be typed but never becomes a list item;
    // the typed text stays the current text the handlers read.
    auto combo = [this](const char* name, int y, int w) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromUtf8(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setGeometry(kControlX, y, w, 22);
        return box;
    };
    Label_DUM_AKTIEN_SYMBOL = caption("Label_DUM_AKTIEN_SYMBOL", "Aktien-Symbol", 84);
    Combo_Add_Symbol = combo("Combo_Add_Symbol", 84, 140);
    Label_DUM_AKTIEN_NAME = caption("Label_DUM_AKTIEN_NAME", "Aktien-Name", 116);
    Label_Stock_Name = label(this, QStringLiteral("Label_Stock_Name"), QString(), kControlX, 116, 290, 22, true);
    Label_DUM_INDIKATOR = caption("Label_DUM_INDIKATOR", "Indikator", 148);
    Combo_Indikator = combo("Combo_Indikator", 148, 220);
    Combo_Indikator->setMaxVisibleItems(20);
    Label_DUM_LAST_VALUE = caption("Label_DUM_LAST_VALUE", "Letzter Wert", 180);
    Label_Last_Value = label(this, QStringLiteral("Label_Last_Value"), QStringLiteral("0"), kControlX, 180, 140, 22, true);
    Label_DUM_OBERE_SCHWELLE = caption("Label_DUM_OBERE_SCHWELLE", "Obere Schwelle", 212);
    Text_ADD_NEW_Obere = textBox(this, QStringLiteral("Text_ADD_NEW_Obere"), QString(), kControlX, 212, 100, 22);
    Label_DUM_UNTERE_SCHWELLE = caption("Label_DUM_UNTERE_SCHWELLE", "Untere Schwelle", 244);
    Text_ADD_NEW_Untere = textBox(this, QStringLiteral("Text_ADD_NEW_Untere"), QString(), kControlX, 244, 100, 22);
    // The Stock_Info button is hidden; CMD_Stock_SHOW_Click is still called from Form_Load and the
    // other handlers.
    CMD_Stock_SHOW = button(this, QStringLiteral("CMD_Stock_SHOW"), QStringLiteral("Stock_Info"), 300, 84, 80, 24);
    CMD_Stock_SHOW->hide();
    CMD_ADD_STOCK = button(this, QStringLiteral("CMD_ADD_STOCK"), QStringLiteral("Aktie-> Watchliste"), kWidth - 230,
                           kHeight - 42, 110, 28);
    CMD_ADD_STOCK->setDefault(true);
    CMD_CANCEL = button(this, QStringLiteral("CMD_CANCEL"), QStringLiteral("Abbruch"), kWidth - 110, kHeight - 42, 100, 28);

    // The symbol is taken on a choice from the list, on losing focus and, through the event
    // filter, on Return or Enter.
    connect(Combo_Add_Symbol, &QComboBox::activated, this, [this] { Combo_Add_Symbol_Click(); });
    // The filter installed here catches Return and Enter in the two combos before the dialog's
    // default button can take them.
    Combo_Add_Symbol->installEventFilter(this);
    onLostFocus(Combo_Add_Symbol, [this] { Combo_Add_Symbol_Click(); });
    connect(Combo_Indikator, &QComboBox::activated, this, [this] { Combo_Indikator_Click(); });
    Combo_Indikator->installEventFilter(this);
    connect(CMD_Stock_SHOW, &QPushButton::clicked, this, [this] { CMD_Stock_SHOW_Click(); });
    connect(CMD_ADD_STOCK, &QPushButton::clicked, this, [this] { CMD_ADD_STOCK_Click(); });
    connect(CMD_CANCEL, &QPushButton::clicked, this, [this] { CMD_CANCEL_Click(); });
}

void Frm_WATCHLISTE_ADD_STOCK::Form_Load() {
    Apply_Language_Texts_Frm_WATCHLISTE_ADD_STOCK(modules_.files, modules_.texts.Language_File_Path, *this);
    // The threshold captions are read after the texts are applied, so the module gets them
    // translated.
    modules_.watchlist.Box_Names.Text_ADD_NEW_Untere = Label_DUM_UNTERE_SCHWELLE->text();
    modules_.watchlist.Box_Names.Text_ADD_NEW_Obere = Label_DUM_OBERE_SCHWELLE->text();
    Combo_Indikator->clear();
    Combo_Indikator->addItems(depot::Add_Dialog_Indicator_Names());
    Combo_Add_Symbol->clear();
    const QStringList symbols = depot::priceFileSymbols(modules_.files);
    Combo_Add_Symbol->addItems(symbols);
    // The second symbol, or the only one there is.
    Combo_Add_Symbol->setCurrentIndex(symbols.size() > 1 ? 1 : static_cast<int>(symbols.size()) - 1);
    platform::showComboChoice(*Combo_Indikator, QStringLiteral("CLOSE"));
    // The first preview runs for this initial choice, so the name, last value and band are filled
    // on opening.
    CMD_Stock_SHOW_Click();
}

void Frm_WATCHLISTE_ADD_STOCK::CMD_Stock_SHOW_Click() {
    // The key figures are fetched only for text that depot::isShareSymbol accepts; otherwise the
    // name stays empty.
    const QString symbol = depot::symbolOf(Combo_Add_Symbol->currentText());
    const std::optional<depot::KeyFigures> figures =
        depot::isShareSymbol(symbol) ? Fetch_Stock_Key_Figures(symbol) : std::nullopt;
    // previewedSymbol_ is set even when no name was found, so the next comparison with the combo
    // is against this symbol.
    previewedSymbol_ = symbol;
    stockName_ = figures ? figures->Key_Name : QString();
    Label_Stock_Name->setText(stockName_);
    showPreview(symbol);
}

void Frm_WATCHLISTE_ADD_STOCK::Combo_Indikator_Click() {
    // A changed symbol runs the full lookup with its preview; an unchanged one only redoes the
    // preview for the new indicator.
    if (depot::symbolOf(Combo_Add_Symbol->currentText()) != previewedSymbol_) return CMD_Stock_SHOW_Click();
    showPreview(previewedSymbol_);
}

void Frm_WATCHLISTE_ADD_STOCK::showPreview(const QString& symbol) {
    // The wait cursor lasts only for the evaluation.
    const WaitCursor waiting;
    const depot::WatchEvaluator::Preview preview =
        modules_.watchEvaluator.Preview_Entry(symbol, Combo_Indikator->currentText());
    Label_Last_Value->setText(preview.Label_Last_Value);
    // "CLOSE" proposes its band ("NA" without a value); any other name leaves both boxes as
    // they are, the band proposed before included.
    if (preview.Text_ADD_NEW_Untere) Text_ADD_NEW_Untere->setText(*preview.Text_ADD_NEW_Untere);
    if (preview.Text_ADD_NEW_Obere) Text_ADD_NEW_Obere->setText(*preview.Text_ADD_NEW_Obere);
}

bool Frm_WATCHLISTE_ADD_STOCK::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the two combos are handled here.
    if ((watched == Combo_Add_Symbol || watched == Combo_Indikator) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The symbol or indicator typed is chosen and previewed; the entry is added only
            // when the user has seen it, with the share, indicator and band chosen for it.
            auto* combo = static_cast<QComboBox*>(watched);
            // The typed text is passed to showComboChoice for that combo before its handler runs.
            platform::showComboChoice(*combo, combo->currentText());
            if (combo == Combo_Add_Symbol)
                Combo_Add_Symbol_Click();
            else
                Combo_Indikator_Click();
            // Returning true consumes the key, so Return here never reaches the default button and
            // adds nothing.
            return true;
        }
    }
    // Every other event goes on to the base class.
    return DepotDialog::eventFilter(watched, event);
}

void Frm_WATCHLISTE_ADD_STOCK::CMD_ADD_STOCK_Click() {
    // The name written is the name of this symbol, looked up now if the symbol changed
    // since the preview.
    if (depot::symbolOf(Combo_Add_Symbol->currentText()) != previewedSymbol_) CMD_Stock_SHOW_Click();
    // The raw combo text, not symbolOf's result, is passed as the symbol, with the lower threshold
    // before the upper one.
    const depot::WatchEdit edit =
        modules_.watchlist.Add_Entry(Combo_Add_Symbol->currentText(), stockName_, Combo_Indikator->currentText(),
                                     Text_ADD_NEW_Untere->text(), Text_ADD_NEW_Obere->text());
    // Any result but Stored leaves the dialog open with its inputs for correction.
    if (edit != depot::WatchEdit::Stored) return;
    // The dialog is hidden, not unloaded, and the tree is refilled only after the entry was
    // stored.
    hide();
    host_.Fill_TreeView_Watchlist();
}
