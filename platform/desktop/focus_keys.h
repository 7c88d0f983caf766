// The keys of keyboard play on a desktop keyboard.
#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/keyboard_focus.h"

namespace plat {

// Tab (Shift+Tab), Enter (either one), Space and the arrows; none for any other key.
std::optional<rt::Key> focusKey(SDL_Scancode code, Uint16 modifiers);

}  // namespace plat
