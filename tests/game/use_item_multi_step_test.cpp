// The use-item spots with a flow of their own, each as one player's session:
// every step in order, the input switch through each animation, and a later
// visit that follows the chain of frame scripts to the furthest state.
#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/hotspot_game.h"

namespace {

using game::MyVar;
using testing_support::HotspotGame;
using testing_support::spotArt;

// Plays on and checks that input comes back exactly on `inputOnFrame`, then that the clip rests on `rest`.
void playsTo(HotspotGame& game, int inputOnFrame, int rest) {
  // The start is read from the clip, because the animations begin on different frames: the torch
  // on 3, the green stone's second step on 11, the bucket on 25.
  const int from = game.spot().currentFrame();
  // A start at or past the input frame would make the count below negative or skip the input-off
  // checks. A fatal assertion ends only this helper, so the calling test still runs its next
  // steps.
  ASSERT_LT(from, inputOnFrame);
  EXPECT_FALSE(game.root().inputOn()) << "from frame " << from;
  // Stops one frame short of the switch, so that the single step after it pins the exact frame.
  // For the green stone's second step, from 11 with input due on 63, this plays 51 frames to 62.
  game.frames(inputOnFrame - 1 - from);
  EXPECT_EQ(game.spot().currentFrame(), inputOnFrame - 1);
  EXPECT_FALSE(game.root().inputOn()) << "frame " << inputOnFrame - 1;
  game.frames(1);
  EXPECT_TRUE(game.root().inputOn()) << "frame " << inputOnFrame;
  // Three frames more than the way to `rest`, so a clip that fails to stop is caught past it. With
  // input on 63 and rest on 64 this plays 4 frames: one to arrive, three to show it stays.
  game.frames(rest - inputOnFrame + 3);
  EXPECT_EQ(game.spot().currentFrame(), rest);
  EXPECT_FALSE(game.spot().isPlaying());
}

// Gives, selects and taps in one go. A refused item stays selected, so a caller can set the clue
// flag afterwards and simply tap again, as the basin and the green stone do.
void use(HotspotGame& game, int item, const std::string& target) {
  game.give(item);
  game.select(item);
  game.tap(target);
}

// In the art, each child is given by its name, first frame and last frame. The target "w2" exists
// only on frame 2, so the shovel cannot be used until the axe has been taken and the clip has
// moved there.
TEST(Flowerbed, AxeThenTheShovelPlaysOnFromTheFrameWhereItsTargetWasArmed) {
  HotspotGame game("Symbol45_126", spotArt("Symbol45_126", 41, {{"a3", 41}}, {{"axe", 1, 1}, {"w2", 2, 2}, {"skull", 41, 41}}));
  EXPECT_TRUE(game.offered("axe"));
  game.tap("axe");
  EXPECT_TRUE(MyVar::axe_taken);
  EXPECT_TRUE(game.held(1));
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.spot().isPlaying());

  // The clip already stands on frame 2 when the shovel is accepted, so the dig resumes from there:
  // 37 frames to 39, then input returns on 40.
  use(game, 52, "w2");
  EXPECT_TRUE(MyVar::shavel_hit);
  EXPECT_FALSE(game.held(52));
  EXPECT_TRUE(game.spot().isPlaying());
  playsTo(game, 40, 41);
  EXPECT_TRUE(game.offered("skull"));

  // Two visits tell two states apart: dug with the skull still there, then dug with the skull
  // taken. Both rest on frame 41, and only the pick-up's own state hides the skull.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 41);
  game.tap("skull");
  game.revisit();
  EXPECT_FALSE(game.part("skull")->visible());
}

TEST(Basin, LidThenTheGreenFlaskOnceTheClueIsReadAndTheClueNoteGoesWithIt) {
  HotspotGame game("Symbol162_223", spotArt("Symbol162_223", 80, {{"a3", 80}}, {{"w2", 1, 1}, {"w3", 2, 2}}));
  game.tap("w2");
  EXPECT_TRUE(MyVar::click10);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.spot().isPlaying());
  EXPECT_TRUE(game.root().inputOn());

  // The note, 79, is only held and never selected. It must leave the inventory together with the
  // flask, 66, which is the item actually used.
  game.give(79);
  use(game, 66, "w3");
  EXPECT_FALSE(MyVar::greenpot_hit) << "the clue note has not been read";
  EXPECT_EQ(game.spot().currentFrame(), 2);
  // The flag is set by hand in place of reading the clue. The flask is still selected from the
  // refused tap, so a plain tap is enough now.
  MyVar::hint4 = true;
  game.tap("w3");
  EXPECT_TRUE(MyVar::greenpot_hit);
  EXPECT_FALSE(game.held(66));
  EXPECT_FALSE(game.held(79));
  playsTo(game, 79, 80);

  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 80);
}

TEST(GreenStone, DiamondAfterTheClueThenATapReleasesTheGreen) {
  HotspotGame game("Symbol288_834", spotArt("Symbol288_834", 64, {{"a3", 10}, {"a4", 11}, {"a5", 64}},
                                            {{"w2", 1, 1}, {"w3", 10, 10}, {"green", 64, 64}, {"ss", 64, 64}}));
  // The right item alone is not enough: `green_hit` stays false until `hint4` is set, and the same
  // selection then succeeds on the next tap.
  use(game, 63, "w2");
  EXPECT_FALSE(MyVar::green_hit);
  MyVar::hint4 = true;
  game.tap("w2");
  EXPECT_TRUE(MyVar::green_hit);
  playsTo(game, 9, 10);
  game.tap("w3");
  EXPECT_TRUE(MyVar::click6);
  EXPECT_EQ(game.spot().currentFrame(), 11);
  playsTo(game, 63, 64);
  EXPECT_TRUE(game.offered("green"));
  game.tap("green");
  EXPECT_TRUE(game.held(65));
  // "ss" lies on frame 64 beside the green and must vanish with it, both at once and on the later
  // visit, where the art would otherwise show it again.
  EXPECT_FALSE(game.part("ss")->visible());

  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 64);
  EXPECT_FALSE(game.part("green")->visible());
  EXPECT_FALSE(game.part("ss")->visible());
}

TEST(SweetBox, SweetThenTheLidWithInputLeftOnThenTheShape) {
  HotspotGame game("Symbol46_137", spotArt("Symbol46_137", 20, {{"a3", 19}, {"a5", 20}},
                                           {{"w2", 1, 1}, {"w3", 19, 19}, {"shape1", 20, 20}}));
  use(game, 57, "w2");
  EXPECT_TRUE(MyVar::sweet_hit);
  playsTo(game, 18, 19);
  game.tap("w3");
  EXPECT_TRUE(MyVar::click16);
  EXPECT_TRUE(game.root().inputOn());
  // `playsTo` does not fit here, since it demands input off and the lid leaves it on. Frame 20 is
  // the clip's last, so two steps also show that it stops there instead of wrapping to frame 1.
  game.frames(2);
  EXPECT_EQ(game.spot().currentFrame(), 20);
  EXPECT_FALSE(game.spot().isPlaying());
  game.tap("shape1");
  EXPECT_TRUE(game.held(5));
  EXPECT_EQ(MyVar::IconCount, 1);

  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 20);
}

// The labels do not follow the frames in number order: "a3" is 11, "a6" is 12 and "a5" is 13.
// Taking the wheel on 11 moves to "a6", and the last tap to "a5".
TEST(Crate, CrowbarLidWheelAndALastTapThatIsNotRemembered) {
  HotspotGame game("Symbol61_655", spotArt("Symbol61_655", 13, {{"a3", 11}, {"a6", 12}, {"a5", 13}},
                                           {{"w2", 1, 1}, {"cc", 2, 2}, {"wheel1", 11, 11}, {"cc1", 12, 12}}));
  use(game, 50, "w2");
  EXPECT_TRUE(MyVar::lord_hit);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_TRUE(game.root().inputOn());  // no animation here
  game.tap("cc");
  EXPECT_TRUE(MyVar::click1);
  playsTo(game, 10, 11);
  game.tap("wheel1");
  EXPECT_TRUE(game.held(72));
  EXPECT_EQ(game.spot().currentLabel(), "a6");
  game.tap("cc1");
  EXPECT_EQ(game.spot().currentLabel(), "a5");

  // The clip was left on "a5", frame 13, but the visit comes back to "a6", frame 12, where "cc1"
  // can be tapped again.
  game.revisit();
  EXPECT_EQ(game.spot().currentLabel(), "a6");
  EXPECT_TRUE(game.offered("cc1"));
}

// "mm1" lies on all 34 frames, so the same answer clip serves both key targets. Its five-frame
// symbol is appended to the spot's art as one more definition, which is why that text begins with
// a comma.
TEST(Idol, TheKeyTurnsTwiceComesBackBetweenAndAnyOtherTapGetsTheAnswer) {
  HotspotGame game("Symbol63copy_725",
                   spotArt("Symbol63copy_725", 34, {{"a3", 16}, {"a4", 17}, {"a5", 34}},
                           {{"w2", 1, 1}, {"mm1", 1, 34, "Answer"}, {"head1", 16, 16}, {"w3", 17, 17}, {"head2", 34, 34},
                            {"ss", 34, 34}}) +
                       R"(, {"name": "Answer", "frames": 5})");
  // Looks the child up anew on each call, so the checks hold no pointer across the jumps between
  // frames.
  auto answer = [&] { return game.spot().child<rt::MovieClip>("mm1"); };
  EXPECT_FALSE(answer()->visible());
  game.tap("w2");
  EXPECT_TRUE(answer()->visible());
  // Being on frame 2 of 5 shows that the tap also started the answer, not just made it visible.
  EXPECT_EQ(answer()->currentFrame(), 2);
  EXPECT_FALSE(MyVar::eduki1_hit);

  use(game, 47, "w2");
  EXPECT_TRUE(MyVar::eduki1_hit);
  EXPECT_FALSE(game.held(47));
  playsTo(game, 15, 16);
  game.tap("head1");
  EXPECT_TRUE(game.held(41));
  EXPECT_TRUE(game.held(47)) << "the key comes back with the head";
  EXPECT_EQ(game.spot().currentLabel(), "a4");
  EXPECT_FALSE(answer()->visible());

  // The head just taken serves as the wrong item. It brings the answer back and leaves
  // `eduki2_hit` false, so the key still has its turn to come.
  game.select(41);
  game.tap("w3");
  EXPECT_FALSE(MyVar::eduki2_hit);
  EXPECT_TRUE(answer()->visible());
  game.select(47);
  game.tap("w3");
  EXPECT_TRUE(MyVar::eduki2_hit);
  EXPECT_FALSE(game.held(47));
  EXPECT_TRUE(game.spot().isPlaying()) << "already on \"a4\": it plays on";
  playsTo(game, 33, 34);
  game.tap("head2");
  EXPECT_TRUE(game.held(44));
  EXPECT_FALSE(game.part("ss")->visible());

  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 34);
  EXPECT_FALSE(game.part("head2")->visible());
}

// Wiping rests on "a3", frame 58. With `vall_hit` set, a visit passes from there to "a4", frame
// 59, and plays the clouding through to 77.
TEST(Mirror, TheTowelWipesItAndOnceTheValveIsInEveryVisitCloudsItAgain) {
  HotspotGame game("Symbol66_686", spotArt("Symbol66_686", 77, {{"a3", 58}, {"a4", 59}}, {{"w2", 1, 1}}));
  use(game, 67, "w2");
  EXPECT_TRUE(MyVar::cloth_hit);
  playsTo(game, 57, 58);
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 58);
  EXPECT_FALSE(MyVar::reach);

  MyVar::vall_hit = true;
  // One visit would not show that the clouding repeats; the second must start from "a4" again
  // rather than rest on frame 77.
  for (int visit = 0; visit < 2; ++visit) {
    game.revisit();
    EXPECT_TRUE(MyVar::reach);
    EXPECT_EQ(game.spot().currentLabel(), "a4");  // from "a3" straight on into the clouding
    playsTo(game, 76, 77);
  }
}

// The pair holds the two item numbers in the order they are used.
class Sink : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Sink, HandleAndPlugInEitherOrderThenTheTapTheBucketAndTheMug) {
  HotspotGame game("Symbol85_696",
                   spotArt("Symbol85_696", 44, {{"a3", 24}, {"a4", 25}, {"a5", 43}, {"a6", 44}},
                           {{"w2", 1, 1}, {"water", 1, 1}, {"hole", 1, 1}, {"cc", 2, 2}, {"w3", 24, 24}, {"mug", 43, 43}}));
  const auto [first, second] = GetParam();
  // Item 34 belongs to "water" and item 13 to "hole", so the expected overlays swap with the order
  // under test.
  const char* firstOverlay = first == 34 ? "water" : "hole";
  const char* secondOverlay = first == 34 ? "hole" : "water";
  use(game, first, "w2");
  EXPECT_TRUE(game.part(firstOverlay)->visible());
  EXPECT_FALSE(game.part(secondOverlay)->visible());
  EXPECT_FALSE(game.held(first));

  // One item alone must survive a revisit as a half-done state: still frame 1, one overlay shown,
  // the target still offered. Only both flags together lead to frame 2.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 1);
  EXPECT_TRUE(game.part(firstOverlay)->visible());
  EXPECT_FALSE(game.part(secondOverlay)->visible());
  EXPECT_TRUE(game.offered("w2")) << "it still wants the other";

  use(game, second, "w2");
  EXPECT_TRUE(MyVar::water_hit && MyVar::hole_hit);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_TRUE(game.root().inputOn());
  game.tap("cc");
  playsTo(game, 23, 24);
  use(game, 4, "w3");
  EXPECT_TRUE(MyVar::waters_hit);
  EXPECT_EQ(game.spot().currentFrame(), 25);
  playsTo(game, 42, 43);
  game.tap("mug");
  EXPECT_TRUE(game.held(45));
  EXPECT_EQ(game.spot().currentLabel(), "a6");

  game.revisit();
  EXPECT_EQ(game.spot().currentLabel(), "a6");
}

// Both orders run, since after the first item the spot has to remember which of the two is still
// wanted.
INSTANTIATE_TEST_SUITE_P(Orders, Sink, ::testing::Values(std::pair{34, 13}, std::pair{13, 34}));

TEST(Niche, BracketThenTheTorch) {
  HotspotGame game("Symbol90_898", spotArt("Symbol90_898", 15, {{"a3", 15}}, {{"cc", 1, 1}, {"w3", 2, 2}}));
  game.tap("cc");
  EXPECT_TRUE(MyVar::click4);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  use(game, 77, "w3");
  EXPECT_TRUE(MyVar::torch_hit);
  // The torch moves the clip off frame 2 at once, so the playing starts from 3: ten frames to 13,
  // and input returns on 14.
  EXPECT_EQ(game.spot().currentFrame(), 3);
  playsTo(game, 14, 15);
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 15);
}

TEST(Bowl, MugOfferingThenTheLeverWhoseWrapChainsBackToItsLastFrame) {
  HotspotGame game("Symbol92_858", spotArt("Symbol92_858", 41, {{"a3", 39}, {"a4", 40}, {"a5", 41}},
                                           {{"w2", 1, 1}, {"kari", 39, 39}, {"w3", 40, 40}, {"chain", 41, 41}}));
  use(game, 45, "w2");
  EXPECT_TRUE(MyVar::mug_hit);
  playsTo(game, 38, 39);
  game.tap("kari");
  EXPECT_TRUE(game.held(54));
  EXPECT_EQ(game.spot().currentLabel(), "a4");
  game.tap("w3");
  EXPECT_TRUE(MyVar::click8);
  EXPECT_EQ(game.spot().currentLabel(), "a5");
  // The clip is on its last frame yet still playing, which is what makes the next step wrap to
  // frame 1. "chain" exists on frame 41 alone, so the script there must bring the clip back.
  EXPECT_TRUE(game.spot().isPlaying());
  game.frames(1);  // wraps to frame 1, whose script chains back
  EXPECT_EQ(game.spot().currentLabel(), "a5");
  EXPECT_FALSE(game.spot().isPlaying());
  EXPECT_TRUE(game.root().inputOn());

  game.revisit();
  EXPECT_EQ(game.spot().currentLabel(), "a5");
  EXPECT_FALSE(game.spot().isPlaying());
}

TEST(ExitPanel, CloseUpWithItsOwnBackButtonThenTheLockOpensItAndTheValveGoesIn) {
  HotspotGame game("Symbol53_163", spotArt("Symbol53_163", 33, {{"a3", 33}, {"a4", 6}, {"a5", 7}},
                                           {{"w2", 1, 1}, {"Down_btn", 2, 2}, {"w3", 6, 6}}));
  // Two buttons share this name. This one belongs to the wrapper around the spot; the other lies
  // inside the spot on frame 2. The wrapper's is hidden while the close-up is open and returns
  // when it is left.
  rt::DisplayObject* zoomBack = game.wrapper()->childByName("Down_btn");
  game.tap("w2");
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(zoomBack->visible());
  game.tap("Down_btn");
  EXPECT_EQ(game.spot().currentFrame(), 1);
  EXPECT_TRUE(zoomBack->visible());
  game.tap("w2");
  EXPECT_FALSE(zoomBack->visible());

  // What the lock does when it is solved.
  MyVar::robert = true;
  // No tap on the spot starts this animation, so the test turns input off itself before playing on
  // from frame 3; `playsTo` expects it off from the start.
  game.root().DisabledFunc();
  game.spot().gotoAndPlay(3);
  EXPECT_TRUE(zoomBack->visible());
  playsTo(game, 5, 6);
  EXPECT_TRUE(game.offered("w3"));
  use(game, 68, "w3");
  EXPECT_TRUE(MyVar::vall_hit);
  EXPECT_EQ(game.spot().currentLabel(), "a5");
  playsTo(game, 32, 33);

  // "a3" is the last frame here, 33, while "a4" and "a5" are 6 and 7, so the visit lands at the
  // end of the valve's animation.
  game.revisit();
  EXPECT_EQ(game.spot().currentLabel(), "a3");
}

}  // namespace
