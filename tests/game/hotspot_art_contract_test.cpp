// The art contract of the pick-up and state clips: every child, label and
// frame their code relies on is in the art where the code expects it, read
// from the code's own tables. A child that takes taps must be a clip: a bare
// shape never receives them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/hotspots/Symbol166_246.h"
#include "game/hotspots/Symbol32_854.h"
#include "game/hotspots/Symbol348_888.h"
#include "game/hotspots/Symbol75_631.h"
#include "game/hotspots/Symbol80_752.h"
#include "game/hotspots/pick_up_classes.h"
#include "game/hotspots/pick_up_setup.h"
#include "game/hotspots/state_clip_classes.h"
#include "tests/support/game_art.h"

namespace {

using testing_support::placementNamed;
using testing_support::symbolNamed;

// What one piece of code expects of one symbol.
struct Need {
  std::string symbol;
  int frames = 1;                                       // at least this many
  std::vector<std::pair<std::string, int>> labels = {};  // label at frame
  std::vector<std::pair<std::string, int>> taps = {};    // a tappable clip child shown on the frame
  std::vector<std::pair<std::string, int>> parts = {};   // any child shown on the frame
};

void check(const Need& n) {
  SCOPED_TRACE(n.symbol);
  const rt::Symbol& s = symbolNamed(n.symbol);
  EXPECT_GE(s.frames, n.frames);
  EXPECT_FALSE(s.items.empty()) << "still a placeholder";
  for (const auto& [label, frame] : n.labels) EXPECT_EQ(s.frameOf(label), frame) << label;
  for (const auto& [name, frame] : n.taps) {
    const rt::Placement* p = placementNamed(s, name, frame);
    ASSERT_NE(p, nullptr) << name << " on frame " << frame;
    EXPECT_FALSE(p->symbol.empty()) << name << " is a bare shape and cannot take taps";
  }
  for (const auto& [name, frame] : n.parts) EXPECT_NE(placementNamed(s, name, frame), nullptr) << name << " on frame " << frame;
}

TEST(HotspotArt, EveryPickUpOfTheClipsDrawnSoFarLiesOnItsSetUpFrame) {
  // Clips of other families whose art is still a placeholder wait for it;
  // these are drawn with the pick-ups and must not be skipped.
  std::set<std::string> drawnHere = {"Symbol80_752", "Symbol157copy_219", "Symbol167_248", "Symbol199copy_254",
                                     "Symbol126copy_256"};
  for (const game::PickUpClipRow& row : game::pickUpClipRows()) drawnHere.insert(row.symbol);
  for (const game::PlainTapRow& row : game::plainTapRows()) drawnHere.insert(row.symbol);
  for (const game::SubCloseUpRow& row : game::subCloseUpRows()) drawnHere.insert(row.symbol);
  for (const game::PickUpRow& row : game::pickUpRows()) {
    const rt::Symbol& clip = symbolNamed(row.clip);
    if (clip.items.empty() && !drawnHere.count(row.clip)) continue;
    Need n{row.clip, row.frame, {}, {{row.object, row.frame}}};
    check(n);
    if (row.afterwards && std::string(row.afterwards) != "2") {
      EXPECT_TRUE(clip.frameOf(row.afterwards)) << row.clip << " lacks " << row.afterwards;
    }
  }
}

TEST(HotspotArt, ThePickUpFamiliesAndTheirOpenings) {
  for (const game::PickUpClipRow& row : game::pickUpClipRows()) check({row.symbol});
  for (const game::PlainTapRow& row : game::plainTapRows()) {
    Need n{row.symbol, game::PlainTapPickUp::kOpenFrame, {}, {{"w2", 1}}};
    if (row.openLabel) n.labels.push_back({row.openLabel, game::PlainTapPickUp::kOpenFrame});
    check(n);
  }
  for (const game::SubCloseUpRow& row : game::subCloseUpRows()) {
    Need n{row.symbol, game::SubCloseUp::kSolvedFrame, {{game::SubCloseUp::kSolvedLabel, game::SubCloseUp::kSolvedFrame}},
           {{"w2", 1}, {"Down_btn", game::SubCloseUp::kCloseUpFrame}}};
    for (const game::FlagMirror& m : row.placed)
      if (m.child) n.parts.push_back({m.child, 1});
    check(n);
  }
}

TEST(HotspotArt, TheStateClipsHaveTheLooksAndChildrenTheirTablesName) {
  for (const game::ThreeLookRow& row : game::threeLookRows()) {
    Need n{row.symbol, row.passageTo ? game::ThreeLookClip::kOpenFrame
                                     : row.changedBy ? game::ThreeLookClip::kChangedFrame : game::ThreeLookClip::kZoomedFrame};
    for (const game::DisplayCopy& c : row.copies)
      if (c.child) n.parts.push_back({c.child, game::ThreeLookClip::kChangedFrame});
    if (row.passageTo) n.taps.push_back({"mm", game::ThreeLookClip::kOpenFrame});
    check(n);
  }
  for (const game::TwoLookRow& row : game::twoLookRows()) {
    Need n{row.symbol, 2};
    if (row.passageTo) n.taps.push_back({"mm", 2});
    check(n);
  }
  for (const game::VisibilityRow& row : game::visibilityRows()) {
    Need n{row.symbol};
    for (const game::VisibilityRule& r : row.rules)
      if (r.child) n.parts.push_back({r.child, 1});
    check(n);
  }
}

TEST(HotspotArt, TheClipsWithAFlowOfTheirOwn) {
  using game::Symbol75_631;
  check({"Symbol75_631", Symbol75_631::kCloseUpFrame, {},
         {{"w2", Symbol75_631::kOuterFrame}, {"ss", Symbol75_631::kOuterFrame}, {"Down_btn", Symbol75_631::kCloseUpFrame}},
         {{"m", Symbol75_631::kOuterFrame}}});
  EXPECT_EQ(placementNamed(symbolNamed("Symbol75_631"), "ss", Symbol75_631::kOuterFrame)->symbol, "Symbol76_635");
  check({"Symbol76_635", 2, {}, {{"mm", 2}}});
  check({"Symbol166_246", game::Symbol166_246::kSwitchedFrame, {}, {{"w2", 1}, {"cc", game::Symbol166_246::kOpenFrame}}});
  check({"Symbol348_888", game::Symbol348_888::kAsideFrame, {}, {{"cc", 1}}});
  check({"Symbol32_854", game::Symbol32_854::kBeyondFrame});
  check({"Symbol80_752", game::Symbol80_752::kOpenFrame, {}, {}, {{"m1", 1}}});
}

}  // namespace
