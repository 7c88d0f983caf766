// The saved-game JSON form shared by every store that keeps its values as
// text (a file on the desktop, local storage in the browser):
//   {"format": 1, "values": {"<key>": {"<type>": <value>}, ...}}
// with <type> one of "bool", "int", "number", "text", "ints", "handle" (value null). The tag keeps
// an integer and a whole-valued number apart; a number that JSON cannot hold is written as the
// text "nan", "inf" or "-inf". A later format gets a new number and an upgrade step on load.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/store.h"

namespace plat {

using StoreValues = std::map<std::string, rt::StoreValue>;

// The values as the text of the current format.
std::string encodeStoreText(const StoreValues& values);
// The values the text holds, or nullopt with `why` saying what is wrong with it.
std::optional<StoreValues> decodeStoreText(const std::string& text, std::string& why);

}  // namespace plat
