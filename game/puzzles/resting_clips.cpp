/*
 * Registers one shared class for clips that must wait on frame 1 until told to move.
 */
#include "game/puzzles/resting_clips.h"

#include "runtime/movie_clip.h"

namespace game {
namespace {

class RestingClip : public rt::MovieClip {
 public:
  RestingClip(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::MovieClip(runtime, symbol) {
    addFrameScript(1, [this] { stop(); });
  }
};

// Adding a symbol name here is all it takes to bind its clip to RestingClip.
constexpr const char* kResting[] = {"LockDigit", "LockCell", "ColourWheel", "CabinetLatch"};

}  // namespace

void registerRestingClips(rt::ClassRegistry& registry) {
  for (const char* symbol : kResting) registry.bind<RestingClip>(symbol);
}

}  // namespace game
