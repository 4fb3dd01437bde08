/*
 * Builds the portfolio selection dialog's fixed-layout controls and routes each command to the
 * shared PortfolioSelection core, which talks back through the private PortfolioSelectionView
 * overrides: list fills, reads of the combo and selections, the input box, and calls passed on to
 * the host's main window. The constructor creates the controls, connects them, and only then
 * registers the window as the core's view; the destructor cuts the combo's signals before
 * unregistering it. Form_Load has to run before use, because it applies the language texts and
 * starts the core's Initialise. Cancel never reaches the core: it only hides the window and
 * signals unloaded.
 */
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/gui/PortfolioPictures.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WaitCursor.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"

namespace {

// Side in pixels of each tool button's picture. pictureButton uses it both to draw the pixmap and
// as the icon size, so the icon is shown at the size it was drawn.
constexpr int kPictureSize = 22;

// Auto-raised tool button at a fixed geometry with a drawn picture and no caption, so the tool tip
// is the only text it carries.
QToolButton* pictureButton(QWidget* parent, const QString& name, PortfolioPicture picture, const QString& toolTip,
                           const QRect& geometry) {
    auto* button = platform::placed(new QToolButton(parent), name, geometry);
    button->setIcon(QIcon(drawPortfolioPicture(picture, kPictureSize)));
    button->setIconSize(QSize(kPictureSize, kPictureSize));
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    // Without a caption, its tool tip is what a screen reader says for it too.
    button->setAccessibleName(toolTip);
    return button;
}

// The picture is drawn as wide as its geometry (22 pixels at both call sites). The pointing-hand
// cursor marks it as clickable, and its tool tip is fixed German text.
ClickableLabel* infoPicture(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* picture = platform::placed(new ClickableLabel(parent), name, geometry);
    picture->setPixmap(drawPortfolioPicture(PortfolioPicture::StockInfo, geometry.width()));
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(QStringLiteral("Weitere Informationen zur Aktie "));
    return picture;
}

// Hidden push button whose caption is its object name, placed at the top-left with a default size.
// Nothing in this file shows it again.
QPushButton* hiddenButton(QWidget* parent, const QString& name) {
    auto* button = platform::placed(new QPushButton(name, parent), name, {0, 0, 60, 24});
    button->hide();
    return button;
}

}  // namespace

Frm_PORTFOLIO_AUSWAHL::Frm_PORTFOLIO_AUSWAHL(const PortfolioWindowModules& modules, PortfolioWindowsHost& host)
    : modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_PORTFOLIO_AUSWAHL"));
    // No close box: OK and Cancel end it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The fixed size is given in twips and converted to pixels, as are the designed dimensions
    // elsewhere in the platform code.
    setFixedSize(platform::twipsToPixels(9900), platform::twipsToPixels(7110));
    setWindowTitle(QStringLiteral("Portfolio-Auswahl"));
    // The default input box is a modal QInputDialog over this window, which returns an empty
    // string when the user cancels. Tests may assign another function, and Input_Box copes with an
    // empty one.
    inputBox = [this](const QString& prompt, const QString& title) {
        return QInputDialog::getText(this, title, prompt, QLineEdit::Normal);
    };
    // Order matters: Connect_Commands dereferences the pointers that Create_Controls sets, and the
    // core gets this view only once those controls exist, so any call it makes back finds them.
    Create_Controls();
    Connect_Commands();
    modules_.selection.setView(this);
}

Frm_PORTFOLIO_AUSWAHL::~Frm_PORTFOLIO_AUSWAHL() {
    // An editable combo reports a choice when it loses the focus, also while the window goes.
    Combo_Index->disconnect(this);
    // The core is detached last, after the combo can no longer signal anything.
    modules_.selection.unsetView(this);
}

void Frm_PORTFOLIO_AUSWAHL::Create_Controls() {
    Label_Beschreibung = platform::placedLabel(
        this, "Label_Beschreibung",
        QStringLiteral("Bitte wählen Sie das Portfolio aus, das geladen bzw. bearbeitet werden soll."),
        {12, 10, 630, 20});
    // Editable with NoInsert: the user may type any name, but typing never adds an entry. The
    // items come only from Fill_Combo_Index.
    Combo_Index = platform::placed(new QComboBox(this), "Combo_Index", {12, 38, 220, 26});
    Combo_Index->setEditable(true);
    Combo_Index->setInsertPolicy(QComboBox::NoInsert);
    Label_INDEX = platform::placedLabel(this, "Label_INDEX", QStringLiteral("Portfolio"), {242, 40, 250, 22});
    QFont bold = Label_INDEX->font();
    bold.setBold(true);
    Label_INDEX->setFont(bold);
    CMD_PORTFOLIO_NEW = pictureButton(this, "CMD_PORTFOLIO_NEW", PortfolioPicture::NewPortfolio,
                                      QStringLiteral("Neues Portfolio anlegen"), {500, 36, 30, 30});
    CMD_PORTFOLIO_RENAME = pictureButton(this, "CMD_PORTFOLIO_RENAME", PortfolioPicture::RenamePortfolio,
                                         QStringLiteral("Portfolio umbenennen"), {534, 36, 30, 30});
    CMD_PORTFOLIO_DELETE = pictureButton(this, "CMD_PORTFOLIO_DELETE", PortfolioPicture::DeletePortfolio,
                                         QStringLiteral("Portfolio löschen"), {568, 36, 30, 30});
    CMD_PORTFOLIO_AUTOUPDATE = pictureButton(this, "CMD_PORTFOLIO_AUTOUPDATE", PortfolioPicture::CheckComposition,
                                             QStringLiteral("Portfolio-Zusammensetzung überprüfen"), {602, 36, 30, 30});

    Label_DUM_PORTFOLIO_AKTIEN = platform::placedLabel(this, "Label_DUM_PORTFOLIO_AKTIEN",
                                                       QStringLiteral("Aktien des Portfolios"), {12, 78, 250, 20});
    List_Stocks_of_Portfolio = platform::placed(new QListWidget(this), "List_Stocks_of_Portfolio", {12, 100, 250, 290});
    // Empty at creation; Show_Selection_Portfolio fills it with the count.
    label_Portfolio_Stock_amount =
        platform::placedLabel(this, "label_Portfolio_Stock_amount", QString(), {12, 394, 200, 20});
    IMG_Info_zur_Aktie2 = infoPicture(this, "IMG_Info_zur_Aktie2", {240, 394, 22, 22});

    CMD_Portfolio_Add_Stock = pictureButton(this, "CMD_Portfolio_Add_Stock", PortfolioPicture::AddStock,
                                            QStringLiteral("Aktie zum Portfolio hinzufügen"), {278, 190, 44, 36});
    CMD_Portfolio_Delete_Stock = pictureButton(this, "CMD_Portfolio_Delete_Stock", PortfolioPicture::RemoveStock,
                                               QStringLiteral("Aktie aus dem Portfolio entfernen"), {278, 238, 44, 36});

    Label_DUM_verf_Aktien =
        platform::placedLabel(this, "Label_DUM_verf_Aktien", QStringLiteral("Verfügbare Aktien"), {338, 78, 250, 20});
    List_Stocks_All = platform::placed(new QListWidget(this), "List_Stocks_All", {338, 100, 250, 290});
    Label_List_ALL_Available_Stocks =
        platform::placedLabel(this, "Label_List_ALL_Available_Stocks", QString(), {338, 394, 200, 20});
    IMG_Info_zur_Aktie1 = infoPicture(this, "IMG_Info_zur_Aktie1", {566, 394, 22, 22});
    CMD_SEARCH_NEW = pictureButton(this, "CMD_SEARCH_NEW", PortfolioPicture::SearchStock,
                                   QStringLiteral("Aktie suchen"), {598, 100, 36, 36});
    CMD_STOCK_DELETE = pictureButton(this, "CMD_STOCK_DELETE", PortfolioPicture::DeleteStock,
                                     QStringLiteral("Aktie und die dazugehörige Datei löschen"), {598, 142, 36, 36});

    // Created hidden, but the core still reads and writes its state through
    // Check_Auto_Update_Index_Value and its setter.
    Check_Auto_Update_Index =
        platform::placed(new QCheckBox(QStringLiteral("Auto-Update der Portfolio-Zusammensetzung"), this),
                         "Check_Auto_Update_Index", {12, 428, 320, 22});
    Check_Auto_Update_Index->hide();
    // As the default button, OK is the one that Enter presses in the dialog, which runs the core's
    // OK command.
    CMD_OK = platform::placed(new QPushButton(QStringLiteral("Portfolio laden"), this), "CMD_OK", {388, 428, 130, 30});
    CMD_OK->setDefault(true);
    CMD_CANCEL = platform::placed(new QPushButton(QStringLiteral("Abbruch"), this), "CMD_CANCEL", {526, 428, 108, 30});

    Command1 = hiddenButton(this, "Command1");
    Command2 = hiddenButton(this, "Command2");
    Command3 = hiddenButton(this, "Command3");
    CMD_UP_First = hiddenButton(this, "CMD_UP_First");
    Label_Modification_Date = platform::placedLabel(this, "Label_Modification_Date", QString(), {0, 0, 100, 20});
    Label_Modification_Date->hide();
    Label1 = platform::placedLabel(this, "Label1", QString(), {0, 0, 100, 20});
    Label1->hide();
}

void Frm_PORTFOLIO_AUSWAHL::Connect_Commands() {
    marketdata::PortfolioSelection& s = modules_.selection;
    // activated comes only from the user, never from setEditText or a refill, so text the code
    // sets does not start Combo_Index_Click. Each lambda captures the core by reference, with this
    // as the context, so Qt drops the connections when the window is destroyed.
    connect(Combo_Index, &QComboBox::activated, this, [&s] { s.Combo_Index_Click(); });
    connect(CMD_OK, &QPushButton::clicked, this, [&s] { s.CMD_OK_Click(); });
    connect(CMD_CANCEL, &QPushButton::clicked, this, [this] { Close_Window(); });
    connect(CMD_PORTFOLIO_NEW, &QToolButton::clicked, this, [&s] { s.CMD_PORTFOLIO_NEW_Click(); });
    connect(CMD_PORTFOLIO_RENAME, &QToolButton::clicked, this, [&s] { s.CMD_PORTFOLIO_RENAME_Click(); });
    connect(CMD_PORTFOLIO_DELETE, &QToolButton::clicked, this, [&s] { s.CMD_PORTFOLIO_DELETE_Click(); });
    connect(CMD_PORTFOLIO_AUTOUPDATE, &QToolButton::clicked, this, [&s] { s.CMD_PORTFOLIO_AUTOUPDATE_Click(); });
    connect(CMD_Portfolio_Add_Stock, &QToolButton::clicked, this, [&s] { s.CMD_Portfolio_Add_Stock_Click(); });
    connect(CMD_Portfolio_Delete_Stock, &QToolButton::clicked, this, [&s] { s.CMD_Portfolio_Delete_Stock_Click(); });
    connect(CMD_STOCK_DELETE, &QToolButton::clicked, this, [&s] { s.CMD_STOCK_DELETE_Click(); });
    connect(CMD_SEARCH_NEW, &QToolButton::clicked, this, [&s] { s.CMD_SEARCH_NEW_Click(); });
    // Each info picture passes the selected symbol of its own list. With nothing selected this is
    // an empty string, and Show_Stock_Info decides what follows.
    connect(IMG_Info_zur_Aktie1, &ClickableLabel::clicked, this,
            [this, &s] { s.Show_Stock_Info(Selected_Stock_All()); });
    connect(IMG_Info_zur_Aktie2, &ClickableLabel::clicked, this,
            [this, &s] { s.Show_Stock_Info(Selected_Portfolio_Stock()); });
}

void Frm_PORTFOLIO_AUSWAHL::Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL(const QString& languageFilePath) {
    // The texts come from the language file through this window's text table.
    localisation::applyWindowTexts(modules_.files, languageFilePath, Frm_PORTFOLIO_AUSWAHL_Text_Table(), *this);
}

void Frm_PORTFOLIO_AUSWAHL::Form_Load() {
    // Texts are applied before the core's Initialise, so the core fills a window that already
    // shows its language.
    Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL(modules_.texts.Language_File_Path);
    platform::centreOnScreen(this);
    modules_.selection.Initialise();
}

void Frm_PORTFOLIO_AUSWAHL::Open_For(const QString& portfolioName, bool topmost) {
    // The name is set before the window shows, and Show_Portfolio_In_Selection then reads it back
    // from the combo, so any change made in between is what gets shown.
    Combo_Index->setEditText(portfolioName);
    // The board's picture leaves the window in the band it is in; either way a minimised
    // window comes back, in front, with the focus.
    if (topmost)
        Show_Form_Topmost(this, 1);
    else
        Show_Form(this);
    modules_.portfolios.Show_Portfolio_In_Selection(Combo_Index->currentText());
}

void Frm_PORTFOLIO_AUSWAHL::Fill_Combo_Index(const QStringList& names) {
    // The text stays: a refill comes before the portfolio of the text is shown.
    const QString text = Combo_Index->currentText();
    // clear() and addItems() would leave the text empty or set to the first name: typed "DAX"
    // refilled with {"MDAX","TECDAX"} would read "MDAX". Putting the saved text back keeps "DAX".
    Combo_Index->clear();
    Combo_Index->addItems(names);
    Combo_Index->setEditText(text);
}

void Frm_PORTFOLIO_AUSWAHL::Show_Selection_Portfolio(const QString& labelIndex, const QStringList& stocks,
                                                     const QString& stockAmount) {
    // Replaces the label and the whole share list at once, so any selection in that list is lost.
    Label_INDEX->setText(labelIndex);
    List_Stocks_of_Portfolio->clear();
    List_Stocks_of_Portfolio->addItems(stocks);
    label_Portfolio_Stock_amount->setText(stockAmount);
}

void Frm_PORTFOLIO_AUSWAHL::Set_Wait_Cursor(bool waiting) { platform::setWaitCursor(waiting); }

QString Frm_PORTFOLIO_AUSWAHL::Combo_Index_Text() { return Combo_Index->currentText(); }

void Frm_PORTFOLIO_AUSWAHL::Set_Combo_Index_Text(const QString& text) { Combo_Index->setEditText(text); }

QString Frm_PORTFOLIO_AUSWAHL::Label_INDEX_Text() { return Label_INDEX->text(); }

// The core works with 1 and 0. The setter checks the box only for exactly 1, so 2 or -1 leave it
// unchecked.
int Frm_PORTFOLIO_AUSWAHL::Check_Auto_Update_Index_Value() { return Check_Auto_Update_Index->isChecked() ? 1 : 0; }

void Frm_PORTFOLIO_AUSWAHL::Set_Check_Auto_Update_Index_Value(int value) {
    Check_Auto_Update_Index->setChecked(value == 1);
}

void Frm_PORTFOLIO_AUSWAHL::Fill_List_Stocks_All(const QStringList& symbols, const QString& count) {
    List_Stocks_All->clear();
    List_Stocks_All->addItems(symbols);
    Label_List_ALL_Available_Stocks->setText(count);
}

QString Frm_PORTFOLIO_AUSWAHL::Selected_Stock_All() {
    const QListWidgetItem* item = List_Stocks_All->currentItem();
    // Qt can keep a current item that is not selected, so both conditions are tested; an empty
    // string means no choice.
    return item && item->isSelected() ? item->text() : QString();
}

void Frm_PORTFOLIO_AUSWAHL::Select_Stock_All(const QString& symbol) {
    // MatchFixedString compares the whole text without case, so "abc" finds "ABC". Only the first
    // match is used, and an unknown symbol leaves the current item as it was.
    const QList<QListWidgetItem*> found = List_Stocks_All->findItems(symbol, Qt::MatchFixedString);
    if (found.isEmpty()) return;
    List_Stocks_All->setCurrentItem(found.first());
    List_Stocks_All->scrollToItem(found.first());
}

int Frm_PORTFOLIO_AUSWAHL::Selected_Portfolio_Stock_Index() {
    const QListWidgetItem* item = List_Stocks_of_Portfolio->currentItem();
    // -1 means no selected row; Selected_Portfolio_Stock tests for exactly this value.
    return item && item->isSelected() ? List_Stocks_of_Portfolio->row(item) : -1;
}

QString Frm_PORTFOLIO_AUSWAHL::Selected_Portfolio_Stock() {
    const int row = Selected_Portfolio_Stock_Index();
    return row < 0 ? QString() : List_Stocks_of_Portfolio->item(row)->text();
}

void Frm_PORTFOLIO_AUSWAHL::Select_Last_Portfolio_Stock() {
    const int count = List_Stocks_of_Portfolio->count();
    // With 10 shares this selects row 9. An empty list is left alone, because count - 1 would be
    // -1.
    if (count > 0) List_Stocks_of_Portfolio->setCurrentRow(count - 1);
}

QString Frm_PORTFOLIO_AUSWAHL::Input_Box(const QString& prompt, const QString& title) {
    // inputBox is a public std::function that a test may clear. An empty one yields an empty
    // string, the same as a cancelled dialog.
    return inputBox ? inputBox(prompt, title) : QString();
}

void Frm_PORTFOLIO_AUSWAHL::Close_Window() {
    // The window is only hidden, not destroyed, and it is already hidden when a handler of
    // unloaded runs.
    hide();
    emit unloaded();
}

// These four pass straight to the host, so the core reaches the main window's portfolio label and
// tree only through this window.
void Frm_PORTFOLIO_AUSWAHL::Show_Main_Window() { host_.Show_Main_Window(); }

QString Frm_PORTFOLIO_AUSWAHL::Label_PortfolioName() { return host_.Label_PortfolioName(); }

void Frm_PORTFOLIO_AUSWAHL::Set_Label_PortfolioName(const QString& text) { host_.Set_Label_PortfolioName(text); }

void Frm_PORTFOLIO_AUSWAHL::Fill_TreeView_Portfolio() { host_.Fill_TreeView_Portfolio(); }
