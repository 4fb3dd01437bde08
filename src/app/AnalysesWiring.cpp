// The analyses part's wiring: the optimiser's message, the indicator window's best-trades
// search, optimiser button and trading-map button, the share display's news of the share
// shown, the main window's trading map, optimizer and world-map commands, the analyses
// windows (each made and loaded on first use) and the program around them as those
// windows see it.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QSlider>
#include <QTreeWidget>

#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "analyses/gui/IndicatorCommands.h"
#include "analyses/gui/WindowLifetime.h"
#include "charts/gui/Frm_3DFKT.h"
#include "app/AnalysesAppHost.h"
#include "app/ModuleSets.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/Frm_MAIN.h"

AnalysesModules AppContext::analysesModules() { return analysesModulesOf(*this); }

void AppContext::Wire_Analyses_Module_Steps() { ::Wire_Analyses_Module_Steps(analysesModules()); }

void AppContext::Wire_Indicator_Window_Analyses(Frm_INDIKATOR& window) {
    window.Find_Best_Trades_Step = [this](const QString& name, int period) -> std::optional<BestTradesResult> {
        const std::optional<BestTrades> best = Find_Best_Trades(analysesModules(), *analysesHost_, name, period);
        if (!best) return std::nullopt;
        return BestTradesResult{best->Thr_Best_Buy_Level, best->Thr_Best_Sell_Level, best->Opt_Indicator_Max,
                                best->Opt_Indicator_Min};
    };
    window.Open_Trading_Map_Step = [this] { Open_Trading_Map(*analysesHost_); };
    window.Optimize_Indicator_Step = [this](const QString& name) {
        Optimize_Indicator_Command(analysesModules(), *analysesHost_, name);
    };
    Wire_Indicator_Window_Reports(window);
}

void AppContext::Wire_Main_Window_Analyses(Frm_MAIN& window) {
    // The main window has checked the current share's price file; the map shows that share.
    window.commands.Open_FRM_TRADING_MAP = [this](const QString&) { Open_Trading_Map(*analysesHost_); };
    window.commands.Open_Frm_OPTIMIERUNG = [this] { Show_Form_Topmost(&optimierung(), 1); };
    window.commands.Open_FRM_MAPS = [this] { Show_Form_Topmost(&maps(), 1); };
    Wire_Main_Window_Reports(window);
}

// The optimizer window's results are of one share: drawing another clears them, and the
// trade history its "Historie" put into the result list with them.
void AppContext::Wire_Share_Display_Analyses(ShareDisplay& display) {
    display.Share_Shown_Step = [this](const QString& symbol) {
        if (optimierung_) optimierung_->Share_Shown(symbol);
        analysesHost_->Share_Shown(symbol);
    };
}

FRM_INDI_OPT& AppContext::indiOpt() { return loadedOnFirstUse(indiOpt_, analysesModules(), *analysesHost_); }

Frm_OPTIMIERUNG& AppContext::optimierung() { return loadedOnFirstUse(optimierung_, analysesModules(), *analysesHost_); }

FRM_TRADING_MAP& AppContext::tradingMap() {
    const bool made = !tradingMap_;
    FRM_TRADING_MAP& map = loadedOnFirstUse(tradingMap_, analysesModules(), *analysesHost_);
    // "3D Ansicht": the last map's colour values as the 3D view's surface.
    if (made)
        map.Open_3D_View_Step = [this](const std::vector<float>& cells) {
            surface3D.clear();
            for (int row = 0; row <= 100; ++row)
                for (int column = 0; column <= 100; ++column) {
                    const std::size_t at = static_cast<std::size_t>(row) * 101 + static_cast<std::size_t>(column);
                    if (at < cells.size()) surface3D.at(row, column) = cells[at];
                }
            Frm_3DFKT& view = view3D();
            view.Open();
            view.Draw_3D_Surface();
        };
    return map;
}

FRM_MAPS& AppContext::maps() {
    if (!maps_) {
        maps_ = std::make_unique<FRM_MAPS>();
        maps_->Form_Load();
    }
    return *maps_;
}

QString AppContext::AnalysesAppHost::Current_Share() const { return app_.main().Label_AktienSymbol->text(); }

QString AppContext::AnalysesAppHost::Indicator_Window_Name() const {
    return app_.indikator().Combo_Indikatoren->currentText();
}

int AppContext::AnalysesAppHost::Indicator_Window_Period() const {
    return app_.indikator().Slider_Indikator_Periode->value();
}

QRect AppContext::AnalysesAppHost::Indicator_Window_Frame() { return app_.indikator().frameGeometry(); }

charts::PixelSurface& AppContext::AnalysesAppHost::Indicator_Pane() {
    return app_.indikator().Chart_Indikator->surface();
}

void AppContext::AnalysesAppHost::Show_Result_List(const QString& caption, const QString& header,
                                                   const QString& resultText, ResultPicture picture,
                                                   const QString& share) {
    Frm_FILTER_ERGEBNIS& window = app_.filterErgebnis();
    window.setWindowTitle(caption);
    window.Label_Header_Text->setText(header);
    window.IMG_Typ->setPixmap((picture == ResultPicture::Find ? window.IMG_Find : window.IMG_Finance)->pixmap());
    window.Fill_ListView_From_CSV_Ergebnis(resultText);
    // Every producer fills the list anew (its rows go in a reset of the list's model): from
    // then on it holds no longer these results.
    QObject::disconnect(listRefilled_);
    shareList_ = share.isEmpty() ? nullptr : window.ListView1;
    listShare_ = share;
    if (shareList_)
        listRefilled_ = QObject::connect(window.ListView1->model(), &QAbstractItemModel::modelReset, &window,
                                         [this] { shareList_ = nullptr; });
    Show_Form_Topmost(&window, 1);
}

void AppContext::AnalysesAppHost::Share_Shown(const QString& symbol) {
    // Nothing of one share in the list (or the window was closed and given up since).
    if (!shareList_ || listShare_.compare(symbol, Qt::CaseInsensitive) == 0) return;
    QObject::disconnect(listRefilled_);
    QTreeWidget* list = shareList_;
    shareList_ = nullptr;
    // The columns stay: the list reads as a history without trades.
    list->clear();
}

QString AppContext::AnalysesAppHost::Ask_Save_File_Name(QWidget* parent, const QString& folder, const QString& fileName,
                                                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QString(), folder + u'/' + fileName, filter);
}
