// The rate buttons, the link clips, the exit controls and the rating panel on
// the game's own art: each tap opens its page (recorded, no real browser),
// and the ways out save or do not.
#include <gtest/gtest.h>

#include "game/services/ad_config.h"
#include "game/services/rating_panel.h"
#include "runtime/movie_clip.h"
#include "tests/support/game_run.h"

namespace {

using game::ad_config::Page;
using testing_support::GameRun;

std::string url(Page page) { return std::string(game::ad_config::address(page)); }

const std::string kTitle = "wait 5000\nframes 251\n";
const std::string kInstructions = kTitle + "tap play_btn\nwait 800\n";

// Jumps the root timeline straight to its "finalpages" label, so no test has to play through the
// rooms. The game must be started first, as the root comes from its runtime.
void toFinalScreen(GameRun& game) { static_cast<rt::MovieClip*>(game.platform().runtime().root())->gotoAndStop("finalpages"); }

struct LinkRow {
  // Selects the script that is run before the taps. Anything other than "title" and "instructions"
  // goes into the rooms, and "final" then jumps on from there.
  const char* where;  // "title", "instructions", "rooms" or "final"
  std::string taps;   // what the player taps
  // The page whose address must be the whole browser record after the taps.
  Page page;
};

// Each row gets a game of its own, because the browser record grows with every page opened. With a
// shared game the second row would find two addresses where it expects one.
TEST(Links, EveryLinkAndRateButtonOpensItsPage) {
  const LinkRow rows[] = {
      {"title", "tap rateBtn\n", Page::Ratings},
      {"title", "tap @Symbol199copy3_485.rateBtn\n", Page::Ratings},
      {"title", "tap @Symbol216copy3_935.more_btn\n", Page::EscapeGames},
      {"title", "tap @gamesite_458.more_btn\n", Page::HomePage},
      {"title", "tap @Symbol1copy46_119\n", Page::PrivacyPolicy},
      {"instructions", "tap rateBtn\n", Page::Ratings},
      {"instructions", "tap @Symbol69copy3_950\n", Page::SoundCredits},
      {"rooms", "tap mute_btn\ntap mute_bg.more_btn\n", Page::EscapeGames},
      {"rooms", "tap mute_btn\ntap mute_bg.logo_mc\n", Page::HomePage},
      {"rooms", "tap mute_btn\ntap mute_bg.walkbtn\n", Page::EscapeGames},
      {"final", "tap rateBtn\n", Page::Ratings},
      {"final", "tap @morebg_7_35.rateBtn\n", Page::Ratings},
      {"final", "tap @gamestore_456.store\n", Page::OtherGameStore},
      {"final", "tap @hodwdcan_945\n", Page::DeveloperPage},
      {"final", "tap @Symbol216copy3_935.more_btn\n", Page::EscapeGames},
  };
  for (const LinkRow& row : rows) {
    GameRun game;
    game.start();
    const std::string where = row.where;
    std::string before = where == "title" ? kTitle : where == "instructions" ? kInstructions : GameRun::kIntoTheRooms;
    ASSERT_EQ(game.run(before), "") << row.taps;
    if (where == "final") toFinalScreen(game);
    // A link changes nothing in the game: the frame stays.
    const int frame = static_cast<rt::MovieClip*>(game.platform().runtime().root())->currentFrame();
    // The frame number was read before the taps and is written into the script, so a tap that
    // moved the root timeline fails on the last line.
    EXPECT_EQ(game.run(row.taps + "expect browser " + url(row.page) + "\nexpect . frame " + std::to_string(frame) + "\n"), "")
        << where << ": " << row.taps;
  }
}

// The service counts one direct "rate now" while launches stay at 0 and the prompt stays hidden,
// so the tap does not go through the launch conditions.
TEST(Links, ARateButtonGoesStraightToTheRatingsPageWithoutThePrompt) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(kTitle + "tap rateBtn\nexpect rating launches 0, rate now 1, prompt hidden\n"), "");
}

// The first tap leaves the button sound beside bgSound. After e_snd is tapped, the wait gives that
// sound time to end, so the second check can demand bgSound alone. The address is expected twice
// because both taps open the page.
TEST(Links, TheWalkLinkSoundsOnlyWithEffectsOnAndOpensThePageEitherWay) {
  GameRun game;
  game.start();
  const std::string page = url(Page::EscapeGames);
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "wait 1000\ntap mute_btn\ntap mute_bg.walkbtn\n"
                     "expect sounds bgSound button\ntap mute_bg.e_snd\nwait 1000\ntap mute_bg.walkbtn\n"
                     "expect sounds bgSound\nexpect browser " + page + " " + page + "\n"),
            "");
}

TEST(ExitControls, TheExitNoticeLeavesWithoutSavingAndSaveAndExitSavesFirst) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(kTitle + "tap @Symbol1copy41_39.okBtn\n"), "note: line 3: the game exited\n");
  EXPECT_TRUE(game.platform().exitRequested());
  // Starting again on the same GameRun stands for a new launch, so the store is checked for what
  // outlived the exit.
  game.start();
  EXPECT_EQ(game.run("expect store score missing\n"), "");

  game.start();
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "call subtakeInv 12\nwait 500\ntap mute_btn\n"
                     "expect mute_bg.@Symbol224_496.dm visible true\nexpect store score missing\n"
                     "tap mute_bg.@Symbol224_496.dm\n"),
            "note: line 11: the game exited\n");
  EXPECT_TRUE(game.platform().exitRequested());
  game.start();  // the application is started again
  // Item 12 was given by subtakeInv, and 4 is the first room frame.
  EXPECT_EQ(game.run("expect store array 12\nexpect store lastFrame 4\n"), "");
}

TEST(RatingPanel, YesAndNoShrinkAndSpringBackWithAnOvershootAndDoNothingElse) {
  GameRun game;
  game.start();
  toFinalScreen(game);
  auto* root = static_cast<rt::MovieClip*>(game.platform().runtime().root());
  rt::MovieClip* panel = nullptr;
  // The panel is found by its class among the root's direct children, so it must be looked up
  // after the jump to the final screen.
  for (const auto& child : root->children())
    if (auto* p = dynamic_cast<game::morebg_7_35*>(child.get())) panel = p;
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"yes", "no", "rateBtn"}) {
    rt::DisplayObject* button = panel->childByName(name);
    ASSERT_NE(button, nullptr) << name;
    const std::string path = std::string("@morebg_7_35.") + name;
    // No time passes between the press, the release and the next two checks, so they see the
    // shrunken 0.7 before the spring has moved. At 100 ms the scale is past 1, and at 200 ms it
    // has settled on 1.
    EXPECT_EQ(game.run("down " + path + "\nup\n"), "") << name;
    EXPECT_NEAR(button->scaleX(), 0.7, 1e-9) << name;
    EXPECT_NEAR(button->scaleY(), 0.7, 1e-9) << name;
    game.run("wait 100\n");
    EXPECT_GT(button->scaleX(), 1.0) << name << ": the back ease-out overshoots";
    game.run("wait 100\n");
    EXPECT_NEAR(button->scaleX(), 1.0, 1e-9) << name;
  }
  // Only the real button opened a page.
  EXPECT_EQ(game.run("print browser\n"), url(Page::Ratings) + "\n");
}

TEST(RatingPrompt, SetUpWithItsTextsAndConditionsAndShownByTheServiceAfterThreeLaunches) {
  GameRun game;
  game.start();
  const rt::RatingPromptSetup& setup = game.platform().rating().setup();
  EXPECT_EQ(setup.appId, game::ad_config::kStoreAppId);
  const rt::Catalog& texts = game.platform().runtime().catalog();
  // The setup holds catalog references, so they are resolved before being compared with the words
  // the player reads.
  EXPECT_EQ(texts.resolve(setup.title), "Rate This App");
  EXPECT_EQ(texts.resolve(setup.message), "If you like this app, please rate it!");
  EXPECT_EQ(texts.resolve(setup.rateLabel), "Rate Now");
  EXPECT_EQ(texts.resolve(setup.laterLabel), "Ask Me Later");
  EXPECT_EQ(texts.resolve(setup.neverLabel), "Don't ask again");
  EXPECT_EQ(std::vector<int>({setup.daysBefore, setup.launchesBefore, setup.launchesAfterLater}), std::vector<int>({0, 3, 0}));
  // Each onInvoke counts one launch. Two stay below the limit of 3, and the third reaches it and
  // brings up the prompt. Choosing later hides it, keeps the count at 3 and opens no page.
  EXPECT_EQ(game.run("call onInvoke\ncall onInvoke\nexpect rating launches 2, rate now 0, prompt hidden\n"
                     "call onInvoke\nwait 0\nexpect rating launches 3, rate now 0, prompt shown\n"
                     "rating later\nexpect rating launches 3, rate now 0, prompt hidden\nexpect browser \n"),
            "");
}

}  // namespace
