// Binds the close-up and state clips of the rooms to their symbols: the
// families (three looks, two looks, visibility, the sub-close-ups) from their
// tables, and the clips with a flow of their own. The tables are here for the
// art contract.
#pragma once

#include <span>

#include "game/hotspots/sub_close_up.h"
#include "game/hotspots/three_look_clip.h"
#include "game/hotspots/two_look_clip.h"
#include "game/hotspots/visibility_clip.h"
#include "runtime/library.h"

namespace game {

std::span<const ThreeLookRow> threeLookRows();
std::span<const TwoLookRow> twoLookRows();
std::span<const VisibilityRow> visibilityRows();
std::span<const SubCloseUpRow> subCloseUpRows();

void registerStateClipClasses(rt::ClassRegistry& registry);

}  // namespace game
