// The main window's controls and menus: where every control sits (the layout is kept in
// twips, 15 to the pixel, from the window's top left at any screen size), its designed
// texts, tool tips and pictures, and which command each menu entry, picture and button
// runs.
#include "shell/gui/Frm_MAIN.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "marketdata/PortfolioLists.h"
#include "platform/Services.h"
#include "shell/ProgramSettings.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/CaptionLine.h"
#include "shell/gui/ImageList.h"
#include "shell/gui/MainPictures.h"
#include "shell/gui/MenuShortcuts.h"
#include "shell/gui/PictureCommand.h"

namespace {

// The window's background, &H00C0C0C0.
const QColor kWindowGrey(192, 192, 192);
// The entry count's colour, &H00C00000 (blue).
const QColor kCountBlue(0, 0, 192);
// The watchlist panel and its tree as designed (twips), and the least height of the tree
// on a low screen (pixels: a few rows).
constexpr int kWatchlistPanelTop = 8880;
// The watchlist tree starts 360 twips below the panel's top and ends 240 above its foot (9240 +
// 2535 = 11775, 8880 + 3135 = 12015); Fit_Watchlist_Panel derives its strip and least height from
// these values.
constexpr int kWatchlistPanelHeight = 3135;
constexpr int kWatchlistTreeTop = 9240;
constexpr int kWatchlistTreeHeight = 2535;
// In pixels, not twips, because Fit_Watchlist_Panel adds it to pixel values.
constexpr int kLeastTreeHeight = 60;

// Each coordinate is converted on its own, so a control's right edge is px(left) + px(width),
// which may differ by a pixel from px(left + width).
int px(int twips) { return platform::twipsToPixels(twips); }

// Sets position and size together from twips, the one way the design's layout reaches the widgets.
void placeTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(px(left), px(top), px(width), px(height));
}

// Sets the object name and returns the same pointer, so a control is created and named in one
// expression; drawCommandPicture later reads this name to pick the picture.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Plain text, so portfolio names and captions are shown literally, never read as markup.
QLabel* newLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The picture is drawn for the size the label has after placing, so it must be placed first; a
// later resize needs a fresh drawPanelPicture, as Fit_Watchlist_Panel does.
QLabel* newPanelPicture(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* picture = named(new QLabel(parent), name);
    placeTwips(picture, left, top, width, height);
    picture->setPixmap(drawPanelPicture(picture->size()));
    return picture;
}

// Bold white text on the panel picture; its width is 3600 twips, but its height is in pixels, two
// less than kPanelHeaderHeight.
QLabel* newHeader(QWidget* parent, const char* name, const QString& text, int left, int top) {
    QLabel* header = newLabel(parent, name, text);
    QFont font = header->font();
    font.setBold(true);
    header->setFont(font);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(palette);
    header->setGeometry(px(left), px(top), px(3600), kPanelHeaderHeight - 2);
    return header;
}

// The picture is drawn after placing, from the object name, the placed size and 'tile'; the
// function bar passes true, while the portfolio picture and the hidden pictures pass false.
PictureCommand* newPictureCommand(QWidget* parent, const char* name, const QString& toolTip, int left, int top,
                                  int width, int height, bool tile) {
    auto* picture = named(new PictureCommand(parent), name);
    placeTwips(picture, left, top, width, height);
    picture->setPixmap(drawCommandPicture(picture->objectName(), picture->size(), tile));
    picture->setToolTip(toolTip);
    return picture;
}

QPushButton* newPictureButton(QWidget* parent, const char* name, const QString& toolTip, int left, int top) {
    auto* button = named(new QPushButton(parent), name);
    placeTwips(button, left, top, 540, 480);
    // The icon is drawn at a fixed 22 by 22 pixels, whatever pixel size the button's 540 by 480
    // twips turn into.
    const QSize iconSize(22, 22);
    button->setIcon(QIcon(drawCommandPicture(button->objectName(), iconSize, false)));
    button->setIconSize(iconSize);
    button->setToolTip(toolTip);
    return button;
}

// One column with its header hidden, and 16 by 16 pixel node pictures.
QTreeWidget* newTree(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* tree = named(new QTreeWidget(parent), name);
    placeTwips(tree, left, top, width, height);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(true);
    tree->setIconSize(QSize(16, 16));
    tree->setUniformRowHeights(true);
    tree->setExpandsOnDoubleClick(true);
    return tree;
}

// The default empty key sequence leaves the entry without a shortcut.
QAction* newEntry(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {}) {
    QAction* entry = named(menu->addAction(text), name);
    entry->setShortcut(shortcut);
    return entry;
}

// Qt::CTRL is the Command key on macOS, as for every Ctrl shortcut in Qt.
QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// Hidden at creation, with its caption and object name set just as for a visible button.
QPushButton* newHiddenButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->hide();
    return button;
}

}  // namespace

// Both key trackers take the message service from the modules, and portfolioView_ is handed this
// window.
Frm_MAIN::Frm_MAIN(const MainWindowModules& modules, MainWindowHost& host)
    : modules_(modules),
      host_(host),
      portfolioView_(*this),
      portfolioTreeKeys_(modules.msg),
      tradingSystemTreeKeys_(modules.msg) {
    setObjectName(QStringLiteral("Frm_MAIN"));
    // End_Program is a callable member, and this is its default: it leaves the application's event
    // loop with exit code 0.
    End_Program = [] { QCoreApplication::exit(0); };
    ImageList1 = new ImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));

    // Every control sits on this surface. autoFillBackground makes it paint the grey Window
    // colour, which a plain QWidget would otherwise leave unpainted.
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("Frm_MAIN_Surface"));
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, kWindowGrey);
    surface->setPalette(palette);
    surface->setAutoFillBackground(true);
    // The window's texts are small, so the names of the panels fit their places.
    QFont font = surface->font();
    // Controls created on the surface inherit this 11-pixel font unless they set their own, as the
    // name line, result labels and caption line do.
    font.setPixelSize(11);
    surface->setFont(font);
    setCentralWidget(surface);

    // The panels and function bar must exist before Connect_Commands wires them, and Attach_Views
    // comes last, so the modules are given the window only once its controls exist.
    Create_Menus();
    Create_Panels();
    Create_Function_Bar();
    Create_Hidden_Controls();
    Connect_Commands();
    Attach_Views();
    // The menu's shortcuts work in the program's other windows too.
    new MenuShortcuts(*this);
}

// Undoes Attach_Views, so neither module keeps a pointer to this window or to its portfolio view
// after they are gone.
Frm_MAIN::~Frm_MAIN() {
    modules_.settings.setView(nullptr);
    modules_.portfolios.setView(nullptr);
}

void Frm_MAIN::Attach_Views() {
    modules_.settings.setView(this);
    modules_.portfolios.setView(&portfolioView_);
}

// Builds each menu and entry and names it; the entries get their handlers later, in
// Connect_Commands.
void Frm_MAIN::Create_Menus() {
    QMenuBar* bar = menuBar();
    MENU_Programm = named(bar->addMenu(QStringLiteral("Programm")), "MENU_Programm");
    MENU_prog_quit = newEntry(MENU_Programm, "MENU_prog_quit", QStringLiteral("Programm beenden"), ctrl(Qt::Key_Q));
    MENU_Agents_aktiv = newEntry(MENU_Programm, "MENU_Agents_aktiv", QStringLiteral("Agents aktiv"));
    MENU_Agents_aktiv->setCheckable(true);
    MENU_Agents_aktiv->setChecked(true);
    // Agents aktiv starts checked and invisible, so the Programm menu shows only Programm beenden.
    MENU_Agents_aktiv->setVisible(false);

    MENU_PORTFOLIO = named(bar->addMenu(QStringLiteral("Portfolio")), "MENU_PORTFOLIO");
    MENU_PORTFOLIO_bearbeiten = newEntry(MENU_PORTFOLIO, "MENU_PORTFOLIO_bearbeiten",
                                         QStringLiteral("Portfolio bearbeiten"), ctrl(Qt::Key_L));
    MENU_PORTFOLIO_anzeigen = newEntry(MENU_PORTFOLIO, "MENU_PORTFOLIO_anzeigen",
                                       QStringLiteral("Portfolio anzeigen"), ctrl(Qt::Key_A));

    MENU_AKTIE = named(bar->addMenu(QStringLiteral("Aktie")), "MENU_AKTIE");
    MENU_Suchen_nach = newEntry(MENU_AKTIE, "MENU_Suchen_nach", QStringLiteral("Suchen nach..."), ctrl(Qt::Key_S));
    MENU_Aktienkurse_anzeigen = newEntry(MENU_AKTIE, "MENU_Aktienkurse_anzeigen",
                                         QStringLiteral("Aktienkurse anzeigen"), ctrl(Qt::Key_K));
    MENU_Aktie_Bearbeiten = newEntry(MENU_AKTIE, "MENU_Aktie_Bearbeiten", QStringLiteral("Aktie anzeigen"));
    MENU_Aktie_Bearbeiten->setVisible(false);

    MENU_FILTER = named(bar->addMenu(QStringLiteral("Filter")), "MENU_FILTER");
    MENU_FILTER_EDIT = newEntry(MENU_FILTER, "MENU_FILTER_EDIT", QStringLiteral("Filter bearbeiten"), ctrl(Qt::Key_F));

    MENU_Watchliste = named(bar->addMenu(QStringLiteral("Watchliste")), "MENU_Watchliste");
    MENU_WATCHLIST_EDIT = newEntry(MENU_Watchliste, "MENU_WATCHLIST_EDIT", QStringLiteral("Watchliste bearbeiten"),
                                   ctrl(Qt::Key_W));

    MENU_Depot = named(bar->addMenu(QStringLiteral("Depot")), "MENU_Depot");
    MENU_Depot_Liste_anzeigen = newEntry(MENU_Depot, "MENU_Depot_Liste_anzeigen",
                                         QStringLiteral("Depot-Liste anzeigen"), ctrl(Qt::Key_D));
    MENU_Aktie_ins_Depot = newEntry(MENU_Depot, "MENU_Aktie_ins_Depot", QStringLiteral("Aktie ins Depot aufnehmen"));

    MENU_ANALYSEN = named(bar->addMenu(QStringLiteral("Analysen")), "MENU_ANALYSEN");
    MENU_ANALYSEN_TRADING_SYSTEMS = newEntry(MENU_ANALYSEN, "MENU_ANALYSEN_TRADING_SYSTEMS",
                                             QStringLiteral("Erstellen und Testen von Handelssystemen"));
    MENU_Analysen_Indikatoren_DASHBOARD = newEntry(MENU_ANALYSEN, "MENU_Analysen_Indikatoren_DASHBOARD",
                                                   QStringLiteral("Indikatoren-DASHBOARD"));
    MENU_Analysen_Indikatoren_HEATMAP = newEntry(MENU_ANALYSEN, "MENU_Analysen_Indikatoren_HEATMAP",
                                                 QStringLiteral("Indikatoren-HEATMAP"));
    MENU_Analysen_Indikatoren_OPTIMIZER = newEntry(MENU_ANALYSEN, "MENU_Analysen_Indikatoren_OPTIMIZER",
                                                   QStringLiteral("Indikatoren-OPTIMIZER"));
    MENU_Analysen_HTML_REPORT_WITH_CHARTS = newEntry(MENU_ANALYSEN, "MENU_Analysen_HTML_REPORT_WITH_CHARTS",
                                                     QStringLiteral("HTML-REPORT mit Indikatoren-Charts"));

    MENU_AKTUALISIERUNGEN = named(bar->addMenu(QStringLiteral("Aktualisierungen")), "MENU_AKTUALISIERUNGEN");
    MENU_PRG_aktualisieren = newEntry(MENU_AKTUALISIERUNGEN, "MENU_PRG_aktualisieren",
                                      QStringLiteral("Jetzt nach Programm-Update suchen"), ctrl(Qt::Key_V));
    MENU_Update_ALL_Fundamentaldaten =
        newEntry(MENU_AKTUALISIERUNGEN, "MENU_Update_ALL_Fundamentaldaten",
                 QStringLiteral("Fundamental-Daten des geladenen Portfolio aktualisieren"));
    MENU_STOCKS_ALL_UPDATE = newEntry(MENU_AKTUALISIERUNGEN, "MENU_STOCKS_ALL_UPDATE",
                                      QStringLiteral("Kurse aller Aktien aktualisieren"));
    MENU_Aktienkurse_PORTFOLIO_aktualisieren = newEntry(MENU_AKTUALISIERUNGEN, "MENU_Aktienkurse_PORTFOLIO_aktualisieren",
                                                        QStringLiteral("Kurse des geladenen Portfolio aktualisieren"));

    MENU_EINSTELLUNGEN = named(bar->addMenu(QStringLiteral("Einstellungen")), "MENU_EINSTELLUNGEN");
    MENU_Programm_Einstellungen = newEntry(MENU_EINSTELLUNGEN, "MENU_Programm_Einstellungen",
                                           QStringLiteral("Programm-Einstellungen"), ctrl(Qt::Key_E));
    // A menu of chart types that the window design keeps hidden; nothing shows or uses it.
    MENU_ChartEinstellungen = named(new QMenu(QStringLiteral("Chart-Einstellungen"), this), "MENU_ChartEinstellungen");
    MENU_ChartEinstellungen->menuAction()->setVisible(false);

    MENU_HILFE = named(bar->addMenu(QStringLiteral("Hilfe")), "MENU_HILFE");
    MENU_Homepage = newEntry(MENU_HILFE, "MENU_Homepage", QStringLiteral("KORVALIN VESKA Homepage"), ctrl(Qt::Key_H));
    MENU_HOMEPAGE_Indikatoren = newEntry(MENU_HILFE, "MENU_HOMEPAGE_Indikatoren", QStringLiteral("Indikatoren"),
                                         ctrl(Qt::Key_I));
    MENU_About = newEntry(MENU_HILFE, "MENU_About", QStringLiteral("About"), ctrl(Qt::Key_B));
}

void Frm_MAIN::Create_Panels() {
    QWidget* surface = centralWidget();

    // Portfolios and sectors.
    IMG_BOX_Portfolio = newPanelPicture(surface, "IMG_BOX_Portfolio", 0, 0, 4500, 4500);
    // The small picture at the panel's top left runs Edit_Current_Portfolio, like the Portfolio
    // bearbeiten entry (see Connect_Commands).
    IMG_Portfolio = newPictureCommand(surface, "IMG_Portfolio",
                                      QStringLiteral("Klicken Sie hier, um die Aktienliste (Portfolio) zu bearbeiten"),
                                      120, 60, 210, 210, false);
    Label_HEADER_Portfolios = newHeader(surface, "Label_HEADER_Portfolios", QStringLiteral("Portfolios"), 450, 15);
    // Starts empty and is drawn in kCountBlue.
    Label_AMT_STOCKS = newLabel(surface, "Label_AMT_STOCKS", QString());
    placeTwips(Label_AMT_STOCKS, 450, 270, 1500, 240);
    QPalette countPalette = Label_AMT_STOCKS->palette();
    countPalette.setColor(QPalette::WindowText, kCountBlue);
    Label_AMT_STOCKS->setPalette(countPalette);
    Label_dum_PortfolioName = newLabel(surface, "Label_dum_PortfolioName", QStringLiteral("Portfolio-Name:"));
    // The name line ends where the tree begins (720): a font a pixel smaller than the
    // window's keeps its underscores ("^_MEINE_FAVORITEN") inside its 12 pixels.
    QFont nameFont = font();
    nameFont.setPixelSize(10);
    Label_dum_PortfolioName->setFont(nameFont);
    Label_dum_PortfolioName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Label_dum_PortfolioName, 120, 540, 960, 180);
    // Shrinks the caption to the width its text needs in the 10-pixel font, keeping its height, so
    // its right edge shows where the name may begin.
    Label_dum_PortfolioName->resize(Label_dum_PortfolioName->sizeHint().width(), Label_dum_PortfolioName->height());
    // The name stands at its designed place, or right after the caption where the caption
    // is wider in this font.
    Label_PortfolioName = newLabel(surface, "Label_PortfolioName", QString());
    // The designed place: 1080 twips from the left, up to the tree's right edge (120 + 4215 =
    // 4335).
    placeTwips(Label_PortfolioName, 1080, 540, 3255, 180);
    // It keeps its right edge (the tree's).
    const int nameRight = Label_PortfolioName->geometry().right();
    // Moves right only if the caption ends past the designed left, leaving a 4-pixel gap: at 15
    // twips to the pixel, a caption ending at x 75 puts the name at 79 instead of 72.
    Label_PortfolioName->move(std::max(Label_PortfolioName->x(), Label_dum_PortfolioName->geometry().right() + 4),
                              Label_PortfolioName->y());
    // The width is recomputed from the kept right edge, so a moved name gets narrower instead of
    // running past the tree; geometry().right() is x + width − 1, hence the + 1.
    Label_PortfolioName->resize(nameRight + 1 - Label_PortfolioName->x(), Label_PortfolioName->height());
    nameFont.setBold(true);
    Label_PortfolioName->setFont(nameFont);
    Label_PortfolioName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The trees end where the buttons or result labels under them begin.
    TreeView_Portfolio = newTree(surface, "TreeView_Portfolio", 120, 720, 4215, 3240);
    // The five buttons sit 600 twips apart at y 3960, just below the tree's end (720 + 3240).
    CMD_UPDATE_ALL = newPictureButton(surface, "CMD_UPDATE_ALL",
                                      QStringLiteral("Kurs-Aktualisierung aller Aktien (via Web)"), 120, 3960);
    CMD_Update_PORTFOLIO = newPictureButton(surface, "CMD_Update_PORTFOLIO",
                                            QStringLiteral("Kurs-Aktualisierung des geladenen Portfolios (via Web)"),
                                            720, 3960);
    CMD_SEARCH = newPictureButton(surface, "CMD_SEARCH", QStringLiteral("Eine Aktie suchen"), 1320, 3960);
    CMD_Portfolio_HeatMap = newPictureButton(surface, "CMD_Portfolio_HeatMap",
                                             QStringLiteral("Realtime Portfolio HeatMap"), 1920, 3960);
    CMD_REALTIME = newPictureButton(surface, "CMD_REALTIME", QStringLiteral("Realtime Kurse anzeigen"), 2520, 3960);

    // Trading systems.
    IMG_BOX_HS = newPanelPicture(surface, "IMG_BOX_HS", 0, 4560, 4500, 4215);
    // Header text starts at 120 twips, beside no picture, unlike the portfolio header at 450,
    // which leaves room for IMG_Portfolio.
    Label_HEADER_HS = newHeader(surface, "Label_HEADER_HS", QStringLiteral("Handelssysteme"), 120, 4575);
    // Ends at 5040 + 3240 = 8280 twips, where the first row of result labels begins.
    TreeView_HS = newTree(surface, "TreeView_HS", 120, 5040, 4215, 3240);
    // Two rows of 120 twips (8 pixels) in a font small enough for them.
    QFont small = font();
    // 8 pixels, the height of one 120-twip row at 15 twips to the pixel.
    small.setPixelSize(8);
    auto resultLabel = [&](const char* name, const QString& text, int left, int top) {
        QLabel* label = newLabel(surface, name, text);
        label->setFont(small);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A top margin of −1 pulls the text up a pixel, so it fits its 8-pixel row.
        label->setContentsMargins(0, -1, 0, 0);
        placeTwips(label, left, top, 2100, 120);
        return label;
    };
    // Two rows of two: x 120 and 2280, y 8280 and 8400, filling the panel below the tree.
    Label_Drawdown = resultLabel("Label_Drawdown", QStringLiteral("Drawdown:"), 120, 8280);
    Label_Profitfaktor = resultLabel("Label_Profitfaktor", QStringLiteral("Profitfaktor:"), 2280, 8280);
    Label_Ergebnis = resultLabel("Label_Ergebnis", QStringLiteral("Ergebnis:"), 120, 8400);
    Label_Bewertung = resultLabel("Label_Bewertung", QStringLiteral("Bewertung:"), 2280, 8400);

    // Watchlists.
    IMG_BOX_WATCHLIST = newPanelPicture(surface, "IMG_BOX_WATCHLIST", 0, kWatchlistPanelTop, 4500, kWatchlistPanelHeight);
    // The header starts 15 twips below the panel's top (8880), as the other headers do below
    // theirs.
    Label_HEADER_Watchlisten = newHeader(surface, "Label_HEADER_Watchlisten", QStringLiteral("Watchlisten"), 120, 8895);
    // Designed height; Fit_Watchlist_Panel may shorten the panel and the tree when the window is
    // lower.
    TreeView_WATCHLIST = newTree(surface, "TreeView_WATCHLIST", 120, kWatchlistTreeTop, 4215, kWatchlistTreeHeight);
}

// Shrinks the watchlist panel and its tree to the surface's height, never below the caption plus
// kLeastTreeHeight plus the strip under the tree, and never above the designed height.
void Frm_MAIN::Fit_Watchlist_Panel() {
    const int bottom = centralWidget()->height();
    // The strip between the tree's foot and the panel's foot, in pixels: px(12015) − px(11775),
    // which is 16 at 15 twips to the pixel.
    const int treeBelow = px(kWatchlistPanelTop + kWatchlistPanelHeight) - px(kWatchlistTreeTop + kWatchlistTreeHeight);
    // The panel keeps at least its caption and a few rows of its tree.
    const int least = px(kWatchlistTreeTop - kWatchlistPanelTop) + kLeastTreeHeight + treeBelow;
    // At 15 twips to the pixel the panel top is 592. A surface 750 high gives 158, which lies
    // between the least height (24 + 60 + 16 = 100) and the designed 209, so the panel becomes
    // 158.
    const int panel = std::clamp(bottom - IMG_BOX_WATCHLIST->y(), least, px(kWatchlistPanelHeight));
    // Returns early when the height is unchanged, so repeated resize events do not redraw the
    // panel picture.
    if (panel == IMG_BOX_WATCHLIST->height()) return;
    IMG_BOX_WATCHLIST->resize(IMG_BOX_WATCHLIST->width(), panel);
    // Redrawn for the new size, because a QLabel does not scale its pixmap by default.
    IMG_BOX_WATCHLIST->setPixmap(drawPanelPicture(IMG_BOX_WATCHLIST->size()));
    // The tree's foot keeps the strip above the panel's foot: with the panel at 592..749 and a
    // strip of 16, a tree starting at 616 gets 749 + 1 − 16 − 616 = 118.
    TreeView_WATCHLIST->resize(TreeView_WATCHLIST->width(),
                               IMG_BOX_WATCHLIST->geometry().bottom() + 1 - treeBelow - TreeView_WATCHLIST->y());
}

void Frm_MAIN::Create_Function_Bar() {
    QWidget* surface = centralWidget();
    IMG_BOX_Funktionen = newPanelPicture(surface, "IMG_BOX_Funktionen", 4560, 0, 7080, 1380);
    Label_HEADER_Funktionen = newHeader(surface, "Label_HEADER_Funktionen", QStringLiteral("Funktionen"), 4680, 15);
    // The eight function pictures, laid out left to right in this order; the names later passed to
    // blankWidthForCentres must follow the same order.
    const struct {
        PictureCommand** control;
        const char* name;
        const char* toolTip;
    } commands[] = {
        {&IMG_PORTFOLIO_SHOW, "IMG_PORTFOLIO_SHOW", "Anzeigen des Portfolio"},
        {&IMG_SIMULATION, "IMG_SIMULATION", "Handels-Systeme erstellen und testen"},
        {&IMG_Analyse, "IMG_Analyse", "Indikator-Werte optimieren (finden der besten Einstellungen)"},
        {&IMG_FILTER, "IMG_FILTER", "Filter auswählen und anwenden"},
        {&IMG_WATCHLISTE_SHOW, "IMG_WATCHLISTE_SHOW", "Watchliste (zur Überwachung von Aktien)"},
        {&IMG_AKTIE_TO_DEPOT, "IMG_AKTIE_TO_DEPOT", "Aktie ins Depot aufnehmen"},
        {&IMG_DEPOT, "IMG_DEPOT", "Depot-Verwaltung"},
        {&IMG_POSITIONSIZING, "IMG_POSITIONSIZING", "Positionsgrößenbestimmung"},
    };
    // The caption line's left edge; the centres are measured from it because blankWidthForCentres
    // takes centres from the line's left edge.
    const int listLeft = 4680;
    // The pictures start at 4800 twips and step 840: 810 wide plus 30 between.
    int left = 4800;
    std::vector<qreal> centres;
    for (const auto& command : commands) {
        *command.control = newPictureCommand(surface, command.name, QString::fromUtf8(command.toolTip), left, 540,
                                             810, 630, true);
        // At 15 twips to the pixel, the first centre is px(4800 − 4680) + 54 / 2 = 8 + 27 = 35
        // pixels from the line's left edge.
        centres.push_back(px(left - listLeft) + (*command.control)->width() / 2.0);
        left += 840;
    }
    // Only the number of blanks before each name matters, since the blank width is then fitted so
    // that the names land under the picture centres.
    const QString designedLine = QStringLiteral(
        "      Portfolio          Simulation          Optimizer              Filter             "
        "Watchliste       Aktie->Depot          Depot             Positionen");
    Label_Funktionsliste = named(new CaptionLine(designedLine, surface), "Label_Funktionsliste");
    QFont listFont = Label_Funktionsliste->font();
    listFont.setPixelSize(10);
    Label_Funktionsliste->setFont(listFont);
    // The fit uses the same 10-pixel font the line is drawn in; letter widths from any other font
    // would misplace the names.
    Label_Funktionsliste->setBlankWidth(blankWidthForCentres(
        listFont, designedLine,
        {"Portfolio", "Simulation", "Optimizer", "Filter", "Watchliste", "Aktie->Depot", "Depot", "Positionen"},
        centres));
    // Under the pictures (540 + 630), to the panel's foot (1380).
    placeTwips(Label_Funktionsliste, listLeft, 1170, 6900, 210);
}

// Creates named but hidden controls; only those listed in Connect_Commands run anything when
// clicked.
void Frm_MAIN::Create_Hidden_Controls() {
    QWidget* surface = centralWidget();
    Label_AktienSymbol = newLabel(surface, "Label_AktienSymbol", QStringLiteral("Aktie-NICHT LOKALISIEREN"));
    Label_AktienSymbol->hide();
    Txtnote = named(new QPlainTextEdit(surface), "Txtnote");
    Txtnote->hide();
    Command1 = newHiddenButton(surface, "Command1", QStringLiteral("Zeitmesser"));
    CMD_PLDOT = newHiddenButton(surface, "CMD_PLDOT", QStringLiteral("PLDOT"));
    CMD_INTERNE_FKT = newHiddenButton(surface, "CMD_INTERNE_FKT", QStringLiteral("Check Datenkonsistenz"));
    CMD_FUNDAMENTAL_UPDATE = newHiddenButton(surface, "CMD_FUNDAMENTAL_UPDATE", QString());
    CMD_HS_EXTENDED = newHiddenButton(surface, "CMD_HS_EXTENDED", QString());
    // Placed at 0,0, 480 twips square, given drawn pictures and then hidden; IMG_WORLD and
    // IMG_EXCEL_REPORT still get click handlers in Connect_Commands.
    IMG_EXCEL_REPORT = newPictureCommand(surface, "IMG_EXCEL_REPORT", QString(), 0, 0, 480, 480, false);
    IMG_WORLD = newPictureCommand(surface, "IMG_WORLD", QString(), 0, 0, 480, 480, false);
    IMG_SEKTOREN = newPictureCommand(surface, "IMG_SEKTOREN", QString(), 0, 0, 480, 480, false);
    for (QWidget* hidden : {static_cast<QWidget*>(IMG_EXCEL_REPORT), static_cast<QWidget*>(IMG_WORLD),
                            static_cast<QWidget*>(IMG_SEKTOREN)})
        hidden->hide();
    Slider_offset = named(new QScrollBar(Qt::Horizontal, surface), "Slider_offset");
    Slider_offset->setRange(0, 1000);
    Slider_offset->hide();
    Chart_5Years = named(new QLabel(surface), "Chart_5Years");
    Chart_5Years->hide();
}

// Wires menu entries, pictures and buttons to member handlers through three tables of control and
// member pointer; entries that need an argument or the commands object get their own lambda.
void Frm_MAIN::Connect_Commands() {
    using Command = void (Frm_MAIN::*)();
    // Several entries share handlers with pictures and buttons: MENU_STOCKS_ALL_UPDATE and
    // CMD_UPDATE_ALL both run CMD_UPDATE_ALL_Click, and MENU_PORTFOLIO_bearbeiten and
    // IMG_Portfolio both run Edit_Current_Portfolio.
    const std::pair<QAction*, Command> menuCommands[] = {
        {MENU_prog_quit, &Frm_MAIN::MENU_prog_quit_Click},
        {MENU_PORTFOLIO_bearbeiten, &Frm_MAIN::Edit_Current_Portfolio},
        {MENU_PORTFOLIO_anzeigen, &Frm_MAIN::IMG_PORTFOLIO_SHOW_Click},
        {MENU_Suchen_nach, &Frm_MAIN::CMD_SEARCH_Click},
        {MENU_Aktienkurse_anzeigen, &Frm_MAIN::MENU_Aktienkurse_anzeigen_Click},
        {MENU_FILTER_EDIT, &Frm_MAIN::IMG_FILTER_Click},
        {MENU_WATCHLIST_EDIT, &Frm_MAIN::IMG_WATCHLISTE_SHOW_Click},
        {MENU_Depot_Liste_anzeigen, &Frm_MAIN::IMG_DEPOT_Click},
        {MENU_Aktie_ins_Depot, &Frm_MAIN::Buy_Current_Stock_Into_Depot},
        {MENU_ANALYSEN_TRADING_SYSTEMS, &Frm_MAIN::IMG_SIMULATION_Click},
        {MENU_Analysen_Indikatoren_DASHBOARD, &Frm_MAIN::MENU_Analysen_Indikatoren_DASHBOARD_Click},
        {MENU_Analysen_HTML_REPORT_WITH_CHARTS, &Frm_MAIN::MENU_Analysen_HTML_REPORT_WITH_CHARTS_Click},
        {MENU_PRG_aktualisieren, &Frm_MAIN::MENU_PRG_aktualisieren_Click},
        {MENU_Update_ALL_Fundamentaldaten, &Frm_MAIN::MENU_Update_ALL_Fundamentaldaten_Click},
        {MENU_STOCKS_ALL_UPDATE, &Frm_MAIN::CMD_UPDATE_ALL_Click},
        {MENU_Aktienkurse_PORTFOLIO_aktualisieren, &Frm_MAIN::CMD_Update_PORTFOLIO_Click},
        {MENU_Programm_Einstellungen, &Frm_MAIN::MENU_Programm_Einstellungen_Click},
        {MENU_Homepage, &Frm_MAIN::MENU_Homepage_Click},
        {MENU_HOMEPAGE_Indikatoren, &Frm_MAIN::MENU_HOMEPAGE_Indikatoren_Click},
        {MENU_About, &Frm_MAIN::MENU_About_Click},
    };
    for (const auto& [entry, command] : menuCommands) connect(entry, &QAction::triggered, this, command);
    // The heatmap entry opens the trading map with true, while the IMG_Analyse picture opens it
    // with false.
    connect(MENU_Analysen_Indikatoren_HEATMAP, &QAction::triggered, this, [this] { Open_Trading_Map(true); });
    connect(MENU_Analysen_Indikatoren_OPTIMIZER, &QAction::triggered, this,
            [this] { commands.Open_Frm_OPTIMIERUNG(); });

    const std::pair<PictureCommand*, Command> pictureCommands[] = {
        {IMG_Portfolio, &Frm_MAIN::Edit_Current_Portfolio},
        {IMG_PORTFOLIO_SHOW, &Frm_MAIN::IMG_PORTFOLIO_SHOW_Click},
        {IMG_SIMULATION, &Frm_MAIN::IMG_SIMULATION_Click},
        {IMG_FILTER, &Frm_MAIN::IMG_FILTER_Click},
        {IMG_WATCHLISTE_SHOW, &Frm_MAIN::IMG_WATCHLISTE_SHOW_Click},
        {IMG_AKTIE_TO_DEPOT, &Frm_MAIN::Buy_Current_Stock_Into_Depot},
        {IMG_DEPOT, &Frm_MAIN::IMG_DEPOT_Click},
        {IMG_POSITIONSIZING, &Frm_MAIN::IMG_POSITIONSIZING_Click},
    };
    for (const auto& [picture, command] : pictureCommands) connect(picture, &PictureCommand::clicked, this, command);
    connect(IMG_Analyse, &PictureCommand::clicked, this, [this] { Open_Trading_Map(false); });
    connect(IMG_WORLD, &PictureCommand::clicked, this, [this] { commands.Open_FRM_MAPS(); });
    connect(IMG_EXCEL_REPORT, &PictureCommand::clicked, this, [this] { commands.Export_Portfolio_Analysis_CSV(); });

    const std::pair<QPushButton*, Command> buttonCommands[] = {
        {CMD_UPDATE_ALL, &Frm_MAIN::CMD_UPDATE_ALL_Click},
        {CMD_Update_PORTFOLIO, &Frm_MAIN::CMD_Update_PORTFOLIO_Click},
        {CMD_SEARCH, &Frm_MAIN::CMD_SEARCH_Click},
        {CMD_Portfolio_HeatMap, &Frm_MAIN::CMD_Portfolio_HeatMap_Click},
        {CMD_REALTIME, &Frm_MAIN::CMD_REALTIME_Click},
        {Command1, &Frm_MAIN::Command1_Click},
    };
    for (const auto& [button, command] : buttonCommands) connect(button, &QPushButton::clicked, this, command);
    connect(CMD_PLDOT, &QPushButton::clicked, this, [this] { commands.PLDot_Shading(); });
    connect(CMD_INTERNE_FKT, &QPushButton::clicked, this, [this] { commands.Check_Price_Data(); });

    // A click on a node, and a key pressed and released in the tree, open the selected
    // node.
    connect(TreeView_Portfolio, &QTreeWidget::itemClicked, this, [this] { TreeView_Portfolio_Node_Action(); });
    // Key events reach the portfolio tree's tracker only through this filter; itemClicked covers
    // mouse clicks alone.
    TreeView_Portfolio->installEventFilter(this);
    connect(TreeView_HS, &QTreeWidget::itemClicked, this, [this] { TreeView_HS_Click(); });
    TreeView_HS->installEventFilter(this);
    // The watchlist tree gets no event filter, so its node action follows clicks, not keys.
    connect(TreeView_WATCHLIST, &QTreeWidget::itemClicked, this, [this] { TreeView_WATCHLIST_Click(); });
    // The mouse over the window's own surface hides the chart's cross-hair.
    centralWidget()->setMouseTracking(true);
    // The same filter also watches the surface for resizes, which refit the watchlist panel.
    centralWidget()->installEventFilter(this);
}

bool Frm_MAIN::eventFilter(QObject* watched, QEvent* event) {
    // A key opens the portfolio tree's selected node, or runs the selected trading system,
    // when it is let go, if it was pressed in that tree too.
    if (watched == TreeView_Portfolio && portfolioTreeKeys_.releasedHere(*event)) TreeView_Portfolio_Node_Action();
    // Every event of the tree is handed to its tracker, whatever its type, so the tracker sees
    // presses as well as releases.
    if (watched == TreeView_HS && tradingSystemTreeKeys_.releasedHere(*event)) TreeView_HS_Click();
    // Mouse moves without a pressed button reach the filter only because mouse tracking is on for
    // the surface.
    if (watched == centralWidget() && event->type() == QEvent::MouseMove) Hide_Chart_Crosshair();
    if (watched == centralWidget() && event->type() == QEvent::Resize) Fit_Watchlist_Panel();
    // Nothing is consumed here: the base class's answer lets the trees and the surface handle
    // every event as usual.
    return QMainWindow::eventFilter(watched, event);
}
