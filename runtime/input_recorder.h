// What a platform tells a recorder about the player's input as it hands it to
// the game, so that a session can be written down and played again: pointer
// events in stage coordinates (after whatever transform the window applies),
// the keys of keyboard play, the application's lifecycle events, and the
// device's connection. The
// recorder reads the game's clock itself; each call comes on the game's thread
// at the clock time the input is delivered.
#pragma once

#include <vector>

#include "runtime/application.h"
#include "runtime/geometry.h"

namespace rt {

enum class PointerPhase { Down, Move, Up };
enum class Key;  // keyboard_focus.h

class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  // Before the stage takes the event.
  virtual void pointer(PointerPhase phase, Point p) = 0;
  // Before the focus ring takes the key.
  virtual void key(Key key) = 0;
  // Before the events are raised, together (a window's focus loss is the
  // application's deactivate and its stage's).
  virtual void appEvents(const std::vector<AppEvent>& events) = 0;
  // After an input and everything it set off at that time was delivered.
  virtual void delivered() = 0;
  // Once a display frame, after the clock moved: a recorder may write out what
  // it buffered here, never in the middle of a frame's work.
  virtual void frameDone() = 0;
};

}  // namespace rt
