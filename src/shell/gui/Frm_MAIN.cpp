#include "shell/gui/Frm_MAIN.h"

#include <QLabel>
#include <QScreen>

#include "app/AppContext.h"
#include "shell/Version.h"

Frm_MAIN::Frm_MAIN(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("Frm_MAIN"));
    Label_AktienSymbol = new QLabel(this);
    Label_AktienSymbol->setObjectName(QStringLiteral("Label_AktienSymbol"));
    Label_PortfolioName = new QLabel(this);
    Label_PortfolioName->setObjectName(QStringLiteral("Label_PortfolioName"));
    Label_AktienSymbol->setGeometry(20, 20, 200, 20);
    Label_PortfolioName->setGeometry(20, 44, 200, 20);
    app_.settings.setView(this);
}

Frm_MAIN::~Frm_MAIN() { app_.settings.setView(nullptr); }

bool Frm_MAIN::Form_Load() {
    app_.settings.Load_Program_Settings();
    // Maximised and without frame; the geometry is set as well, for desktops without a
    // window manager that would maximise it.
    setWindowFlag(Qt::FramelessWindowHint, true);
    if (QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
    Init_Application();
    app_.settings.Load_Portfolio_Selection();
    return true;
}

void Frm_MAIN::Init_Application() {
    app_.settings.Load_All_Settings();
    setWindowTitle(QStringLiteral("KORVALIN-VESKA Version %1.%2.%3")
                       .arg(version::Major)
                       .arg(version::Minor)
                       .arg(version::Revision));
}

void Frm_MAIN::Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) {
    Label_PortfolioName->setText(portfolioName);
    Label_AktienSymbol->setText(lastStock);
}
