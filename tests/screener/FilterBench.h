#pragma once
// The screener part assembled without the rest of the program: the program's modules, the
// screener window (made on first use), its own progress and result windows, and a record
// of what the window asks the main window to show.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/ProgramModules.h"
#include "screener/gui/FilterWindowHost.h"

class Frm_FILTER;

class FilterBench : public ProgramModules, public FilterWindowHost {
public:
    FilterBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~FilterBench() override;

    Frm_FILTER& filter();
    // FilterWindowHost
    Frm_FILTER_ERGEBNIS& filterErgebnis() override;
    Frm_STATUS& status() override;
    void Show_Result_Portfolio(const QString& portfolioName) override { shownPortfolios.append(portfolioName); }

    QStringList shownPortfolios;
    int unloads = 0;

private:
    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<Frm_FILTER_ERGEBNIS> filterErgebnis_;
    std::unique_ptr<Frm_FILTER> filter_;
};
