// The graded hint: what it says for a few states, and that it always names a
// step that can be done now.
#include <gtest/gtest.h>

#include "game/progress/hint.h"
#include "tests/support/game_art.h"

namespace {

namespace gp = game::progress;
using testing_support::gameArt;

// Built from the game's art on the first call and shared by the tests after that; the reference
// stays good until the program ends.
const gp::Places& places() {
  static const gp::Places p(gameArt());
  return p;
}
const gp::HintNames& names() {
  static const gp::HintNames n(gameArt());
  return n;
}

// Looks the container up from the label, so the view's two fields agree. The area and the openers
// keep their defaults, and a case that needs them sets them on the result.
gp::View room(const std::string& label) { return gp::View{.room = label, .container = places().containerOf(label)}; }

// Counts rather than marks the held items: an id given twice is held twice. The ids index `held`
// directly, so each must be within its size.
gp::State withFlags(std::initializer_list<const char*> flags, std::initializer_list<int> held) {
  gp::State s;
  for (const char* f : flags) s.set(f);
  for (int id : held) ++s.held[size_t(id)];
  return s;
}

TEST(ProgressHint, TellsRoomPlaceDeedAndAnswerFromTheNamesTheArtShows) {
  struct Case {
    const char* what;
    gp::State state;
    gp::View view;
    std::array<std::string, 4> tiers;
  };
  const Case cases[] = {
      {"a new game",
       {},
       room("main"),
       {"There is something to do in the Hall.", "Look at the flower bed in the Hall.", "Take the axe.",
        "At the flower bed in the Hall, tap the axe."}},
      {"the shovel in the bag, seen from the flower bed",
       withFlags({"axe_taken", "stick_taken", "buget_taken", "shavel_taken", "allclick", "opener_taken", "chess_taken",
                  "sweet_taken", "click7", "pots_taken", "glass_taken", "opener_hit", "diamond_taken", "click14",
                  "ggpot_taken"},
                 {1, 3, 4, 52, 56, 57, 63, 64}),
       [] {
         // A lambda called on the spot, because the view starts as room()'s result and then has a
         // field changed, which a braced initializer cannot do.
         gp::View v = room("main");
         v.area = 1;
         return v;
       }(),
       {"There is something to do in the Hall.", "Look at the flower bed in the Hall.", "You need the shovel there.",
        "Select the shovel in the bar, then tap it on the flower bed in the Hall."}},
      {"a code whose clue was seen elsewhere",
       withFlags({"click7"}, {}),
       [] {
         gp::View v = room("f2");
         v.area = 9;
         return v;
       }(),
       {"There is something to do in the Gallery.", "Look at the safe in the Gallery.",
        "The code is on the side table in the Workshop.", "Set the wheels at the safe in the Gallery to 7 4 5 2."}},
      {"a board, its first move",
       withFlags({"hint9", "hint8", "yellow1_hit", "yellow2_hit", "yellow3_hit", "yellow_hit"}, {}),
       [] {
         gp::View v = room("f3");
         v.area = 7;
         v.openers = {{.host = "Symbol84_807", .child = "w2", .frame = 2}};
         return v;
       }(),
       {"There is something to do in the Study.", "Look at the token box in the Study.",
        "The layout comes from the mosaic in the Study. First move: from top left to top.",
        "From its first layout, move top left to top; top to middle; middle to bottom; bottom to bottom right; "
        "bottom left to bottom; middle to bottom."}},
  };
  const rt::Catalog english(gameArt().texts);
  for (const Case& c : cases) {
    const gp::Hint hint = gp::hintFor(c.state, c.view, places(), names());
    std::array<std::string, 4> said;
    for (size_t t = 0; t < said.size(); ++t) said[t] = english.resolve(hint.tiers[t]);
    EXPECT_EQ(said, c.tiers) << c.what;
    EXPECT_FALSE(hint.commands.empty()) << c.what;
  }
  // A list's separators are the language's own.
  rt::Catalog japanese(gameArt().texts);
  // Only the separator and the move pattern are translated; place names such as "top left" have no
  // Japanese entry here and still come out in English, as the text looked for below shows.
  japanese.addLanguage("ja", {{"hint.list.semicolon", "、"}, {"hint.board.move", "{from}→{to}"}});
  japanese.setLanguage("ja");
  // Index 3 is the board case, whose last tier lists several moves, so its position in the table
  // matters.
  const std::string moves = japanese.resolve(gp::hintFor(cases[3].state, cases[3].view, places(), names()).tiers[3]);
  EXPECT_NE(moves.find("top left→top、top→middle、"), std::string::npos) << moves;
  EXPECT_EQ(moves.find(';'), std::string::npos) << moves;
}

// Walks a whole route from a new game and asks for a hint before each step, then applies the
// route's own step. The hint may name another step than the route's next one: it has to be enabled
// and still needed, not the same.
TEST(ProgressHint, AlwaysNamesAStepThatCanBeDoneNowAndLeadsToTheEnding) {
  const auto route = gp::routeFrom(gp::State{});
  ASSERT_TRUE(route);
  gp::State state;
  for (int next : *route) {
    const gp::Hint hint = gp::hintFor(state, room("main"), places(), names());
    // Stops the test here on -1, which means no step and would be a bad index below.
    ASSERT_GE(hint.step, 0);
    const gp::Step& s = gp::steps()[size_t(hint.step)];
    EXPECT_TRUE(gp::enabled(s, state)) << s.clip << "." << s.target;
    const auto needed = gp::neededFrom(state);
    // Being enabled is not enough: a step can be open now and yet not be needed for the ending.
    EXPECT_NE(std::find(needed.begin(), needed.end(), hint.step), needed.end()) << s.clip << " is off the way";
    EXPECT_FALSE(hint.commands.empty());
    gp::apply(gp::steps()[size_t(next)], state);
  }
  EXPECT_EQ(gp::hintFor(state, room("f1"), places(), names()).step, -1) << "nothing is left once the way out is taken";
}

}  // namespace
