#include "marketdata/gui/Frm_REALTIME.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "marketdata/gui/LabelColours.h"
#include "marketdata/gui/PortfolioPictures.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "marketdata/gui/StatusProgress.h"
#include "localisation/WindowTexts.h"
#include "platform/Services.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/DialogFrame.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageTexts.h"
#include "shell/ShellState.h"

namespace {

constexpr int kRowTop = 102;
constexpr int kRowHeight = 17;

// The columns of a row: left edge and width in pixels.
struct ColumnPlace {
    int x;
    int width;
};
constexpr ColumnPlace kColumns[] = {{8, 150},  {158, 70}, {228, 64}, {292, 118},
                                    {410, 70}, {480, 52}, {532, 52}, {584, 48}};

QLabel* cell(QWidget* parent, const char* array, int row, int column, int baseColour) {
    auto* label =
        platform::placed(new QLabel(parent), localisation::controlArrayName(QLatin1String(array), row),
                         {kColumns[column].x, kRowTop + row * kRowHeight, kColumns[column].width, kRowHeight});
    label->setTextFormat(Qt::PlainText);
    setLabelBackColour(*label, baseColour);
    return label;
}

QLabel* headerLabel(QWidget* parent, const char* name, const char* text, int column) {
    auto* label = platform::placed(new QLabel(QString::fromUtf8(text), parent), QLatin1String(name),
                                   {kColumns[column].x, kRowTop - 20, kColumns[column].width, 18});
    label->setTextFormat(Qt::PlainText);
    setLabelBackColour(*label, marketdata::kBoardHeaderColour);
    setLabelTextColour(*label, 0xFFFFFF);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

Frm_REALTIME::Frm_REALTIME(const PortfolioWindowModules& modules, PortfolioWindowsHost& host)
    : modules_(modules), host_(host), tickRequest_(modules.msg) {
    setObjectName(QStringLiteral("Frm_REALTIME"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Realtime-Daten (Automat. Aktualisierung)"));
    setFixedSize(platform::twipsToPixels(9795), platform::twipsToPixels(9960));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, programColour(marketdata::kBoardBackColour));
    setPalette(grey);
    Create_Controls();

    connect(Combo_Index, &QComboBox::activated, this, [this] { Combo_Index_Click(); });
    connect(CMD_REALTIME, &QPushButton::clicked, this, [this] { Refresh_Quotes(); });
    connect(Timer_Realtime, &QTimer::timeout, this, [this] { Timer_Realtime_Timer(); });
    connect(CMD_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(IMG_Portfolio, &ClickableLabel::clicked, this, [this] { IMG_Portfolio_Click(); });
    for (int k = 0; k < marketdata::kRealtimeRows; ++k)
        connect(Label_Symbol[k], &ClickableLabel::clicked, this, [this, k] { Label_Symbol_Click(k); });
}

// An editable combo reports a choice when it loses the focus, also while the window goes.
Frm_REALTIME::~Frm_REALTIME() { Combo_Index->disconnect(this); }

void Frm_REALTIME::Create_Controls() {
    Image1 = platform::placed(new QLabel(this), QStringLiteral("Image1"), {0, 0, width(), 40});
    Image1->setPixmap(drawQuoteBanner(Image1->size()));
    Combo_Index = platform::placed(new QComboBox(this), QStringLiteral("Combo_Index"), {8, 48, 200, 24});
    Combo_Index->setEditable(true);
    Combo_Index->setInsertPolicy(QComboBox::NoInsert);
    Label_INDEX = platform::placed(new QLabel(this), QStringLiteral("Label_INDEX"), {218, 50, 330, 20});
    Label_INDEX->setTextFormat(Qt::PlainText);
    QFont bold = Label_INDEX->font();
    bold.setBold(true);
    Label_INDEX->setFont(bold);
    IMG_Portfolio = platform::placed(new ClickableLabel(this), QStringLiteral("IMG_Portfolio"), {604, 46, 28, 28});
    IMG_Portfolio->setPixmap(drawPortfolioPicture(PortfolioPicture::Portfolio, 28));
    IMG_Portfolio->setCursor(Qt::PointingHandCursor);

    Label_HEADER_NAME = headerLabel(this, "Label_HEADER_NAME", " Name", 0);
    Label_HEADER_SYMBOL = headerLabel(this, "Label_HEADER_SYMBOL", "Symbol", 1);
    Label_HEADER_QUOTE = headerLabel(this, "Label_HEADER_QUOTE", "Kurs", 2);
    Label_HEADER_CHANGE = headerLabel(this, "Label_HEADER_CHANGE", "+/-", 3);
    Label_HEADER_TIME = headerLabel(this, "Label_HEADER_TIME", "Zeit", 4);
    Label_HEADER_BID = headerLabel(this, "Label_HEADER_BID", "BID", 5);
    Label_HEADER_ASK = headerLabel(this, "Label_HEADER_ASK", "ASK", 6);
    Label_HEADER_RANGE = headerLabel(this, "Label_HEADER_RANGE", "RANGE", 7);

    for (int k = 0; k < marketdata::kRealtimeRows; ++k) {
        const int base = marketdata::Realtime_Row_Base_Colour(k);
        Label_Name[k] = cell(this, "Label_Name", k, 0, base);
        QFont boldName = Label_Name[k]->font();
        boldName.setBold(true);
        Label_Name[k]->setFont(boldName);
        Label_Symbol[k] = platform::placed(new ClickableLabel(this),
                                           localisation::controlArrayName(QStringLiteral("Label_Symbol"), k),
                                           {kColumns[1].x, kRowTop + k * kRowHeight, kColumns[1].width, kRowHeight});
        Label_Symbol[k]->setTextFormat(Qt::PlainText);
        setLabelBackColour(*Label_Symbol[k], base);
        Label_Symbol[k]->showAsLink(programColour(marketdata::kBoardSymbolColour));
        Label_Last_Value[k] = cell(this, "Label_Last_Value", k, 2, base);
        Label_LAST_CHG[k] = cell(this, "Label_LAST_CHG", k, 3, base);
        Label_Date[k] = cell(this, "Label_Date", k, 4, base);
        Label_BID[k] = cell(this, "Label_BID", k, 5, base);
        Label_ASK[k] = cell(this, "Label_ASK", k, 6, base);
        Label_Vol[k] = cell(this, "Label_Vol", k, 7, base);
    }
    VScroll_Realtime = platform::placed(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScroll_Realtime"),
                                        {634, kRowTop, 16, marketdata::kRealtimeRows * kRowHeight});
    Timer_Realtime = new QTimer(this);
    Timer_Realtime->setObjectName(QStringLiteral("Timer_Realtime"));
    Timer_Realtime->setInterval(marketdata::kRealtimeRefreshMs);

    const int bottom = kRowTop + marketdata::kRealtimeRows * kRowHeight + 16;
    CMD_REALTIME = platform::placed(new QPushButton(QStringLiteral("Realtime"), this), QStringLiteral("CMD_REALTIME"),
                                    {8, bottom, 110, 30});
    CMD_Close = platform::placed(new QPushButton(QStringLiteral("Schliessen"), this), QStringLiteral("CMD_Close"),
                                 {width() - 118, bottom, 110, 30});
    IMG_NO_INTERNET = platform::placed(new QLabel(this), QStringLiteral("IMG_NO_INTERNET"), {134, bottom + 3, 24, 24});
    IMG_NO_INTERNET->setPixmap(drawPortfolioPicture(PortfolioPicture::NoInternet, 24));
    IMG_NO_INTERNET->hide();
    Label_NO_INTERNET = platform::placed(new QLabel(QStringLiteral("Keine Internet-Verbindung verfügbar!"), this),
                                         QStringLiteral("Label_NO_INTERNET"), {164, bottom + 5, 340, 20});
    Label_NO_INTERNET->setTextFormat(Qt::PlainText);
    setLabelTextColour(*Label_NO_INTERNET, 0x0000C0);
    Label_NO_INTERNET->hide();
}

void Frm_REALTIME::Apply_Language_Texts_Frm_REALTIME(const QString& languageFilePath) {
    localisation::applyWindowTexts(modules_.files, languageFilePath, Frm_REALTIME_Text_Table(), *this);
    updatingCaption_ = windowTitle();
    noConnectionText_ = Label_NO_INTERNET->text();
    Show_Updating_State();
}

void Frm_REALTIME::Show_Updating_State() {
    // The caption claims that the board updates itself only while its timer ticks.
    const QString& paused = modules_.texts.Txt_Realtime_Not_Updating;
    setWindowTitle(!Timer_Realtime->isActive() && !paused.isEmpty() ? paused : updatingCaption_);
}

void Frm_REALTIME::Set_Up_Scroll_Bar(int count) {
    const marketdata::RealtimeScroll scroll = marketdata::Realtime_Scroll_For(count);
    VScroll_Realtime->setRange(0, scroll.maximum);
    VScroll_Realtime->setVisible(scroll.visible);
    if (!scroll.visible) VScroll_Realtime->setValue(0);
}

std::optional<QStringList> Frm_REALTIME::Board_List() const {
    return modules_.portfolios.Read_Portfolio_List(portfolioName_);
}

QStringList Frm_REALTIME::Rows_Of(const QStringList& list) {
    Set_Up_Scroll_Bar(static_cast<int>(list.size()));
    const QStringList symbols =
        list.mid(VScroll_Realtime->value(), marketdata::Realtime_Rows_Shown(static_cast<int>(list.size())));
    // A row below the list's end has no share now: it keeps nothing of an earlier list.
    for (int k = static_cast<int>(symbols.size()); k < marketdata::kRealtimeRows; ++k) Clear_Row(k, true);
    return symbols;
}

void Frm_REALTIME::Show_Rows_Not_Reached(int from, const QStringList& symbols) {
    for (int k = from; k < symbols.size(); ++k) Show_Row(k, symbols[k], {});
}

void Frm_REALTIME::Clear_Rows(bool baseColours) {
    for (int k = 0; k < marketdata::kRealtimeRows; ++k) Clear_Row(k, baseColours);
}

void Frm_REALTIME::Clear_Row(int k, bool baseColours) {
    for (const Row* column :
         {&Label_Name, &Label_Last_Value, &Label_LAST_CHG, &Label_Date, &Label_BID, &Label_ASK, &Label_Vol})
        (*column)[k]->clear();
    Label_Symbol[k]->clear();
    if (!baseColours) return;
    const int base = labelBackColour(*Label_Name[k]);
    for (QLabel* label : {Label_BID[k], Label_ASK[k], Label_Last_Value[k], Label_LAST_CHG[k]})
        setLabelBackColour(*label, base);
}

void Frm_REALTIME::Form_Load() {
    Timer_Realtime->start();
    Apply_Language_Texts_Frm_REALTIME(modules_.texts.Language_File_Path);
    Clear_Rows(false);
    Combo_Index->clear();
    Combo_Index->addItems(modules_.portfolios.Portfolio_Names());
    const QString current = modules_.shell.Current_Portfolio_Name;
    if (current.isEmpty()) {
        if (Combo_Index->count() > 0) {
            Combo_Index->setCurrentIndex(0);
            Combo_Index_Click();
        }
    } else {
        Combo_Index->setEditText(current);
        Label_INDEX->setText(marketdata::Realtime_Board_Display_Name(current, modules_.texts.Txt_Unknown_Index));
        portfolioName_ = current;
    }
    Set_Up_Scroll_Bar(static_cast<int>(Board_List().value_or(QStringList()).size()));
}

void Frm_REALTIME::Combo_Index_Click() {
    // The rows a tick is asking for are gone.
    Drop_Tick();
    PortfolioLists& portfolios = modules_.portfolios;
    portfolios.Get_Index_Display_Name(Combo_Index->currentText());
    Label_INDEX->setText(portfolios.Index_Display_Name);
    Clear_Rows(true);
    modules_.shell.Current_Portfolio_Name = Combo_Index->currentText().trimmed();
    portfolioName_ = modules_.shell.Current_Portfolio_Name;
    portfolios.Load_Chosen_Portfolio(modules_.shell.Current_Portfolio_Name);
}

void Frm_REALTIME::Timer_Realtime_Timer() {
    // A tick that comes while another action runs (its progress window lets timers
    // through), or while the last tick's refresh is still under way, leaves the refresh to
    // the next tick; a service that did not answer, or whose answers the board could not
    // take, is asked again by the user.
    if (modules_.msg.In_Action() || tick_ || paused_) return;
    // A portfolio without a list file has no rows; the user heard of it at the choice.
    const QStringList symbols = Rows_Of(Board_List().value_or(QStringList()));
    tick_ = TickRefresh{VScroll_Realtime->value(), symbols, 0, {}};
    if (symbols.isEmpty()) {
        Refresh_Done(tick_->met);
        tick_.reset();
        return;
    }
    // The user works on meanwhile; the line says what the board is doing.
    IMG_NO_INTERNET->hide();
    Label_NO_INTERNET->setToolTip(QString());
    Label_NO_INTERNET->setText(modules_.texts.Txt_Check_Current_Stockquote);
    Label_NO_INTERNET->show();
    Ask_Next_Row();
}

void Frm_REALTIME::Ask_Next_Row() {
    const int k = tick_->next;
    const QString symbol = tick_->symbols[k];
    modules_.quotes.Ask_RT_Quote_Row(
        tickRequest_, symbol, [this, k, symbol](const platform::HttpAnswer& answer) { Take_Row(k, symbol, answer); });
}

void Frm_REALTIME::Take_Row(int k, const QString& symbol, const platform::HttpAnswer& answer) {
    if (!tick_) return;
    // The rows show other shares now (the scroll bar moved): the answer is not the row's,
    // and the rest of the tick's rows are not either.
    if (VScroll_Realtime->value() != tick_->first) {
        Drop_Tick();
        return;
    }
    marketdata::RealtimeRowUpdate update =
        modules_.quotes.Read_RT_Quote_Row(symbol, labelBackColour(*Label_Name[k]), answer);
    // The program ended the request (its client goes): the tick ends with it.
    if (update.cancelled) {
        Drop_Tick();
        return;
    }
    tick_->met.add(symbol, update);
    Show_Row(k, symbol, update);
    const int rows = static_cast<int>(tick_->symbols.size());
    if (update.noInternet) {
        // As within one action: a service that gave no answer is not asked for the rows left.
        marketdata::RealtimeRowUpdate notAsked;
        notAsked.noInternet = true;
        notAsked.serviceDidNotAnswer = update.serviceDidNotAnswer;
        for (int row = k + 1; row < rows; ++row) {
            const QString& left = tick_->symbols[row];
            tick_->met.add(left, notAsked);
            Show_Row(row, left, notAsked);
        }
        tick_->next = rows;
    } else {
        ++tick_->next;
    }
    if (tick_->next < rows) return Ask_Next_Row();
    const marketdata::RealtimeRefresh met = tick_->met;
    tick_.reset();
    Refresh_Done(met);
}

void Frm_REALTIME::Drop_Tick() {
    if (!tick_) return;
    tickRequest_.Drop();
    // The rows the tick did not reach would keep the quotes of the refresh before.
    Show_Rows_Not_Reached(tick_->next, tick_->symbols);
    tick_.reset();
    // The line said that the board was asking.
    Label_NO_INTERNET->hide();
    IMG_NO_INTERNET->hide();
}

void Frm_REALTIME::Refresh_Quotes() {
    // One action: a quote service that does not answer is asked for the first row only,
    // and the progress window's "Abbrechen" ends the refresh between two rows.
    const platform::MessageBoxService::Action action(modules_.msg);
    if (!action) return;
    // The user asks now: what a tick was asking for is not wanted any more.
    Drop_Tick();
    // The ticks that came due during a slow refresh must not follow it at once.
    Timer_Realtime->stop();
    const std::optional<QStringList> list = Board_List();
    if (!list && !portfolioName_.isEmpty()) modules_.portfolios.Show_No_File_For_Index(portfolioName_);
    const QStringList symbols = Rows_Of(list.value_or(QStringList()));
    const int rows = static_cast<int>(symbols.size());
    DelayedBatchProgress progress(host_.status(), modules_.texts.Txt_Check_Current_Stockquote, modules_.msg);
    const auto report = progress.callback();
    marketdata::RealtimeRefresh refresh;
    int reached = 0;
    while (reached < rows) {
        const QString& symbol = symbols[reached];
        const marketdata::RealtimeRowUpdate update =
            modules_.quotes.Fetch_RT_Quote_Row(symbol, labelBackColour(*Label_Name[reached]));
        // "Abbrechen" while the request waited.
        if (update.cancelled) break;
        refresh.add(symbol, update);
        Show_Row(reached, symbol, update);
        ++reached;
        if (!report(static_cast<std::size_t>(reached), static_cast<std::size_t>(rows))) break;
    }
    refresh.cancelled = reached < rows;
    Show_Rows_Not_Reached(reached, symbols);
    progress.finish();
    // With automatic updates the ticks go on from here, also when they had stopped.
    Timer_Realtime->start();
    Refresh_Done(refresh);
}

void Frm_REALTIME::Refresh_Done(const marketdata::RealtimeRefresh& refresh) {
    paused_ = refresh.stopsTheTicks();
    if (paused_) Timer_Realtime->stop();
    Show_Refresh_Line(refresh);
    Show_Updating_State();
}

void Frm_REALTIME::Show_Refresh_Line(const marketdata::RealtimeRefresh& refresh) {
    const QString line = marketdata::Realtime_Board_Line(refresh, modules_.texts, noConnectionText_);
    IMG_NO_INTERNET->setVisible(refresh.noAnswer);
    Label_NO_INTERNET->setVisible(!line.isEmpty());
    // The line names as many shares as it holds; its tool tip names them all.
    Label_NO_INTERNET->setToolTip(line);
    Label_NO_INTERNET->setText(
        Label_NO_INTERNET->fontMetrics().elidedText(line, Qt::ElideRight, Label_NO_INTERNET->width()));
}

void Frm_REALTIME::Show_Row(int k, const QString& symbol, const marketdata::RealtimeRowUpdate& update) {
    // A row keeps no quote of the share it showed before, nor one the service did not give.
    if (!update.read || Label_Symbol[k]->text() != symbol) Clear_Row(k, true);
    Label_Symbol[k]->setText(symbol);
    // What the service did with this share's request, where its name would stand.
    if (update.failure) Label_Name[k]->setText(marketdata::Share_Failure_Short_Text(update.failure, modules_.texts));
    if (!update.read) return;
    setLabelBackColour(*Label_Last_Value[k], update.lastColour);
    setLabelBackColour(*Label_LAST_CHG[k], update.changeColour);
    setLabelBackColour(*Label_BID[k], update.bidColour);
    setLabelBackColour(*Label_ASK[k], update.askColour);
    Label_Name[k]->setText(update.row.name);
    if (update.lastIsNotAvailable) return;
    Label_Last_Value[k]->setText(update.row.last);
    Label_LAST_CHG[k]->setText(update.row.change);
    Label_Date[k]->setText(update.row.time);
    Label_BID[k]->setText(update.row.bid);
    Label_ASK[k]->setText(update.row.ask);
    Label_Vol[k]->clear();
}

void Frm_REALTIME::Label_Symbol_Click(int row) {
    const QString symbol = Label_Symbol[row]->text();
    if (symbol.isEmpty()) return;
    Timer_Realtime->stop();
    host_.Set_Label_AktienSymbol(symbol);
    hide();
    host_.Show_Stock(symbol);
}

void Frm_REALTIME::IMG_Portfolio_Click() {
    const QString name = Combo_Index->currentText();
    close();
    host_.portfolioAuswahl().Open_For(name, false);
}

void Frm_REALTIME::closeEvent(QCloseEvent* event) {
    Timer_Realtime->stop();
    event->accept();
    emit unloaded();
}

void Frm_REALTIME::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // Shown again after a symbol click: the board updates itself again, unless its ticks
    // wait for the user's "Realtime".
    if (!paused_ && !Timer_Realtime->isActive()) Timer_Realtime->start();
    Show_Updating_State();
}

void Frm_REALTIME::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    // A hidden or closed board takes no answer and does not tick.
    Drop_Tick();
    Timer_Realtime->stop();
    Show_Updating_State();
}
