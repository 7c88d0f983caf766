// What a platform keeps for the player outside the game: a report of the
// session to pass on, and the saved game as a file to move to another device.
// Each answer is a short text of the catalog the game shows in the player's language.
#pragma once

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
};

}  // namespace rt
