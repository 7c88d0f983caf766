// The saved-game JSON form shared by every store that keeps its values as
// text (a file on the desktop, local storage in the browser):
//   {"format": 1, "values": {"<key>": {"<type>": <value>}, ...}}
// with <type> one of "bool", "int", "number", "text", "ints", "handle" (value null). The tag keeps
// an integer and a whole-valued number apart; a number that JSON cannot hold is written as the
// text "nan", "inf" or "-inf". A later format gets a new number and an upgrade step on load.
//
// The reader takes at most kMaxStoreBytes of text holding at most kMaxStoreValues values, and
// nothing it could not write back within kMaxStoreBytes (the writer spreads a list over one line
// per number): whatever it accepts, a save can write again, so a game it continued never fails
// its next start. Writers check encodeStoreText's size against kMaxStoreBytes before they replace
// a stored game. A NUL byte anywhere is damage: no text this program writes holds one.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "runtime/store.h"

namespace plat {

using StoreValues = std::map<std::string, rt::StoreValue>;

inline constexpr size_t kMaxStoreBytes = size_t(16) << 20;
// Far more than any store of this program holds (the saved game has a few hundred).
inline constexpr size_t kMaxStoreValues = 4096;

// The values as the text of the current format.
std::string encodeStoreText(const StoreValues& values);
// The values the text holds, or nullopt with `why` saying what is wrong with it.
std::optional<StoreValues> decodeStoreText(const std::string& text, std::string& why);

}  // namespace plat
