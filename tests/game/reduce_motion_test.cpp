// "Reduce motion": what it changes on screen, and that play keeps its pace.
#include <gtest/gtest.h>

#include <fstream>

#include "game/inventory/item_ids.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "game/ui/reduce_motion.h"
#include "runtime/movie_clip.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

void setReduced(GameRun& game, bool on) { game::motion::setReduced(game.platform().runtime(), on); }

// Everything progress is made of, after each command of a play: the clock,
// the screen, the bar and every saved field.
std::vector<std::string> timeline(bool reduced) {
  GameRun game;
  game.start("ARM");
  setReduced(game, reduced);
  std::ifstream script(KESTRIN_SOURCE_DIR "/tests/scenarios/play_through/play_through.txt");
  std::vector<std::string> out;
  rt::Runtime& rt = game.platform().runtime();
  std::string line;
  while (std::getline(script, line)) {
    // Screenshots are neither run nor recorded, so the indices in the result count commands, not
    // lines of the script.
    if (line.rfind("screenshot", 0) == 0) continue;
    std::string said = game.run(line + "\n");
    auto& root = dynamic_cast<game::Ads&>(*rt.root());
    // The command, its answer and the state go into one string, so that a single comparison covers
    // them all and a failure prints which part differs.
    std::string s = line + " | " + said + " | tick " + std::to_string(rt.ticks()) + " " + root.currentLabel() + " |";
    for (int id : root.array) s += " " + std::to_string(id);
    s += " |";
    for (const std::string& name : game::MyVar::savedNames()) {
      // Text is taken as it is and other values go through std::to_string, so a true flag reads as
      // 1; a name without a value shows as "?". The `if constexpr` is needed because
      // std::to_string does not take a string.
      std::optional<game::MyVar::Value> v = game::MyVar::get(name);
      s += " " + name + "=" + (v ? std::visit([](const auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) return x;
        else return std::to_string(x);
      }, *v) : "?");
    }
    out.push_back(s);
  }
  return out;
}

TEST(ReduceMotion, APlayMakesTheSameProgressAtTheSameTicksWithItOnAndOff) {
  std::vector<std::string> moving = timeline(false), still = timeline(true);
  // Guards against a script that was not found: two empty timelines would be equal.
  ASSERT_GT(moving.size(), 500u);
  ASSERT_EQ(moving.size(), still.size());
  // Stops at the first difference, since later ones may just follow from it.
  for (size_t i = 0; i < moving.size(); ++i) ASSERT_EQ(moving[i], still[i]) << "after command " << i + 1;
  // The script's own expectations (the score of 371 among them) held in both.
  for (const std::string& step : still) {
    // Looking at one timeline is enough, as the loop above has shown the two equal.
    EXPECT_EQ(step.find("expect failed"), std::string::npos) << step;
    EXPECT_EQ(step.find("error:"), std::string::npos) << step;
  }
  EXPECT_NE(still.back().find("done1=1"), std::string::npos);
}

// Three frames after the item is taken it is still on its way in both modes: reduced, it sits at
// the slot and is partly faded in; moving, it is opaque and away from the slot. Input is still off
// at that point in both.
TEST(ReduceMotion, AnItemFadesInAtItsSlotInsteadOfFlyingAndLandsWhenAFlightWould) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "moving");
    GameRun game;
    game.start();
    setReduced(game, reduced);
    ASSERT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ntap 400 300\ncall subtakeInv 1\nframes 3\n"), "");
    auto& root = dynamic_cast<game::Ads&>(*game.platform().runtime().root());
    rt::MovieClip* pic = root.inventory.picture();
    ASSERT_NE(pic, nullptr);
    if (reduced) {
      EXPECT_EQ(pic->x(), game::items::kSlot0X);
      EXPECT_EQ(pic->y(), game::items::kSlot0Y);
      EXPECT_GT(pic->alpha(), 0);
      EXPECT_LT(pic->alpha(), 1);
    } else {
      EXPECT_NE(pic->x(), game::items::kSlot0X);
      EXPECT_EQ(pic->alpha(), 1);
    }
    EXPECT_EQ(game.run("expect . input false\nsettle\nexpect inventory 1\n"), "");
  }
}

TEST(ReduceMotion, TheSwitchIsKeptInTheSettingsStoreAndANewGameKeepsIt) {
  GameRun game;
  game.start();
  ASSERT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ntap mute_btn\nsettle\n"
                     "expect mute_bg.motion_btn frame 1\ntap mute_bg.motion_btn\nexpect mute_bg.motion_btn frame 2\n"),
            "");
  EXPECT_TRUE(game::motion::reduced(game.platform().runtime()));
  // The switch is kept out of the saved game's store, so clearing a game need not touch it.
  EXPECT_FALSE(game.platform().runtime().stores().open("kestrin")->get(game::motion::kKey)) << "not in the saved game";
  game.start();  // a new run over the same device storage
  EXPECT_TRUE(game::motion::reduced(game.platform().runtime()));
  // Frame 2 on the button in the second run shows that the panel follows the kept setting; frame 1
  // is the switch off.
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "settle\ntap mute_btn\nsettle\nexpect mute_bg.motion_btn frame 2\n"
                     "tap mute_bg.motion_btn\nexpect mute_bg.motion_btn frame 1\n"),
            "");
  EXPECT_FALSE(game::motion::reduced(game.platform().runtime()));
}

}  // namespace
