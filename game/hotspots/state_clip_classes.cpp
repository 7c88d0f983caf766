#include "game/hotspots/state_clip_classes.h"

#include <array>

#include "game/hotspots/Symbol32_854.h"
#include "game/hotspots/Symbol75_631.h"
#include "game/hotspots/Symbol76_635.h"
#include "game/hotspots/Symbol80_752.h"
#include "game/hotspots/bind_rows.h"

namespace game {
namespace {

// symbol, frame 1 stops, changed by, clue on zoom, frame 3 stops, display copies, frame 4 once, passage
constexpr std::array<ThreeLookRow, 16> kThreeLooks = {{
    {"Symbol14_564", false, "axe_hit", "hint9", false, {}, {"puzzle", "sword_taken"}, "f3"},  // the boarded door
    {"Symbol15_572", false, "hammer_hit", nullptr, true, {}, {}, nullptr},                     // the wall frame
    {"Symbol18_596", false, "rip", nullptr, false, {{{"spanner", "spanner_taken"}, {"symbol", "symbol_taken"}}}, {}, nullptr},
    {"Symbol22_684", false, "cloth_hit", nullptr, true, {}, {}, nullptr},  // the misted mirror
    {"Symbol259_506", false, "knife_hit", nullptr, false, {{{"magnet", "magnet_taken"}, {"letter", "letter_taken"}}}, {}, nullptr},
    {"Symbol260_513", true, "skull_hit", nullptr, false, {{{"knife", "knife_taken"}}}, {}, nullptr},  // the altar
    {"Symbol261_540", true, "crowdone", nullptr, false, {}, {}, nullptr},                             // the strongbox
    {"Symbol262_518", false, "kari_hit", nullptr, false, {}, {}, nullptr},                            // the idol niche
    {"Symbol27_806", false, "chessdone", nullptr, false, {{{"wheel3", "wheel3_taken"}}}, {}, nullptr},  // the token box
    {"Symbol2_135", false, "click16", nullptr, false, {}, {}, nullptr},                                // the sweet box
    {"Symbol36_913", false, "hammers_hit", nullptr, false, {{{"wheel4", "wheel4_taken"}}}, {}, nullptr},  // the cupboard
    {"Symbol38_778", false, "stick_hit", nullptr, false, {}, {}, nullptr},  // the hand cabinet
    {"Symbol4_162", true, "robert", nullptr, false, {}, {}, nullptr},       // the exit panel
    {"Symbol95_611", true, "num46", nullptr, false, {{{"weight", "weight_taken"}}}, {}, nullptr},  // the grid-lock cabinet
    {"Symbol13_562", false, nullptr, "hint7", false, {}, {}, nullptr},  // the painting
    {"Symbol19_608", false, nullptr, "hint6", false, {}, {}, nullptr},  // the wall diagram
}};

constexpr std::array<TwoLookRow, 7> kTwoLooks = {{
    {"Symbol20_196", "knife_hit"},   // the drawer's brass plate falls open
    {"Symbol6_182", "skull_hit"},    // the altar candles
    {"Symbol72_181", "key_hit"},     // the upper door's lamp
    {"Symbol344_903", "pots_taken"},
    {"Symbol345_904", "glass_taken"},
    {"Symbol78_744", "puzzle", "hint5"},           // the glass panel's colours
    {"Symbol380_632", "swap", nullptr, "f4"},      // the round door, open
}};

constexpr std::array<VisibilityRow, 6> kVisibility = {{
    {"Symbol16_578", {{{"paper1", "paper1_taken"}, {"paper2", "paper2_taken"}}}},
    {"Symbol24_704", {{{"mm", "num3145"}, {"tt", "colordone"}}}},
    {"Symbol264_528", {{{"hook", "hook_taken", false, true}}}},
    {"Symbol31_742", {{{"ll", "puzzle", true}}}},
    {"Symbol86_801", {}, "hint8"},  // the mosaic
    // The exit panel's room look: the chess pieces as placed in its socket.
    {"Symbol187_165",
     {{{"d1", "piece1_hit", true}, {"d2", "piece2_hit", true}, {"d3", "piece3_hit", true}, {"d4", "piece4_hit", true}}}},
}};

constexpr std::array<SubCloseUpRow, 2> kSubCloseUps = {{
    {"Symbol48_541", "crowdone", {{{"d1", "shape1_hit"}, {"d2", "shape2_hit"}}}, true},  // the strongbox
    {"Symbol84_807", "chessdone", {}, false},                                           // the token box
}};

}  // namespace

std::span<const ThreeLookRow> threeLookRows() { return kThreeLooks; }
std::span<const TwoLookRow> twoLookRows() { return kTwoLooks; }
std::span<const VisibilityRow> visibilityRows() { return kVisibility; }
std::span<const SubCloseUpRow> subCloseUpRows() { return kSubCloseUps; }

void registerStateClipClasses(rt::ClassRegistry& registry) {
  bindRows<ThreeLookClip>(registry, threeLookRows());
  bindRows<TwoLookClip>(registry, twoLookRows());
  bindRows<VisibilityClip>(registry, visibilityRows());
  bindRows<SubCloseUp>(registry, subCloseUpRows());
  registry.bind<Symbol32_854>("Symbol32_854");
  registry.bind<Symbol75_631>("Symbol75_631");
  registry.bind<Symbol76_635>("Symbol76_635");
  registry.bind<Symbol80_752>("Symbol80_752");
}

}  // namespace game
