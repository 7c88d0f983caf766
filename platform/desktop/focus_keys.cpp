/*
 * Maps physical key positions, whatever the keyboard layout, to the keys of focus navigation;
 * SdlApp asks here only after its own Escape, Back and F11.
 */
#include "platform/desktop/focus_keys.h"

namespace plat {

std::optional<rt::Key> focusKey(SDL_Scancode code, Uint16 modifiers) {
  switch (code) {
    // Either Shift key counts.
    case SDL_SCANCODE_TAB: return (modifiers & KMOD_SHIFT) ? rt::Key::ShiftTab : rt::Key::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return rt::Key::Enter;
    case SDL_SCANCODE_SPACE: return rt::Key::Space;
    case SDL_SCANCODE_UP: return rt::Key::Up;
    case SDL_SCANCODE_DOWN: return rt::Key::Down;
    case SDL_SCANCODE_LEFT: return rt::Key::Left;
    case SDL_SCANCODE_RIGHT: return rt::Key::Right;
    default: return std::nullopt;
  }
}

}  // namespace plat
