#include "app/AppContext.h"

#include <QLabel>
#include <QPushButton>

#include "marketdata/ListFiles.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_MAIN_Texts.h"
#include "shell/gui/Frm_STATUS.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "charts/gui/ChartWindowTexts.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/PriceDistribution.h"
#include "charts/gui/ShareDisplay.h"
#include "charts/gui/OverlayWiring.h"
#include "charts/gui/IndicatorWindowTexts.h"

QString settingsFileName() { return QStringLiteral("KORVALIN-VESKA.conf"); }

AppContext::AppContext(platform::PlatformServices services, const QString& programFolder,
                       const QString& configFolder)
    : platform(std::move(services)),
      folder(programFolder),
      store(configFolder + u'/' + settingsFileName()),
      msg(*platform.messageBoxes),
      files(folder.path(), *platform.clock),
      settings(store, files),
      texts(files, msg),
      priceFiles(prices, priceStatistics, files, settings, *platform.clock),
      portfolios(files, msg, texts),
      engine(prices),
      indicatorSettings(settings, engine, texts, msg),
      chartSettings(settings, files, texts, msg, priceFiles.Chart_Compression_Factor),
      portfolioTree(files, [this](const QString& path) { return marketdata::readListFile(files, path); }) {
    engine.setCandleEngine(&candles);
    settings.Load_Indicator_Settings_Step = [this] {
        indicatorSettings.setView(&chart());
        indicatorSettings.Load_Indicator_Settings();
    };
    settings.Load_Chart_Settings_Step = [this] {
        chartSettings.setView(&chart());
        indikator();
        // The trigger box and each window's new size would redraw the share (and repeat a
        // refusal's message); it is drawn once, at the end.
        ShareDisplay& display = shareDisplay();
        display.beginLayout();
        chartSettings.Load_Chart_Settings();
        display.endLayout();
        if (!display.inLayout()) display.Show_Stock(main().Label_AktienSymbol->text());
    };
    chartSettings.Available_Screen_Step = [this] { return platform::availableScreenArea(&chart()); };
    texts.Apply_Language_Texts_FRM_CHART_Step = [this](const QString& path) { Apply_Language_Texts_FRM_CHART(*this, path); };
    texts.Apply_Language_Texts_Frm_INDIKATOR_Step = [this](const QString& path) {
        Apply_Language_Texts_Frm_INDIKATOR(*this, path);
    };
    texts.Apply_Language_Texts_Frm_MAIN_Step = [this](const QString& path) { Apply_Language_Texts_Frm_MAIN(*this, path); };
}

AppContext::~AppContext() {
    // The windows unplug themselves from the modules while the modules still exist.
    chart_.reset();
    indikator_.reset();
}

Frm_MAIN& AppContext::main() {
    if (!main_) {
        main_ = std::make_unique<Frm_MAIN>(*this);
        // The main window's hidden PL-dot button shades the price chart.
        QObject::connect(main_->CMD_PLDOT, &QPushButton::clicked, [this] { PLDot_Shading_Click(*this); });
    }
    return *main_;
}

Frm_STATUS& AppContext::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

Frm_FILTER_ERGEBNIS& AppContext::filterErgebnis() {
    if (!filterErgebnis_) {
        filterErgebnis_ = std::make_unique<Frm_FILTER_ERGEBNIS>();
        // Closing it with its close box gives it up; it goes once its close is handled.
        QObject::connect(filterErgebnis_.get(), &Frm_FILTER_ERGEBNIS::closedByUser,
                         [this] { filterErgebnis_.release()->deleteLater(); });
    }
    return *filterErgebnis_;
}

FRM_CHART& AppContext::chart() {
    if (!chart_) {
        chart_ = std::make_unique<FRM_CHART>(*this);
        chart_->Form_Load();
    }
    return *chart_;
}

Frm_INDIKATOR& AppContext::indikator() {
    if (!indikator_) {
        indikator_ = std::make_unique<Frm_INDIKATOR>(*this);
        engine.setPeriodSlider(indikator_.get());
    }
    return *indikator_;
}

ShareDisplay& AppContext::shareDisplay() {
    if (!shareDisplay_) {
        shareDisplay_ = std::make_unique<ShareDisplay>(*this);
        shareDisplay_->Draw_Price_Distribution_Step = [this] {
            Draw_Price_Distribution(engine, priceStatistics, chart().Aktien_Chart->surface());
        };
        shareDisplay_->Calc_Volume_Stats_Step = [this](int days) {
            engine.Calc_Volume_Stats(days);
            return charts::VolumeStatistics{engine.Volume_Max, engine.Volume_Min, engine.Volume_Range,
                                            engine.Volume_Avg, engine.Volume_Smooth_Series.data()};
        };
        Wire_Price_Chart_Overlays(*this, *shareDisplay_);
        shareDisplay_->Draw_Indicator_By_Name_Step = [this](const QString& name, int period) {
            indikator().Draw_Indicator_By_Name(name, period);
        };
    }
    return *shareDisplay_;
}
