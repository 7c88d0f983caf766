// The page's journals, in local storage beside the saved game: "kestrin.journal"
// is this session's, "kestrin.journal.1" and "kestrin.journal.2" the two
// before it. Full or switched-off storage is the journal's one debug line.
#pragma once

#include "journal/journal_storage.h"

namespace web {

class JournalLocalStorage final : public app::JournalStorage {
 public:
  static constexpr const char* kKey = "kestrin.journal";
  // This session's key (0), the one before it (1), ...
  static std::string key(int age);

  void rotate() override;
  std::string write(const std::string& text) override;
  std::map<std::string, std::string> stores() override;
};

// The session stores as local storage holds them now, for a journal's head.
std::map<std::string, std::string> localStores();

}  // namespace web
