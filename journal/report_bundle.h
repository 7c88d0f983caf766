// "Report a problem": one zip file that holds what a maintainer needs to see
// the player's problem for themselves (zip_writer.h). Its members:
//   journal.ks      the session's journal, to replay it (`kestrin --headless --report FILE`)
//   kestrin.json    the saved game as it is on the device (absent when there is none)
//   settings.json   the settings: music and effects switches, the ad service, the architecture
//   version.txt     the program's version and build (git commit, clean or dirty)
//   screenshot.png  the screen as the player saw it
//   debug.txt       the last debug lines
// Nothing is sent anywhere: the file is the player's to pass on. The desktop
// keeps it in the data folder, the browser offers it as a download; the
// desktop reads either (apps/kestrin/report_file.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {
class Runtime;
}

namespace app {

class Journal;

struct ReportBundle {
  std::string journal;
  std::string savedGame;  // empty: none
  std::string settings;
  std::string version;
  std::vector<uint8_t> screenshot;
  std::string debugLines;
};

// The bundle of this moment: the journal as it stands, the saved game's stored text, the
// settings (the ad service's `ads`, the game's sound switches, the architecture), `version` as
// it stands, the stage drawn by the runtime's graphics, and `debugLines`.
ReportBundle makeReport(rt::Runtime& runtime, const Journal& journal, std::string savedGame, bool ads,
                        std::string version, std::string debugLines);

// The file's name for a moment of local time: kestrin-report-2027-01-31-140502.zip.
std::string reportFileName(int64_t unixSeconds);
// The bundle as a zip file's bytes (a saved game only when there is one); empty when it is too
// large for a zip.
std::vector<uint8_t> packReport(const ReportBundle& bundle);

// The last debug lines, kept as they are written (they still reach standard error).
class DebugTail {
 public:
  static constexpr size_t kLines = 200;
  DebugTail();
  ~DebugTail();
  DebugTail(const DebugTail&) = delete;
  DebugTail& operator=(const DebugTail&) = delete;
  std::string text() const;
};

}  // namespace app
