// The game's state as a journal checks it: a short digest that a replay
// compares after each input (so it stops where it first differs), and the
// `expect` lines of the end state a session saw.
#pragma once

#include <string>
#include <vector>

namespace rt {
class Runtime;
}

namespace app {

// 16 hex digits over the root's frame, whether it takes taps, the zoom, every
// saved progress flag, the order list, the clock and the score. Empty when the
// root is not the game's.
std::string gameStateDigest(rt::Runtime& runtime);

// `expect` lines for the root's label, the zoom, the order list, every flag
// whose value is not a fresh run's, and the score.
std::vector<std::string> endStateExpects(rt::Runtime& runtime);

}  // namespace app
