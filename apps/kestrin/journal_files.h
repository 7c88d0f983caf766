// Reports and saved-game files in a journal: the platform's answers are what
// the game shows, and an import changes the saved game, so a session's
// answers are written down (`files KIND TEXT` just before the input that
// asked, at its time) and a replay gives the game the same ones.
#pragma once

#include <deque>
#include <string>

#include "runtime/player_files.h"

namespace rt {
class Runtime;
}

namespace app {

class DesktopGame;
class Journal;

// The session's files, each answer told to the journal.
class JournalFiles final : public rt::PlayerFiles {
 public:
  JournalFiles(DesktopGame& files, Journal& journal) : files_(files), journal_(journal) {}
  rt::Text reportProblem() override;
  rt::Text exportSavedGame() override;
  bool findSavedGame(rt::Text& message) override;
  rt::Text importSavedGame() override;

 private:
  DesktopGame& files_;
  Journal& journal_;
};

// A replay's files: the journal's answers, in turn; an import puts the saved game the session
// brought in into the replay's store.
class ReplayFiles final : public rt::PlayerFiles {
 public:
  explicit ReplayFiles(rt::Runtime& runtime) : runtime_(runtime) {}
  // A `files KIND TEXT` line. KIND: report, export (their messages), found or missing
  // (findSavedGame's answer and message), imported (the saved game brought in, in the store's
  // JSON form), import (importSavedGame's message). A message is written as the text shown, or
  // as {"key": K, "args": {...}} for a text of the catalog.
  void answer(const std::string& kind, const std::string& text);
  rt::Text reportProblem() override { return next("report"); }
  rt::Text exportSavedGame() override { return next("export"); }
  bool findSavedGame(rt::Text& message) override;
  rt::Text importSavedGame() override;

 private:
  rt::Text next(const std::string& kind);
  rt::Runtime& runtime_;
  std::deque<std::pair<std::string, std::string>> answers_;
  std::string imported_;
};

}  // namespace app
