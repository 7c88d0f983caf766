/*
 * Ties symbol names to the code that runs their use-item spots. Spots that take one item in one
 * step differ only in data, so a single class serves them through the table; those with more steps
 * or rules of their own are bound to a class each. A symbol belongs to one group only: no table
 * name is repeated among the direct bindings.
 */
#include "game/hotspots/use_item_classes.h"

#include <array>

#include "game/hotspots/bind_rows.h"
#include "game/hotspots/symbol162_223.h"
#include "game/hotspots/symbol288_834.h"
#include "game/hotspots/symbol45_126.h"
#include "game/hotspots/symbol46_137.h"
#include "game/hotspots/symbol53_163.h"
#include "game/hotspots/symbol61_655.h"
#include "game/hotspots/symbol63copy_725.h"
#include "game/hotspots/symbol66_686.h"
#include "game/hotspots/symbol85_696.h"
#include "game/hotspots/symbol90_898.h"
#include "game/hotspots/symbol92_858.h"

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

// The array lives as long as the program, so callers may keep the span. As an example of a row,
// "Symbol199copy_254" takes item 65 at `w2`, has `hint4` as its precondition, sets `gpot_hit` and
// turns input back on at frame 38.
std::span<const SingleStepRow> singleStepRows() { return kSingleSteps; }

void registerUseItemClasses(rt::ClassRegistry& registry) {
  // A new single-step spot needs a row but no line here. The array size must be changed with it:
  // too many rows do not compile, while too few leave an empty row at the end.
  bindRows<SingleStepUse>(registry, singleStepRows());
  // The string repeats what the class returns from `className`, so change the two together.
  registry.bind<Symbol45_126>("Symbol45_126");
  registry.bind<Symbol162_223>("Symbol162_223");
  registry.bind<Symbol288_834>("Symbol288_834");
  registry.bind<Symbol46_137>("Symbol46_137");
  registry.bind<Symbol61_655>("Symbol61_655");
  registry.bind<Symbol63copy_725>("Symbol63copy_725");
  registry.bind<Symbol66_686>("Symbol66_686");
  registry.bind<Symbol85_696>("Symbol85_696");
  registry.bind<Symbol90_898>("Symbol90_898");
  registry.bind<Symbol92_858>("Symbol92_858");
  registry.bind<Symbol53_163>("Symbol53_163");
}

}  // namespace game
