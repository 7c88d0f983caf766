/*
 * Supplies the rows that tell each zoom container what its areas wait for. Position carries
 * meaning: the first entry of a row describes m1, the second m2, so inserting or reordering
 * entries shifts the conditions onto other areas. The strings are flag names looked up through
 * MyVar::flag.
 */
#include "game/shell/zoom_table.h"

namespace game {

// Built on the first call and kept until the program ends. Containers hold references to their
// rows, so the vector must not be copied per call or changed later.
const std::vector<ZoomContainerRow>& zoomContainers() {
  using L = ZoomLevel;
  // In an entry the inner braces list the flags that must all be set: m2 of Symbol28_505 stays
  // open with only `top_taken` set and is done once `towel_taken` is set too. A string after that
  // list is the flag the area waits for, as `click15` is for m2 of Symbol327_748.
  static const std::vector<ZoomContainerRow> rows = {
      {"Symbol26_123", L::Outer,
       {{{"skull_taken", "stick_taken", "axe_taken"}},
        {{"shape1_taken"}},
        {{"key1_taken"}},
        {{"shape2_taken", "buget_taken"}},
        {{"piece1_taken", "piece2_taken", "piece3_taken", "piece4_taken"}},
        {{"vall_hit"}}},
       "mm", "f1"},
      {"Symbol28_505", L::Outer,
       {{{"crowdone"}},
        {{"top_taken", "towel_taken"}},
        {{"hook_taken"}},
        {{"pot1_taken"}},
        {{"knife_taken"}},
        {{"magnet_taken", "letter_taken"}}}},
      {"Symbol29_550", L::Outer,
       {{{"num587"}},
        {{"num587"}},
        {{"axe_hit", "sword_taken", "puzzle"}},
        {{"weight_taken"}},
        {{"hand_taken"}},
        {{"done1"}},
        {{"paper1_taken", "paper2_taken", "paper3_taken", "button1_taken", "button2_taken"}},
        {{"hand1_taken", "hand2_taken", "hand3_taken", "watertap_taken"}},
        {{"spanner_taken", "symbol_taken"}},
        {{"swap"}}}},
      {"Symbol39_653", L::Outer,
       {{{"puzzle"}},
        {{"mug_taken"}},
        {{"head1_taken", "head2_taken", "head3_taken", "head4_taken", "head5_taken"}},
        {{"wood_taken", "eduki_taken", "hammers_taken"}},
        {{"reach"}},
        {{"crowbar_taken"}},
        {{"wheel3_taken"}},
        {{"clue2_taken", "yellow1_taken", "yellow2_taken", "yellow3_taken", "knife1_taken", "torch_taken"}},
        {{"chessdone"}},
        {{"wheel2_taken"}},
        {{"colordone"}}},
       "", "", 11, "ll", "puzzle"},
      // m3 holds the iron gate and the way out: it never goes inert.
      {"Symbol42_831", L::Outer,
       {{{"num3145"}},
        {{"hammerhead_taken", "clue3_taken", "green_taken", "shavel_taken"}},
        {{}},
        {{"wheel4_taken"}},
        {{"liquid_hit", "chess_taken", "sweet_taken", "rip"}},
        {{"pots_taken", "glass_taken"}}}},
      {"Symbol313_708", L::Inner, {{{"num3145"}}, {{"colordone"}}}},
      // The wheel socket waits until the cover over its small look is open.
      {"Symbol327_748", L::Inner, {{{"done1"}}, {{"wheel_hit"}, "click15"}}},
  };
  return rows;
}

}  // namespace game
