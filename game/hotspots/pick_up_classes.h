// Binds the scene clips that exist to give objects (the plain pick-up clips
// and the ones behind a plain tap) to their symbols; their tables are here
// for the art contract.
#pragma once

#include <span>

#include "game/hotspots/pick_up_clip.h"
#include "game/hotspots/plain_tap_pick_up.h"
#include "runtime/library.h"

namespace game {

std::span<const PickUpClipRow> pickUpClipRows();
std::span<const PlainTapRow> plainTapRows();

void registerPickUpClasses(rt::ClassRegistry& registry);

}  // namespace game
