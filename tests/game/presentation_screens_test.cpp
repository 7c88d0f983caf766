// The screens of the house's own art as a player meets them: every button
// takes its tap, nothing decorative or display-only gets in the way, and the
// snow keeps out of the way of the title's buttons.
#include <gtest/gtest.h>

#include <string>

#include "runtime/text_field.h"
#include "tests/game/presentation_game.h"

namespace {

using testing_support::HouseGame;

// After the intro: the title page.
void toTitle(HouseGame& game) {
  // The intro holds its first frame for five seconds, so the time has to pass before the frames
  // can play it out. A failed assertion here leaves only this helper, and the calling test carries
  // on.
  game.wait(5000);
  game.frames(250);
  ASSERT_EQ(game.root().currentLabel(), "playpage");
}

TEST(Screens, TheTitlesButtonsTakeTheirTapsOverTheSnow) {
  HouseGame game;
  toTitle(game);
  for (const char* button : {"play_btn", "loadbtn", "rateBtn"}) EXPECT_TRUE(game.reachable(button)) << button;
  game.tap("play_btn");
  EXPECT_EQ(game.root().currentLabel(), "instrcutionpage");
}

TEST(Screens, TheInstructionsCardTakesNoTapsAndTheNextButtonLeadsIntoTheHall) {
  HouseGame game;
  toTitle(game);
  game.tap("play_btn");
  game.wait(800);
  rt::MovieClip* card = nullptr;
  // The card is found by its symbol, so the test does not depend on an instance name.
  for (const auto& child : game.root().children())
    if (auto* c = dynamic_cast<rt::MovieClip*>(child.get()); c && c->symbol().name == "Symbol70copy6_30") card = c;
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->child<rt::TextField>("ins")->text().empty());
  rt::Rect b = card->bounds();
  // A tap may land on something inside the card, so the whole parent chain is searched. If nothing
  // takes the tap, the loop does not run and the check holds.
  for (rt::DisplayObject* t = game.runtime().stage().tapTarget({b.x + b.width / 2, b.y + b.height / 2}); t; t = t->parent())
    EXPECT_NE(t, card);
  for (const char* button : {"next_btn", "rateBtn"}) EXPECT_TRUE(game.reachable(button)) << button;
  game.tap("next_btn");
  EXPECT_EQ(game.root().currentLabel(), "main");
}

TEST(Screens, EveryRoomsArrowsAndTopBarButtonsTakeTheirTapsOverTheOverlays) {
  HouseGame game;
  toTitle(game);
  game.tap("play_btn");
  game.wait(800);
  game.tap("next_btn");
  for (const char* room : {"main", "f1", "f2", "f3", "f4", "f5"}) {
    game.root().gotoAndStop(room);
    for (const char* button : {"Left_btn", "Right_btn", "Up_btn", "walk_btn", "mute_btn"}) {
      rt::DisplayObject* o = game.root().childByName(button);
      ASSERT_NE(o, nullptr) << button;
      // Hidden buttons are passed over because `reachable` answers false for them.
      if (o->visible()) {
        EXPECT_TRUE(game.reachable(button)) << button << " in " << room;
      }
    }
  }
}

TEST(Screens, TheFinalScreensButtonsTakeTheirTapsOverTheSnow) {
  HouseGame game;
  toTitle(game);
  // The score is set before the jump because the total is read straight afterwards, with no frame
  // in between.
  game.root().score = 2058;
  game.root().gotoAndStop("finalpages");
  EXPECT_EQ(game.root().child<rt::TextField>("total_txt")->text(), "2058");
  for (const char* button : {"again_btn", "rateBtn"}) EXPECT_TRUE(game.reachable(button)) << button;
}

}  // namespace
