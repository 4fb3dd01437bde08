#include "marketdata/IndexComposition.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "marketdata/PortfolioLists.h"
#include "marketdata/QuoteService.h"
#include "marketdata/WaitCursor.h"
#include "platform/NameValidator.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace marketdata {

namespace {

const QString kPager = QStringLiteral(" | <strong>First</strong> | Previous |");
const QString kMemberLink = QStringLiteral("/q?s=");
const QString kNotAvailable = QStringLiteral("N/A");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kMembersPerPage = 50;

}  // namespace

std::optional<QString> Supported_Index_Request_Name(const QString& portfolioName) {
    static const QStringList kSupported = {"BFX",  "DJA", "DJI", "DJT",  "DJU",  "DTX",    "DUX", "DYH",
                                           "FCHI", "FTSE", "GHA", "GSPC", "GDAXI", "IXIC",  "NDX", "MSH",
                                           "MLO",  "OEX", "OMX20C", "SIS", "STOXX50E", "TECDAX"};
    const QString name = portfolioName.startsWith(u'^') ? portfolioName.mid(1) : portfolioName;
    const QString upper = name.toUpper();
    if (upper == QLatin1String("NASDAQ")) return QStringLiteral("IXIC");
    if (kSupported.contains(upper)) return name;
    return std::nullopt;
}

std::optional<int> readIndexMemberCount(const QString& page) {
    const qsizetype pager = page.indexOf(kPager);
    if (pager < 0) return std::nullopt;
    const QString around = page.mid(std::max<qsizetype>(0, pager - 20), 25);
    const qsizetype of = around.indexOf(QStringLiteral("of "));
    if (of < 0) return std::nullopt;
    return platform::wholeNumberOf(around.mid(of + 3, 4));
}

QStringList readIndexMembers(const QString& page) {
    QStringList members;
    qsizetype at = page.indexOf(kMemberLink);
    if (at < 0) return members;
    // The first link is the index's own.
    while ((at = page.indexOf(kMemberLink, at + kMemberLink.size())) >= 0) {
        const qsizetype close = page.indexOf(u'>', at);
        if (close < 0) break;
        const QString member = page.mid(at + 5, close - 1 - (at + 5));
        const bool markup = member.contains(u'<') || member.contains(u'>') || member.contains(u'=');
        members.append(markup || !platform::isSafeName(member) ? kNotAvailable : member);
    }
    return members;
}

IndexComposition::IndexComposition(QuoteService& quotes, PortfolioLists& portfolios,
                                   platform::MessageBoxService& msg, const LanguageTexts& texts)
    : quotes_(quotes), portfolios_(portfolios), msg_(msg), texts_(texts) {}

IndexComposition::Result IndexComposition::Check_Index_Composition(const QString& portfolioName) {
    WaitCursor wait(*view_);
    const std::optional<QString> index = Supported_Index_Request_Name(portfolioName);
    if (!index) {
        msg_.Show(texts_.Msg_No_Update_Possible_Header, texts_.Msg_No_Update_Possible_Text_01,
                  platform::MsgStyleInformation);
        return Result::NotSupported;
    }

    // Every page is read before anything is compared: a page that fails ends the check, and
    // the check says what the page met (no connection, an error answer, none, a page without
    // the pager), once; a time-out has been said by the program.
    const auto failed = [this](Result result) {
        Say_Request_Failure(quotes_.Last_Request_Failure(), msg_, texts_);
        return result;
    };
    QString page = quotes_.Fetch_Index_Members_Page(*index, 0);
    if (page.isEmpty()) return failed(Result::NoAnswer);
    const std::optional<int> count = readIndexMemberCount(page);
    if (!count) {
        quotes_.Log_Unreadable_Answer("Check_Index_Composition", *index, page);
        return failed(Result::Unreadable);
    }
    // The member links of the pages (50 a page) until the count is reached. Reading ends
    // early at a page with fewer links than the count leaves for it, or at one the service
    // gives again (it may answer every page number beyond its end with the same page), so
    // a count that is too large costs no more requests than the pages that exist.
    QStringList links;
    std::vector<QStringList> pages;
    for (int pagesRead = 1;; ++pagesRead) {
        const QStringList onPage = readIndexMembers(page);
        if (std::find(pages.begin(), pages.end(), onPage) != pages.end()) break;
        pages.push_back(onPage);
        const qsizetype wanted = std::min<qsizetype>(*count - links.size(), kMembersPerPage);
        links += onPage;
        if (onPage.size() < wanted || links.size() >= *count) break;
        page = quotes_.Fetch_Index_Members_Page(*index, pagesRead);
        if (page.isEmpty()) return failed(Result::NoAnswer);
    }
    // Unreadable links are left out of the list and counted in the messages.
    QStringList members;
    for (const QString& link : links)
        if (link != kNotAvailable) members.append(link);
    Index_Member_Count = *count;
    Index_Member_Symbols = QStringList{QString()} + members;
    Index_Members_Unreadable = static_cast<int>(links.size() - members.size());
    const QString unreadableNote = Index_Members_Unreadable == 0 ? QString()
                                                                 : kCrLf + texts_.Msg_Index_Members_Unreadable_Text_01 +
                                                                       QString::number(Index_Members_Unreadable);

    // Pages that list no member and announce none: there is nothing to compare, and nothing
    // disagrees (as "announces 0 members, but 0 were read" said).
    if (*count <= 0 && links.isEmpty()) {
        quotes_.Log_Unreadable_Answer("Check_Index_Composition", *index, QStringLiteral("no members listed"));
        msg_.Show(texts_.Msg_No_Update_Possible_Header, texts_.Msg_Index_No_Members_Text_01,
                  platform::MsgStyleInformation);
        return Result::NoMembers;
    }
    // A count that is no positive number or that the pages do not bear out changes nothing.
    if (*count <= 0 || links.size() != *count || members.isEmpty()) {
        quotes_.Log_Unreadable_Answer("Check_Index_Composition", *index,
                                      QStringLiteral("%1 members announced, %2 read").arg(*count).arg(links.size()));
        msg_.Show(texts_.Msg_No_Update_Possible_Header,
                  texts_.Msg_Index_Count_Mismatch_Text_01 + QString::number(*count) +
                      texts_.Msg_Index_Count_Mismatch_Text_02 + QString::number(members.size()) +
                      texts_.Msg_Index_Count_Mismatch_Text_03 + unreadableNote,
                  platform::MsgStyleInformation);
        return Result::CountMismatch;
    }

    bool differs = members.size() != portfolios_.Portfolio_Count;
    if (!differs) {
        QSet<QString> listed;
        for (const QString& symbol : portfolios_.Portfolio_Symbols.mid(0, portfolios_.Portfolio_Count))
            listed.insert(symbol.toUpper());
        for (const QString& member : members)
            if (!listed.contains(member.toUpper())) differs = true;
    }
    if (!differs) {
        msg_.Show(texts_.Msg_Index_Is_Current_Header,
                  texts_.Msg_Index_Is_Current_Text_01 + kCrLf + texts_.Msg_Index_Is_Current_Text_02 + unreadableNote,
                  platform::MsgStyleInformation);
        return Result::Current;
    }
    if (msg_.Show(texts_.Msg_Index_Has_Changed_Header,
                  texts_.Msg_Index_Has_Changed_Text_01 + unreadableNote + kCrLf + texts_.Msg_Index_Has_Changed_Text_03,
                  platform::MsgStyleQuestionDefaultNo) != platform::MsgAnswerYes)
        return Result::Kept;
    if (!portfolios_.Save_Index_Composition(portfolios_.Portfolio_List_Relative_Path, members))
        return Result::WriteFailed;
    msg_.Show(texts_.Msg_Portfolio_Was_Updated_Header, texts_.Msg_Portfolio_Was_Updated_Text_01,
              platform::MsgStyleInformation);
    return Result::Updated;
}

}  // namespace marketdata
