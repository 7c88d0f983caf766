#include "game/hotspots/pick_up_classes.h"

#include <array>

#include "game/hotspots/bind_rows.h"

namespace game {
namespace {

constexpr std::array<PickUpClipRow, 13> kPickUpClips = {{
    {"Symbol173copy_128"},  // the stick by the flower bed
    {"Symbol121copy_190"},  // the bucket on the tool shelf
    {"Symbol70_532"},       // plug and towel in the bath corner
    {"Symbol43_530"},       // the hook on the coat rack
    {"Symbol106copy_566"},  // the sword by the boarded door
    {"Symbol307copy_730"},  // three heads on the idol shelf
    {"Symbol306copy_728"},
    {"Symbol308copy_732"},
    {"Symbol337_845"},      // the shovel on the workbench
    {"Symbol346_883"},      // chess piece and sweet on the side table
    {"Symbol347_885"},
    {"Symbol97_905"},       // pots and glass jar on the shelf
    {"Symbol56_581", false},  // the desk: one frame, so it need not stop
}};

// The first three are close-ups of the item panel.
constexpr std::array<PlainTapRow, 4> kPlainTaps = {{
    {"Symbol158_221", "click9", "a3"},   // the clay pot's lid
    {"Symbol164_236", "click11", "a3"},  // the paint bottle's cork
    {"Symbol2copy5_252", "click14", "a3"},  // the pots' lid
    {"Symbol82_749", "click3", nullptr},    // the lantern door
}};

}  // namespace

std::span<const PickUpClipRow> pickUpClipRows() { return kPickUpClips; }
std::span<const PlainTapRow> plainTapRows() { return kPlainTaps; }

void registerPickUpClasses(rt::ClassRegistry& registry) {
  bindRows<PickUpClip>(registry, pickUpClipRows());
  bindRows<PlainTapPickUp>(registry, plainTapRows());
}

}  // namespace game
