// The desktop's journals, beside the saved game: journal.ks is this session's,
// journal.1.ks and journal.2.ks the two before it. A write goes to a new file
// renamed over the old, so a cut never leaves half a journal.
#pragma once

#include <map>
#include <string>

#include "journal/journal_storage.h"

namespace app {

class JournalFolder final : public JournalStorage {
 public:
  explicit JournalFolder(std::string folder) : folder_(std::move(folder)) {}
  // This session's journal (0), the one before it (1), ...
  std::string file(int age = 0) const;

  void rotate() override;
  std::string write(const std::string& text) override;
  std::map<std::string, std::string> stores() override;

 private:
  std::string folder_;
};

// The session stores of `dataDir` as a journal's head holds them: each store's file as the
// game will read it (a damaged one left out, as the empty store the game starts with).
std::map<std::string, std::string> folderStores(const std::string& dataDir);

}  // namespace app
