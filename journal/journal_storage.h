// Where a journal is kept: files beside the saved game on the desktop
// (apps/kestrin/journal_folder.h), local storage in the browser
// (apps/web/journal_local_storage.h). This session's journal and the two
// before it; each write puts the whole journal in place at once.
#pragma once

#include <map>
#include <string>

namespace app {

class JournalStorage {
 public:
  static constexpr int kKept = 3;
  virtual ~JournalStorage() = default;
  // Once, before this session's first write: the older sessions' journals move one place back,
  // the oldest of kKept dropped.
  virtual void rotate() = 0;
  // Puts this session's journal in place, whole; empty, or why it could not.
  virtual std::string write(const std::string& text) = 0;
  // The local stores as the device holds them now (sessionStores()).
  virtual std::map<std::string, std::string> stores() = 0;
};

// The stores the game and its services open (the saved game, the rating prompt's count, the
// settings).
inline constexpr const char* kSessionStores[] = {"kestrin", "kestrin-rating", "kestrin-settings"};

// A store's text as a journal's head holds it (the store's form on one line); empty for a
// store the game would start empty from (absent, damaged or holding nothing).
std::string sessionStoreText(const std::string& stored);

}  // namespace app
