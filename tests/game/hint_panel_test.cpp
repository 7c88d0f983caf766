// The hint panel on the game's own art, played as a player would: the list in
// the walkthrough offer, its scroller's bounds and steps, every page from its
// button and back.
#include <gtest/gtest.h>

#include "game/ui/hints/hint_pages.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

// Into the rooms with item 12 selected, then the offer opened.
const std::string kOfferOpen = std::string(GameRun::kIntoTheRooms) +
                               "call subtakeInv 12\nwait 500\ntap pannals.content.md12\nexpect selected 12\n"
                               "tap walk_btn\nexpect watch_vid visible true\n";

TEST(HintPanel, EveryPageOpensFromItsButtonAndTheBackButtonClosesIt) {
  GameRun game;
  game.start();
  std::string script = kOfferOpen;
  int screen = 0;
  for (size_t i = 0; i < game::kHintPages.size(); ++i) {
    const game::HintPageRow& row = game::kHintPages[i];
    // The list reads in page order, eight buttons to a screen of the strip.
    for (; screen < int(i / 8); ++screen) script += "tap watch_vid.list.Up_Arr\nwait 500\n";
    script += "tap watch_vid.list.content.@" + std::string(row.symbol) + ".mc\n";
    script += "expect panel1 frame " + std::to_string(row.page) + "\n";
    script += "tap panel1.@Symbol3copy2_471\nexpect panel1 frame 1\n";
  }
  int status = -1;
  EXPECT_EQ(game.run(script, &status), "");
  EXPECT_EQ(status, 0);
}

TEST(HintPanel, OpeningAPageKeepsTheSelectedItemAndTheBackButtonLetsGoOfIt) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run(kOfferOpen + "tap watch_vid.list.content.@Symbol507copy7_867.mc\nexpect panel1 frame 2\n"
                                  "expect selected 12\nexpect field input true\n"
                                  "tap panel1.@Symbol3copy2_471\nexpect selected 0\nexpect caption 1\n"),
            "");
}

TEST(HintPanel, TheStripStepsBetweenItsBoundsAndAnArrowAtItsBoundDoesNothing) {
  GameRun game;
  game.start();
  // At the top, the down arrow does nothing; four up steps reach the bottom; a fifth does nothing.
  std::string script = kOfferOpen + "tap watch_vid.list.Down_Arr\nwait 500\nexpect watch_vid.list.content y 0\n"
                                    "expect selected 12\n";
  for (int y = -390; y >= -1560; y -= 390)
    script += "tap watch_vid.list.Up_Arr\nwait 500\nexpect watch_vid.list.content y " + std::to_string(y) + "\n";
  script += "tap watch_vid.list.Up_Arr\nwait 500\nexpect watch_vid.list.content y -1560\n";
  script += "tap watch_vid.list.Down_Arr\nwait 500\nexpect watch_vid.list.content y -1170\n";
  EXPECT_EQ(game.run(script), "");
}

TEST(HintPanel, AStepDeselectsAndHoldsInputUntilItsTweenEnds) {
  GameRun game;
  game.start();
  // A second press during the step reaches nothing: the driver says where it went.
  EXPECT_EQ(game.run(kOfferOpen + "tap watch_vid.list.Up_Arr\nexpect selected 0\nexpect caption 1\n"
                                  "expect field input false\nwait 250\n"
                                  "tap watch_vid.list.Up_Arr\nwait 249\nexpect field input false\n"
                                  "wait 1\nexpect field input true\nexpect watch_vid.list.content y -390\n"),
            "note: line 17: the tap at 604 378.75 reached the stage (Stage), not watch_vid.list.Up_Arr\n");
}

}  // namespace
