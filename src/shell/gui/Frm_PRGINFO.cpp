/*
 * Builds the about box by hand: a drawn product picture, bold name and version labels, a
 * link-styled label and an OK button. Each control gets an object name and a fixed pixel geometry.
 * The version text is taken from the program caption. Both the picture and the link label open the
 * maker's home page, and its address is fetched from the settings on every click. OK only hides
 * the dialog.
 */
#include "shell/gui/Frm_PRGINFO.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/MakerSite.h"
#include "shell/StartAndQuit.h"
#include "shell/gui/Pictograms.h"

namespace {

// Sets the object name and geometry through platform::placed and returns the control with its own
// type. This lets the assignments below fill typed members without a cast.
template <class Control>
Control* named(Control* control, const char* name, const QRect& geometry) {
    return platform::placed(control, QLatin1String(name), geometry);
}

// The product picture: the price chart on the function bar's blue.
QPixmap productPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 74, 135));
    // First a rounded square in the bar's blue, then a white inset at 12% and the pictogram at
    // 16%. For 96 pixels the corner radius is 12, and the white square starts at 11.52 and is
    // 72.96 wide.
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(size * 0.12, size * 0.12, size * 0.76, size * 0.76), size / 14.0, size / 14.0);
    drawPictogram(painter, Pictogram::PriceChart, QRectF(size * 0.16, size * 0.16, size * 0.68, size * 0.68));
    return picture;
}

const QString kHomePageTip = QStringLiteral("Führt Sie zur Homepage von Korvalin Veska");

}  // namespace

Frm_PRGINFO::Frm_PRGINFO(ProgramSettings& settings, platform::Opener& opener) : settings_(settings), opener_(opener) {
    platform::setFixedDialogFrame(*this, QStringLiteral("Frm_PRGINFO"), 6300, 3300);
    platform::setWhiteBackground(*this);

    IMG_WQR = named(new ClickableLabel(this), "IMG_WQR", {18, 20, 96, 96});
    IMG_WQR->setPixmap(productPicture(96));
    IMG_WQR->setToolTip(kHomePageTip);

    const QString product = QString::fromLatin1(platform::kProductName);
    Label_appname = named(new QLabel(product, this), "Label_appname", {132, 22, 280, 36});
    QFont large = Label_appname->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.9);
    Label_appname->setFont(large);
    Label_Version = named(new QLabel(this), "Label_Version", {132, 62, 280, 24});
    QFont bold = Label_Version->font();
    bold.setBold(true);
    Label_Version->setFont(bold);
    for (QLabel* label : {Label_appname, Label_Version}) label->setTextFormat(Qt::PlainText);

    Label_WQR = named(new ClickableLabel(this), "Label_WQR", {132, 96, 260, 22});
    Label_WQR->setText(QStringLiteral("KORVALIN-VESKA Homepage"));
    Label_WQR->showAsLink(QColor(0, 0, 128));
    Label_WQR->setToolTip(kHomePageTip);

    CMD_WEITER = named(new QPushButton(QStringLiteral("OK"), this), "CMD_WEITER", {320, 170, 90, 30});
    CMD_WEITER->setDefault(true);

    // The caption and labels of this build; the box is centred once, at its making.
    setWindowTitle(Program_Caption());
    // Drops the product name and the one character after it, then puts a space back in front. With
    // a 4-character name, mid(5) keeps whatever follows the fifth character of the caption.
    Label_Version->setText(u' ' + Program_Caption().mid(product.size() + 1));
    platform::centreOnScreen(this);

    // Hiding keeps the dialog and its controls alive, so the same box can be shown again.
    connect(CMD_WEITER, &QPushButton::clicked, this, &QWidget::hide);
    connect(IMG_WQR, &ClickableLabel::clicked, this, [this] { Open_Home_Page(); });
    connect(Label_WQR, &ClickableLabel::clicked, this, [this] { Open_Home_Page(); });
}

void Frm_PRGINFO::Open_Home_Page() { opener_.open(Maker_Home_Page(settings_)); }
