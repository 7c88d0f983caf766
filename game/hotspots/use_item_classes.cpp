/*
 * Holds the table of single-step use-item spots and binds a SingleStepUse clip to each row's
 * symbol. Registration and outside readers both go through singleStepRows(), so they see the same
 * rows, and a new spot of this kind is a new row rather than a new class.
 */
#include "game/hotspots/use_item_classes.h"

#include <array>

#include "game/hotspots/bind_rows.h"

namespace game {
namespace {

// symbol, target, item, precondition, hit flag, input-on frame, frame 2 locks again, passage, effect button
constexpr std::array<SingleStepRow, 20> kSingleSteps = {{
    {"Symbol120_803", "w2", 76, nullptr, "knife1_hit", 5},
    {"Symbol126copy_256", "w2", 60, nullptr, "bpot_hit", 32},
    {"Symbol157copy_219", "w2", 48, nullptr, "wood_hit", 9},
    {"Symbol167_248", "w2", 21, nullptr, "opener_hit", 62},
    {"Symbol199copy_254", "w2", 65, "hint4", "gpot_hit", 38},
    {"Symbol1copy_868", "w4", 23, nullptr, "chain_hit", 38, true, Passage::GateBeyond},
    {"Symbol270_535", "w2", 12, nullptr, "key_hit", 17, false, Passage::ToGallery},
    {"Symbol340_838", "w2", 62, nullptr, "skulls_hit", 7},
    {"Symbol351_890", "w2", 39, nullptr, "silver_hit", 6, true},
    {"Symbol47_520", "w2", 54, nullptr, "kari_hit", 55},
    {"Symbol49_514", "w2", 2, nullptr, "skull_hit", 14},
    {"Symbol50_507", "w2", 20, nullptr, "knife_hit", 22},
    {"Symbol51_189", "w2", 22, nullptr, "sword_hit", 19},
    {"Symbol52_154", "w2", 56, nullptr, "chess_hit", 22},
    {"Symbol55_589", "w2", 17, nullptr, "magnet_hit", 16},
    {"Symbol57_573", "w2", 46, nullptr, "hammer_hit", 33},
    {"Symbol58_565", "w2", 1, nullptr, "axe_hit", 20, false, Passage::ToStudyUnzoomed},
    {"Symbol69_184", "w2", 16, nullptr, "hook_hit", 23},
    {"Symbol94_914", "w2", 59, nullptr, "hammers_hit", 30, true},
    {"ghiiSymbol204_816", "w2", 61, nullptr, "liquid_hit", 51, false, Passage::None, true},
}};

}  // namespace

// The span points into a constexpr array with static storage, so it stays valid for the whole run.
// The array's size is written out: a 21st row fails to compile until the 20 is raised, and taking
// a row out leaves a default-filled one at the end unless it is lowered.
std::span<const SingleStepRow> singleStepRows() { return kSingleSteps; }

void registerUseItemClasses(rt::ClassRegistry& registry) {
  bindRows<SingleStepUse>(registry, singleStepRows());
}

}  // namespace game
