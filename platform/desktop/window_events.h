// What the window's state tells the game: SDL window events turned into the
// application's lifecycle events, each change told once.
//
// - The game is active while its window has the focus and is in sight (not
//   minimised, not hidden). On a phone leaving the game does both at once; on
//   the desktop either one alone means the player is not looking at the game.
// - Only a change of "active" raises anything, so a minimise while unfocused
//   (or a second focus loss) deactivates nothing twice.
// - Application and stage move together: the game has one window, so the
//   application's activation and its stage's are the same thing, and the
//   application event comes first, as on a phone.
// - A window starts active: a game that launches waits for no focus event a
//   window manager may never send.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/application.h"

namespace plat {

struct WindowPresence {
  bool focused = true;
  bool inSight = true;
  bool active() const { return focused && inSight; }
  bool operator==(const WindowPresence&) const = default;
};

struct PresenceChange {
  WindowPresence presence;
  std::vector<rt::AppEvent> events;
};

// The presence after one SDL window event (`SDL_WindowEvent::event`, an
// SDL_WINDOWEVENT_* value) and what to raise for it. Pure: the caller keeps
// the presence.
PresenceChange windowEventChange(WindowPresence presence, uint8_t sdlWindowEvent);

}  // namespace plat
