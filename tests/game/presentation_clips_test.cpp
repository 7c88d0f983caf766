// The fade, the two input-locking animations, the display-only clip and the
// decorations: what each frame does to the game's input and screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/my_var.h"
#include "tests/game/presentation_game.h"

namespace {

using testing_support::kTappableSquare;
using testing_support::PresentationGame;

// --- the fade ---

struct FadeCase {
  // Selects the screen the fade opens: 1 gives the instructions, while 2 and 0 both give the first
  // room.
  int bgf;
  const char* screen;
};

class Fade : public ::testing::TestWithParam<FadeCase> {};

// Playing from frame 2 locks input at once. Two ticks reach frame 4 with the title still showing,
// the next one changes the screen on frame 5, input stays locked through 9 and returns on 10, and
// the clip rests on 11.
TEST_P(Fade, LocksInputChangesTheScreenUnderTheBlackAndUnlocksBeforeItEnds) {
  // The fade spans the title, the instructions and the first room, as a holder must keep it.
  PresentationGame game(R"([{"placements": [{"symbol": "waedsads_82", "name": "fade", "frames": [2, 4]}]}])",
                        R"({"name": "waedsads_82", "frames": 11})");
  // The fade is placed on root frames 2 to 4 only, so the root has to be there before the clip can
  // be fetched.
  game.root().gotoAndStop("playpage");
  rt::MovieClip& fade = game.clip("fade");
  game.frames(5);
  EXPECT_EQ(fade.currentFrame(), 1);  // at rest until a holder plays it
  EXPECT_FALSE(fade.isPlaying());
  EXPECT_TRUE(game.root().inputOn());

  // The value is static and outlives each game, so every case sets it before the fade plays.
  game::MyVar::bgf = GetParam().bgf;
  fade.gotoAndPlay(2);
  EXPECT_FALSE(game.root().inputOn());
  game.frames(2);
  EXPECT_EQ(fade.currentFrame(), 4);
  EXPECT_EQ(game.root().currentLabel(), "playpage");
  game.frames(1);
  EXPECT_EQ(game.root().currentLabel(), GetParam().screen);
  EXPECT_FALSE(game.root().isPlaying());
  for (int f = 6; f <= 9; ++f) {
    game.frames(1);
    EXPECT_FALSE(game.root().inputOn()) << "frame " << f;
  }
  game.frames(1);
  EXPECT_EQ(fade.currentFrame(), 10);
  EXPECT_TRUE(game.root().inputOn());
  // Five ticks are more than the one frame left. A clip that failed to stop would wrap round to
  // frame 4 instead of resting on 11.
  game.frames(5);
  EXPECT_EQ(fade.currentFrame(), 11);
  EXPECT_FALSE(fade.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Screens, Fade,
                         ::testing::Values(FadeCase{1, "instrcutionpage"}, FadeCase{2, "main"}, FadeCase{0, "main"}));

TEST(FadeAtRest, LetsTapsThroughToWhatLiesBeneath) {
  // The black rectangle fills the stage and is listed after the square, so it would take the tap
  // if the resting fade accepted any.
  PresentationGame game(R"([{"placements": [{"symbol": "Square", "name": "under"},
                                            {"symbol": "waedsads_82", "name": "fade"}]}])",
                        std::string(kTappableSquare) +
                            R"(, {"name": "waedsads_82", "frames": 11, "layers": [{"placements": [
                                 {"rect": [0, 0, 800, 480], "fill": "#000"}]}]})");
  EXPECT_EQ(game.tapTarget(100, 100), game.root().childByName("under"));
}

// --- the input-locking animations: one class, a row each ---

struct LockCase {
  const char* symbol;
  int frames;
  // The frame that gives input back, one before the clip's last: 28 of 29, or 82 of 83.
  int unlockFrame;
};

class InputLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(InputLock, SwitchesTheGamesInputOffOnFrame2AndOnAgainAtItsUnlockFrame) {
  const LockCase& c = GetParam();
  PresentationGame game(R"([{"placements": [{"symbol": ")" + std::string(c.symbol) + R"(", "name": "lock"}]}])",
                        R"({"name": ")" + std::string(c.symbol) + R"(", "frames": )" + std::to_string(c.frames) + "}");
  rt::MovieClip& lock = game.clip("lock");
  game.frames(3);
  EXPECT_EQ(lock.currentFrame(), 1);  // waits for its holder
  EXPECT_TRUE(game.root().inputOn());

  lock.gotoAndPlay(2);
  EXPECT_FALSE(game.root().inputOn());
  // The clip already stands on frame 2, so an unlock on 28 needs 25 ticks to reach 27, the last
  // locked frame. One more tick must then unlock it.
  game.frames(c.unlockFrame - 3);
  EXPECT_EQ(lock.currentFrame(), c.unlockFrame - 1);
  EXPECT_FALSE(game.root().inputOn());
  game.frames(1);
  EXPECT_TRUE(game.root().inputOn());
  // Ten ticks would carry a clip that kept playing past its end and round again. Resting one frame
  // after the unlock shows that it stopped and did not lock input a second time.
  game.frames(10);
  EXPECT_EQ(lock.currentFrame(), c.unlockFrame + 1);
  EXPECT_FALSE(lock.isPlaying());
  EXPECT_TRUE(game.root().inputOn());
}

// The symbol becomes part of the test's name, which works because it holds only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Animations, InputLock,
                         ::testing::Values(LockCase{"Symbol21copy2_735", 29, 28}, LockCase{"Symbol429_824", 83, 82}),
                         [](const auto& info) { return std::string(info.param.symbol); });

// --- the display-only clip ---

const char* kDisplayOnly = R"({"name": "Symbol70copy6_30", "frames": 5, "layers": [
    {"placements": [{"rect": [0, 0, 400, 300], "fill": "#eee"}]},
    {"placements": [{"field": "How to play", "name": "ins", "box": [20, 20, 300, 200]}]}]})";

TEST(DisplayOnly, NeverTakesATapOnItsPictureOrItsText) {
  PresentationGame game(R"([{"placements": [{"symbol": "Square", "name": "under"},
                                            {"symbol": "Symbol70copy6_30", "name": "card"}]}])",
                        std::string(kTappableSquare) + ", " + kDisplayOnly);
  rt::DisplayObject* under = game.root().childByName("under");
  rt::MovieClip& card = game.clip("card");
  for (int frame : {1, 2, 3, 5}) {
    card.gotoAndStop(frame);
    EXPECT_EQ(game.tapTarget(50, 50), under) << "frame " << frame;    // over the text
    EXPECT_EQ(game.tapTarget(150, 150), under) << "frame " << frame;  // over the picture
  }
  // The 400 by 300 picture does cover this point, so a null result shows that the card itself
  // refuses the tap.
  EXPECT_EQ(game.tapTarget(300, 250), nullptr);  // beyond the square, nothing takes it
}

TEST(DisplayOnly, RestsOnEachLookExceptFrame4WhichRunsOnIntoFrame5) {
  PresentationGame game(R"([{"placements": [{"symbol": "Symbol70copy6_30", "name": "card"}]}])", kDisplayOnly);
  rt::MovieClip& card = game.clip("card");
  game.frames(3);
  EXPECT_EQ(card.currentFrame(), 1);
  // Each pair is the frame played from and the frame it must rest on.
  const std::vector<std::pair<int, int>> restsOn = {{2, 2}, {3, 3}, {4, 5}, {5, 5}};
  for (auto [from, rest] : restsOn) {
    // Going back to frame 1 makes every case enter its frame afresh. Otherwise the last case would
    // start on frame 5, where the one before it ended.
    card.gotoAndStop(1);
    card.gotoAndPlay(from);
    // Three ticks are enough to expose a missing stop: a clip played from 2 would be on 5 by then.
    game.frames(3);
    EXPECT_EQ(card.currentFrame(), rest) << "played from " << from;
    EXPECT_FALSE(card.isPlaying());
  }
}

// --- decorations ---

TEST(Decoration, LetsTapsThroughAndKeepsItsOwnAnimationGoing) {
  PresentationGame game(R"([{"placements": [{"symbol": "Square", "name": "under"},
                                            {"symbol": "qwDS_DustMotes", "name": "dust"}]}])",
                        std::string(kTappableSquare) + R"(, {"name": "qwDS_DustMotes", "frames": 4, "layers": [
                            {"placements": [{"rect": [0, 0, 800, 480], "fill": "#fff4"}]}]})");
  EXPECT_EQ(game.tapTarget(100, 100), game.root().childByName("under"));
  EXPECT_EQ(game.tapTarget(500, 400), nullptr);
  // The loop has four frames, so six ticks from frame 1 pass through 2, 3, 4, 1, 2 and 3. Frame 1
  // is entered a second time, which must neither stop the clip nor make it take taps.
  rt::MovieClip& dust = game.clip("dust");
  game.frames(6);  // around its loop and back through frame 1
  EXPECT_TRUE(dust.isPlaying());
  EXPECT_EQ(game.tapTarget(100, 100), game.root().childByName("under"));
}

}  // namespace
