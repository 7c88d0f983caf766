// The art contract of the Workshop cabinet, the gear machine with its cover,
// and the Hall panel's mirror: the children, frames and labels their classes
// use, taps that reach what they should (a finger's size, nothing covering
// them, the closed door keeping the opener out of reach), and where they lie.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "tests/support/game_art.h"
#include "tests/support/plain_art_test.h"

namespace {

constexpr double kCabinetFinger = 40;

class PlaceArt : public testing_support::PlainArtTest {
 protected:
  void TearDown() override {
    if (shown) runtime->stage().removeChild(shown);
  }
  // `symbol` on `frame`, on the stage at 0, 0: these clips draw in stage space.
  rt::MovieClip& show(const std::string& symbol, int frame) {
    if (shown) runtime->stage().removeChild(shown);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(runtime->library().create(symbol));
    EXPECT_TRUE(clip) << symbol;
    shown = runtime->stage().addChild(clip);
    clip->gotoAndStop(frame);
    return *clip;
  }
  static rt::Point centre(const rt::Rect& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }
  // Whether a tap at the centre of `target` reaches it (or something inside it).
  static bool reaches(rt::DisplayObject& target) {
    rt::DisplayObject* hit = runtime->stage().tapTarget(centre(target.bounds(&runtime->stage())));
    for (; hit; hit = hit->parent())
      if (hit == &target) return true;
    return false;
  }
  static void expectFingerSized(rt::DisplayObject& o, const std::string& what) {
    rt::Rect b = o.bounds(&runtime->stage());
    EXPECT_GE(std::min(b.width, b.height), kCabinetFinger) << what;
  }
  rt::DisplayObject* shown = nullptr;
};

TEST_F(PlaceArt, TheCabinetKeepsItsOpenerBehindTheDoorUntilItsLatchesOpen) {
  const rt::Symbol& s = testing_support::symbolNamed("Symbol60_552");
  ASSERT_EQ(s.frames, 3);
  const rt::Placement* opener = testing_support::placementNamed(s, "opener");
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->firstFrame, 1) << "one opener over the three frames, armed on frame 1";
  EXPECT_EQ(opener->lastFrame, 3);

  rt::MovieClip& closed = show("Symbol60_552", 1);
  EXPECT_FALSE(reaches(*closed.childByName("opener"))) << "the closed door takes the tap";
  std::vector<rt::Rect> latches;
  for (const char* name : {"d1", "d2", "d3"}) {
    SCOPED_TRACE(name);
    const rt::Placement* p = testing_support::placementNamed(s, name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lastFrame, 1);
    auto* latch = closed.child<rt::MovieClip>(name);
    ASSERT_NE(latch, nullptr);
    EXPECT_EQ(latch->totalFrames(), 2) << "closed, open";
    EXPECT_TRUE(reaches(*latch));
    expectFingerSized(*latch, name);
    rt::Rect b = latch->bounds(&runtime->stage());
    for (const rt::Rect& o : latches)
      EXPECT_FALSE(b.x < o.x + o.width && o.x < b.x + b.width && b.y < o.y + o.height && o.y < b.y + b.height);
    latches.push_back(b);
  }

  for (int frame : {2, 3}) {
    SCOPED_TRACE(frame);
    rt::MovieClip& open = show("Symbol60_552", frame);
    EXPECT_TRUE(reaches(*open.childByName("opener")));
    expectFingerSized(*open.childByName("opener"), "opener");
    EXPECT_EQ(open.childByName("d1"), nullptr);
    // The small box lies directly in the cabinet, its closed view open to a tap.
    rt::MovieClip* lock = nullptr;
    for (int k = 0; k < open.numChildren(); ++k)
      if (auto* c = dynamic_cast<rt::MovieClip*>(open.childAt(k)); c && c->symbol().name == "Symbol142_847") lock = c;
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(reaches(*lock->childByName("w2")));
  }
  // On top of the workbench's zoomed view, so the box's close-up covers the other clips.
  const rt::Symbol& bench = testing_support::symbolNamed(
      testing_support::placementNamed(testing_support::symbolNamed("Symbol42_831"), "m2")->symbol);
  int top = -1, mine = -1;
  for (const rt::DisplayItem& item : bench.items) {
    if (item.firstFrame() > 2 || item.lastFrame() < 2) continue;
    top = std::max(top, item.z);
    if (item.placement && item.placement->symbol == "Symbol60_552") mine = item.z;
  }
  EXPECT_EQ(mine, top);
}

TEST_F(PlaceArt, TheMachineCoverOffersItsTapOnItsFirstFrameOnlyAndShowsTheGearsWhenOpen) {
  const rt::Symbol& s = testing_support::symbolNamed("Symbol329_768");
  EXPECT_EQ(s.frames, 5);
  EXPECT_EQ(s.frameOf("a3"), 5);
  const rt::Placement* w2 = testing_support::placementNamed(s, "w2");
  ASSERT_NE(w2, nullptr);
  EXPECT_EQ(w2->firstFrame, 1);
  EXPECT_EQ(w2->lastFrame, 1) << "tapped again later it would replay the cover";
  rt::MovieClip& closed = show("Symbol329_768", 1);
  EXPECT_TRUE(reaches(*closed.childByName("w2")));
  expectFingerSized(*closed.childByName("w2"), "w2");
  rt::MovieClip& open = show("Symbol329_768", 5);
  for (const char* name : {"d1", "d2", "d3", "d4"}) EXPECT_NE(open.childByName(name), nullptr) << name;
  EXPECT_EQ(open.childByName("w2"), nullptr);
}

TEST_F(PlaceArt, TheGearSocketHasItsCoverSocketAndReward) {
  const rt::Symbol& s = testing_support::symbolNamed("Symbol81_767");
  ASSERT_EQ(s.frames, 4);
  const rt::Placement* cover = nullptr;
  for (const rt::DisplayItem& item : s.items)
    if (item.placement && item.placement->symbol == "Symbol329_768") cover = item.placement;
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->firstFrame, 1);
  EXPECT_EQ(cover->lastFrame, 1);

  rt::MovieClip& socket = show("Symbol81_767", 2);
  rt::DisplayObject* w3 = socket.childByName("w3");
  ASSERT_NE(w3, nullptr);
  expectFingerSized(*w3, "w3");
  // The socket takes a tap anywhere on it, also on a gear already placed.
  for (const char* name : {"d1", "d2", "d3", "d4"}) {
    rt::DisplayObject* gear = socket.childByName(name);
    ASSERT_NE(gear, nullptr) << name;
    rt::DisplayObject* hit = runtime->stage().tapTarget(centre(gear->bounds(&runtime->stage())));
    EXPECT_EQ(hit, w3) << name;
  }
  rt::MovieClip& solved = show("Symbol81_767", 4);
  rt::DisplayObject* clue = solved.childByName("clue2");
  ASSERT_NE(clue, nullptr);
  EXPECT_TRUE(reaches(*clue));
  expectFingerSized(*clue, "clue2");
}

TEST_F(PlaceArt, TheExitPanelMirrorShowsItsFourPiecesOnTheRoomLooks) {
  const rt::Symbol& mirror = testing_support::symbolNamed("Symbol187_165");
  EXPECT_EQ(mirror.frames, 1);
  for (const char* name : {"d1", "d2", "d3", "d4"}) EXPECT_NE(testing_support::placementNamed(mirror, name), nullptr) << name;
  const rt::Symbol& panel = testing_support::symbolNamed("Symbol4_162");
  for (int frame = 1; frame <= panel.frames; ++frame) {
    int n = 0;
    for (const rt::DisplayItem& item : panel.items)
      if (item.placement && item.placement->symbol == "Symbol187_165" && item.placement->covers(frame)) ++n;
    EXPECT_EQ(n, frame == 2 ? 0 : 1) << "frame " << frame << ": the room looks, not the zoomed view";
  }
}

}  // namespace
