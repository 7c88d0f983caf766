// The saved game as a file a player moves between devices:
//   {"game": "kestrin", "saved game": {"format": 1, "values": {...}}}
// the store's own form (store_format.h, with its format version) inside a
// wrapper that tells our file from any other JSON. Read back, it is checked as
// the store's reader checks a store, and it must hold a game (a room shown).
#pragma once

#include <optional>
#include <string>

#include "platform/posix/store_format.h"
#include "runtime/catalog.h"
#include "runtime/store.h"

namespace app {

std::string encodeSavedGameFile(const plat::StoreValues& values);
// The values, or nullopt with `why` saying what is wrong, in words a player reads.
std::optional<plat::StoreValues> decodeSavedGameFile(const std::string& text, rt::Text& why);
// Replaces the saved game in `store` with `values` and writes it; what the player is told.
rt::Text replaceSavedGame(rt::Store& store, const plat::StoreValues& values);

}  // namespace app
