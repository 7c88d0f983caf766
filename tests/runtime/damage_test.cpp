// Change tracking: the stage area a tick reports as damaged matches what a
// player could see change, and nothing else.
#include <gtest/gtest.h>

#include <memory>

#include "platform/cairo/cairo_graphics.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"
#include "tests/support/inline_art.h"

namespace {

using rt::Rect;

// A backdrop, a box at 100,100, an empty clip that plays, a clip whose three
// frames show the same rectangle, a hidden box and a clock text.
const char* kDamageScene = R"([
  {"name": "Root", "frames": 1, "layers": [{"name": "a", "placements": [
    {"rect": [0, 0, 800, 480], "fill": "#203040"},
    {"name": "box", "symbol": "Box", "x": 100, "y": 100},
    {"name": "panel", "symbol": "Empty"},
    {"name": "same", "symbol": "Same", "x": 600, "y": 300},
    {"name": "hidden", "symbol": "Holder", "x": 400, "y": 50, "visible": false},
    {"name": "clock", "field": "00:00", "box": [10, 440, 60, 24], "font": {"size": 16}, "color": "#fff"}]}]},
  {"name": "Box", "layers": [{"name": "a", "placements": [{"rect": [0, 0, 50, 40], "fill": "#ff0000"}]}]},
  {"name": "Empty", "frames": 41, "layers": []},
  {"name": "Same", "frames": 3, "layers": [{"name": "a", "placements": [{"rect": [0, 0, 30, 30], "fill": "#00ff00"}]}]},
  {"name": "Holder", "layers": [{"name": "a", "placements": [{"name": "inner", "symbol": "Box"}]}]}
])";

// Starts each test from a first frame taken as drawn, with no damage left, so whatever damage()
// reports afterwards was caused by the test.
class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Services services;
    services.graphics = &graphics;
    runtime = std::make_unique<rt::Runtime>(testing_support::inlineArt(kDamageScene), classes, services);
    root = runtime->start();
    ASSERT_TRUE(root);
    runtime->advanceFrames(1);
    runtime->clearDamage();  // as a platform does once it drew the first frame
  }
  // The name must belong to a direct child of the root, as the result is dereferenced unchecked.
  // "inner", for one, has to be reached through its holder.
  rt::DisplayObject& child(const char* name) { return *root->childByName(name); }
  const rt::DamageRegion& damage() { return runtime->damage(); }
  bool covered(const Rect& r) { return damage().covers(r); }
  // Asks about a single point, where covered() needs a whole area. The tests use covered() to show
  // that a change is reported and this to show that places far from it are not.
  bool touched(rt::Point p) {
    for (const Rect& r : damage().rects())
      if (r.contains(p)) return true;
    return false;
  }

  // Declared ahead of the runtime, so it is destroyed after it; the runtime is given a pointer to
  // it through the services.
  plat::CairoGraphics graphics;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  // Points into the present runtime, and is set again whenever SetUp builds a new one.
  rt::MovieClip* root = nullptr;
};

TEST_F(Damage, TicksThatChangeNothingSeenLeaveTheFrameClean) {
  // The generation is compared along with the damage: it must stand still when nothing seen
  // changes, and the next test shows it rising on a move.
  uint64_t generation = runtime->generation();
  // The empty clip plays and the three-frame clip shows the same rectangle on every frame.
  runtime->advanceFrames(50);
  EXPECT_TRUE(damage().empty());
  // Values set to what they already are.
  rt::DisplayObject& box = child("box");
  box.setPosition(100, 100);
  box.setAlpha(1);
  box.setVisible(true);
  box.setFilters({});
  static_cast<rt::TextField&>(child("clock")).setText("00:00");
  root->setChildIndex(&box, root->childIndex(&box));
  runtime->advanceFrames(1);
  EXPECT_TRUE(damage().empty());
  EXPECT_EQ(runtime->generation(), generation);
}

TEST_F(Damage, AMoveDamagesTheOldAndTheNewPlaceOnly) {
  uint64_t generation = runtime->generation();
  child("box").setPosition(300, 200);
  runtime->advanceFrames(1);
  EXPECT_GT(runtime->generation(), generation);
  EXPECT_TRUE(covered({100, 100, 50, 40}));
  EXPECT_TRUE(covered({300, 200, 50, 40}));
  // Both points lie outside even the joint bounds of the two places, x 100 to 350 and y 100 to
  // 240, so the check holds whether or not the region merges them.
  EXPECT_FALSE(touched({600, 400}));
  EXPECT_FALSE(touched({20, 20}));
  runtime->clearDamage();
  // The box now counts as drawn at its new place, so a further tick must not report the move
  // again.
  runtime->advanceFrames(1);
  EXPECT_TRUE(damage().empty());
}

TEST_F(Damage, EachKindOfChangeDamagesWhereTheObjectIs) {
  struct Case {
    const char* what;
    std::function<void(rt::MovieClip&)> change;
    Rect where;
  };
  // Areas are in stage units. Doubling the 50 wide box gives 100, and the default glow must reach
  // at least 4 units past each side, so 100 becomes 96 and 50 by 40 becomes 58 by 48. The text
  // area is set 2 units inside the field's corner at (10, 440).
  const Case cases[] = {
      {"alpha", [](rt::MovieClip& r) { r.childByName("box")->setAlpha(0.5); }, {100, 100, 50, 40}},
      {"hidden", [](rt::MovieClip& r) { r.childByName("box")->setVisible(false); }, {100, 100, 50, 40}},
      {"scale", [](rt::MovieClip& r) { r.childByName("box")->setScaleX(2); }, {100, 100, 100, 40}},
      {"filter", [](rt::MovieClip& r) { r.childByName("box")->setFilters({rt::GlowFilter{}}); }, {96, 96, 58, 48}},
      {"on top", [](rt::MovieClip& r) { r.setChildIndex(r.childByName("box"), r.numChildren() - 1); }, {100, 100, 50, 40}},
      {"removed", [](rt::MovieClip& r) { r.removeChild(r.childByName("box")); }, {100, 100, 50, 40}},
      {"shown", [](rt::MovieClip& r) { r.childByName("hidden")->setVisible(true); }, {400, 50, 50, 40}},
      {"text", [](rt::MovieClip& r) { r.child<rt::TextField>("clock")->setText("00:01"); }, {12, 442, 40, 16}},
  };
  for (const Case& c : cases) {
    // Builds a new scene per case, since changes such as removing the box would spoil the next
    // one.
    SetUp();
    c.change(*root);
    // No tick runs between the change and this question, so damage() has to take in changes made
    // since the last tick.
    EXPECT_TRUE(covered(c.where)) << c.what;
    EXPECT_FALSE(touched({700, 20})) << c.what;
  }
}

TEST_F(Damage, ATextLongerThanItsBoxDamagesAllItsGlyphs) {
  auto& clock = *root->child<rt::TextField>("clock");
  clock.setText("a line far wider than the sixty units of its box");
  // The field's box ends at x 70, while this strip runs on to 262, so damage taken from the box
  // alone would fail.
  EXPECT_TRUE(covered({12, 444, 250, 12}));
}

TEST_F(Damage, AHiddenSubtreeChangesUnseen) {
  auto& holder = static_cast<rt::Container&>(child("hidden"));
  rt::DisplayObject& inner = *holder.childByName("inner");
  inner.setPosition(30, 30);
  inner.setAlpha(0.3);
  // Adding a child is a change of structure, not of a property, and must go unreported too while
  // the parent is hidden.
  holder.addChild(std::make_shared<rt::Container>(*runtime));
  runtime->advanceFrames(1);
  EXPECT_TRUE(damage().empty());
  // Shown, it damages where it now shows.
  holder.setVisible(true);
  // The holder's (400, 50) plus the inner box's new (30, 30) gives (430, 80).
  EXPECT_TRUE(covered({430, 80, 50, 40}));
}

TEST_F(Damage, ChangesUnderAChangedParentAreCoveredByTheParentsPlaces) {
  auto& holder = static_cast<rt::Container&>(child("hidden"));
  holder.setVisible(true);
  runtime->advanceFrames(1);
  runtime->clearDamage();
  // Parent and child both move before the damage is read. The new place adds up to (200, 300), and
  // the old one must still be the place last drawn, (400, 50).
  holder.setPosition(0, 300);
  holder.childByName("inner")->setPosition(200, 0);
  EXPECT_TRUE(covered({400, 50, 50, 40}));   // where it was drawn
  EXPECT_TRUE(covered({200, 300, 50, 40}));  // where it is now
  // This point shares its columns with the old place and its rows with the new one. It lies inside
  // their joint bounds, so the two must stay separate pieces.
  EXPECT_FALSE(touched({420, 320}));
}

TEST(DamageRegion, ManySmallPiecesMergeIntoAFewThatHoldThemAll) {
  rt::DamageRegion region({0, 0, 800, 480});
  std::vector<Rect> added;
  for (int i = 0; i < 300; ++i) {
    // The remainders keep x at 789 or less and y at 469 or less, so each 9 by 9 square lies wholly
    // on the stage and must be covered in full.
    Rect r{double((i * 37) % 790), double((i * 53) % 470), 9, 9};
    region.add(r);
    added.push_back(r);
  }
  EXPECT_LE(region.rects().size(), rt::DamageRegion::kMaxRects);
  for (const Rect& r : added) EXPECT_TRUE(region.covers(r)) << r.x << "," << r.y;
  // Off the stage is no damage; the part on it is.
  rt::DamageRegion edge({0, 0, 800, 480});
  // The result tells whether any of the rectangle fell on the stage.
  EXPECT_FALSE(edge.add({-100, -100, 50, 50}));
  EXPECT_TRUE(edge.empty());
  EXPECT_TRUE(edge.add({790, 470, 50, 50}));
  // Of the 50 by 50 square, the 10 by 10 corner up to (800, 480) is on the stage.
  EXPECT_TRUE(edge.covers({790, 470, 10, 10}));
}

}  // namespace
