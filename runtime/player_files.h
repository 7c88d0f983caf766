// What a platform keeps for the player outside the game: a report of the
// session to pass on, and the saved game as a file to move to another device.
// Each answer is a short text of the catalog the game shows in the player's language.
#pragma once

#include <functional>

#include "runtime/catalog.h"

namespace rt {

class PlayerFiles {
 public:
  virtual ~PlayerFiles() = default;
  // Keeps a report of this session; where it is, or why it could not be kept.
  virtual Text reportProblem() = 0;
  // Writes the saved game (with its format version) where the player can take it.
  virtual Text exportSavedGame() = 0;
  // Looks for a saved game to bring in and checks it as the store's reader does; true when
  // one is ready for importSavedGame(), with `message` saying what was found or what is wrong.
  virtual bool findSavedGame(Text& message) = 0;
  // Replaces the saved game with the one found; what the player is told.
  virtual Text importSavedGame() = 0;
  // Where the player picks the file in the platform's own chooser (the browser's), the first
  // findSavedGame opens it and answers false; once a file is chosen `chosen` runs on the game's
  // thread, and findSavedGame then checks that file. Platforms without one never call it.
  virtual void setFileChosen(std::function<void()> chosen) { (void)chosen; }
};

}  // namespace rt
