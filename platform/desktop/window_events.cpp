#include "platform/desktop/window_events.h"

#include <SDL_video.h>

namespace plat {

PresenceChange windowEventChange(WindowPresence presence, uint8_t sdlWindowEvent) {
  WindowPresence next = presence;
  switch (sdlWindowEvent) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // A focused window is in use: some window managers restore a window
      // without saying so, and the game must not stay paused behind that.
      next.focused = true;
      next.inSight = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: next.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: next.inSight = false; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: next.inSight = true; break;
    default: break;
  }
  PresenceChange change{next, {}};
  if (presence.active() && !next.active()) change.events = {rt::AppEvent::Deactivate, rt::AppEvent::StageDeactivate};
  if (!presence.active() && next.active()) change.events = {rt::AppEvent::Activate, rt::AppEvent::StageActivate};
  return change;
}

}  // namespace plat
