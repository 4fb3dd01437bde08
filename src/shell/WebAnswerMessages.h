#pragma once
// What the user is told when a web command gets no answer: no connection, or a service
// that let the user wait until the request's time-out. A wait the user ended with
// "Abbrechen" is not said again: the user has just ended it, and the progress window that
// named the service is gone with it.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/Services.h"

class LanguageTexts;
namespace platform {
class HttpClient;
}

// The HTTP client's report of a request that ran to its time-out
// (HttpClient::Set_No_Answer_Report): the service's host is named once per user action,
// however many of its requests waited (outside an action, at every time-out); an action a
// timer started says nothing (its window says it).
// It keeps the action it has spoken in, so the client must call this one object (see
// Say_No_Answers_Of), never a copy.
class NoAnswerMessage {
public:
    NoAnswerMessage(platform::MessageBoxService& msg, const LanguageTexts& texts) : msg_(&msg), texts_(&texts) {}
    NoAnswerMessage(const NoAnswerMessage&) = delete;
    NoAnswerMessage& operator=(const NoAnswerMessage&) = delete;
    void operator()(const QUrl& url);

private:
    platform::MessageBoxService* msg_;
    const LanguageTexts* texts_;
    quint64 saidInAction_ = 0;
};

// Plugs one NoAnswerMessage into the client: every request of the client's thread that ran
// to its time-out is said through it.
void Say_No_Answers_Of(platform::HttpClient& client, platform::MessageBoxService& msg, const LanguageTexts& texts);

// A quote service's answer the program refused to read (a name whose control or format
// characters would change how it is shown): one message when the user's action ends,
// naming every share refused in it, and each share once in the run, for a window's
// timer would ask for the same share every minute (the error log has every refusal). An
// action a timer started says nothing (its window says it); the user's next action that
// meets the share names it.
class RefusedAnswerMessage {
public:
    RefusedAnswerMessage(platform::MessageBoxService& msg, const LanguageTexts& texts) : msg_(&msg), texts_(&texts) {}
    ~RefusedAnswerMessage();
    RefusedAnswerMessage(const RefusedAnswerMessage&) = delete;
    RefusedAnswerMessage& operator=(const RefusedAnswerMessage&) = delete;
    void operator()(const QString& share);

private:
    void sayUnsaid();

    platform::MessageBoxService* msg_;
    const LanguageTexts* texts_;
    QStringList unsaid_;
    QSet<QString> said_;
};

// The connection test of a web command: true when the command can go on. Otherwise the
// no-connection message, or nothing more when the service let the test run to its
// time-out (NoAnswerMessage has named it) or the user cancelled the test's wait.
bool Check_Internet_Connection(platform::ConnectionState& connection, platform::MessageBoxService& msg,
                               const LanguageTexts& texts);
