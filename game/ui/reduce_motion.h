// The "reduce motion" setting. It lives in the settings store, beside the
// saved game but not in it, so a new game keeps it. With it on, the snow
// stands still, a new slideshow picture shows without its cross-fade, and an
// item fades in at its slot in place of its flight there; every step takes
// as long as before, so nothing about play or progress changes.
#pragma once

namespace rt {
class Runtime;
}

namespace game::motion {

inline constexpr const char* kStore = "kestrin-settings";
inline constexpr const char* kKey = "reduceMotion";

// Off when the store holds no choice (the browser writes the device's
// preference there before the game starts, when the player has made none).
bool reduced(rt::Runtime& runtime);
// Sets the switch and writes the settings store at once.
void setReduced(rt::Runtime& runtime, bool on);

}  // namespace game::motion
