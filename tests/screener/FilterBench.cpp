/*
 * Builds each window of the bench on first request and keeps it for the bench's lifetime; the
 * screener window gets the screener modules and this bench as its host, and each unloaded signal
 * it sends raises unloads.
 */
#include "screener/FilterBench.h"

#include "app/ScreenerModuleSet.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

FilterBench::FilterBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {}

// Reset in the body, so the screener window goes while every member and base it was given still
// exists.
FilterBench::~FilterBench() { filter_.reset(); }

Frm_FILTER& FilterBench::filter() {
    if (!filter_) {
        filter_ = std::make_unique<Frm_FILTER>(screenerModulesOf(*this), *this);
        QObject::connect(filter_.get(), &Frm_FILTER::unloaded, [this] { ++unloads; });
    }
    return *filter_;
}

Frm_FILTER_ERGEBNIS& FilterBench::filterErgebnis() {
    if (!filterErgebnis_) filterErgebnis_ = std::make_unique<Frm_FILTER_ERGEBNIS>();
    return *filterErgebnis_;
}

Frm_STATUS& FilterBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}
