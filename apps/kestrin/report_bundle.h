// "Report a problem": one zip file that holds what a maintainer needs to see
// the player's problem for themselves, written with libzip. Its members:
//   journal.ks      the session's journal, to replay it (`kestrin --headless --report FILE`)
//   kestrin.json    the saved game as it is on the device (absent when there is none)
//   settings.json   the settings: music and effects switches, the ad service, the architecture
//   version.txt     the program's version and build (git commit, clean or dirty)
//   screenshot.png  the screen as the player saw it
//   debug.txt       the last debug lines
// Nothing is sent anywhere: the file is the player's to pass on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ReportBundle {
  std::string journal;
  std::string savedGame;  // empty: none
  std::string settings;
  std::string version;
  std::vector<uint8_t> screenshot;
  std::string debugLines;
};

// The file's name for a moment of local time: kestrin-report-2027-01-31-1405.zip.
std::string reportFileName(int64_t unixSeconds);
// Writes the bundle at `path`; an error text, or empty when it is written.
std::string writeReport(const std::string& path, const ReportBundle& bundle);
// The bundle at `path`, or nullopt with `error` naming the file or the member at fault.
std::optional<ReportBundle> readReport(const std::string& path, std::string& error);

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
