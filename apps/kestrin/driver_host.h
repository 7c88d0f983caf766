// What the driver's command language needs of the platform the game runs on.
// The headless program's clock moves only by command; a browser page runs in
// real time unless a test holds its clock, and may hold the clock short of a
// time until an answer still on its way (a picture load) is in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace app {

class DriverHost {
 public:
  virtual ~DriverHost() = default;

  virtual rt::Runtime& runtime() = 0;
  // Empty when commands may move the game clock here; otherwise why they may not.
  virtual std::string clockRefusal() const { return {}; }
  // Moves the game clock to `timeUs`; false when the platform stopped it short to wait for
  // an answer on its way (the script then waits, and goes on once the answer is in).
  virtual bool moveClockTo(int64_t timeUs) {
    runtime().advanceToMicros(timeUs);
    return true;
  }
  // Whether the game asked to exit.
  virtual bool exitRequested() const = 0;
  // Keeps a file a command made (a screenshot); an error text, or empty when it is kept.
  virtual std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) = 0;
};

}  // namespace app
