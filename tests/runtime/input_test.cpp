// Where a tap goes: geometry, input switches, bubbling, listener identity.
#include <gtest/gtest.h>

#include "runtime/movie_clip.h"
#include "runtime/shape.h"
#include "tests/support/inline_art.h"

namespace {

using testing_support::InlineGame;

// "under" is a big square button; "over" lies on top of its left half, and
// "round" is a circle whose bounding-box corner covers a corner of "under".
const char* kInputArt = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"name": "under", "symbol": "Square", "x": 100, "y": 100},
    {"name": "over", "symbol": "Half", "x": 100, "y": 100},
    {"name": "round", "symbol": "Disc", "x": 300, "y": 300}]}]},
  {"name": "Square", "frames": 1, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 200, 200], "fill": "#00ff00"}]}]},
  {"name": "Half", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 100, 200], "fill": "#0000ff"}, {"name": "inner", "symbol": "Square", "scaleX": 0.1, "scaleY": 0.1}]}]},
  {"name": "Disc", "frames": 1, "layers": [{"name": "a", "placements": [{"ellipse": [-50, -50, 100, 100], "fill": "#ff0000"}]}]}
])";

// googletest builds a new Input for each test, so input switches and listeners set in one test
// never reach the next. The raw pointers refer to objects found through the root clip of this
// fixture's own game.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(kInputArt);
    root = game.start();
    under = root->childByName("under");
    // The cast is needed for childByName and setMouseChildren; it would give null if "over" were
    // not a container.
    over = dynamic_cast<rt::Container*>(root->childByName("over"));
  }
  rt::Stage& stage() { return game.runtime->stage(); }
  // Press and release at one point, which the stage turns into a click when both land on the same
  // object.
  void tap(double x, double y) {
    stage().pointerDown({x, y});
    stage().pointerUp({x, y});
  }
  InlineGame game;
  rt::MovieClip* root = nullptr;
  rt::DisplayObject* under = nullptr;
  rt::Container* over = nullptr;
};

TEST_F(Input, TopmostObjectTakesTheTapAndOffObjectsLetItThrough) {
  // "over" spans x 100 to 200 and "under" 100 to 300, so 150 lies in both and 250 only in "under".
  EXPECT_EQ(stage().tapTarget({150, 150}), over);
  EXPECT_EQ(stage().tapTarget({250, 150}), under);
  over->setMouseEnabled(false);
  EXPECT_EQ(stage().tapTarget({150, 150}), under);
  // Input goes back on before the clip is hidden, so the last check can pass only through
  // visibility.
  over->setMouseEnabled(true);
  over->setVisible(false);
  EXPECT_EQ(stage().tapTarget({150, 150}), under);
}

TEST_F(Input, MouseChildrenOffMakesTheContainerTheTarget) {
  rt::DisplayObject* inner = over->childByName("inner");
  // "inner" is the 200-wide square at a scale of 0.1, so it spans 100 to 120 on the stage and 105
  // falls inside it.
  EXPECT_EQ(stage().tapTarget({105, 105}), inner);
  over->setMouseChildren(false);
  EXPECT_EQ(stage().tapTarget({105, 105}), over);
  over->setMouseEnabled(false);  // off and closed: through to what lies beneath
  EXPECT_EQ(stage().tapTarget({105, 105}), under);
}

TEST_F(Input, HitsFollowTheShapesOwnGeometry) {
  rt::DisplayObject* round = root->childByName("round");
  EXPECT_EQ(stage().tapTarget({300, 300}), round);
  // Inside the disc's bounding box but outside the disc: the square beneath.
  EXPECT_EQ(stage().tapTarget({254, 254}), under);
  EXPECT_TRUE(round->hitTestObject(*under));  // bounding boxes overlap
  // An empty spot yields the stage itself, not null.
  EXPECT_EQ(stage().tapTarget({700, 50}), &stage());  // nothing drawn there
}

TEST_F(Input, EventsBubbleAndAListenerAddedTwiceRunsOnce) {
  std::vector<std::string> seen;
  // The same key "a" is used on three objects below without a clash: duplicates count per object,
  // not across the tree.
  auto key = [](const char* id) { return rt::ListenerKey{nullptr, id}; };
  // The star marks the call in which the event is on the very object that was tapped; calls
  // reached by bubbling have none.
  auto record = [&](const char* who) { return [&seen, who](rt::PointerEvent& e) { seen.push_back(std::string(who) + (e.target == e.currentTarget ? "*" : "")); }; };
  rt::DisplayObject* inner = over->childByName("inner");
  EXPECT_TRUE(inner->addEventListener(rt::EventType::Click, key("a"), record("inner")));
  EXPECT_FALSE(inner->addEventListener(rt::EventType::Click, key("a"), record("inner")));
  over->addEventListener(rt::EventType::Click, key("a"), record("over"));
  root->addEventListener(rt::EventType::Click, key("a"), record("root"));
  tap(105, 105);
  EXPECT_EQ(seen, (std::vector<std::string>{"inner*", "over", "root"}));
  seen.clear();
  EXPECT_TRUE(inner->removeEventListener(rt::EventType::Click, key("a")));
  tap(105, 105);
  // "inner" is still the target without its listener, so "over" is reached by bubbling and gets no
  // star.
  EXPECT_EQ(seen, (std::vector<std::string>{"over", "root"}));
}

// The steps of 1 and 100 make the total show which member ran.
struct Counter {
  int clicks = 0;
  void onClick(rt::PointerEvent&) { ++clicks; }
  void other(rt::PointerEvent&) { clicks += 100; }
};

TEST_F(Input, MemberListenersAreKeyedByObjectAndMember) {
  Counter c;
  EXPECT_TRUE(under->on(rt::EventType::Click, &c, &Counter::onClick));
  EXPECT_FALSE(under->on(rt::EventType::Click, &c, &Counter::onClick));
  EXPECT_TRUE(under->on(rt::EventType::Click, &c, &Counter::other));
  EXPECT_TRUE(under->off(rt::EventType::Click, &c, &Counter::other));
  tap(250, 150);
  // A doubled onClick would give 2, and an "other" that survived its removal would give 101.
  EXPECT_EQ(c.clicks, 1);
}

TEST_F(Input, ClickNeedsDownAndUpOnTheSameObject) {
  int clicks = 0, downs = 0;
  under->addEventListener(rt::EventType::Click, {nullptr, "c"}, [&](rt::PointerEvent&) { ++clicks; });
  under->addEventListener(rt::EventType::PointerDown, {nullptr, "d"}, [&](rt::PointerEvent&) { ++downs; });
  stage().pointerDown({250, 150});
  // Released where only the stage is hit, so the press has no matching release on "under".
  stage().pointerUp({700, 50});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 0);
  tap(250, 150);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, HandCursorShowsOverButtons) {
  EXPECT_FALSE(stage().handCursorAt({250, 150}));
  under->setButtonMode(true);
  EXPECT_TRUE(stage().handCursorAt({250, 150}));
  // Button mode stays on here; the hand needs both switches.
  under->setUseHandCursor(false);
  EXPECT_FALSE(stage().handCursorAt({250, 150}));
}

TEST_F(Input, AListenerOnADestroyedClipIsDropped) {
  struct Watcher : rt::MovieClip {
    using MovieClip::MovieClip;
    int clicks = 0;
    void onClick(rt::PointerEvent&) { ++clicks; }
  };
  // The watcher is never placed on the stage. The shared pointer keeps its memory valid after
  // destroy(), so clicks can still be read, and it is destroy() rather than the freeing of the
  // object that must end the listening.
  auto watcher = std::make_shared<Watcher>(*game.runtime, *game.runtime->library().symbol("Square"));
  under->on(rt::EventType::Click, watcher.get(), &Watcher::onClick);
  tap(250, 150);
  watcher->destroy();
  tap(250, 150);
  EXPECT_EQ(watcher->clicks, 1);
}

}  // namespace
