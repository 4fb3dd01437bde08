// The chart window's buttons and labels: the comparison share, the companion windows, the
// web pages of the share, the single-share download, the key figures and the sector list.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>
#include <QToolButton>
#include <optional>

#include "charts/gui/ChartModules.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/QuoteAddresses.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "charts/gui/ChartMessages.h"
#include "charts/gui/ChartWidgets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NameValidator.h"
#include "shell/PortfolioTree.h"

namespace {

// A label that reports a click with the left button.
class LabelClick : public QObject {
public:
    LabelClick(QLabel* label, std::function<void()> onClick) : QObject(label), onClick_(std::move(onClick)) {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            onClick_();
        return false;
    }

private:
    std::function<void()> onClick_;
};

// "key=value&..." with every value percent-encoded ("^" as %5E, a blank as %20).
QString queryText(std::initializer_list<std::pair<const char*, QString>> items) {
    QString query;
    for (const auto& [key, value] : items) {
        if (!query.isEmpty()) query += u'&';
        query += QString::fromLatin1(key) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return query;
}

// Web addresses of the quote sites; the values are percent-encoded by QUrlQuery.
constexpr const char* kGoogleBase = "https://www.google.com";
constexpr const char* kYahooBase = "https://finance.yahoo.com";

}  // namespace

void FRM_CHART::connectHandlers() {
    connect(CMD_STOCK_MAIN, &QToolButton::clicked, this,
            [this] { MENU_ChartEinstellungen->popup(QCursor::pos()); });
    connect(Check_PLUS_Another_Stock, &QCheckBox::toggled, this, [this] { redraw(); });
    connect(Combo_Add_Stock, &QComboBox::activated, this, [this] { redraw(); });
    connect(CMD_RESIZE_FORMS_BIGGER, &QToolButton::clicked, this, [this] { CMD_RESIZE_FORMS_BIGGER_Click(); });
    connect(CMD_RESIZE_FORMS_SMALLER, &QToolButton::clicked, this, [this] { CMD_RESIZE_FORMS_SMALLER_Click(); });

    connect(CMD_Tageskurse, &QToolButton::clicked, this, [this] {
        if (!requireShare()) return;
        host_.shareDisplay().FRM_WERTE_Closed_Flag = 0;
        commands.Open_FRM_WERTE();
    });
    connect(CMD_MONTHVIEW, &QToolButton::clicked, this, [this] {
        if (!requireShare()) return;
        commands.Open_Frm_MONTH();
        host_.shareDisplay().Frm_MONTH_Closed_Flag = 0;
    });
    for (int i = 0; i <= 50; ++i) new LabelClick(Label_Monatswechsel[i], [this, i] { Label_Monatswechsel_Click(i); });
    connect(CMD_Candlestick, &QToolButton::clicked, this, [this] { commands.Open_FRM_CANDLESTICK(); });
    connect(CMD_CORRELATION, &QToolButton::clicked, this, [this] { commands.Open_Frm_CORR_Auswahl(); });
    connect(CMD_Realtime, &QToolButton::clicked, this, [this] {
        if (currentShare().isEmpty()) return;
        if (!Require_Internet_Connection(modules_)) return;
        commands.Open_Frm_RT_SINGLE_STOCK();
    });
    connect(CMD_GOOGLE, &QToolButton::clicked, this,
            [this] { openWebPage(QString::fromLatin1(kGoogleBase), QStringLiteral("/finance"), QStringLiteral("q")); });
    connect(CMD_YAHOO, &QToolButton::clicked, this,
            [this] { openWebPage(QString::fromLatin1(kYahooBase), QStringLiteral("/q"), QStringLiteral("s")); });
    connect(IMG_WEB_Update, &QToolButton::clicked, this, [this] { IMG_WEB_Update_Click(); });
    connect(CMD_Update_ONE_STOCK, &QToolButton::clicked, this, [this] { CMD_Update_ONE_STOCK_Click(); });
    connect(IMG_FUNDAMENTAL_UPDATE, &QToolButton::clicked, this, [this] {
        if (!Require_Internet_Connection(modules_)) return;
        if (commands.Update_Fundamentals) commands.Update_Fundamentals(currentShare().trimmed());
    });
    connect(IMG_SHOW_BUSINESS_DATA, &QToolButton::clicked, this, [this] {
        if (!Require_Internet_Connection(modules_)) return;
        if (commands.Show_Company_Profile) commands.Show_Company_Profile(currentShare().trimmed());
    });
    new LabelClick(Label_Branche, [this] { Label_Branche_Click(); });
    connect(CMD_VELTRAKE_BAND, &QToolButton::clicked, this, [this] { commands.Draw_VELTRAKE_Band(); });
    connect(CMD_3D_FKT, &QToolButton::clicked, this, [this] { commands.Open_Frm_3DFKT(); });
    connect(CMD_STOCKMATCHER, &QToolButton::clicked, this, [this] { commands.Run_Stock_Matcher(); });
}

void FRM_CHART::Form_Load() {
    Combo_Add_Stock->clear();
    modules_.files.List_Files_In_Folder(modules_.files.App_Path() + QStringLiteral("/DATA/KURSE"));
    for (int i = 0; i <= modules_.files.Dir_File_Last_Index; ++i) {
        const QString name = modules_.files.Dir_File_Names.value(i);
        const QString symbol = name.left(name.size() - 4);
        if (!symbol.isEmpty()) Combo_Add_Stock->addItem(symbol);
    }
    Combo_Add_Stock->setEditText(QStringLiteral("^DJI"));
    // The year box's captions: this year and last year, set once.
    const int year = modules_.platform.clock->today().year();
    Label_Jahr->setText(QString::number(year));
    Label_Vor_Jahr->setText(QString::number(year - 1));
}

void FRM_CHART::Show_Fundamentals_On_Chart(const QString& name, const QString& kgv, const QString& target,
                                           const QString& ebita, const QString& capitalisation,
                                           const QString& industry) {
    Label_Name->setText(u' ' + name);
    Label_KGV->setText(u' ' + kgv);
    Label_Ziel->setText(u' ' + target);
    Label_EBITA->setText(u' ' + ebita);
    Label_Kapitalisierung->setText(u' ' + capitalisation);
    Label_Branche->setText(industry);
}

// The message for a missing share; false when no share is current.
bool FRM_CHART::requireShare() {
    if (!currentShare().isEmpty()) return true;
    Show_No_Stock_Chosen(modules_);
    return false;
}

void FRM_CHART::Label_Monatswechsel_Click(int index) {
    if (!requireShare()) return;
    if (commands.Open_Frm_MONTH_For) commands.Open_Frm_MONTH_For(Label_Monatswechsel[index]->text());
}

void FRM_CHART::openWebPage(const QString& base, const QString& path, const QString& key) {
    const QString symbol = currentShare().trimmed();
    if (symbol.isEmpty()) return;
    modules_.platform.opener->open(base + path + u'?' + queryText({{key.toLatin1().constData(), symbol}}));
}

void FRM_CHART::IMG_WEB_Update_Click() {
    const QString symbol = currentShare();
    if (symbol.isEmpty()) {
        modules_.msg.Show(modules_.texts.Msg_No_Stock_Choosen_Header, modules_.texts.Msg_No_Stock_Choosen_Text_01,
                      platform::MsgStyleInformation);
        return;
    }
    // The history service the settings name, as every request of it; a symbol that is no
    // safe name gives no address, and nothing is opened.
    const QUrl address = marketdata::History_CSV_Since_1999_Url(marketdata::QuoteAddresses::Read(modules_.settings),
                                                                symbol, modules_.platform.clock->today());
    if (address.isValid()) modules_.platform.opener->open(address.toString(QUrl::FullyEncoded));
}

void FRM_CHART::CMD_Update_ONE_STOCK_Click() {
    if (!requireShare()) return;
    if (!Require_Internet_Connection(modules_)) return;
    // The display shows the price file as it is: the downloader runs on its own. An update
    // the user asked for asks the web again.
    if (commands.Start_Single_Share_Download(currentShare())) host_.shareDisplay().Show_Stock(currentShare());
}

// The sector list of the share's industry: the last list of the sector index whose
// "<sector>\<list>" holds the industry (letter case counts) is selected in the main
// window's tree and opened.
void FRM_CHART::Label_Branche_Click() {
    const QString industry = Label_Branche->text();
    if (industry.isEmpty() || industry == QStringLiteral("NA") || industry == QStringLiteral("N/A")) return;
    PortfolioTree& tree = modules_.portfolioTree;
    tree.Build_Sector_List_Index();
    std::optional<QString> listText;
    for (const QString& entry : tree.Sector_List_Names.mid(0, tree.Sector_List_Count))
        if (entry.contains(industry)) {
            const qsizetype slash = entry.indexOf(u'\\');
            listText = slash < 0 ? entry : entry.mid(slash + 1);
        }
    if (!listText) return;

    chartwidgets::WaitCursor wait;
    const QString node = host_.Select_Portfolio_Tree_Node(*listText);
    if (!node.isEmpty()) modules_.portfolios.Open_Portfolio_List_Window(node);
}
