#pragma once
// The wait for a price download the user waits for (the portfolio update), as modal as a
// web request's (platform/gui/ModalWait.h): after half a second the shared progress window
// shows with "Abbrechen", its caption naming what is downloaded ("Kurs-Download:
// ^_MEINE_FAVORITEN"), its bar and text the shares done of all ("^_MEINE_FAVORITEN: 3 von
// 10 Aktien bearbeitet"), as kv-download reports them. "Abbrechen" asks the downloader to
// stop and waits for its end (kv-download ends within a few tenths of a second); a
// downloader that has not ended kCancelGraceMs after the cancel is left to run on, watched
// as every download is.
#include <QString>
#include <functional>

class Frm_STATUS;
class LanguageTexts;
namespace platform {
class MessageBoxService;
}
namespace marketdata {
class RunningDownload;
}

namespace marketdata {

inline constexpr int kDownloadWindowAfterMs = 500;
inline constexpr int kCancelGraceMs = 3000;

void Wait_For_Download(RunningDownload& download, const QString& name, platform::MessageBoxService& msg,
                       const LanguageTexts& texts, const std::function<Frm_STATUS&()>& progressWindow,
                       int showAfterMs = kDownloadWindowAfterMs);

}  // namespace marketdata
