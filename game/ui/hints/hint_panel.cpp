/*
 * Gives each frame its own stop script, counting frames from 1.
 */
#include "game/ui/hints/hint_panel.h"

namespace game {

HintPanel::HintPanel(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
}

}  // namespace game
