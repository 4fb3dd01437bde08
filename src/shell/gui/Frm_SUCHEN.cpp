/*
 * Builds the "Suchen nach ..." dialog: a magnifier picture, a description, three radio buttons for
 * the search criterion in one button group, a text box, and Search and Cancel buttons. The group
 * ids 0, 1, 2 double as marketdata::SearchCriterion values: CMD_Search_Click casts the checked id
 * and passes it with the text to ShareSearch. Form_Load applies the language texts from the
 * current language file and centres the dialog. When the dialog finishes, it emits closed.
 */
#include "shell/gui/Frm_SUCHEN.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/ShareSearch.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"
#include "shell/gui/Pictograms.h"
#include "shell/gui/SearchWindowTexts.h"

namespace {

using platform::placed;

// Draws the magnifier pictogram on a transparent square of the given side.
QPixmap searchPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawPictogram(painter, Pictogram::Magnifier, QRectF(0, 0, size, size));
    return picture;
}

}  // namespace

Frm_SUCHEN::Frm_SUCHEN(const SearchWindowModules& modules) : modules_(modules) {
    platform::setFixedDialogFrame(*this, QStringLiteral("Frm_SUCHEN"), 6000, 3150);
    setWindowTitle(QStringLiteral("Suchen nach ..."));

    IMG_Search = placed(new QLabel(this), QStringLiteral("IMG_Search"), {14, 14, 48, 48});
    IMG_Search->setPixmap(searchPicture(48));
    Label_Such_Beschreibung = placed(
        new QLabel(QStringLiteral("Bitte wählen Sie einen Such-Parameter aus und geben Sie einen Suchtext ein:"), this),
        QStringLiteral("Label_Such_Beschreibung"), {76, 12, 310, 40});
    Label_Such_Beschreibung->setWordWrap(true);

    criteria_ = new QButtonGroup(this);
    const char* const captions[] = {"Aktien-Namen", "Symbol", "Branche"};
    const int lefts[] = {76, 212, 312};
    // Each button's group id is its array index. CMD_Search_Click casts that id straight to
    // SearchCriterion, so the order of captions must match the enum's values.
    for (int i = 0; i < 3; ++i) {
        Option_SUCHKRITERIUM[i] = placed(new QRadioButton(QString::fromUtf8(captions[i]), this),
                                         localisation::controlArrayName(QStringLiteral("Option_SUCHKRITERIUM"), i),
                                         {lefts[i], 60, i == 0 ? 132 : 96, 24});
        criteria_->addButton(Option_SUCHKRITERIUM[i], i);
    }
    // "Symbol" is preselected. In the default exclusive group one button then always stays
    // checked, so checkedId starts at 1 and never becomes -1 through clicks.
    Option_SUCHKRITERIUM[1]->setChecked(true);

    // The caption takes "Search text:" as well; the box ends where it did.
    Label_DUM_Suchtext =
        placed(new QLabel(QStringLiteral("Suchtext:"), this), QStringLiteral("Label_DUM_Suchtext"), {14, 102, 84, 24});
    Suchtext = placed(new QLineEdit(this), QStringLiteral("Suchtext"), {100, 100, 286, 26});

    CMD_Search =
        placed(new QPushButton(QStringLiteral("Suchen"), this), QStringLiteral("CMD_Search"), {200, 164, 90, 30});
    // As the default button, Search is triggered by Enter in the text box.
    CMD_Search->setDefault(true);
    CMD_Cancel =
        placed(new QPushButton(QStringLiteral("Abbruch"), this), QStringLiteral("CMD_Cancel"), {296, 164, 90, 30});

    // Closing through close() or the close box rejects the dialog, which emits finished and
    // through it closed.
    connect(this, &QDialog::finished, this, &Frm_SUCHEN::closed);
    connect(CMD_Search, &QPushButton::clicked, this, [this] { CMD_Search_Click(); });
    connect(CMD_Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void Frm_SUCHEN::Apply_Language_Texts_Frm_SUCHEN(const QString& languageFilePath) {
    localisation::applyWindowTexts(modules_.files, languageFilePath, Frm_SUCHEN_Text_Table(), *this);
}

void Frm_SUCHEN::Form_Load() {
    Apply_Language_Texts_Frm_SUCHEN(modules_.texts.Language_File_Path);
    platform::centreOnScreen(this);
}

void Frm_SUCHEN::CMD_Search_Click() {
    // The dialog stays open after the search. Nothing from Search is read here.
    modules_.search.Search(static_cast<marketdata::SearchCriterion>(criteria_->checkedId()), Suchtext->text());
}
