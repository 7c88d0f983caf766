// The connectivity watch on the game's own art: offline before play, lost
// and back within the notice's two seconds, reconnection during an ad break
// and on the final screen, and a list of several interfaces.
#include <gtest/gtest.h>

#include "runtime/movie_clip.h"
#include "tests/support/game_run.h"

namespace {

using testing_support::GameRun;

// How many banners the ad service has delivered so far.
int bannersReceived(GameRun& game) {
  const std::string ads = game.run("print ads\n");
  int n = 0;
  // Each search restarts one character past the last match, so every delivery line in the printed
  // log counts once. The result is a running total, so a caller has to compare two readings to see
  // whether a new banner came.
  for (size_t at = ads.find("ads: ad received"); at != std::string::npos; at = ads.find("ads: ad received", at + 1)) ++n;
  return n;
}

TEST(Connectivity, OfflineBeforePlayHoldsNothingUntilTheFirstCheckInTheRooms) {
  GameRun game;
  game.start();
  // The 3000 ms offline before play is longer than the notice's 2000 ms delay, so a check already
  // running would have shown the popup by then. After the tap on next_btn the delay is pinned to
  // the millisecond: hidden at 1999, visible at 2000.
  EXPECT_EQ(game.run("wait 5000\nframes 251\nnetwork off\nwait 3000\nexpect popUp visible false\nexpect flag monVal false\n"
                     "tap play_btn\nwait 800\nexpect flag monVal false\n"
                     // The room frame's recheck clip runs the first check of play.
                     "tap next_btn\nexpect flag monVal true\nwait 1999\nexpect popUp visible false\n"
                     "wait 1\nexpect popUp visible true\nexpect sounds \n"
                     "wait 5000\nexpect field timerunss 0\n"),
            "");
}

TEST(Connectivity, LostAndBackWithinTwoSecondsShowsNoNoticeAndBringsTheMusicBack) {
  GameRun game;
  game.start();
  // The network returns 1000 ms into the 2000 ms delay. The last 3000 ms run past the moment the
  // notice was due, which shows that the pending notice was dropped and not just late.
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) +
                     "wait 1000\nnetwork off\nexpect flag monVal true\nexpect field hasWifi false\n"
                     "wait 1000\nnetwork on\nexpect flag monVal false\nexpect popUp visible false\n"
                     "expect sounds bgSound\nwait 3000\nexpect popUp visible false\n"),
            "");
}

TEST(Connectivity, OfflineTheNoticeHoldsTheGameAndGoesWhenTheDeviceIsBack) {
  GameRun game;
  game.start();
  // Only the two print commands add output, as an expect that holds prints nothing. Equal readings
  // of 3, taken 10000 ms apart, show the play clock standing still under the notice.
  EXPECT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "wait 3000\nnetwork off\nwait 2000\n"
                     "expect popUp visible true\nexpect sounds \nprint field timerunss\nwait 10000\n"
                     "print field timerunss\nexpect popUp input true\nnetwork on\nexpect popUp visible false\n"
                     "expect sounds bgSound\nexpect banner smart\n"),
            "3\n3\n");
}

TEST(Connectivity, ReconnectionDuringAnAdBreakBringsTheMusicButNotTheBanner) {
  GameRun game;
  game.start();
  ASSERT_EQ(game.run(std::string(GameRun::kIntoTheRooms) + "wait 420000\nexpect nMc label adv\nnetwork off\nwait 2000\n"
                     "expect popUp visible true\n"),
            "");
  // Read after the break has begun and the network is lost, so banners from earlier play are
  // already in the baseline and only one caused by the reconnection could change it.
  const int banners = bannersReceived(game);
  EXPECT_EQ(game.run("network on\nexpect flag monVal false\nexpect popUp visible false\nexpect sounds bgSound\n"), "");
  EXPECT_EQ(bannersReceived(game), banners);
}

TEST(Connectivity, ReconnectionOnTheFinalScreenClearsTheNoticeWithoutBannerOrMusic) {
  GameRun game;
  game.start();
  ASSERT_EQ(game.run(GameRun::kIntoTheRooms), "");
  // Jumps the root timeline straight to the final screen instead of playing through the game.
  static_cast<rt::MovieClip*>(game.platform().runtime().root())->gotoAndStop("finalpages");
  EXPECT_EQ(game.run("network off\nwait 2000\nexpect popUp visible true\nnetwork on\nexpect popUp visible false\n"
                     "expect flag monVal false\nexpect banner none\nexpect sounds \n"),
            "");
}

TEST(Connectivity, TheFirstActiveInterfaceOfSeveralCountsAndAnEmptyListKeepsTheLastResult) {
  GameRun game;
  game.start();
  ASSERT_EQ(game.run(GameRun::kIntoTheRooms), "");
  plat::HeadlessNetworkInfo& network = game.platform().network();
  network.setInterfaces({{"eth0", false}, {"wlan0", false}});
  EXPECT_EQ(game.run("wait 0\nexpect flag monVal true\n"), "");
  // The active interface sits between two inactive ones, so a check of only the first or only the
  // last entry would fail here.
  network.setInterfaces({{"eth0", false}, {"wlan0", true}, {"usb0", false}});
  EXPECT_EQ(game.run("wait 0\nexpect flag monVal false\nexpect field hasWifi true\n"), "");
  // 3000 ms outlasts the notice's delay, so an empty list taken as a loss would show the popup.
  network.setInterfaces({});
  EXPECT_EQ(game.run("wait 3000\nexpect flag monVal false\nexpect popUp visible false\n"), "");
}

}  // namespace
