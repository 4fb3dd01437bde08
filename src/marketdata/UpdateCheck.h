#pragma once
// The update check: the version the maker publishes on its version page, read into the
// three server numbers, and whether it is newer than this program.
#include <QString>
#include <optional>

#include "marketdata/RequestFailure.h"
#include "shell/StartAndQuit.h"

namespace marketdata {

class QuoteService;

// The text of the cell after the cell "Version" ("1.2.695"); nullopt without the markers
// or when the cell holds markup.
std::optional<QString> readVersionCell(const QString& page);

// A version text split at "." into exactly three whole numbers; nullopt when any part is
// no number (nothing of it counts then).
std::optional<ProgramVersion> readVersionNumbers(const QString& text);

class UpdateCheck {
public:
    explicit UpdateCheck(QuoteService& quotes);

    // 0 until a version page was read.
    int Server_Version_Major = 0;
    int Server_Version_Minor = 0;
    int Server_Version_Revision = 0;

    // Fetch_Server_Version: reads the page; the numbers change only when all three could
    // be read. False when they could not (no answer, no version cell, no numbers).
    bool Fetch_Server_Version();
    // What the last fetch that read no version met (RequestFailure.h): no connection, an
    // error answer, no answer, a page without a version that can be read (Unreadable), or a
    // time-out or "Abbrechen" (AlreadySaid: the wait's message named the site).
    RequestFailure Last_Failure() const;

    ProgramVersion Server_Version() const { return {Server_Version_Major, Server_Version_Minor, Server_Version_Revision}; }
    // The published version is higher than this program's, compared as (major, minor,
    // revision) in that order.
    bool Newer_Version_Exists() const { return !Is_Program_Up_To_Date(Program_Version(), Server_Version()); }

private:
    QuoteService& quotes_;
};

// "major.minor.revision" without blanks.
QString Version_Text(const ProgramVersion& version);

}  // namespace marketdata
