/*
 * Frame 1 holds the panel still, and showing a clue frame sets the flag its row points to.
 */
#include "game/inventory/closeup_panel_clip.h"

#include "game/inventory/closeup_frames.h"

namespace game {

sdfdsfds_213::sdfdsfds_213(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(closeup::kClosed, [this] { stop(); });
  // A clue frame beyond the clip's length gets no script.
  for (const closeup::ClueFrame& clue : closeup::kClueFrames)
    if (clue.frame <= totalFrames()) addFrameScript(clue.frame, [seen = clue.seen] { *seen = true; });
}

}  // namespace game
