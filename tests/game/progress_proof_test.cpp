// The soft-lock proof finds a dead end when one is there, and shows the
// shortest way into it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/proof.h"
#include "tests/support/game_art.h"

namespace {

namespace gp = game::progress;
using testing_support::gameArt;

TEST(ProgressProof, TheGamesOwnRowsHaveNoFault) {
  const gp::Places places(gameArt());
  const gp::Proof proof = gp::prove(gameArt(), places);
  EXPECT_EQ(proof.faults, std::vector<std::string>{});
  EXPECT_EQ(proof.reachable, int(gp::steps().size()));
  ASSERT_TRUE(proof.route);
  EXPECT_EQ(proof.route->back(), gp::escapeStep());
}

TEST(ProgressProof, AStepThatCanWasteAnItemIsADeadEndWithItsWayIn) {
  // The shovel could also be spent on the tool shelf's clamp: then the flower bed is never dug.
  std::vector<gp::Step> rows = gp::steps();
  rows.insert(rows.end() - 1, gp::Step{.kind = gp::Kind::Use,
                                       .clip = "Symbol51_189",
                                       .target = "w2",
                                       .item = 52,
                                       .sets = {"shovel_spent"},
                                       .consumes = {52}});
  const gp::Places places(gameArt());
  const gp::Proof proof = gp::prove(gameArt(), places, rows);
  const auto has = [&](const std::string& fault) {
    return std::find(proof.faults.begin(), proof.faults.end(), fault) != proof.faults.end();
  };
  EXPECT_TRUE(has("item 52 is used 2 times but given 1"));
  EXPECT_TRUE(
      has("dead end: Symbol51_189.w2 with item 52 (shovel_spent) can take item 52 that "
          "Symbol45_126.w2 with item 52 (shavel_hit) still needs, by:\n"
          "    Symbol337_845.shavel (shavel_taken)\n"
          "    Symbol51_189.w2 with item 52 (shovel_spent)"))
      << testing::PrintToString(proof.faults);
}

}  // namespace
