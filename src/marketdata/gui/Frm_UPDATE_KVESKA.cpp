/*
 * Runs the update dialog: it shows the program's version and, after reading the published version
 * page, whether a newer one exists. Form_Load fills the dialog after the language texts are
 * applied; if the page cannot be read, it leaves the published version and status empty and shows
 * the reason. Otherwise the status picture is copied from one of two hidden, pre-drawn labels, and
 * a newer version swaps the OK button for a clickable download picture. That picture and the
 * homepage link both open pages in the browser.
 */
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"

#include <QLabel>
#include <QPushButton>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/UpdateCheck.h"
#include "marketdata/gui/UpdatePictures.h"
#include "marketdata/gui/UpdateWindowTexts.h"
#include "platform/Services.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"
#include "shell/MakerSite.h"

namespace {

constexpr int kStatusSize = 20;

}  // namespace

Frm_UPDATE_KVESKA::Frm_UPDATE_KVESKA(const UpdateWindowModules& modules) : modules_(modules) {
    // A fixed dialog frame without minimise and maximise boxes, not in the task bar.
    platform::setFixedDialogFrame(*this, QStringLiteral("Frm_UPDATE_KVESKA"), 6600, 3660);
    platform::setWhiteBackground(*this);
    setWindowTitle(QStringLiteral("KORVALIN-VESKA Update"));

    Label_Beschreibung =
        platform::placedLabel(this, "Label_Beschreibung", QStringLiteral("Produkt-Update"), {16, 12, 260, 26});
    QFont heading = Label_Beschreibung->font();
    heading.setBold(true);
    // The heading is 1.35 times the default size, e.g. 9 points become 12.15.
    heading.setPointSizeF(heading.pointSizeF() * 1.35);
    Label_Beschreibung->setFont(heading);

    Label_DUM_YOUR_VERSION =
        platform::placedLabel(this, "Label_DUM_YOUR_VERSION", QStringLiteral("Ihre Version:"), {16, 56, 128, 22});
    // Empty until Form_Load fills it.
    Label_Lokal_Version = platform::placedLabel(this, "Label_Lokal_Version", QString(), {148, 56, 84, 22});
    IMG_STATUS_LOKALE_VERSION =
        platform::placed(new QLabel(this), "IMG_STATUS_LOKALE_VERSION", {236, 57, kStatusSize, kStatusSize});
    Label_DUM_CURRENT_VERSION = platform::placedLabel(this, "Label_DUM_CURRENT_VERSION",
                                                      QStringLiteral("Aktuelle Version:"), {16, 86, 128, 22});
    Label_Server_Version = platform::placedLabel(this, "Label_Server_Version", QString(), {148, 86, 84, 22});
    QFont bold = Label_Lokal_Version->font();
    bold.setBold(true);
    Label_Lokal_Version->setFont(bold);
    Label_Server_Version->setFont(bold);

    IMG_UPDATE_KVEX = platform::placed(new ClickableLabel(this), "IMG_UPDATE_KVEX", {300, 46, 120, 76});
    IMG_UPDATE_KVEX->setPixmap(drawDownloadPicture(IMG_UPDATE_KVEX->size()));
    // Shown by Form_Load only when a newer version exists.
    IMG_UPDATE_KVEX->hide();

    Label_Update_Inform_User = platform::placedLabel(this, "Label_Update_Inform_User", QString(), {16, 130, 404, 56});
    Label_Update_Inform_User->setWordWrap(true);
    Label_Update_Inform_User->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label_HOMEPAGE = platform::placed(new ClickableLabel(this), "Label_HOMEPAGE", {16, 204, 220, 22});
    Label_HOMEPAGE->setText(QStringLiteral("KORVALIN-VESKA Homepage"));
    Label_HOMEPAGE->showAsLink(QColor(0, 0, 128));

    CMD_OK = platform::placed(new QPushButton(QStringLiteral("OK"), this), "CMD_OK", {252, 198, 80, 30});
    CMD_OK->setDefault(true);
    CMD_CANCEL = platform::placed(new QPushButton(QStringLiteral("Cancel"), this), "CMD_CANCEL", {340, 198, 80, 30});

    // Both status labels stay hidden at the origin; they only hold the two pictures that Form_Load
    // copies into IMG_STATUS_LOKALE_VERSION.
    IMG_STATUS_OLD = platform::placed(new QLabel(this), "IMG_STATUS_OLD", {0, 0, kStatusSize, kStatusSize});
    IMG_STATUS_OLD->setPixmap(drawVersionStatusPicture(false, kStatusSize));
    IMG_STATUS_OLD->hide();
    IMG_STATUS_OK = platform::placed(new QLabel(this), "IMG_STATUS_OK", {0, 0, kStatusSize, kStatusSize});
    IMG_STATUS_OK->setPixmap(drawVersionStatusPicture(true, kStatusSize));
    IMG_STATUS_OK->hide();

    // However it ends (OK, Cancel, Escape, the close box), the dialog is done with.
    connect(this, &QDialog::finished, this, &Frm_UPDATE_KVESKA::closed);
    connect(CMD_OK, &QPushButton::clicked, this, &QWidget::close);
    connect(CMD_CANCEL, &QPushButton::clicked, this, &QWidget::close);
    connect(IMG_UPDATE_KVEX, &ClickableLabel::clicked, this, [this] { IMG_UPDATE_KVEX_Click(); });
    connect(Label_HOMEPAGE, &ClickableLabel::clicked, this, [this] { Label_HOMEPAGE_Click(); });
}

void Frm_UPDATE_KVESKA::Apply_Language_Texts_Frm_UPDATE_KVESKA(const QString& languageFilePath) {
    // The two description members are given to the text table; Form_Load shows one of them after a
    // successful read.
    localisation::applyWindowTexts(modules_.files, languageFilePath,
                                   Frm_UPDATE_KVESKA_Text_Table(Txt_Update_Description_New, Txt_Update_Description_OK),
                                   *this);
}

void Frm_UPDATE_KVESKA::Form_Load(bool readVersionPage) {
    // Texts first, so the description members hold the language file's words before either is
    // shown.
    Apply_Language_Texts_Frm_UPDATE_KVESKA(modules_.texts.Language_File_Path);
    platform::centreOnScreen(this);
    marketdata::UpdateCheck& check = modules_.updateCheck;
    Label_Lokal_Version->setText(marketdata::Version_Text(Program_Version()));
    // The page is read only when asked; if it is not, the && skips the fetch and the check's state
    // from before is shown as it stands.
    if (readVersionPage && !check.Fetch_Server_Version()) {
        // No published version read: nothing says whether the program is current. The note
        // says why: no connection, the site's error answer, no answer, or a page without a
        // version that can be read. A site that was silent or a wait the user ended is no
        // missing connection; the time-out's message has named the site.
        Label_Server_Version->clear();
        IMG_STATUS_LOKALE_VERSION->clear();
        Label_Update_Inform_User->setText(marketdata::Request_Failure_Text(check.Last_Failure(), modules_.texts));
        // With nothing to download, OK is the way out.
        CMD_OK->show();
        IMG_UPDATE_KVEX->hide();
        return;
    }
    Label_Server_Version->setText(marketdata::Version_Text(check.Server_Version()));
    const bool newer = check.Newer_Version_Exists();
    // The pixmap is copied from a hidden label, so the status picture is drawn only once, in the
    // constructor.
    IMG_STATUS_LOKALE_VERSION->setPixmap((newer ? IMG_STATUS_OLD : IMG_STATUS_OK)->pixmap());
    Label_Update_Inform_User->setText(newer ? Txt_Update_Description_New : Txt_Update_Description_OK);
    // With a newer version, OK is hidden and the download picture takes its place; Cancel stays.
    CMD_OK->setVisible(!newer);
    IMG_UPDATE_KVEX->setVisible(newer);
}

void Frm_UPDATE_KVESKA::IMG_UPDATE_KVEX_Click() {
    // The browser downloads the setup program; nothing downloaded is run by the program.
    modules_.opener.open(marketdata::Maker_Site_Url(modules_.settings, marketdata::kUpdateSetupPath).toString());
    // Closing finishes the dialog, so closed is emitted after the download page is opened.
    close();
}

void Frm_UPDATE_KVESKA::Label_HOMEPAGE_Click() { modules_.opener.open(Maker_Home_Page(modules_.settings)); }
