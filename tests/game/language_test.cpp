// Choosing the language: the player's stored choice over the device's, the
// pause overlay's globe and its chooser (by taps, keys and the back key), the
// choice kept for a new game, and the driver's `lang`.
#include <gtest/gtest.h>

#include "game/ui/language_setting.h"
#include "game/ui/reduce_motion.h"
#include "runtime/runtime.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

// A prefix for scripts, ending in a newline so that a test can append its own lines. It is run
// straight after `start()` and leaves the pause overlay `mute_bg` open.
const std::string kPause = std::string(GameRun::kIntoTheRooms) + "settle\ntap mute_btn\nsettle\n";

TEST(Language, TheStoredChoiceWinsOverTheDevicesAndOneThatDoesNotHoldCountsAsNone) {
  struct Case {
    const char* what;
    // In order of preference: in the third case "ko" matches nothing and "pt-PT" settles on pt-BR,
    // so "en" is never reached.
    std::vector<std::string> device;
    // `nullopt` leaves the key unwritten; an empty string is written and must still count as no
    // choice.
    std::optional<rt::StoreValue> stored;
    const char* want;
  };
  // A stored tag matches without regard to case but only as a whole: "ZH-hans" gives zh-Hans,
  // while "de_DE.UTF-8" is passed over for the device's "it". The device's own list is matched
  // more loosely, so there "de_AT.UTF-8" does give de.
  const Case cases[] = {
      {"nothing at all", {}, std::nullopt, "en"},
      {"the device's", {"de_AT.UTF-8"}, std::nullopt, "de"},
      {"the device's first we have", {"ko", "pt-PT", "en"}, std::nullopt, "pt-BR"},
      {"a choice over the device's", {"de_AT.UTF-8"}, rt::StoreValue(std::string("ja")), "ja"},
      {"a choice of English over the device's", {"ru"}, rt::StoreValue(std::string("en")), "en"},
      {"a choice in another case", {}, rt::StoreValue(std::string("ZH-hans")), "zh-Hans"},
      {"a tag we do not have", {"fr-CA"}, rt::StoreValue(std::string("nl")), "fr"},
      {"a device's form is no tag of ours", {"it"}, rt::StoreValue(std::string("de_DE.UTF-8")), "it"},
      {"a value of another kind", {"es"}, rt::StoreValue(int64_t(3)), "es"},
      {"an empty value, and a device of none of ours", {"C"}, rt::StoreValue(std::string()), "en"},
  };
  for (const Case& c : cases) {
    // A new GameRun for each case, since `start()` alone keeps the device storage and with it the
    // previous case's choice.
    GameRun game;
    game.start();
    rt::Runtime& rt = game.platform().runtime();
    // Both sources are set after the start, so `current` has to work the language out when asked,
    // not remember one from startup.
    rt.application().setDeviceLanguages(c.device);
    // Written straight to the store, past the chooser, so that values the chooser has no button
    // for, such as the number 3, can be tried.
    if (c.stored) rt.stores().open(game::motion::kStore)->set(game::language::kKey, *c.stored);
    EXPECT_STREQ(game::language::current(rt).tag, c.want) << c.what;
    EXPECT_EQ(game.run("print lang\n"), std::string(c.want) + "\n") << c.what;
  }
}

TEST(Language, TheChooserKeepsTheChoiceInTheSettingsAndANewGameKeepsIt) {
  GameRun game;
  game.start();
  // Frame 2 marks the language in use and frame 1 the others, so after the choice of Japanese the
  // two buttons checked here swap frames in the second run.
  ASSERT_EQ(game.run(kPause + "expect mute_bg.lang_txt text English\nexpect mute_bg.lang_menu visible false\n"
                     "tap mute_bg.lang_btn\nexpect mute_bg.lang_menu visible true\n"
                     "expect mute_bg.lang_menu.lang_en frame 2\nexpect mute_bg.lang_menu.lang_ja frame 1\n"
                     "expect mute_bg.lang_menu.lang_pt-BR.name text Português (Brasil)\n"
                     "expect mute_bg.lang_btn input false\n"  // the chooser keeps taps off the overlay
                     "tap mute_bg.lang_menu.lang_ja\n"
                     "expect lang ja\nexpect mute_bg.lang_menu visible false\nexpect mute_bg visible true\n"
                     "expect mute_bg.lang_txt text 日本語\n"),
            "");
  rt::Runtime& rt = game.platform().runtime();
  EXPECT_FALSE(rt.stores().open("kestrin")->get(game::language::kKey)) << "not in the saved game";
  game.start();  // a new run over the same device storage, and a new game in it
  // Leaving by `cls` must close the chooser without changing the language.
  EXPECT_EQ(game.run("expect lang ja\n" + kPause + "expect mute_bg.lang_txt text 日本語\ntap mute_bg.lang_btn\n"
                     "expect mute_bg.lang_menu.lang_ja frame 2\nexpect mute_bg.lang_menu.lang_en frame 1\n"
                     "tap mute_bg.lang_menu.cls\nexpect mute_bg.lang_menu visible false\nexpect lang ja\n"),
            "");
}

TEST(Language, TheKeysReachTheGlobeAndTheChooserAndTheBackKeyClosesOnlyTheChooser) {
  GameRun game;
  game.start();
  ASSERT_EQ(game.run(kPause + "key tab mute_bg.lang_btn\nkey enter\nexpect mute_bg.lang_menu visible true\n"), "");
  // Only the chooser's own stops while it is open: its close, then the nine in reading order.
  std::string stops = game.run("print stops\n");
  // The stops are printed on one line with a space between them. Comparing the whole line also
  // catches a stop of the overlay beneath, such as `mute_bg.lang_btn`, that stays reachable.
  std::string want = "mute_bg.lang_menu.cls";
  for (const char* tag : {"en", "de", "fr", "es", "it", "pt-BR", "ru", "ja", "zh-Hans"}) want += std::string(" mute_bg.lang_menu.lang_") + tag;
  EXPECT_EQ(stops, want + "\n");
  EXPECT_EQ(game.run("key back\nexpect mute_bg.lang_menu visible false\nexpect mute_bg visible true\nexpect lang en\n"
                     "tap mute_bg.lang_btn\nkey tab mute_bg.lang_menu.lang_de\nkey space\n"
                     "expect lang de\nexpect mute_bg.lang_menu visible false\nexpect mute_bg.lang_txt text Deutsch\n"),
            "");
}

TEST(Language, TheTitlesGlobeOpensTheChooserAboveEveryButtonOfTheTitle) {
  GameRun game;
  game.start();
  const std::string stops = game.run("wait 5000\nframes 251\nprint stops\n");
  // Nineteen characters take in the space after the name, so a longer name with the same beginning
  // would not pass.
  ASSERT_EQ(stops.substr(0, 19), "title_set.lang_btn ") << "the first stop, top left";
  // The title's buttons must refuse input while the chooser is open and take it again once a
  // choice closes it.
  EXPECT_EQ(game.run("expect title_set.lang_btn.lang_txt text English\ntap title_set.lang_btn\n"
                     "expect play_btn input false\nexpect movebtn input false\nexpect rateBtn input false\n"
                     "tap title_set.lang_menu.lang_zh-Hans\nexpect lang zh-Hans\n"
                     "expect title_set.lang_btn.lang_txt text 简体中文\nexpect play_btn input true\n"),
            "");
  // Closed, the strip lies where it lay among the title's buttons.
  EXPECT_EQ(game.run("print stops\n"), stops);
}

TEST(Language, TheDriverChoosesBeforeTheFirstWaitAndAnUnknownCodeIsEnglishWithANote) {
  GameRun game;
  game.start();
  // An `expect` that holds prints nothing, so the only output is from `print`, with the tag in its
  // own spelling and not as typed.
  EXPECT_EQ(game.run("lang fr\nexpect lang fr\nlang PT-br\nprint lang\n"), "pt-BR\n");
  int status = 0;
  // The language was pt-BR until here, so "en" shows that an unknown code replaces the earlier
  // choice. It is a note and no error: the script runs on and the status stays 0.
  EXPECT_EQ(game.run("lang klingon\nprint lang\n", &status),
            "note: line 1: no language \"klingon\" (en de fr es it pt-BR ru ja zh-Hans): English\nen\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(game.run("lang de-AT\n", &status).substr(0, 14), "note: line 1: ") << "a tag, not a device's form";
  // A missing code, unlike an unknown one, is an error and gives status 2.
  EXPECT_NE(game.run("lang\n", &status).find("error: line 1: usage: lang CODE"), std::string::npos);
  EXPECT_EQ(status, 2);
  // The choice stands for the next run over the same device storage.
  EXPECT_EQ(game.run("lang ru\n" + std::string(GameRun::kIntoTheRooms)), "");
  game.start();
  EXPECT_EQ(game.run("print lang\n"), "ru\n");
}

}  // namespace
