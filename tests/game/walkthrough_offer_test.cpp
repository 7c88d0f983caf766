// The walkthrough offer on the game's own art: its state table, the clocks
// and the music held while it is open, and a new game asking for a video again.
#include <gtest/gtest.h>

#include "game/services/ad_config.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

const std::string kPage(game::ad_config::address(game::ad_config::Page::Walkthrough));
// Leaves the offer open, so each script built on it starts with its first step after that.
const std::string kOpen = std::string(GameRun::kIntoTheRooms) + "tap walk_btn\n";

// One case of the table: the name is shown when it fails, and the script holds both the steps and
// the expectations.
struct Row {
  const char* name;
  std::string script;  // from the offer open
};

// Yes asks for a video, and what comes back decides: filled, it plays; not filled, the page opens
// instead and the offer closes. Saying no while waiting withdraws the wish but not the request, so
// a video that arrives later is kept ready for the next yes, and a request that fails opens no
// page.
TEST(WalkthroughOffer, EveryRowOfTheStateTable) {
  // An expectation with nothing after "sounds" or "browser" means an empty list. The browser list
  // keeps each page opened during the run: in the last row closing the video opens one, and the
  // two later taps on yes make it two and then three.
  const Row rows[] = {
      {"closed + walkthrough button: open, held, silent",
       "expect watch_vid visible true\nexpect flag Hint_clicked true\nexpect sounds \n"},
      {"open + no: closed, music back",
       "tap watch_vid.vidNo_Btn\nexpect watch_vid visible false\nexpect flag Hint_clicked false\n"
       "expect sounds bgSound\nexpect video none\n"},
      {"open + yes: waiting for an ad, the offer stays",
       "tap watch_vid.vid_Btn\nexpect video requested\nexpect watch_vid visible true\nexpect flag yes_Clicked false\n"
       "expect browser \n"},
      {"open + yes while offline: nothing happens",
       "network off\ntap watch_vid.vid_Btn\nexpect video none\nexpect watch_vid visible true\nexpect browser \n"},
      {"open + yes without the service: the page at once, the offer stays",
       "video unsupported\ntap watch_vid.vid_Btn\nexpect video unsupported\nexpect watch_vid visible true\n"
       "expect browser " + kPage + "\n"},
      {"waiting + request filled: the video plays",
       "tap watch_vid.vid_Btn\nvideo fill\nexpect video showing\nexpect flag Hint_clicked true\n"},
      {"waiting + request not filled: closed, page opened",
       "tap watch_vid.vid_Btn\nvideo nofill\nexpect watch_vid visible false\nexpect flag Hint_clicked false\n"
       "expect browser " + kPage + "\nexpect flag screenDismiss false\n"},
      {"waiting + no, then filled: closed, no video; the next yes shows the one that came",
       "tap watch_vid.vid_Btn\ntap watch_vid.vidNo_Btn\nvideo fill\nexpect video ready\nexpect watch_vid visible false\n"
       "expect flag Hint_clicked false\nexpect sounds bgSound\ntap walk_btn\ntap watch_vid.vid_Btn\nexpect video showing\n"},
      {"waiting + no, then not filled: closed, no page",
       "tap watch_vid.vid_Btn\ntap watch_vid.vidNo_Btn\nvideo nofill\nexpect video none\nexpect browser \n"
       "tap walk_btn\ntap watch_vid.vid_Btn\nexpect video requested\n"},
      {"waiting + no + yes again before it comes: it plays",
       "tap watch_vid.vid_Btn\ntap watch_vid.vidNo_Btn\ntap walk_btn\ntap watch_vid.vid_Btn\nvideo fill\n"
       "expect video showing\n"},
      {"video playing + close: closed, page opened, dismissed",
       "tap watch_vid.vid_Btn\nvideo fill\nvideo close\nexpect watch_vid visible false\n"
       "expect flag Hint_clicked false\nexpect flag screenDismiss true\nexpect browser " + kPage + "\n"},
      {"after a closed video, yes opens the page at once and the offer stays; no still closes it",
       "tap watch_vid.vid_Btn\nvideo fill\nvideo close\ntap walk_btn\ntap watch_vid.vid_Btn\nexpect video none\n"
       "expect watch_vid visible true\nexpect browser " + kPage + " " + kPage + "\n"
       "tap watch_vid.vid_Btn\nexpect browser " + kPage + " " + kPage + " " + kPage + "\n"
       "tap watch_vid.vidNo_Btn\nexpect watch_vid visible false\n"},
  };
  // Each row gets a game of its own, because the opened pages, the video request and the dismissed
  // flag would otherwise carry over into the next row's expectations.
  for (const Row& row : rows) {
    GameRun game;
    game.start();
    // Starting from -1 means the check for 0 passes only if the run has really reported a status.
    int status = -1;
    EXPECT_EQ(game.run(kOpen + row.script, &status), "") << row.name;
    EXPECT_EQ(status, 0) << row.name;
  }
}

TEST(WalkthroughOffer, TheClocksAndTheMusicHoldWhileItIsOpenEvenAcrossTheBackground) {
  GameRun game;
  game.start("ARM");
  // The first clock reads 3 after three seconds. Seven seconds then pass with the offer open, one
  // of them in the background, and both clocks still read 3 and 417. After no, one more second
  // gives 4, so the held time is not made up afterwards. The music is checked after the return
  // from the background too, since coming back must not start it under an open offer.
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     "wait 3000\nprint field timerunss\nprint field timeCnt\ntap walk_btn\nwait 5000\n"
                     "deactivate\nwait 1000\nactivate\nwait 1000\nexpect sounds \n"
                     "print field timerunss\nprint field timeCnt\ntap watch_vid.vidNo_Btn\nwait 1000\n"
                     "print field timerunss\nexpect sounds bgSound\n"),
            "3\n417\n3\n417\n4\n");
}

TEST(WalkthroughOffer, ANewGameAsksForAVideoAgain) {
  GameRun game;
  game.start();
  // Closing the video sets screenDismiss, and from then on yes would open the page directly. The
  // reset clears the flag, so the same two taps end in a new request. The offer has to be opened
  // again first, because closing the video closed it.
  EXPECT_EQ(game.run(kOpen + "tap watch_vid.vid_Btn\nvideo fill\nvideo close\nexpect flag screenDismiss true\n"
                             "call reset_fun\nexpect flag screenDismiss false\n"
                             "tap walk_btn\ntap watch_vid.vid_Btn\nexpect video requested\n"),
            "");
}

TEST(WalkthroughOffer, TheServiceIsSetUpWithTheVideoIdentifiers) {
  GameRun game;
  game.start();
  EXPECT_EQ(game.run("print field cur_app_id\nprint field cur_video_zone\n"),
            std::string(game::ad_config::kVideoAppId) + "\n" + game::ad_config::kVideoZone + "\n");
  // The fields printed above are the game's own copies. These checks ask the platform's service
  // itself, which could have been set up with other values while the fields were right.
  EXPECT_EQ(game.platform().videoAds().appId(), game::ad_config::kVideoAppId);
  EXPECT_EQ(game.platform().videoAds().zone(), game::ad_config::kVideoZone);
}

}  // namespace
