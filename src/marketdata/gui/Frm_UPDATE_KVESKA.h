#pragma once
// The update dialog "KORVALIN-VESKA Update": this program's version beside the version the
// maker publishes, a status picture, a note, and, when a newer version exists, the
// download picture that opens the maker's download address in the browser. Each opening
// loads it anew (texts, centring, the version page); closing it removes it.
#include <QDialog>

class ClickableLabel;
class FileServices;
class LanguageTexts;
class ProgramSettings;
class QLabel;
class QPushButton;
namespace platform {
class Opener;
}
namespace marketdata {
class UpdateCheck;
}

struct UpdateWindowModules {
    FileServices& files;
    const LanguageTexts& texts;
    ProgramSettings& settings;
    platform::Opener& opener;
    marketdata::UpdateCheck& updateCheck;
};

class Frm_UPDATE_KVESKA : public QDialog {
    Q_OBJECT
public:
    explicit Frm_UPDATE_KVESKA(const UpdateWindowModules& modules);

    // The load: language texts, centred, the published version read, both versions shown
    // with the status picture, the note and the commands that fit. readVersionPage false:
    // the update check has just read the version (at start), so the page is not asked again.
    void Form_Load(bool readVersionPage = true);
    void Apply_Language_Texts_Frm_UPDATE_KVESKA(const QString& languageFilePath);

    // The notes from the language file (empty without their keys).
    QString Txt_Update_Description_New;
    QString Txt_Update_Description_OK;

    QLabel* Label_Beschreibung;
    QLabel* Label_DUM_YOUR_VERSION;
    QLabel* Label_Lokal_Version;
    QLabel* IMG_STATUS_LOKALE_VERSION;
    QLabel* Label_DUM_CURRENT_VERSION;
    QLabel* Label_Server_Version;
    QLabel* Label_Update_Inform_User;
    ClickableLabel* IMG_UPDATE_KVEX;
    ClickableLabel* Label_HOMEPAGE;
    QPushButton* CMD_OK;
    QPushButton* CMD_CANCEL;
    // The two status pictures the load copies from; never shown.
    QLabel* IMG_STATUS_OLD;
    QLabel* IMG_STATUS_OK;

    void IMG_UPDATE_KVEX_Click();
    void Label_HOMEPAGE_Click();

signals:
    // The dialog was closed (OK, Cancel, its close box or the download); it is removed.
    void closed();

private:
    UpdateWindowModules modules_;
};
