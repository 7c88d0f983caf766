// The single-step use-item spots, one case per row of the game's own table:
// the right item at the target, a wrong item or none, the resting frame with
// its offer, and a later visit.
#include <gtest/gtest.h>

#include <cstring>

#include "game/hotspots/pick_up_setup.h"
#include "game/hotspots/use_item_classes.h"
#include "game/state/my_var.h"
#include "tests/game/hotspot_game.h"

namespace {

using game::MyVar;
using game::SingleStepRow;
using testing_support::HotspotGame;
using testing_support::SpotChild;

// The resting frame is derived, not stored: it is the frame right after the one that turns input
// back on. A row with inputOnFrame 20 rests on frame 21, so input returns one frame before the
// clip stops.
int restingOf(const SingleStepRow& row) { return row.inputOnFrame + 1; }

// The clip's art as its code expects it: the target on frame 1, the offer on the resting frame.
std::string artFor(const SingleStepRow& row) {
  // Two frames follow the resting one, so "a4" and "a5" have somewhere to lie and a clip that
  // fails to stop at "a3" has room to run on and be noticed.
  const int rest = restingOf(row), frames = rest + 2;
  std::map<std::string, int> labels = {{"a3", rest}, {"a4", rest + 1}, {"a5", rest + 2}};
  std::vector<SpotChild> children = {{row.target, 1, 1}};
  for (const game::PickUpRow& p : game::pickUpRows()) {
    if (std::strcmp(p.clip, row.symbol) != 0) continue;
    if (p.frame == rest) children.push_back({p.object, rest, rest});
    // A pick-up from frame 1 is laid on every frame before the resting one and is gone there,
    // while one set up on the resting frame lies on that frame only.
    if (p.frame == 1) children.push_back({p.object, 1, rest - 1});
    if (p.extra == game::PickUpExtra::CompanionBefore) children.push_back({"ss", rest, rest});
  }
  std::string extra;
  if (row.passage != game::Passage::None) children.push_back({"mm", rest, rest});
  if (row.effectButton) {
    children.push_back({"mm", 1, frames});
    children.push_back({"ss", 1, frames, "EffectHolder"});
    // The leading comma matters: this text is appended behind the spot's own symbol, so both stand
    // in one JSON list.
    extra = R"(, {"name": "EffectHolder", "layers": [{"placements": [{"symbol": "Effect", "name": "ss1"}]}]},
               {"name": "Effect", "frames": 3})";
  }
  return testing_support::spotArt(row.symbol, frames, labels, children) + extra;
}

class SingleStep : public ::testing::TestWithParam<SingleStepRow> {};

TEST_P(SingleStep, TheRightItemPlaysToTheRestingFrameWithInputOffUntilItsInputOnFrame) {
  const SingleStepRow& row = GetParam();
  HotspotGame game(row.symbol, artFor(row));
  // The wrong item is 30, or 31 when the row itself wants 30, so the two are different for every
  // row.
  const int other = row.item == 30 ? 31 : 30;
  game.give(row.item);
  game.give(other);
  ASSERT_EQ(game.spot().currentFrame(), 1);
  EXPECT_TRUE(game.offered(row.target));

  // None selected, then another item: nothing changes, the selection stays.
  game.tap(row.target);
  game.select(other);
  game.tap(row.target);
  EXPECT_FALSE(MyVar::flag(row.hitFlag));
  EXPECT_EQ(game.spot().currentFrame(), 1);
  EXPECT_EQ(game.root().inventory.selectedId(), other);
  EXPECT_TRUE(game.held(row.item));

  game.select(row.item);
  // A refused tap must leave the right item selected. That is why the tap after the flag is set
  // works without selecting the item again.
  if (row.precondition) {
    game.tap(row.target);
    EXPECT_FALSE(MyVar::flag(row.hitFlag)) << "before " << row.precondition;
    EXPECT_EQ(game.root().inventory.selectedId(), row.item);
    MyVar::setFlag(row.precondition, true);
  }
  game.tap(row.target);
  EXPECT_TRUE(MyVar::flag(row.hitFlag));
  EXPECT_FALSE(game.held(row.item));
  EXPECT_TRUE(game.held(other));
  EXPECT_EQ(game.root().inventory.selectedId(), 0);
  EXPECT_FALSE(game.root().inputOn());
  EXPECT_EQ(game.spot().currentFrame(), 2);

  // The tap left the clip on frame 2, so inputOnFrame - 3 steps reach the last frame with input
  // off. With inputOnFrame 20, 17 steps lead to 19, and one more turns input on at 20. A row below
  // 3 would make this count negative.
  game.frames(row.inputOnFrame - 3);
  EXPECT_EQ(game.spot().currentFrame(), row.inputOnFrame - 1);
  EXPECT_FALSE(game.root().inputOn());
  game.frames(1);
  EXPECT_TRUE(game.root().inputOn());
  // One frame is enough to reach rest; the other four show that the clip stays there.
  game.frames(5);
  EXPECT_EQ(game.spot().currentFrame(), restingOf(row));
  EXPECT_EQ(game.spot().currentLabel(), "a3");
  EXPECT_FALSE(game.spot().isPlaying());

  for (const game::PickUpRow& p : game::pickUpRows()) {
    if (std::strcmp(p.clip, row.symbol) == 0 && p.frame == restingOf(row)) {
      EXPECT_TRUE(game.offered(p.object)) << p.object;
    }
  }
  if (row.passage != game::Passage::None) {
    EXPECT_TRUE(game.offered("mm"));
  }
}

// The flag is set directly, without playing the animation, so the clip has to find its resting
// frame from the saved state alone.
TEST_P(SingleStep, ALaterVisitAndAContinuedGameShowTheRestingFrameAtOnce) {
  const SingleStepRow& row = GetParam();
  HotspotGame game(row.symbol, artFor(row));
  MyVar::setFlag(row.hitFlag, true);
  for (const char* how : {"a later visit", "a continued game"}) {
    if (std::strcmp(how, "a continued game") == 0) {
      game.root().saveFun();
      // The reset must come between saving and loading. Otherwise the flag still in memory would
      // hide a save that had lost it.
      MyVar::reset_fun();
      game.root().loadFun();
    }
    game.revisit();
    EXPECT_EQ(game.spot().currentFrame(), restingOf(row)) << how;
    EXPECT_FALSE(game.spot().isPlaying()) << how;
    EXPECT_TRUE(game.root().inputOn()) << how;
    game.frames(3);
    EXPECT_EQ(game.spot().currentFrame(), restingOf(row)) << how;
  }
}

// The symbol becomes the case's name, so symbols must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Spots, SingleStep, ::testing::ValuesIn(game::singleStepRows().begin(), game::singleStepRows().end()),
                         [](const auto& info) { return std::string(info.param.symbol); });

// --- what the resting frames lead to ---

const SingleStepRow& singleStepRowOf(const char* symbol) {
  for (const SingleStepRow& row : game::singleStepRows())
    if (std::strcmp(row.symbol, symbol) == 0) return row;
  // Throwing makes a symbol that has left the table fail the test under its own name, as there is
  // no row to return a reference to.
  throw std::runtime_error(symbol);
}

TEST(SingleStepPassages, EachPassageLeadsWhereItsDoorGoes) {
  {
    HotspotGame game("Symbol270_535", artFor(singleStepRowOf("Symbol270_535")));
    MyVar::key_hit = true;
    MyVar::TopCount = 2;
    // The door "mm" lies only on the resting frame, so the hit flag has to be set before this
    // visit for the tap to find it.
    game.revisit();
    game.tap("mm");
    EXPECT_EQ(game.root().currentLabel(), "f2");
    EXPECT_EQ(MyVar::TopCount, 2);  // left as it is: this door lies on a room frame
  }
  {
    HotspotGame game("Symbol58_565", artFor(singleStepRowOf("Symbol58_565")));
    MyVar::axe_hit = true;
    MyVar::TopCount = 3;
    game.revisit();
    game.tap("mm");
    EXPECT_EQ(game.root().currentLabel(), "f3");
    EXPECT_EQ(MyVar::TopCount, 0);  // the next room opens with nothing zoomed
  }
  {
    HotspotGame game("Symbol1copy_868", artFor(singleStepRowOf("Symbol1copy_868")));
    MyVar::chain_hit = true;
    game.revisit();
    // This passage moves a clip beside the spot and not the room: the gate goes to frame 6 and
    // stops, while the root stays on "main".
    rt::MovieClip* gate = game.wrapper()->child<rt::MovieClip>("dor");
    game.tap("mm");
    EXPECT_EQ(gate->currentFrame(), 6);
    EXPECT_FALSE(gate->isPlaying());
    EXPECT_EQ(game.root().currentLabel(), "main");
  }
}

TEST(SingleStepBasin, ItsEffectButtonPlaysTheEffectWhateverTheState) {
  const SingleStepRow& row = singleStepRowOf("ghiiSymbol204_816");
  // Unused, the spot stands on frame 1; used, on its resting frame. The button and its effect lie
  // on all frames, so both states must answer the tap.
  for (bool used : {false, true}) {
    HotspotGame game(row.symbol, artFor(row));
    MyVar::liquid_hit = used;
    game.revisit();
    game.tap("mm");
    auto* effect = game.spot().child<rt::MovieClip>("ss")->child<rt::MovieClip>("ss1");
    EXPECT_EQ(effect->currentFrame(), 2) << "liquid_hit " << used;
    EXPECT_TRUE(effect->isPlaying());
  }
}

}  // namespace
