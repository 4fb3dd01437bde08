#pragma once
// The about box: the product name and version, the product picture and the link to the
// maker's home page. Made once; OK only hides it.
#include <QDialog>

class ClickableLabel;
class ProgramSettings;
class QLabel;
class QPushButton;
namespace platform {
class Opener;
}

class Frm_PRGINFO : public QDialog {
    Q_OBJECT
public:
    Frm_PRGINFO(ProgramSettings& settings, platform::Opener& opener);

    QLabel* Label_appname;
    QLabel* Label_Version;
    ClickableLabel* IMG_WQR;
    ClickableLabel* Label_WQR;
    QPushButton* CMD_WEITER;

    // IMG_WQR and Label_WQR: the maker's home page in the browser.
    void Open_Home_Page();

private:
    ProgramSettings& settings_;
    platform::Opener& opener_;
};
