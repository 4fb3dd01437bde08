/*
 * Lets the user choose one of three correlation runs (one share against a portfolio list, a list
 * against itself, or all indicators against each other), with a reference share, a portfolio and a
 * day count, then runs it and passes the result text to the host's result list. Form_Load fills
 * the day counts, the share names from DATA/Kurse and the portfolio names from DATA/PORTFOLIOS,
 * and loads the first portfolio's symbol list. Combo_Index_Click reloads that list, so
 * Corr_Symbol_List and Corr_List_File_Path are the state shared between the portfolio choice and
 * the run. Option_Click shows only the boxes the chosen run reads. After a run, its status and
 * lists of missing or too-short shares become messages before the result is shown.
 */
#include "analyses/gui/Frm_CORR_Auswahl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "analyses/Correlation.h"
#include "analyses/TooFewDaysTexts.h"
#include "analyses/TradingMap.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/AnalysisWindowTexts.h"
#include "analyses/gui/ReportPictures.h"
#include "indicators/IndicatorEngine.h"
#include "marketdata/PortfolioLists.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"

using namespace analysesgui;

namespace analysesgui {

// The indicator and the text are painted by hand so that a long option text wraps over several
// lines inside the button's fixed height, which a plain radio button does not do.
void WrappingOption::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // The indicator is pinned 2 px from the top so it sits beside the first line of wrapped text
    // rather than at the vertical middle.
    indicator.rect.moveTop(2);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    // The text area starts 6 px right of the indicator's right edge and takes the rest of the
    // button's width.
    const QRect text = rect().adjusted(indicator.rect.right() + 6, 0, 0, 0);
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, option.text);
}

}  // namespace analysesgui

namespace {

const QString kResultCaption = QStringLiteral("Ergebnisse der Korrelation");
const QString kResultHeader = QStringLiteral(
    "Ergebnis der Korrelation:\r\n 1 = Maximale Übereinstimmung\r\n"
    "-1 = Maximale Ungleichheit");

// Every option shares the left edge 240 and width 9360 in twips; only its top and height differ.
WrappingOption* option(QWidget* parent, const char* name, const QString& text, int top, int height) {
    auto* button = named(new WrappingOption(text, parent), QString::fromLatin1(name));
    placeTwips(button, 240, top, 9360, height);
    return button;
}

// NoInsert keeps Enter in an editable box from adding the typed text as a new list item.
QComboBox* combo(QWidget* parent, const char* name, int left, int top, int width, bool editable) {
    auto* box = named(new QComboBox(parent), QString::fromLatin1(name));
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    // A typed day count or symbol stays as typed ("5" is not completed to "50"); a box
    // that takes no typing has no completer to remove.
    if (editable) box->setCompleter(nullptr);
    placeTwips(box, left, top, width, 330);
    return box;
}

}  // namespace

Frm_CORR_Auswahl::Frm_CORR_Auswahl(const AnalysesModules& modules, AnalysesHost& host)
    : QDialog(nullptr), modules_(modules), host_(host) {
    setObjectName(QStringLiteral("Frm_CORR_Auswahl"));
    useDesignedFont(this);
    setWindowTitle(QStringLiteral("Korrelation (Ermitteln von Ähnlichkeiten) von Aktien oder Indikatoren"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialog has no parent and a fixed size taken from twips, so the twip positions below stay
    // in place.
    setFixedSize(platform::twipsToPixels(9840), platform::twipsToPixels(8490));

    IMG_Header = caption(this, QStringLiteral("IMG_Header"), QString(), 0, 0, 9840, 1080);
    IMG_Header->setPixmap(correlationBannerPicture(IMG_Header->width(), IMG_Header->height()));
    Label_DUM_Beschreibung = caption(
        this, QStringLiteral("Label_DUM_Beschreibung"),
        QStringLiteral("Mit der Korrelation lassen sich Ähnlichkeiten zwischen Aktien ermitteln. Sie können zwischen "
                       "zwei verschiedenen Korrelationen auswählen. Die Korrelation kann auch zur Diversifikation von "
                       "Portfolios verwendet werden (Risikodiversifikation)."),
        240, 1200, 9360, 780, {.wrap = true});
    Option_CORR_1DIM_AKTIEN =
        option(this, "Option_CORR_1DIM_AKTIEN",
               QStringLiteral(
                   "1-dim Aktien-Korrelation. Vergleich EINER Aktie gegen eine Aktienliste (Portfolio). Es werden "
                   "N-Vergleiche durchgeführt. Es wird Ihnen eine Liste mit Korrelationskoeffzienten angezeigt. Die "
                   "Aktie mit dem größten Korrelationskoeffizienten ähnelt Ihrer Referenz-Aktie am stärksten."),
               2040, 900);
    Option_CORR_2DIM_AKTIEN =
        option(this, "Option_CORR_2DIM_AKTIEN",
               QStringLiteral(
                   "2-dim Aktien-Korrelation. Vergleich einer kompletten Aktienliste (Portfolio) gegen sich selbst. "
                   "Es werden N x N-Vergleiche durchgeführt. Das Ergebnis gibt Aufschluß welche Aktien sich wie "
                   "stark ähneln."),
               3030, 720);
    Option_CORR_2DIM_INDIKATOREN = option(
        this, "Option_CORR_2DIM_INDIKATOREN",
        QStringLiteral("2-dim Indikatoren-Korrelation. Vergleich aller Indikatoren untereinander. Es werden N x "
                       "N-Vergleiche durchgeführt. Das Ergebnis gibt Aufschluß welche Indikatoren sich wie stark "
                       "ähneln."),
        3840, 720);
    // The 1-dim run is the starting choice. Option_Click is not called here, so its boxes are made
    // to match by hiding the period caption and box below.
    Option_CORR_1DIM_AKTIEN->setChecked(true);

    Label_DUM_REF_AKTIE =
        caption(this, QStringLiteral("Label_DUM_REF_AKTIE"), QStringLiteral("Referenz-Aktie"), 240, 4740, 3000, 255);
    Combo_Symbol = combo(this, "Combo_Symbol", 240, 5010, 3000, true);
    Label_DUM_REF_PORTFOLIO = caption(this, QStringLiteral("Label_DUM_REF_PORTFOLIO"),
                                      QStringLiteral("Vergleich mit Portfolio"), 3480, 4740, 3600, 255);
    Combo_Index = combo(this, "Combo_Index", 3480, 5010, 3600, false);
    LBL_CORR_PERIODE =
        caption(this, QStringLiteral("LBL_CORR_PERIODE"), QStringLiteral("Vergleichs-Periode"), 7320, 4740, 2280, 255);
    // The period box starts at 14 and is visible only for the indicator run.
    TXT_CORR_PERIODE = named(new QLineEdit(QStringLiteral("14"), this), QStringLiteral("TXT_CORR_PERIODE"));
    placeTwips(TXT_CORR_PERIODE, 7320, 5010, 900, 330);
    LBL_CORR_PERIODE->hide();
    TXT_CORR_PERIODE->hide();
    Label_DUM_ANZ_TAGE = caption(this, QStringLiteral("Label_DUM_ANZ_TAGE"),
                                 QStringLiteral("Anzahl der Tage für den der Vergleich durchgeführt werden soll."), 240,
                                 5640, 9360, 255);
    Combo_ANZ_TAGE = combo(this, "Combo_ANZ_TAGE", 240, 5910, 1500, true);

    CMD_CORR_AUSFÜHREN =
        named(new QPushButton(QStringLiteral("Ausführen"), this), QStringLiteral("CMD_CORR_AUSFÜHREN"));
    placeTwips(CMD_CORR_AUSFÜHREN, 5880, 7440, 1800, 450);
    // As the default button, Ausführen is what Enter presses.
    CMD_CORR_AUSFÜHREN->setDefault(true);
    CMD_CANCEL = named(new QPushButton(QStringLiteral("Abbruch"), this), QStringLiteral("CMD_CANCEL"));
    placeTwips(CMD_CANCEL, 7800, 7440, 1800, 450);

    // clicked fires only on a user click, so the visibility changes happen only when the user
    // picks a run.
    for (WrappingOption* o : {Option_CORR_1DIM_AKTIEN, Option_CORR_2DIM_AKTIEN, Option_CORR_2DIM_INDIKATOREN})
        connect(o, &QRadioButton::clicked, this, [this] { Option_Click(); });
    // activated fires only for a user's choice, not for setCurrentIndex in Form_Load, which is why
    // Form_Load loads the first list itself.
    connect(Combo_Index, &QComboBox::activated, this, [this] { Combo_Index_Click(); });
    connect(CMD_CORR_AUSFÜHREN, &QPushButton::clicked, this, [this] { CMD_CORR_AUSFÜHREN_Click(); });
    connect(CMD_CANCEL, &QPushButton::clicked, this, [this] { close(); });
}

void Frm_CORR_Auswahl::Form_Load() {
    Apply_Language_Texts_Frm_CORR_Auswahl(modules_.files, modules_.texts.Language_File_Path,
                                          [this]() -> QWidget& { return *this; });
    Combo_ANZ_TAGE->clear();
    Combo_ANZ_TAGE->addItems({QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("500"),
                              QStringLiteral("1000")});
    // Index 2 selects 200 days as the starting count.
    Combo_ANZ_TAGE->setCurrentIndex(2);

    FileServices& files = modules_.files;
    files.List_Files_In_Folder(files.App_Path() + QStringLiteral("/DATA/Kurse"));
    Combo_Symbol->clear();
    Combo_Symbol->addItems(analyses::Trading_Map_Share_Names(files.Dir_File_Names));
    const QString current = host_.Current_Share();
    // With no current share the first name is shown; with an empty list itemText(0) gives an empty
    // text.
    Combo_Symbol->setEditText(current.isEmpty() ? Combo_Symbol->itemText(0) : current);

    files.List_Files_In_Folder(files.App_Path() + QStringLiteral("/DATA/PORTFOLIOS"));
    Combo_Index->clear();
    Combo_Index->addItems(analyses::Corr_Portfolio_Names(files.Dir_File_Names));
    // Without portfolios the index stays at -1, and listPath is then asked for an empty name.
    if (Combo_Index->count() > 0) Combo_Index->setCurrentIndex(0);
    Corr_List_File_Path = listPath();
    Corr_Symbol_List = analyses::Load_Corr_Symbol_List(files, Corr_List_File_Path);
}

QString Frm_CORR_Auswahl::listPath() const {
    return modules_.portfolios.Portfolio_File_Path(Combo_Index->currentText().trimmed());
}

// 1-dim shows reference and portfolio; 2-dim shares shows only the portfolio; indicators shows the
// reference and the period but no portfolio.
void Frm_CORR_Auswahl::Option_Click() {
    const bool indicators = Option_CORR_2DIM_INDIKATOREN->isChecked();
    const bool reference = !Option_CORR_2DIM_AKTIEN->isChecked();
    Label_DUM_REF_AKTIE->setVisible(reference);
    Combo_Symbol->setVisible(reference);
    Label_DUM_REF_PORTFOLIO->setVisible(!indicators);
    Combo_Index->setVisible(!indicators);
    LBL_CORR_PERIODE->setVisible(indicators);
    TXT_CORR_PERIODE->setVisible(indicators);
}

// A portfolio without a file keeps the previous path and symbol list, so a later run still uses
// the last list that loaded.
void Frm_CORR_Auswahl::Combo_Index_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    const QString path = listPath();
    // An empty path is refused before File_Exists is asked.
    if (path.isEmpty() || !modules_.files.File_Exists(path)) {
        const LanguageTexts& t = modules_.texts;
        modules_.msg.Show(
            t.Msg_No_File_For_Index_Header,
            t.Msg_No_File_For_Index_Text_01 + Combo_Index->currentText().trimmed() + t.Msg_No_File_For_Index_Text_02,
            platform::MsgStyleExclamation);
        return;
    }
    const auto wait = waitCursor();
    Corr_List_File_Path = path;
    Corr_Symbol_List = analyses::Load_Corr_Symbol_List(modules_.files, path);
}

void Frm_CORR_Auswahl::CMD_CORR_AUSFÜHREN_Click() {
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    analyses::CorrelationRequest request;
    request.programFolder = modules_.files.App_Path();
    request.symbols = Corr_Symbol_List;
    // The reference is read from the editable text, so a typed symbol counts even if it is not in
    // the list.
    request.reference = analyses::Corr_Symbol(Combo_Symbol->currentText());
    // The day count and the indicator run's period are whole numbers, read as every number
    // box is: a text that is none ("10,5", "1e3") is refused naming its box, and nothing runs.
    const NumberBoxRule whole{platform::BoxNumberForm::Whole};
    const std::optional<double> days =
        Box_Number(Combo_ANZ_TAGE->currentText(), whole, Label_DUM_ANZ_TAGE->text(), modules_.msg, modules_.texts);
    if (!days) return;
    // A day count above kMaxDays runs as kMaxDays.
    request.days = static_cast<int>(std::min(*days, static_cast<double>(kMaxDays)));
    if (Option_CORR_2DIM_INDIKATOREN->isChecked()) {
        const std::optional<double> period =
            Box_Number(TXT_CORR_PERIODE->text(), whole, LBL_CORR_PERIODE->text(), modules_.msg, modules_.texts);
        if (!period) return;
        // Beyond the periods the run takes (it says so) however large the number.
        request.period = static_cast<int>(std::min(*period, analyses::kCorrPeriodMax + 1.0));
    }
    request.user = modules_.engine;
    request.workers = &modules_.analysisWorkers;

    // The indicator run has no progress window. Both share runs report to the status window's
    // batch progress under this window's title, and Finish_Batch closes it after either run.
    analyses::CorrelationRun run;
    {
        // The wait cursor is scoped to this block, so it is gone before any message below is
        // shown.
        const auto wait = waitCursor();
        if (Option_CORR_2DIM_INDIKATOREN->isChecked()) {
            run = analyses::Run_Corr_2Dim_Indicators(request);
        } else {
            Frm_STATUS& status = host_.status();
            const auto progress = status.Batch_Progress(windowTitle());
            run = Option_CORR_2DIM_AKTIEN->isChecked() ? analyses::Run_Corr_2Dim_Shares(request, progress)
                                                       : analyses::Run_Corr_1Dim_Shares(request, progress);
            status.Finish_Batch();
        }
    }
    const LanguageTexts& t = modules_.texts;
    // Only a missing reference and a wrong period have their own message; Done and Cancelled show
    // none here.
    switch (run.status) {
        case analyses::CorrelationRun::Status::ReferenceMissing:
            // The no-quotes message is shown when the reference share is missing.
            modules_.msg.Show(t.Msg_No_Stockquotes_Available_Header, t.Msg_No_Stockquotes_Available_Text,
                              platform::MsgStyleInformation);
            break;
        case analyses::CorrelationRun::Status::WrongPeriod:
            // A wrong indicator period gets its own message, with a second line added.
            modules_.msg.Show(t.Msg_Wrong_CORR_Periode_Header,
                              t.Msg_Wrong_CORR_Periode_Text + QStringLiteral("\r\n") + t.Msg_Wrong_Entry_Text_02,
                              platform::MsgStyleInformation);
            break;
        case analyses::CorrelationRun::Status::Done:
        case analyses::CorrelationRun::Status::Cancelled:
            break;
    }
    // The shares of the list without prices are named once, in one message.
    if (!run.missing.isEmpty())
        modules_.msg.Show(
            t.Msg_No_Stockquotes_Available_Header,
            t.Msg_No_Stockquotes_Available_Text + QStringLiteral("\r\n") + run.missing.join(QStringLiteral(", ")),
            platform::MsgStyleInformation);
    // A coefficient "N/A" for want of days says so, as the chart window says it of a share
    // too short for its width: the shares (or indicators) and their days, in one message.
    if (!run.tooShort.empty())
        modules_.msg.Show(t.Msg_Not_Enough_Stockquotes_Header,
                          analyses::Corr_Shares_Too_Few_Days_Prompt(t, request.days, run.tooShort),
                          platform::MsgStyleInformation);
    else if (!run.indicatorsTooShort.isEmpty())
        modules_.msg.Show(t.Msg_Not_Enough_Stockquotes_Header,
                          analyses::Corr_Indicators_Too_Few_Days_Prompt(t, request.days,
                                                                        {request.reference, run.referenceDays},
                                                                        run.indicatorsTooShort),
                          platform::MsgStyleInformation);
    // The result list is shown whatever the status, including after a refusal or a cancel.
    showResult(run.Corr_Result_Text);
}

void Frm_CORR_Auswahl::showResult(const QString& resultText) {
    // The header states that 1 means maximal agreement and -1 maximal difference; the last
    // argument is left empty.
    host_.Show_Result_List(kResultCaption, kResultHeader, resultText, ResultPicture::Find, QString());
}

// The close is always accepted, and unloaded tells the owner to give the window up.
void Frm_CORR_Auswahl::closeEvent(QCloseEvent* event) {
    event->accept();
    emit unloaded();
}

// Escape goes through close(), so it takes the same path as the close button and Abbruch and also
// emits unloaded.
void Frm_CORR_Auswahl::reject() { close(); }
