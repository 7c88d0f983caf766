// The language the game speaks. The player's choice lives in the settings
// store, beside the saved game but not in it, so a new game keeps it; until
// the player chooses, the game speaks the device's language (English where the
// device's is none of ours). A stored value that is not one of our tags (a
// damaged store, a language since withdrawn) counts as no choice.
#pragma once

#include "runtime/languages.h"

namespace rt {
class Runtime;
}

namespace game::language {

inline constexpr const char* kKey = "language";  // in the store motion::kStore, "kestrin-settings"

// The player's stored choice, or nullptr when there is none that holds.
const rt::Language* chosen(rt::Runtime& runtime);
// The choice, else the device's language, else English.
const rt::Language& current(rt::Runtime& runtime);
// Keeps the player's choice (written to the device at once).
void choose(rt::Runtime& runtime, const rt::Language& language);

}  // namespace game::language
