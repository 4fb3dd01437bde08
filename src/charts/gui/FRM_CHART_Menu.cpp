// The chart menu "Chart-Einstellungen": its entries, their check marks (the overlay, band,
// chart-type and compression settings) and their handlers, and what the chart settings
// loader puts into the window.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QMenu>

#include "charts/gui/ChartModules.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFiles.h"
#include "shell/ChartSettings.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/PathResolver.h"
#include "platform/gui/ComboChoiceGuard.h"

namespace {

// The new submenu's QObject parent is the parent menu, so the entries below it are descendants of
// MENU_ChartEinstellungen. This lets menuEntry find them by object name.
QMenu* subMenu(QMenu* parent, const QString& name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    parent->addMenu(menu);
    return menu;
}

// Every entry made here is checkable, and the menu it is added to becomes its parent.
QAction* entry(QMenu* menu, const QString& name, const QString& caption) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setCheckable(true);
    menu->addAction(action);
    return action;
}

}  // namespace

// The whole menu tree is built first, because the handler loops at the end look up each table's
// entries by object name.
void FRM_CHART::buildMenu() {
    MENU_ChartEinstellungen = new QMenu(QStringLiteral("Chart-Einstellungen"), this);
    MENU_ChartEinstellungen->setObjectName(QStringLiteral("MENU_ChartEinstellungen"));
    QMenu* m = MENU_ChartEinstellungen;
    MENU_GRID_SHOW = entry(m, QStringLiteral("MENU_GRID_SHOW"), QStringLiteral("Gitter anzeigen"));

    MENU_CHART_TYP = subMenu(m, QStringLiteral("MENU_CHART_TYP"), QStringLiteral("Chart-Typ"));
    MENU_CHART_TYP_LINIEN = entry(MENU_CHART_TYP, QStringLiteral("MENU_CHART_TYP_LINIEN"), QStringLiteral("Linien"));
    MENU_CHART_TYP_FLÄCHE =
        entry(MENU_CHART_TYP, QStringLiteral("MENU_CHART_TYP_FLÄCHE"), QStringLiteral("Gefüllte Fläche"));
    MENU_CHART_TYP_FLÄCHE_ROT_GRÜN = entry(MENU_CHART_TYP, QStringLiteral("MENU_CHART_TYP_FLÄCHE_ROT_GRÜN"),
                                           QStringLiteral("Gefüllte Fläche (+/-)"));
    MENU_CHART_TYP_BAR = entry(MENU_CHART_TYP, QStringLiteral("MENU_CHART_TYP_BAR"), QStringLiteral("Bar"));
    MENU_CHART_TYP_HOCHTIEF_BAND =
        entry(MENU_CHART_TYP, QStringLiteral("MENU_CHART_TYP_HOCHTIEF_BAND"), QStringLiteral("Hoch-Tief Band"));

    // The factor for each compression entry comes from ChartSettings::Compression_Rows, not from
    // here.
    MENU_CHART_STAUCHUNG =
        subMenu(m, QStringLiteral("MENU_CHART_STAUCHUNG"), QStringLiteral("Chart-Anzeige (Daten-Basis)"));
    MENU_CHART_STAUCHUNG_DAY =
        entry(MENU_CHART_STAUCHUNG, QStringLiteral("MENU_CHART_STAUCHUNG_DAY"), QStringLiteral("Tages-Anzeige"));
    MENU_CHART_STAUCHUNG_WEEK =
        entry(MENU_CHART_STAUCHUNG, QStringLiteral("MENU_CHART_STAUCHUNG_WEEK"), QStringLiteral("Wochen-Anzeige"));
    MENU_CHART_STAUCHUNG_2WEEKS =
        entry(MENU_CHART_STAUCHUNG, QStringLiteral("MENU_CHART_STAUCHUNG_2WEEKS"), QStringLiteral("2-Wochen-Anzeige"));
    MENU_CHART_STAUCHUNG_ALL = entry(MENU_CHART_STAUCHUNG, QStringLiteral("MENU_CHART_STAUCHUNG_ALL"),
                                     QStringLiteral("Automatische Anzeige (alle verfügbaren Daten)"));

    // There are four families of four moving-average entries each.
    MENU_GD_DUMMY = subMenu(m, QStringLiteral("MENU_GD_DUMMY"), QStringLiteral("Gleitende Durchschnitte (GD)"));
    struct Family {
        QMenu** menu;
        const char* name;
        const char* caption;
        std::array<QAction*, 4>* entries;
        const char* entryPrefix;
        const char* designed;
    };
    const Family families[] = {
        {&MENU_SMA_DUMMY, "MENU_SMA_DUMMY", "SMA (Einfach)", &MENU_ADD_GD_SMA, "MENU_ADD_GD_SMA", "SMA"},
        {&MENU_WMA_DUMMY, "MENU_WMA_DUMMY", "WMA (Gewichtet)", &MENU_ADD_GD_WMA, "MENU_ADD_GD_WMA", "WMA"},
        {&MENU_EMA_DUMMY, "MENU_EMA_DUMMY", "EMA (Exponentiell)", &MENU_ADD_GD_EMA, "MENU_ADD_GD_EMA", "EMA"},
        {&MENU_HMA_DUMMY, "MENU_HMA_DUMMY", "HMA (HULL)", &MENU_ADD_GD_HMA, "MENU_ADD_GD_HMA", "HMA"},
    };
    // These periods form only the first captions, such as "SMA34" or "HMA200".
    // Set_Moving_Average_Captions can replace them later.
    const int designedPeriods[4] = {34, 50, 100, 200};
    for (const Family& f : families) {
        *f.menu = subMenu(MENU_GD_DUMMY, QString::fromLatin1(f.name), QString::fromLatin1(f.caption));
        // Object names are the prefix plus 1 to 4; for example, MENU_ADD_GD_EMA3 is captioned
        // "EMA100".
        for (int i = 0; i < 4; ++i)
            (*f.entries)[i] = entry(*f.menu, QString::fromLatin1(f.entryPrefix) + QString::number(i + 1),
                                    QString::fromLatin1(f.designed) + QString::number(designedPeriods[i]));
    }

    MENU_ADD_INDIKATOR = subMenu(m, QStringLiteral("MENU_ADD_INDIKATOR"), QStringLiteral("Indikatoren überlagern"));
    MENU_ADD_EHLERS = entry(MENU_ADD_INDIKATOR, QStringLiteral("MENU_ADD_EHLERS"), QStringLiteral("Ehlers"));
    MENU_ADD_KAMA = entry(MENU_ADD_INDIKATOR, QStringLiteral("MENU_ADD_KAMA"), QStringLiteral("KAMA"));
    MENU_ADD_VIDYA = entry(MENU_ADD_INDIKATOR, QStringLiteral("MENU_ADD_VIDYA"), QStringLiteral("VIDYA"));
    MENU_ADD_ZIGZAG = entry(MENU_ADD_INDIKATOR, QStringLiteral("MENU_ADD_ZIGZAG"), QStringLiteral("ZIGZAG"));

    MENU_BANDS_DUMMY = subMenu(m, QStringLiteral("MENU_BANDS_DUMMY"), QStringLiteral("Bänder"));
    MENU_ADD_ATR = entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_ATR"), QStringLiteral("Average True Range (ATR)"));
    MENU_ADD_BOLLINGER = entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_BOLLINGER"), QStringLiteral("Bollinger"));
    MENU_ADD_DONCHIAN = entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_DONCHIAN"), QStringLiteral("Donchian"));
    MENU_ADD_ENVELOPES = entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_ENVELOPES"), QStringLiteral("Envelopes"));
    MENU_ADD_KELTNER = entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_KELTNER"), QStringLiteral("Keltner"));
    MENU_ADD_KIRSHENBAUM =
        entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_KIRSHENBAUM"), QStringLiteral("Kirshenbaum"));
    MENU_ADD_STARC = entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_STARC"), QStringLiteral("Starc"));
    MENU_ADD_PIVOT_PUNKTE =
        entry(MENU_BANDS_DUMMY, QStringLiteral("MENU_ADD_PIVOT_PUNKTE"), QStringLiteral("Pivot-Punkte"));

    MENU_ADD_HH_LL =
        entry(m, QStringLiteral("MENU_ADD_HH_LL"), QStringLiteral("Markiere Highest High und Lowest Low"));
    MENU_PLP_SHOW = entry(m, QStringLiteral("MENU_PLP_SHOW"), QStringLiteral("Price Level Profile"));

    // The handlers of the tables: each entry knows its key, band name, type or factor. A
    // checkable entry has flipped its mark by the time it reports the click; the flip is
    // undone so the handlers work alike for a click and for a call from code.
    auto unflip = [](QAction* action) { action->setChecked(!action->isChecked()); };
    // Overlay flags are on/off settings saved under their key. Each one toggles on its own.
    for (const ChartFlagRow& row : ChartSettings::Flag_Rows()) {
        QAction* action = menuEntry(QString::fromUtf8(row.menu));
        const QString key = QString::fromUtf8(row.key);
        // The key is captured by value, so each connection keeps its own row's key after the loop.
        connect(action, &QAction::triggered, this, [this, action, key, unflip] {
            unflip(action);
            Overlay_Entry_Click(action, key);
        });
    }
    // Band entries act as a single choice, enforced in Band_Entry_Click.
    for (const ChartBandRow& row : ChartSettings::Band_Rows()) {
        QAction* action = menuEntry(QString::fromLatin1(row.menu));
        const QString name = QString::fromLatin1(row.name);
        connect(action, &QAction::triggered, this, [this, action, name, unflip] {
            unflip(action);
            Band_Entry_Click(action, name);
        });
    }
    for (const ChartTypeRow& row : ChartSettings::Chart_Type_Rows()) {
        QAction* action = menuEntry(QString::fromUtf8(row.menu));
        const int type = row.type;
        // No unflip is needed here: Chart_Type_Entry_Click sets every mark itself, whatever state
        // the click left.
        connect(action, &QAction::triggered, this, [this, action, type] { Chart_Type_Entry_Click(action, type); });
    }
    for (const ChartCompressionRow& row : ChartSettings::Compression_Rows()) {
        QAction* action = menuEntry(QString::fromLatin1(row.menu));
        const int factor = row.factor;
        connect(action, &QAction::triggered, this,
                [this, action, factor] { Compression_Entry_Click(action, factor); });
    }
}

// findChild searches recursively through the submenus. It returns the first action with that
// object name, or null if none exists.
QAction* FRM_CHART::menuEntry(const QString& name) const {
    return MENU_ChartEinstellungen->findChild<QAction*>(name);
}

// A name with no entry reads as unchecked.
bool FRM_CHART::isChecked(const QString& menuName) const {
    const QAction* action = menuEntry(menuName);
    return action && action->isChecked();
}

void FRM_CHART::Overlay_Entry_Click(QAction* entry, const QString& key) {
    // After the unflip in the handler, this toggle is the only net change a click makes.
    entry->setChecked(!entry->isChecked());
    modules_.chartSettings.Save_Chart_Flag(key, entry->isChecked());
    redraw();
}

// Clicking the checked band clears all bands and saves an empty name. Clicking another band leaves
// only that one checked and saves its name.
void FRM_CHART::Band_Entry_Click(QAction* entry, const QString& name) {
    const bool wasChecked = entry->isChecked();
    QString value;
    for (const ChartBandRow& row : ChartSettings::Band_Rows()) menuEntry(QString::fromLatin1(row.menu))->setChecked(false);
    if (!wasChecked) {
        entry->setChecked(true);
        value = name;
    }
    modules_.chartSettings.Save_Band_Name(value);
    redraw();
}

// Chart types are exclusive, and the clicked type stays checked even on a second click.
void FRM_CHART::Chart_Type_Entry_Click(QAction* entry, int type) {
    modules_.chartSettings.Chart_Type = type;
    for (const ChartTypeRow& row : ChartSettings::Chart_Type_Rows())
        menuEntry(QString::fromUtf8(row.menu))->setChecked(false);
    entry->setChecked(true);
    redraw();
}

void FRM_CHART::Compression_Entry_Click(QAction* entry, int factor) {
    // The automatic entry: the days of the share loaded last per pixel of the chart.
    if (factor == 0) factor = std::max(modules_.prices.Days_In_File / std::max(Aktien_Chart->width(), 1), 1);
    modules_.priceFiles.Chart_Compression_Factor = factor;
    for (const ChartCompressionRow& row : ChartSettings::Compression_Rows())
        menuEntry(QString::fromLatin1(row.menu))->setChecked(false);
    entry->setChecked(true);
    // Only the automatic entry sets this flag. Every other compression entry clears it.
    modules_.priceFiles.chart.Automatic_Compression = entry == MENU_CHART_STAUCHUNG_ALL;
    // The computed factor is saved, not the 0 of the automatic row.
    modules_.chartSettings.Save_Compression_Factor(factor);
    redraw();
}

// Names with no matching entry are skipped.
void FRM_CHART::Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& captions) {
    for (const auto& [name, caption] : captions)
        if (QAction* action = menuEntry(name)) action->setText(caption);
}

void FRM_CHART::Set_Menu_Checked(const QString& menu, bool checked) {
    if (QAction* action = menuEntry(menu)) action->setChecked(checked);
    // Checking or unchecking the automatic entry from code keeps the automatic-compression flag in
    // step with its mark.
    if (menu == QStringLiteral("MENU_CHART_STAUCHUNG_ALL")) modules_.priceFiles.chart.Automatic_Compression = checked;
}

// Only a value of 1 checks the box; any other value unchecks it.
void FRM_CHART::Set_Add_Stock(int value, const QString& symbol) {
    // Setting the box from code redraws like the user's click.
    Check_PLUS_Another_Stock->setChecked(value == 1);
    Combo_Add_Stock->setEditText(symbol);
}

void FRM_CHART::Set_Favourite_Indicator(const QString& name) {
    platform::showComboChoice(*host_.indikator().Combo_Indikatoren, name);
}

// If the picture cannot be read, the function returns false and the chart's background stays
// unchanged. On success the chart is cleared so it shows the new background.
bool FRM_CHART::Set_Background_Picture(const QString& path) {
    QImageReader reader(platform::resolvePath(path));
    const QImage picture = reader.read();
    if (picture.isNull()) return false;
    Aktien_Chart->surface().setBackgroundPicture(picture);
    Aktien_Chart->Cls();
    return true;
}

// Only a value of 1 checks the trigger box in the indicator window.
void FRM_CHART::Set_Show_Trigger(int value) { host_.indikator().Check_Show_Trigger->setChecked(value == 1); }
