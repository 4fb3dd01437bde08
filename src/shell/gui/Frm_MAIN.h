#pragma once
// The main window: the program starts from its load, which runs the start sequence,
// and closing it runs the quit sequence.
#include <QMainWindow>

#include "shell/ProgramSettings.h"

class AppContext;
class QLabel;

class Frm_MAIN : public QMainWindow, public ProgramSettingsView {
    Q_OBJECT
public:
    explicit Frm_MAIN(AppContext& app);
    ~Frm_MAIN() override;

    // The start sequence; false when start-up ended the program.
    bool Form_Load();
    void Init_Application();

    QLabel* Label_AktienSymbol;
    QLabel* Label_PortfolioName;

    void Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) override;

private:
    AppContext& app_;
};
