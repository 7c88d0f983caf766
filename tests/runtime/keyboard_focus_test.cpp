// The focus ring: which objects are stops, their order, what Enter and the
// drag keys send, and the ring's damage.
#include <gtest/gtest.h>

#include "runtime/keyboard_focus.h"
#include "runtime/movie_clip.h"
#include "tests/support/inline_art.h"

namespace {

using testing_support::InlineGame;

// Three buttons in two rows: "b" sits a little lower than "a" but on the same
// row, "c" below. "low" lies beneath "cover", a panel drawn over it; "box"
// holds "inner"; "plain" takes taps but listens for none.
const char* kKeyboardFocusArt = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"name": "b", "symbol": "Button", "x": 300, "y": 30},
    {"name": "a", "symbol": "Button", "x": 20, "y": 20},
    {"name": "c", "symbol": "Button", "x": 20, "y": 200},
    {"name": "plain", "symbol": "Button", "x": 400, "y": 200},
    {"name": "low", "symbol": "Button", "x": 600, "y": 300},
    {"name": "box", "symbol": "Box", "x": 100, "y": 380},
    {"name": "cover", "symbol": "Panel", "x": 560, "y": 260}]}]},
  {"name": "Button", "frames": 1, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 60, 40], "fill": "#3366cc"}]}]},
  {"name": "Box", "frames": 1, "layers": [{"name": "a", "placements": [{"name": "inner", "symbol": "Button"}]}]},
  {"name": "Panel", "frames": 1, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 200, 150], "fill": "#ffffff"}]}]}
])";

// The members are public because the case table's lambdas reach them through a Focus&, which C++
// would refuse for protected members even inside a derived test class.
class Focus : public ::testing::Test {
 public:
  // One test also calls this by hand to start over with a new game, so everything that depends on
  // the art has to be set again here.
  void SetUp() override {
    game.load(kKeyboardFocusArt);
    root = game.start();
    // A click listener is what makes a button a candidate for a stop. "plain", "box" and "cover"
    // get none.
    for (const char* name : {"a", "b", "c", "low"}) listen(*part(name), name);
    listen(*inner(), "inner");
    game.frames(1);
  }
  // Looked up by name on each call, so after a second SetUp it finds the new game's object instead
  // of an old pointer.
  rt::DisplayObject* part(const char* name) { return root->childByName(name); }
  rt::DisplayObject* inner() { return root->child<rt::Container>("box")->childByName("inner"); }
  // Only the pointer to the name is captured, so the text must outlive the listener; the callers
  // pass string literals.
  void listen(rt::DisplayObject& o, const char* name) {
    o.addEventListener(rt::EventType::Click, {nullptr, "test"}, [this, name](rt::PointerEvent&) { clicks.push_back(name); });
  }
  rt::KeyboardFocus& focus() { return game.runtime->keyboard(); }
  // The usual stops in reading order, less those given. "low" is not in the list, so a case that
  // uncovers it has to spell out its whole order.
  std::vector<rt::DisplayObject*> without(std::initializer_list<rt::DisplayObject*> gone) {
    std::vector<rt::DisplayObject*> all{part("a"), part("b"), part("c"), inner()};
    std::erase_if(all, [&](rt::DisplayObject* o) { return std::find(gone.begin(), gone.end(), o) != gone.end(); });
    return all;
  }
  InlineGame game;
  rt::MovieClip* root = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(Focus, StopsComeInReadingOrderAndTabWrapsBothWays) {
  // "low" is under the panel, "plain" listens for nothing: neither is a stop.
  EXPECT_EQ(focus().stops(), without({}));
  std::vector<rt::DisplayObject*> seen;
  // Four stops and five presses: the first Tab enters the ring at "a", the fifth wraps round to it
  // again.
  for (int i = 0; i < 5; ++i) {
    focus().press(rt::Key::Tab);
    seen.push_back(focus().focused());
  }
  EXPECT_EQ(seen, (std::vector<rt::DisplayObject*>{part("a"), part("b"), part("c"), inner(), part("a")}));
  focus().press(rt::Key::ShiftTab);
  EXPECT_EQ(focus().focused(), inner());
}

TEST_F(Focus, HiddenInputOffAndCoveredObjectsAreSkipped) {
  // The expected stops are a function, not a list, because the objects they name exist only once
  // SetUp has run for that case.
  struct Case {
    const char* what;
    std::function<void(Focus&)> change;
    std::vector<rt::DisplayObject*> (*expected)(Focus&);
  };
  // The stage is 480 high, so y 520 puts "c" wholly below it. "low" fills 600 to 660 by 300 to
  // 340, inside the panel's 560 to 760 by 260 to 410; once the panel lets taps through, "low"
  // comes between "c" at y 200 and "inner" at 380.
  const std::vector<Case> cases = {
      {"hidden", [](Focus& f) { f.part("b")->setVisible(false); }, [](Focus& f) { return f.without({f.part("b")}); }},
      {"input off", [](Focus& f) { f.part("c")->setMouseEnabled(false); }, [](Focus& f) { return f.without({f.part("c")}); }},
      {"parent keeps its children's taps",
       [](Focus& f) { f.root->child<rt::Container>("box")->setMouseChildren(false); },
       [](Focus& f) { return f.without({f.inner()}); }},
      {"hidden parent", [](Focus& f) { f.part("box")->setVisible(false); }, [](Focus& f) { return f.without({f.inner()}); }},
      {"off the stage", [](Focus& f) { f.part("c")->setY(520); }, [](Focus& f) { return f.without({f.part("c")}); }},
      {"cover lets taps through",
       [](Focus& f) { f.part("cover")->setMouseEnabled(false); },
       [](Focus& f) { return std::vector<rt::DisplayObject*>{f.part("a"), f.part("b"), f.part("c"), f.part("low"), f.inner()}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, or the changes would add up from row to row.
    SetUp();
    c.change(*this);
    EXPECT_EQ(focus().stops(), c.expected(*this));
  }
}

TEST_F(Focus, EnterAndSpaceTapTheFocusedStop) {
  focus().press(rt::Key::Enter);  // nothing focused yet: nothing tapped
  focus().press(rt::Key::Tab);
  focus().press(rt::Key::Tab);
  focus().press(rt::Key::Enter);
  focus().press(rt::Key::Tab);
  focus().press(rt::Key::Space);
  // Two Tabs lead to "b" for Enter and a third to "c" for Space; the first Enter left no entry.
  EXPECT_EQ(clicks, (std::vector<std::string>{"b", "c"}));
  // A stop that a panel now covers is not tapped through the panel.
  part("c")->setPosition(600, 300);
  // "c" now shares its place with "low" under the panel, so an unchanged count also shows that
  // "low" was not tapped instead.
  focus().press(rt::Key::Enter);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Focus, ADragIsPickedUpOnItsStartAndDroppedOnATarget) {
  rt::DisplayObject* start = part("a");
  rt::DisplayObject* target = part("c");
  // Targets are passed as handles, the start as the object itself.
  focus().offerDrag(*start, {target->handle()});
  std::vector<std::string> stageSaw;
  // Logs the event with its target's name; a target other than the two drag ends shows as "?" and
  // fails the comparison.
  auto record = [&](const char* what) {
    return [&stageSaw, what, this](rt::PointerEvent& e) {
      stageSaw.push_back(std::string(what) + " " + (e.target == part("a") ? "a" : e.target == part("c") ? "c" : "?"));
    };
  };
  // Pointer events bubble up to the stage, so listening there records the whole gesture in order,
  // whichever object it hits.
  rt::Stage& stage = game.runtime->stage();
  stage.addEventListener(rt::EventType::PointerDown, {nullptr, "t"}, record("down"));
  stage.addEventListener(rt::EventType::PointerMove, {nullptr, "t"}, record("move"));
  stage.addEventListener(rt::EventType::PointerUp, {nullptr, "t"}, record("up"));

  focus().press(rt::Key::Tab);
  // "a" has a click listener as well as a drag offer; the offer takes precedence and Enter picks
  // up instead of tapping.
  focus().press(rt::Key::Enter);
  EXPECT_EQ(focus().carried(), start);
  EXPECT_TRUE(stageSaw.empty());  // picking up sends nothing yet
  // While something is carried the ring shrinks to the start and its targets, so a single Tab goes
  // from "a" straight to "c", past "b".
  EXPECT_EQ(focus().stops(), (std::vector<rt::DisplayObject*>{start, target}));
  focus().press(rt::Key::Tab);
  focus().press(rt::Key::Enter);
  // The whole gesture is sent at the drop: the press on the start, then the move and release on
  // the target.
  EXPECT_EQ(stageSaw, (std::vector<std::string>{"down a", "move c", "up c"}));
  EXPECT_EQ(focus().carried(), nullptr);
  EXPECT_EQ(focus().focused(), start);
  // Enter on the start itself puts the drag down without sending anything.
  focus().press(rt::Key::Enter);
  focus().press(rt::Key::Enter);
  EXPECT_EQ(stageSaw.size(), 3u);
  // Both ends listen for clicks, so an empty list shows that neither the drop nor the put-down
  // counted as a tap.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Focus, TheRingReportsItsDamageFollowsItsStopAndHidesWithIt) {
  // Cleared first, so damage from starting the game cannot satisfy the check on the ring.
  game.runtime->clearDamage();
  focus().press(rt::Key::Tab);
  rt::Rect ring = focus().ring();
  EXPECT_FALSE(ring.empty());
  EXPECT_TRUE(containsRect(ring, part("a")->bounds()));
  EXPECT_TRUE(game.runtime->damage().covers(ring));

  game.runtime->clearDamage();
  game.frames(1);
  EXPECT_TRUE(game.runtime->damage().empty());  // a still ring draws nothing again

  part("a")->setX(40);
  // The ring catches up with its stop when a frame runs. Moving "a" from x 20 to 40 shifts the
  // ring by the same 20.
  game.frames(1);
  EXPECT_EQ(focus().ring().x, ring.x + 20);
  part("a")->setVisible(false);
  game.runtime->clearDamage();
  game.frames(1);
  EXPECT_TRUE(focus().ring().empty());
  // The area to repaint is where the ring was last drawn, 20 to the right of the saved rectangle,
  // not where it first appeared.
  EXPECT_TRUE(game.runtime->damage().covers({ring.x + 20, ring.y, ring.width, ring.height}));
}

TEST_F(Focus, ArrowKeysGoToTheScrollerWhichIsNoStop) {
  std::vector<rt::Key> scrolled;
  focus().setScroller(*part("b"), [&](rt::Key k) { scrolled.push_back(k); });
  // No Tab comes first: the arrows reach the scroller with nothing focused, and press returns true
  // for them.
  EXPECT_TRUE(focus().press(rt::Key::Down));
  EXPECT_TRUE(focus().press(rt::Key::Left));
  EXPECT_EQ(scrolled, (std::vector<rt::Key>{rt::Key::Down, rt::Key::Left}));
  // "b" has a click listener and would be a stop, but being the scroller takes it out of the ring.
  EXPECT_EQ(focus().stops(), without({part("b")}));
}

}  // namespace

namespace {

// The backdrop runs from -10 to 810 across and -10 to 490 down, past all four edges of the 800 by
// 480 stage. A ring drawn round it would be out of sight.
TEST(FocusRing, AStopAsLargeAsTheStageIsRingedAlongItsEdge) {
  InlineGame game;
  game.load(R"([{"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
                  {"name": "backdrop", "symbol": "Back"}]}]},
                {"name": "Back", "frames": 1, "layers": [{"name": "a", "placements": [
                  {"rect": [-10, -10, 820, 500], "fill": "#000000"}]}]}])");
  rt::MovieClip* root = game.start();
  // The listener does nothing; it is there to make the backdrop a stop.
  root->childByName("backdrop")->addEventListener(rt::EventType::Click, {nullptr, "close"}, [](rt::PointerEvent&) {});
  rt::KeyboardFocus& focus = game.runtime->keyboard();
  focus.press(rt::Key::Tab);
  rt::Rect ring = focus.ring();
  EXPECT_FALSE(ring.empty());
  EXPECT_TRUE(containsRect({0, 0, 800, 480}, ring)) << ring.x << " " << ring.y << " " << ring.width << " " << ring.height;
  // Staying inside the stage is not enough: the ring may lose less than 20 of the 800 in width, so
  // it has to run near the edge.
  EXPECT_GT(ring.width, 780);
}

}  // namespace
