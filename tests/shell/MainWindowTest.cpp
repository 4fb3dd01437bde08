// The main window's controls: menus with captions and shortcuts, pictures with tool tips,
// the image list, the layout facts other windows rely on, and its language texts.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "localisation/gui/WidgetTexts.h"
#include "shell/LanguageCodes.h"
#include "shell/LanguageLookup.h"
#include "shell/TreeImages.h"
#include "shell/gui/CaptionLine.h"
#include "shell/gui/Frm_MAIN_Texts.h"
#include "shell/gui/ImageList.h"
#include "shell/gui/PictureCommand.h"
#include "platform/gui/WindowPlacement.h"

namespace {
// Each test gets a fresh fixture; main() builds the window on demand and records End_Program
// instead of ending.
struct MainWindowTest : ::testing::Test, MainWindowFixture {};
}  // namespace

// Each row gives a menu and an entry by object name, the designed German caption, and the shortcut
// as QKeySequence writes it; the shortcut is empty where the entry has none.
TEST_F(MainWindowTest, EveryMenuEntryHasItsCaptionAndShortcut) {
    Frm_MAIN& window = main();
    const struct {
        const char* menu;
        const char* entry;
        const char* caption;
        const char* shortcut;
    } entries[] = {
        {"MENU_Programm", "MENU_prog_quit", "Programm beenden", "Ctrl+Q"},
        {"MENU_PORTFOLIO", "MENU_PORTFOLIO_bearbeiten", "Portfolio bearbeiten", "Ctrl+L"},
        {"MENU_PORTFOLIO", "MENU_PORTFOLIO_anzeigen", "Portfolio anzeigen", "Ctrl+A"},
        {"MENU_AKTIE", "MENU_Suchen_nach", "Suchen nach...", "Ctrl+S"},
        {"MENU_AKTIE", "MENU_Aktienkurse_anzeigen", "Aktienkurse anzeigen", "Ctrl+K"},
        {"MENU_FILTER", "MENU_FILTER_EDIT", "Filter bearbeiten", "Ctrl+F"},
        {"MENU_Watchliste", "MENU_WATCHLIST_EDIT", "Watchliste bearbeiten", "Ctrl+W"},
        {"MENU_Depot", "MENU_Depot_Liste_anzeigen", "Depot-Liste anzeigen", "Ctrl+D"},
        {"MENU_Depot", "MENU_Aktie_ins_Depot", "Aktie ins Depot aufnehmen", ""},
        {"MENU_ANALYSEN", "MENU_ANALYSEN_TRADING_SYSTEMS", "Erstellen und Testen von Handelssystemen", ""},
        {"MENU_ANALYSEN", "MENU_Analysen_Indikatoren_DASHBOARD", "Indikatoren-DASHBOARD", ""},
        {"MENU_ANALYSEN", "MENU_Analysen_Indikatoren_HEATMAP", "Indikatoren-HEATMAP", ""},
        {"MENU_ANALYSEN", "MENU_Analysen_Indikatoren_OPTIMIZER", "Indikatoren-OPTIMIZER", ""},
        {"MENU_ANALYSEN", "MENU_Analysen_HTML_REPORT_WITH_CHARTS", "HTML-REPORT mit Indikatoren-Charts", ""},
        {"MENU_AKTUALISIERUNGEN", "MENU_PRG_aktualisieren", "Jetzt nach Programm-Update suchen", "Ctrl+V"},
        {"MENU_AKTUALISIERUNGEN", "MENU_Update_ALL_Fundamentaldaten",
         "Fundamental-Daten des geladenen Portfolio aktualisieren", ""},
        {"MENU_AKTUALISIERUNGEN", "MENU_STOCKS_ALL_UPDATE", "Kurse aller Aktien aktualisieren", ""},
        {"MENU_AKTUALISIERUNGEN", "MENU_Aktienkurse_PORTFOLIO_aktualisieren",
         "Kurse des geladenen Portfolio aktualisieren", ""},
        {"MENU_EINSTELLUNGEN", "MENU_Programm_Einstellungen", "Programm-Einstellungen", "Ctrl+E"},
        {"MENU_HILFE", "MENU_Homepage", "KORVALIN VESKA Homepage", "Ctrl+H"},
        {"MENU_HILFE", "MENU_HOMEPAGE_Indikatoren", "Indikatoren", "Ctrl+I"},
        {"MENU_HILFE", "MENU_About", "About", "Ctrl+B"},
    };
    for (const auto& e : entries) {
        auto* menu = window.findChild<QMenu*>(e.menu);
        ASSERT_NE(menu, nullptr) << e.menu;
        auto* action = window.findChild<QAction*>(e.entry);
        ASSERT_NE(action, nullptr) << e.entry;
        // The entry must belong to the listed menu, not just exist somewhere in the window.
        EXPECT_TRUE(menu->actions().contains(action)) << e.entry;
        EXPECT_EQ(action->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(action->shortcut().toString(), e.shortcut) << e.entry;
        EXPECT_TRUE(action->isVisible()) << e.entry;
    }
    // Only visible top-level menus count, in menu-bar order, so hidden menus are left out of this
    // list.
    const QStringList titles = {"Programm", "Portfolio", "Aktie", "Filter", "Watchliste", "Depot", "Analysen",
                                "Aktualisierungen", "Einstellungen", "Hilfe"};
    QStringList shown;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible()) shown.append(action->text());
    EXPECT_EQ(shown, titles);
    // A hidden entry can still hold state: MENU_Agents_aktiv is expected to be hidden yet checked.
    EXPECT_FALSE(window.MENU_Agents_aktiv->isVisible());
    EXPECT_TRUE(window.MENU_Agents_aktiv->isChecked());
    EXPECT_FALSE(window.MENU_Aktie_Bearbeiten->isVisible());
}

// Each control must show its German tool tip and a picture. Labels give the picture through
// pixmap, and buttons through their icon drawn at 22 pixels.
TEST_F(MainWindowTest, PicturesAndButtonsCarryTheirToolTipsAndPictures) {
    Frm_MAIN& window = main();
    const struct {
        const char* control;
        const char* toolTip;
    } controls[] = {
        {"IMG_Portfolio", "Klicken Sie hier, um die Aktienliste (Portfolio) zu bearbeiten"},
        {"IMG_PORTFOLIO_SHOW", "Anzeigen des Portfolio"},
        {"IMG_SIMULATION", "Handels-Systeme erstellen und testen"},
        {"IMG_Analyse", "Indikator-Werte optimieren (finden der besten Einstellungen)"},
        {"IMG_FILTER", "Filter auswählen und anwenden"},
        {"IMG_WATCHLISTE_SHOW", "Watchliste (zur Überwachung von Aktien)"},
        {"IMG_AKTIE_TO_DEPOT", "Aktie ins Depot aufnehmen"},
        {"IMG_DEPOT", "Depot-Verwaltung"},
        {"IMG_POSITIONSIZING", "Positionsgrößenbestimmung"},
        {"CMD_UPDATE_ALL", "Kurs-Aktualisierung aller Aktien (via Web)"},
        {"CMD_Update_PORTFOLIO", "Kurs-Aktualisierung des geladenen Portfolios (via Web)"},
        {"CMD_SEARCH", "Eine Aktie suchen"},
        {"CMD_Portfolio_HeatMap", "Realtime Portfolio HeatMap"},
        {"CMD_REALTIME", "Realtime Kurse anzeigen"},
    };
    QSet<qint64> pictures;
    for (const auto& c : controls) {
        auto* control = window.findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.toolTip));
        QImage picture;
        if (auto* label = qobject_cast<QLabel*>(control)) picture = label->pixmap().toImage();
        else if (auto* button = qobject_cast<QPushButton*>(control)) picture = button->icon().pixmap(22).toImage();
        ASSERT_FALSE(picture.isNull()) << c.control;
        // Hashing the raw pixel bytes turns each picture into a set entry. Identical pictures hash
        // alike, so fewer than 14 entries means two controls show the same picture.
        pictures.insert(static_cast<qint64>(qHashBits(picture.constBits(), static_cast<size_t>(picture.sizeInBytes()))));
    }
    EXPECT_EQ(pictures.size(), static_cast<qsizetype>(std::size(controls))) << "two commands share a picture";
}

TEST_F(MainWindowTest, TheLayoutPlacesThePanelsInTwips) {
    Frm_MAIN& window = main();
    // 15 twips to the pixel.
    EXPECT_EQ(window.IMG_BOX_Portfolio->geometry(), QRect(0, 0, 300, 300));
    EXPECT_EQ(window.IMG_BOX_HS->geometry(), QRect(0, 304, 300, 281));
    EXPECT_EQ(window.IMG_BOX_WATCHLIST->geometry(), QRect(0, 592, 300, 209));
    EXPECT_EQ(window.IMG_BOX_Funktionen->geometry(), QRect(304, 0, 472, 92));
    // The trees end where the buttons (3960) and the result labels (8280) begin.
    EXPECT_EQ(window.TreeView_Portfolio->geometry(), QRect(8, 48, 281, 216));
    EXPECT_EQ(window.TreeView_HS->geometry(), QRect(8, 336, 281, 216));
    EXPECT_EQ(window.TreeView_WATCHLIST->geometry(), QRect(8, 616, 281, 169));
    const PictureCommand* functions[] = {window.IMG_PORTFOLIO_SHOW, window.IMG_SIMULATION, window.IMG_Analyse,
                                         window.IMG_FILTER, window.IMG_WATCHLISTE_SHOW, window.IMG_AKTIE_TO_DEPOT,
                                         window.IMG_DEPOT, window.IMG_POSITIONSIZING};
    // For k = 3 this gives 320 + 168 = 488 px, which is 7320 twips.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(functions[k]->pos(), QPoint(320 + 56 * k, 36));  // 4800 + 840 k, 540
    // The stock symbol label carries data, not a caption, and stays hidden with its placeholder
    // text.
    EXPECT_FALSE(window.Label_AktienSymbol->isVisibleTo(&window));
    EXPECT_EQ(window.Label_AktienSymbol->text(), "Aktie-NICHT LOKALISIEREN");
    EXPECT_EQ(window.Label_AMT_STOCKS->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    // Each of these must exist, so a renamed control fails here instead of passing unseen, and
    // each must be hidden within the window.
    for (const char* hidden : {"Command1", "CMD_PLDOT", "CMD_INTERNE_FKT", "CMD_FUNDAMENTAL_UPDATE", "CMD_HS_EXTENDED",
                               "IMG_EXCEL_REPORT", "IMG_WORLD", "IMG_SEKTOREN", "Slider_offset", "Chart_5Years",
                               "Txtnote"}) {
        auto* control = window.findChild<QWidget*>(hidden);
        ASSERT_NE(control, nullptr) << hidden;
        EXPECT_FALSE(control->isVisibleTo(&window)) << hidden;
    }
}

// Places are given in twips and converted with platform::twipsToPixels, so the table keeps the
// designer's units. For example, IMG_POSITIONSIZING stands at 4800 + 7 × 840 = 10680 twips.
TEST_F(MainWindowTest, ControlsStandAtTheirDesignedPlacesWithoutOverlapping) {
    // The fault: the function pictures stood at 360 twips instead of 540, and labels and
    // buttons 15 to 30 twips off their places.
    Frm_MAIN& window = main();
    const struct {
        const char* control;
        QPoint twips;
    } places[] = {
        {"IMG_Portfolio", {120, 60}},          {"Label_AMT_STOCKS", {450, 270}},
        {"Label_dum_PortfolioName", {120, 540}}, {"TreeView_Portfolio", {120, 720}},
        {"CMD_UPDATE_ALL", {120, 3960}},
        {"CMD_REALTIME", {2520, 3960}},         {"TreeView_HS", {120, 5040}},
        {"Label_Drawdown", {120, 8280}},        {"Label_Ergebnis", {120, 8400}},
        {"TreeView_WATCHLIST", {120, 9240}},    {"IMG_PORTFOLIO_SHOW", {4800, 540}},
        {"IMG_POSITIONSIZING", {4800 + 7 * 840, 540}},
    };
    // The portfolio name stands at 1080 or, where its caption is wider in this font, right
    // after it.
    EXPECT_EQ(window.Label_PortfolioName->y(), 36);
    // right() is the caption's last pixel column, so when the caption is wide the name starts 3 px
    // clear of it.
    EXPECT_EQ(window.Label_PortfolioName->x(),
              std::max(72, window.Label_dum_PortfolioName->geometry().right() + 4));
    for (const auto& p : places) {
        auto* control = window.findChild<QWidget*>(p.control);
        ASSERT_NE(control, nullptr) << p.control;
        EXPECT_EQ(control->pos(), QPoint(platform::twipsToPixels(p.twips.x()), platform::twipsToPixels(p.twips.y())))
            << p.control;
    }
    // The visible controls on the window's surface (the panel pictures lie under them)
    // keep apart, and each stays inside its panel.
    QWidget* surface = window.centralWidget();
    std::vector<QWidget*> controls;
    std::vector<QWidget*> panels;
    // Only visible direct children of the central widget count. Those named IMG_BOX_ are panel
    // pictures, and all the others are controls.
    for (QWidget* child : surface->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&window)) continue;
        (child->objectName().startsWith("IMG_BOX_") ? panels : controls).push_back(child);
    }
    // At least 25 controls keep the overlap check from passing on an empty or near-empty list.
    ASSERT_GE(controls.size(), 25u);
    for (std::size_t a = 0; a < controls.size(); ++a) {
        // QRect::intersects is false for rectangles that only touch, so neighbours may share an
        // edge.
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                << qPrintable(controls[a]->objectName()) << " and " << qPrintable(controls[b]->objectName());
        // Each control must lie wholly inside at least one panel's rectangle.
        const bool inPanel = std::any_of(panels.begin(), panels.end(), [&](QWidget* panel) {
            return panel->geometry().contains(controls[a]->geometry());
        });
        EXPECT_TRUE(inPanel) << qPrintable(controls[a]->objectName());
    }
}

// Each key must resolve in ImageList1 and, when drawn at 16 by 16, paint more than 40 of its 256
// pixels with any opacity.
TEST_F(MainWindowTest, EveryImageKeyHasADistinctPicture) {
    Frm_MAIN& window = main();
    QSet<qint64> pictures;
    for (const QString& key : ImageList1_Keys()) {
        EXPECT_FALSE(window.ImageList1->ListImage(key).isNull()) << qPrintable(key);
        const QImage picture = drawImageKey(key, 16).toImage();
        int painted = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) painted += qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_GT(painted, 40) << qPrintable(key) << " is nearly empty";
        pictures.insert(static_cast<qint64>(qHashBits(picture.constBits(), static_cast<size_t>(picture.sizeInBytes()))));
    }
    // 58 distinct hashes must result, so no two keys draw the same picture; an unknown key gives a
    // null image.
    EXPECT_EQ(pictures.size(), 58) << "two image keys share a picture";
    EXPECT_TRUE(window.ImageList1->ListImage("no such key").isNull());
}

// The table is headed [FRM_MAIN] and holds 58 keys. missingTextTargets must find a target in the
// window for each key, and on failure the misses are listed.
TEST_F(MainWindowTest, TheTextTableNamesControlsOfTheWindow) {
    Frm_MAIN& window = main();
    EXPECT_EQ(Frm_MAIN_Text_Table().header, "[FRM_MAIN]");
    // The designed 57 and the optimizer entry's.
    EXPECT_EQ(Frm_MAIN_Text_Table().keys.size(), 58u);
    EXPECT_TRUE(localisation::missingTextTargets(window, Frm_MAIN_Text_Table()).isEmpty())
        << qPrintable(localisation::missingTextTargets(window, Frm_MAIN_Text_Table()).join(", "));
}

TEST_F(MainWindowTest, TheGermanFileKeepsTheDesignedTextsAndTheEnglishFileTranslates) {
    Frm_MAIN& window = main();
    // Snapshots every text a language can change: action texts, menu titles, each widget's tool
    // tip and each label's text. Each entry is keyed by object name, so a difference shows which
    // control changed.
    auto texts = [&window] {
        QStringList all;
        for (QAction* action : window.findChildren<QAction*>()) all << action->objectName() + "=" + action->text();
        for (QMenu* menu : window.findChildren<QMenu*>()) all << menu->objectName() + "=" + menu->title();
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            all << widget->objectName() + ".tip=" + widget->toolTip();
            if (auto* label = qobject_cast<QLabel*>(widget)) all << widget->objectName() + "=" + label->text();
        }
        return all;
    };
    const QStringList designed = texts();
    // Loading German must leave the snapshot equal to the designed texts and show no box.
    app->texts.Load_Language_For_Name("DEUTSCH");
    EXPECT_EQ(texts(), designed);
    EXPECT_TRUE(boxes->boxes.empty());

    // English then replaces captions, menu titles, label texts and tool tips.
    app->texts.Load_Language_For_Name("ENGLISH");
    EXPECT_EQ(window.MENU_prog_quit->text(), "Exit program");
    EXPECT_EQ(window.MENU_HILFE->title(), "Help");
    EXPECT_EQ(window.Label_HEADER_HS->text(), "Trading systems");
    EXPECT_EQ(window.Label_Funktionsliste->text(),
              "      Portfolio          Simulation          Optimizer              Filter             "
              "Watchlist        Stock->Depot          Depot             Positions");
    EXPECT_EQ(window.CMD_SEARCH->toolTip(), "Search for a stock");
    // Data and the eighth function picture never take a text.
    EXPECT_EQ(window.Label_AktienSymbol->text(), "Aktie-NICHT LOKALISIEREN");
    EXPECT_EQ(window.IMG_POSITIONSIZING->toolTip(), QString::fromUtf8("Positionsgrößenbestimmung"));
}

// Reads each shipped file whole and looks up every table key in its [FRM_MAIN] section. A key with
// a blank value fails just as an absent key does.
TEST_F(MainWindowTest, BothShippedLanguageFilesHoldEveryKeyOfTheSection) {
    for (const char* code : {"GER", "ENG"}) {
        const QString text = context().files.Read_Whole_File(languageFilePath(folder.programPath(), code));
        for (const localisation::WindowTextKey& key : Frm_MAIN_Text_Table().keys) {
            const std::optional<QString> value = Language_Lookup(text, "[FRM_MAIN]", key.key);
            ASSERT_TRUE(value.has_value()) << code << " " << qPrintable(key.key);
            EXPECT_FALSE(value->trimmed().isEmpty()) << code << " " << qPrintable(key.key);
        }
    }
}

// XXX has no file, so one box names Language_XXX.txt and the menu keeps its German caption.
TEST_F(MainWindowTest, AMissingLanguageFileIsReportedOnceAndChangesNoText) {
    Frm_MAIN& window = main();
    app->texts.Load_Language("XXX");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].prompt.contains("Language_XXX.txt"));
    EXPECT_EQ(window.MENU_prog_quit->text(), "Programm beenden");
}
