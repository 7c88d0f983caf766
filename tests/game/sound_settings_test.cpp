// Sound and the settings overlays: effects by name, the music and its
// restarts, the two toggles in each overlay, the pause overlay, the menu slide.
#include <gtest/gtest.h>

#include "game/ui/settings_overlay.h"
#include "game/ui/sound_settings.h"
#include "tests/game/sound_ads_game.h"

namespace {

using sound_ads::Game;
using Strings = std::vector<std::string>;

TEST(Sound, EffectsPlayOnceFromTheStartAndOverlap) {
  Game game;
  game.root->sound.playSound("Button");
  game.root->sound.playSound("button");
  EXPECT_EQ(game.sounding(), (Strings{"Button", "button"}));
  ASSERT_EQ(game.sound.plays.size(), 2u);
  for (const auto& p : game.sound.plays) {
    // Start 0 and loops 0 together mean one pass from the beginning.
    EXPECT_EQ(p.startMs, 0);
    EXPECT_EQ(p.loops, 0);
  }
  // Two sounds, not one name in two spellings: each ends after its own length.
  game.wait(Game::kButtonMs + 1);
  // One millisecond past the length of "Button" that sound is over, while the longer "button"
  // still runs.
  EXPECT_EQ(game.sounding(), Strings{"button"});
  EXPECT_NE(game.root->sound.subSoundObj, nullptr);
}

TEST(Sound, AnUnknownNamePlaysNothingAndTheCallerGoesOn) {
  Game game;
  // Differs from both known names in case alone, so the lookup must be exact. The failure shows in
  // the log and in subSoundObj staying null, not as an exception.
  game.root->sound.playSound("BUTTON");
  EXPECT_TRUE(game.sounding().empty());
  EXPECT_EQ(game.root->sound.subSoundObj, nullptr);
  EXPECT_TRUE(game.log.has("BUTTON"));
}

TEST(Sound, TheFirstRoomStartsTheMusicFromItsStartInEffectForever) {
  Game game;
  game.intoRooms();
  ASSERT_EQ(game.sound.count("bgSound"), 1);
  EXPECT_EQ(game.sound.plays.back().startMs, 0);
  // The largest signed 32-bit integer serves as the loop count for music without end; the wait of
  // ten track lengths below checks that it goes on.
  EXPECT_EQ(game.sound.plays.back().loops, 2147483647);
  game.wait(10 * Game::kMusicMs);
  EXPECT_EQ(game.sounding(), Strings{"bgSound"});
  EXPECT_TRUE(game.root->sound.bgSndObj);
  // Later room frames do not start it again.
  game.root->goRoom("f1");
  // Still one start in the record, which sounding() alone could not prove: a stop followed by a
  // new start would look the same there.
  EXPECT_EQ(game.sound.count("bgSound"), 1);
}

TEST(Sound, MutingTheMusicCutsTheEffectsTooAndUnmutingRestartsItFromItsStart) {
  Game game;
  game.intoRooms();
  rt::PointerEvent e;
  // Opens the pause overlay; its toggles can be tapped only while it is visible.
  game.root->sound.mutefun(e);
  game.root->sound.playSound("button");
  ASSERT_EQ(game.sounding(), (Strings{"bgSound", "button"}));

  game.tap("mute_bg.bg_snd");
  EXPECT_TRUE(game.root->sound.bg_mut);
  EXPECT_EQ(game.at("mute_bg.bg_snd").currentFrame(), 2);
  // The effect is gone as well, although its own switch was not touched.
  EXPECT_TRUE(game.sounding().empty());

  game.wait(3000);
  game.tap("mute_bg.bg_snd");
  EXPECT_FALSE(game.root->sound.bg_mut);
  EXPECT_EQ(game.at("mute_bg.bg_snd").currentFrame(), 1);
  EXPECT_EQ(game.sounding(), Strings{"bgSound"});
  // The second entry is a new play, and its start of 0 shows that the music does not pick up where
  // it was cut.
  ASSERT_EQ(game.sound.count("bgSound"), 2);
  EXPECT_EQ(game.sound.plays.back().startMs, 0);
  EXPECT_EQ(game.sound.plays.back().loops, 2147483647);
}

TEST(Sound, MutingEffectsCutsNothingAndSilencesTheNextOnes) {
  Game game;
  game.intoRooms();
  rt::PointerEvent e;
  game.root->sound.mutefun(e);
  game.root->sound.playSound("button");

  game.tap("mute_bg.e_snd");
  EXPECT_TRUE(game.root->sound.ef_mut);
  EXPECT_EQ(game.at("mute_bg.e_snd").currentFrame(), 2);
  EXPECT_EQ(game.sounding(), (Strings{"bgSound", "button"}));  // the effect plays to its end
  // Lets the effect that was already running end, so that anything beside the music afterwards
  // would have to come from the two muted calls below.
  game.wait(Game::kLowerButtonMs);
  game.root->sound.playSound("Button");
  game.root->sound.playSound("object");
  EXPECT_EQ(game.sounding(), Strings{"bgSound"});

  game.tap("mute_bg.e_snd");
  EXPECT_FALSE(game.root->sound.ef_mut);
  EXPECT_EQ(game.at("mute_bg.e_snd").currentFrame(), 1);
  game.root->sound.playSound("object");
  EXPECT_EQ(game.sounding(), (Strings{"bgSound", "object"}));
}

TEST(Sound, MusicMutedBeforePlayKeepsTheFirstRoomSilentAndUnmutingThereStartsItOnce) {
  Game game;
  game.root->gotoAndStop("playpage");
  game.tap("strip.bg_snd");
  EXPECT_TRUE(game.root->sound.bg_mut);
  // Unmuted and muted again on the title: there is no music yet, so nothing plays.
  game.tap("strip.bg_snd");
  EXPECT_EQ(game.sound.count("bgSound"), 0);
  // The third tap leaves the music muted (muted, unmuted, muted), which is the state that the next
  // pages must take over.
  game.tap("strip.bg_snd");
  game.root->gotoAndStop("instrcutionpage");
  EXPECT_EQ(game.at("soundOnly.bg_snd").currentFrame(), 2);  // the next overlay shows the same switch

  rt::PointerEvent e;
  game.root->nxtpage(e);
  // Without this wait the click would still sound and the check for silence below would fail.
  game.wait(Game::kLowerButtonMs);  // the next button's click
  // No start at all is recorded, which is stricter than silence at this moment.
  EXPECT_EQ(game.sound.count("bgSound"), 0);
  EXPECT_TRUE(game.sounding().empty());
  game.root->sound.mutefun(e);
  EXPECT_EQ(game.at("mute_bg.bg_snd").currentFrame(), 2);
  game.tap("mute_bg.bg_snd");
  // Exactly one start: unmuting inside the rooms makes up for the one that the first room left
  // out, and nothing adds a second.
  EXPECT_EQ(game.sound.count("bgSound"), 1);
  EXPECT_EQ(game.sounding(), Strings{"bgSound"});
}

TEST(Sound, EachOverlayShowsBothSwitchesAsTheyStandWithHandCursors) {
  Game game;
  // Set before the title page is entered, so the overlay has to read the flag when it appears.
  // With one switch on and one muted, mixed-up toggles would show as swapped frames.
  game.root->sound.ef_mut = true;
  game.root->gotoAndStop("playpage");
  for (const char* path : {"strip.bg_snd", "strip.e_snd"}) {
    EXPECT_TRUE(game.at(path).buttonMode()) << path;
    EXPECT_FALSE(game.at(path).tabEnabled()) << path;
    EXPECT_FALSE(game.at(path).isPlaying()) << path;
  }
  EXPECT_EQ(game.at("strip.bg_snd").currentFrame(), 1);
  EXPECT_EQ(game.at("strip.e_snd").currentFrame(), 2);
  EXPECT_FALSE(game.at("strip").isPlaying());
}

TEST(Sound, ARestartedApplicationPlaysMusicAndEffectsWhateverWasMutedBefore) {
  {
    // The inner scope destroys the first game before the second is built, as when the application
    // is closed and started again.
    Game first;
    first.intoRooms();
    rt::PointerEvent e;
    first.root->sound.mutefun(e);
    first.tap("mute_bg.bg_snd");
    first.tap("mute_bg.e_snd");
    ASSERT_TRUE(first.root->sound.bg_mut && first.root->sound.ef_mut);
    // Saves with both switches muted, so a mute that was carried over by the save would show in
    // the second game.
    first.root->saveFun();
  }
  Game second;
  second.intoRooms();
  second.root->sound.playSound("object");
  EXPECT_EQ(second.sounding(), (Strings{"bgSound", "object"}));
}

TEST(Sound, PlayAgainTurnsMusicAndEffectsOnAgain) {
  Game game;
  game.intoRooms();
  // Sets the flags directly, without the toggles, so that only the reset itself is tested.
  game.root->sound.bg_mut = game.root->sound.ef_mut = true;
  game.root->resetvaribl();
  EXPECT_FALSE(game.root->sound.bg_mut);
  EXPECT_FALSE(game.root->sound.ef_mut);
  EXPECT_FALSE(game.root->sound.mutStart);
}

// One state in which the game resumes. hold brings a fresh game into that state; as a plain
// function pointer it takes lambdas without captures only, so they work through the Game argument
// or static fields.
struct RestartCase {
  const char* what;
  void (*hold)(Game&);
  bool plays;
};

TEST(Sound, TheMusicComesBackOnResumeOnlyWhenNothingHoldsItBack) {
  const RestartCase cases[] = {
      {"nothing holds it", [](Game&) {}, true},
      {"the pause overlay is open", [](Game& g) { rt::PointerEvent e; g.root->sound.mutefun(e); }, true},
      {"play is over", [](Game& g) { g.root->gametimeStart = false; }, false},
      {"still in the background", [](Game& g) { g.root->timedeactive = true; }, false},
      {"offline", [](Game&) { game::MyVar::monVal = true; }, false},
      {"the walkthrough offer is open", [](Game&) { game::MyVar::Hint_clicked = true; }, false},
      {"music muted", [](Game& g) { g.root->sound.bg_mut = true; }, false},
  };
  for (const RestartCase& c : cases) {
    Game game;
    game.intoRooms();
    // Silences the music that entering the rooms started and empties the record, so whatever is
    // found below comes from soundFun_new.
    game.runtime->sound().stopAll();
    game.sound.plays.clear();
    c.hold(game);
    game.root->sound.soundFun_new();
    // Compares two booleans, so a case fails both when the music is missing and when it plays
    // against the hold.
    EXPECT_EQ(game.sounding() == Strings{"bgSound"}, c.plays) << c.what;
    // In the held cases the record is expected to be empty, and back() on an empty vector is
    // undefined.
    if (c.plays) {
      EXPECT_EQ(game.sound.plays.back().startMs, 0) << c.what;
    }
  }
}

TEST(Sound, ResumeStopsWhatSoundsBeforeTheMusicStartsAgain) {
  Game game;
  game.intoRooms();
  game.root->sound.playSound("button");
  // The music is still playing here too. The list must hold bgSound once, so the old music has to
  // stop along with the button sound.
  game.root->sound.soundFun_new();
  EXPECT_EQ(game.sounding(), Strings{"bgSound"});
}

TEST(PauseOverlay, OpensOnceHoldsBothClocksAndClosesAgain) {
  Game game;
  game.intoRooms();
  rt::MovieClip& overlay = game.at("mute_bg");
  EXPECT_FALSE(overlay.visible());
  EXPECT_TRUE(game.at("mute_btn").buttonMode());
  // Lets both clocks run before they are read, so the values compared later come from a game in
  // progress.
  game.wait(5000);
  const int counted = game.root->timerunss;
  const double left = game.root->timeCnt;

  game.tap("mute_btn");
  EXPECT_TRUE(overlay.visible());
  EXPECT_TRUE(game.root->sound.mutStart);
  EXPECT_TRUE(game.root->sound.gametimePause);
  rt::PointerEvent e;
  game.root->sound.mutefun(e);  // a second press while open changes nothing
  EXPECT_TRUE(overlay.visible());
  // Thirty seconds would move both clocks clearly if either still ran under the overlay.
  game.wait(30000);
  EXPECT_EQ(game.root->timerunss, counted);
  EXPECT_EQ(game.root->timeCnt, left);
  EXPECT_EQ(game.sounding(), Strings{"bgSound"});  // the overlay stops no sound

  game.tap("mute_bg.cls");
  EXPECT_FALSE(overlay.visible());
  EXPECT_FALSE(game.root->sound.mutStart);
  EXPECT_FALSE(game.root->sound.gametimePause);
  // One clock counts up and the other down, a step a second: after two seconds a count of 5 would
  // read 7, and 100 left would read 98.
  game.wait(2000);
  EXPECT_EQ(game.root->timerunss, counted + 2);
  EXPECT_EQ(game.root->timeCnt, left - 2);
}

TEST(MenuPanel, TheCloseSlidesThePanelAwayWithInputOffUntilItIsGone) {
  Game game;
  game.intoRooms();
  rt::MovieClip& menu = game.at("menubg");
  EXPECT_TRUE(game.at("menubg.close").buttonMode());
  game.tap("menubg.close");
  EXPECT_EQ(game.sounding(), (Strings{"bgSound", "Button"}));
  EXPECT_FALSE(game.root->inputOn());
  // Stops midway: the panel has left its place but not reached -590, so input must still be off.
  game.wait(250);
  game.tap("mute_btn");  // ignored during the slide
  EXPECT_FALSE(game.root->sound.mutStart);
  EXPECT_GT(menu.y(), -590);
  EXPECT_LT(menu.y(), 300);
  // At 500 ms in total the panel has arrived exactly at its end position, and input is back.
  game.wait(250);
  EXPECT_EQ(menu.y(), -590);
  EXPECT_TRUE(game.root->inputOn());
  // The same tap that was ignored before now works, so it was the slide that held it back, not the
  // button.
  game.tap("mute_btn");
  EXPECT_TRUE(game.root->sound.mutStart);
}

}  // namespace
