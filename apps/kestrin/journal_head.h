// The head of a journal: how the session began, so that a replay can begin the
// same way before the game starts. Its lines, in the driver's command language:
//
//   journal 1 build=1a2b3c4d5e6f platform=desktop arch=x64 ads=on network=on lang=de
//   store kestrin {"format": 1, "values": {...}}
//   store kestrin-rating {...}
//
// The first names the journal's format and the session: the build that wrote
// it, the platform, the processor architecture the game was told, whether the
// device had an ad service and a connection, the language the device asked for
// (one of the game's tags; English in a journal that names none). Each `store` line is a local
// store as the session found it (the saved-game form of store_format.h). A
// journal ends with `end N`, N the number of lines before it, so a cut-off
// journal is told from a whole one.
#pragma once

#include <istream>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace app {

struct JournalHead {
  static constexpr int kFormat = 1;
  std::string build;
  std::string platform = "desktop";
  std::string arch;
  bool ads = true;
  bool online = true;
  std::string lang = "en";
  std::map<std::string, std::string> stores;  // name: the store's text
  // A journal over its cap loses its oldest inputs: the tick of its session it then begins at
  // (0: at the start), its stores as they were on the device at that moment.
  uint64_t trimmedAt = 0;
  int lines = 0;                              // how many lines of the file the head took
};

std::string writeJournalHead(const JournalHead& head);

struct JournalError {
  int line;
  std::string message;
};

// Whether a script is a journal: its first line that is not blank or a comment starts with "journal".
bool looksLikeJournal(std::istream& script);
// Reads the head from the start of a journal; throws JournalError naming the line at fault.
JournalHead readJournalHead(std::istream& journal);

}  // namespace app
