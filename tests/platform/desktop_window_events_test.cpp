// Window focus and visibility as the game hears them: each change once.
#include <gtest/gtest.h>

#include <SDL_video.h>

#include <string>
#include <vector>

#include "platform/desktop/window_events.h"

namespace {

using rt::AppEvent;

// The name becomes part of the gtest name, so it must be unique and hold only letters, digits and
// underscores. The window events are fed in order, and raised is the full sequence expected from
// them.
struct Case {
  const char* name;
  std::vector<uint8_t> windowEvents;
  std::vector<AppEvent> raised;
};

// The order counts, since the test compares whole sequences: the application's event comes before
// the stage's.
const std::vector<AppEvent> kOff = {AppEvent::Deactivate, AppEvent::StageDeactivate};
const std::vector<AppEvent> kOn = {AppEvent::Activate, AppEvent::StageActivate};
// Takes its left side by value, so joining kOff and kOn gives four events and leaves both
// constants as they were.
std::vector<AppEvent> operator+(std::vector<AppEvent> a, const std::vector<AppEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class WindowEvents : public ::testing::TestWithParam<Case> {};

TEST_P(WindowEvents, RaiseEachChangeOnce) {
  plat::WindowPresence presence;
  std::vector<AppEvent> raised;
  for (uint8_t e : GetParam().windowEvents) {
    plat::PresenceChange change = plat::windowEventChange(presence, e);
    // Each event has to be judged against the state the last one left. If this were not carried
    // over, a second focus loss would look like the first and raise kOff again.
    presence = change.presence;
    raised.insert(raised.end(), change.events.begin(), change.events.end());
  }
  // Comparing names rather than enum values makes a failure print readable text.
  std::vector<std::string> got, want;
  for (AppEvent e : raised) got.push_back(rt::appEventName(e));
  for (AppEvent e : GetParam().raised) want.push_back(rt::appEventName(e));
  EXPECT_EQ(got, want);
}

// Each case starts from a default presence, which counts as shown and focused: gaining focus at
// launch raises nothing. In the case that waits for focus, the loss raises kOff, minimising adds
// nothing as the game is already away, and four window events give one kOff and one kOn in all.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowEvents,
    ::testing::Values(
        Case{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, kOff},
        Case{"FocusLostThenGained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, kOff + kOn},
        Case{"FocusGainedAtLaunchIsNoChange", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        Case{"FocusLostTwice", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST}, kOff},
        Case{"Minimised", {SDL_WINDOWEVENT_MINIMIZED}, kOff},
        Case{"MinimisedThenRestored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, kOff + kOn},
        // The usual order on X11: focus goes first, then the window is iconified.
        Case{"MinimisedWhileUnfocused",
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED},
             kOff},
        // Restored but another window keeps the focus: active only once it comes.
        Case{"RestoredUnfocusedWaitsForFocus",
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
              SDL_WINDOWEVENT_FOCUS_GAINED},
             kOff + kOn},
        Case{"RestoredAgainIsNoChange", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED},
             kOff + kOn},
        Case{"HiddenThenShown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, kOff + kOn},
        // A window manager that restores a window without saying so still gives it the focus.
        Case{"FocusGainedWhileMinimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}, kOff + kOn},
        Case{"MaximisedBringsItBack", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, kOff + kOn},
        Case{"UnrelatedEventsRaiseNothing",
             {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED,
              SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_CLOSE},
             {}},
        Case{"UnrelatedEventsWhileAwayKeepItAway",
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_MOVED},
             kOff}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
