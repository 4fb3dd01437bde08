/*
 * Builds the sale dialog for one depot position and books the sale through a depot::DepotSale. The
 * constructor lays out a frame holding the heading, the date picker and the price, pieces and fee
 * boxes. It hands the date box, the date caption, the price and fee boxes and the booking button
 * to a DayQuote, whose look-up calls back into sale_. Form_Load applies the language texts and
 * then passes the translated captions to sale_. Open_Sale_Of asks sale_ to open the position and
 * fills the heading, day and price from its proposal. The booking button passes the four boxes to
 * Record_Sale and moves the focus according to the refusal it returns.
 */
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "depot/gui/DepotWidgets.h"
#include "depot/gui/DepotWindowTexts.h"
#include "platform/Services.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"

using namespace depotwidgets;

namespace {
constexpr int kWidth = 380, kHeight = 306;
// Captions sit in a left column 180 wide from x 12, and boxes in a right column 140 wide from x
// 200, so a box ends at 340, inside the frame's width of 360.
constexpr int kCaptionX = 12, kCaptionW = 180, kBoxX = 200, kBoxW = 140;
}  // namespace

Frm_DEPOT_SUB_AKTIE::Frm_DEPOT_SUB_AKTIE(const DepotModules& modules)
    : DepotDialog(QStringLiteral("Frm_DEPOT_SUB_AKTIE"), QStringLiteral("Depot-Abgang"), kWidth, kHeight),
      modules_(modules),
      sale_(modules.depot, modules.priceFiles, *modules.platform.clock, modules.msg, modules.texts) {
    setGreyBackground();

    Frame_DEPOTABGANG = frame(this, QStringLiteral("Frame_DEPOTABGANG"), QStringLiteral("Verkauf einer Depot-Aktie"), 10,
                              10, kWidth - 20, 232);
    QWidget* f = Frame_DEPOTABGANG;
    Label_AKTIEN_NAME = label(f, QStringLiteral("Label_AKTIEN_NAME"), QStringLiteral("Aktienname"), 10, 18, kWidth - 40, 54, true);
    Label_AKTIEN_NAME->setAlignment(Qt::AlignCenter);
    Label_AKTIEN_NAME->setWordWrap(true);
    // Each caption is a 22-high label in the left column; the four rows sit 32 apart, at 84, 116,
    // 148 and 180.
    auto caption = [f](const char* name, const char* text, int y) {
        return label(f, QString::fromUtf8(name), QString::fromUtf8(text), kCaptionX, y, kCaptionW, 22);
    };
    Label_Verkaufsdatum = caption("Label_Verkaufsdatum", "Verkaufsdatum", 84);
    VK_DATEPicker =
        datePicker(f, QStringLiteral("VK_DATEPicker"), modules_.platform.clock->today(), kBoxX, 84, kBoxW, 22);
    Label_Verkaufskurs = caption("Label_Verkaufskurs", "Verkaufskurs (€/Stk.)", 116);
    TXT_VK_KURS = textBox(f, QStringLiteral("TXT_VK_KURS"), QStringLiteral("100"), kBoxX, 116, kBoxW, 22);
    Label_Verkaufs_Menge = caption("Label_Verkaufs_Menge", "Verkaufs-Menge", 148);
    TXT_VK_MENGE = textBox(f, QStringLiteral("TXT_VK_MENGE"), QStringLiteral("100"), kBoxX, 148, kBoxW, 22);
    Label_Verkaufs_Provision = caption("Label_Verkaufs_Provision", "Verkaufs-Gebühren in €", 180);
    // The pieces and fee boxes start from these designed texts; Open_Sale_Of itself replaces only
    // the price.
    TXT_VK_PROVISION = textBox(f, QStringLiteral("TXT_VK_PROVISION"), QStringLiteral("9.95"), kBoxX, 180, kBoxW, 22);
    CMD_SEARCH_STOCKVALUE = button(f, QStringLiteral("CMD_SEARCH_STOCKVALUE"), QStringLiteral("suche Kurs"), kCaptionX, 212, 80, 24);
    CMD_SEARCH_STOCKVALUE->hide();

    CMD_DEPOT_ABGANG = button(this, QStringLiteral("CMD_DEPOT_ABGANG"), QStringLiteral("Depot-Abgang"), kWidth - 220,
                              kHeight - 40, 100, 28);
    CMD_DEPOT_ABGANG->setDefault(true);
    CMD_ABBRUCH = button(this, QStringLiteral("CMD_ABBRUCH"), QStringLiteral("Abbruch"), kWidth - 110, kHeight - 40, 100, 28);

    // The look-up callback captures this and reads sale_; dayQuote_ is a member, so it is
    // destroyed together with the dialog the callback points into.
    dayQuote_ = std::make_unique<DayQuote>(
        DayQuote::Boxes{VK_DATEPicker, Label_Verkaufsdatum, TXT_VK_KURS, TXT_VK_PROVISION, CMD_DEPOT_ABGANG},
        [this](const QDate& picked) { return sale_.Look_Up_Quote(picked); }, modules_.msg, modules_.texts);
    for (QLineEdit* box : {TXT_VK_MENGE, TXT_VK_KURS, TXT_VK_PROVISION}) watchFocus(box, kLightYellow);
    onLostFocus(VK_DATEPicker, [this] { VK_DATEPicker_LostFocus(); });
    connect(CMD_SEARCH_STOCKVALUE, &QPushButton::clicked, this, [this] { CMD_SEARCH_STOCKVALUE_Click(); });
    connect(CMD_DEPOT_ABGANG, &QPushButton::clicked, this, [this] { CMD_DEPOT_ABGANG_Click(); });
    connect(CMD_ABBRUCH, &QPushButton::clicked, this, [this] { CMD_ABBRUCH_Click(); });
}

void Frm_DEPOT_SUB_AKTIE::Form_Load() {
    // Box_Names is read from the captions only after the language texts are applied, so sale_ gets
    // the loaded language's captions, in the order price, pieces, fee, date.
    Apply_Language_Texts_Frm_DEPOT_SUB_AKTIE(modules_.files, modules_.texts.Language_File_Path, *this);
    sale_.Box_Names = {Label_Verkaufskurs->text(), Label_Verkaufs_Menge->text(), Label_Verkaufs_Provision->text(),
                       Label_Verkaufsdatum->text()};
    platform::centreOnScreen(this);
}

void Frm_DEPOT_SUB_AKTIE::Open_Sale_Of(int position) {
    const std::optional<QString> heading = sale_.Open_Sale(position);
    // A refused opening shows nothing: the dialog is unloaded and the heading and boxes stay as
    // they were.
    if (!heading) {
        Unload();
        return;
    }
    Label_AKTIEN_NAME->setText(*heading);
    const depot::SaleProposal proposal = sale_.Proposal();
    // The proposed day is shown through DayQuote, which holds the picker among its boxes.
    dayQuote_->Show_Day(proposal.VK_DATEPicker);
    TXT_VK_KURS->setText(proposal.TXT_VK_KURS);
    // The dialog is shown on top only after the heading, day and price are set.
    Show_Form_Topmost(this, 1);
}

void Frm_DEPOT_SUB_AKTIE::VK_DATEPicker_LostFocus() { dayQuote_->Date_Box_Left(); }

void Frm_DEPOT_SUB_AKTIE::CMD_SEARCH_STOCKVALUE_Click() { dayQuote_->Look_Up(); }

void Frm_DEPOT_SUB_AKTIE::CMD_DEPOT_ABGANG_Click() {
    // While DayQuote is not ready to book, the click does nothing and the dialog stays open.
    if (!dayQuote_->Ready_To_Book()) return;
    const depot::SaleInputs inputs{VK_DATEPicker->date(), TXT_VK_KURS->text(), TXT_VK_MENGE->text(),
                                   TXT_VK_PROVISION->text()};
    // None and NotOpen close the dialog. A date refusal returns the focus to the picker. A pieces,
    // price or fee refusal focuses that box with its text selected, so typing replaces it.
    // NotWritten leaves the dialog as it is, inputs included.
    switch (sale_.Record_Sale(inputs)) {
        case depot::SaleRefusal::None:
        case depot::SaleRefusal::NotOpen:
            Unload();
            break;
        case depot::SaleRefusal::Weekend:
        case depot::SaleRefusal::Future:
        case depot::SaleRefusal::BeforeBuy:
            VK_DATEPicker->setFocus();
            break;
        case depot::SaleRefusal::Pieces:
            TXT_VK_MENGE->setFocus();
            TXT_VK_MENGE->selectAll();
            break;
        case depot::SaleRefusal::Price:
            TXT_VK_KURS->setFocus();
            TXT_VK_KURS->selectAll();
            break;
        case depot::SaleRefusal::Fee:
            TXT_VK_PROVISION->setFocus();
            TXT_VK_PROVISION->selectAll();
            break;
        case depot::SaleRefusal::NotWritten:
            break;
    }
}
