// The number locks' art contract, read from the lock table: the close-up
// locks' closed view `w2`, close-up and back button; the area locks' small
// look, zoomed look and hand-back; on each, the wheels with the frames the
// codes need and room for a finger, and the rewards on the frame "a3". Also
// where the close-up locks nest (the code counts the levels up to the zoom
// wrapper) and the colour wheels matching the glass panel's clue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/hotspots/pick_up_setup.h"
#include "game/puzzles/lock_tables.h"
#include "game/shell/zoom_table.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "tests/support/game_art.h"
#include "tests/support/plain_art_test.h"

namespace {

constexpr double kLockFinger = 40;

bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class LockArt : public testing_support::PlainArtTest {
 protected:
  std::shared_ptr<rt::MovieClip> make(const std::string& symbol, int frame) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(runtime->library().create(symbol));
    if (clip) clip->gotoAndStop(frame);
    return clip;
  }
  // The wheels of `row` on `frame`: ten frames each, the solution among them,
  // each big enough for a finger and clear of the others.
  void expectWheels(const game::LockRow& row, int frame) {
    auto clip = make(row.symbol, frame);
    std::vector<rt::Rect> taken;
    for (int n = 1; n <= row.wheels(); ++n) {
      SCOPED_TRACE(std::string(row.symbol) + "." + game::wheelName(n) + " on frame " + std::to_string(frame));
      auto* w = clip->child<rt::MovieClip>(game::wheelName(n));
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->totalFrames(), game::kWheelFrames);
      EXPECT_LE(row.solution[size_t(n - 1)], w->totalFrames());
      rt::Rect b = w->bounds(clip.get());
      EXPECT_GE(std::min(b.width, b.height), kLockFinger);
      for (const rt::Rect& o : taken) EXPECT_FALSE(overlap(b, o)) << "overlaps another wheel";
      taken.push_back(b);
    }
  }
  void expectRewards(const game::LockRow& row, int frame) {
    auto clip = make(row.symbol, frame);
    for (const game::PickUpRow* r : game::pickUpsOn(row.symbol, row.rewardFrame())) {
      SCOPED_TRACE(std::string(row.symbol) + "." + r->object);
      rt::DisplayObject* item = clip->childByName(r->object);
      ASSERT_NE(item, nullptr);
      rt::Rect b = item->bounds(clip.get());
      EXPECT_GE(std::min(b.width, b.height), kLockFinger);
    }
  }
};

std::vector<const game::LockRow*> rowsOf(game::LockKind kind) {
  std::vector<const game::LockRow*> out;
  for (const game::LockRow& row : game::lockRows())
    if (row.kind == kind) out.push_back(&row);
  return out;
}

TEST_F(LockArt, CloseUpLocksHaveWhatTheirRowsUse) {
  for (const game::LockRow* row : rowsOf(game::LockKind::CloseUp)) {
    SCOPED_TRACE(row->symbol);
    const rt::Symbol& s = testing_support::symbolNamed(row->symbol);
    EXPECT_EQ(s.frames, row->endFrame);
    EXPECT_EQ(s.frameOf("a3"), row->endFrame);
    const rt::Placement* w2 = testing_support::placementNamed(s, "w2");
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->firstFrame, 1);
    EXPECT_EQ(w2->lastFrame, 1);
    auto closed = make(row->symbol, 1);
    rt::Rect door = closed->childByName("w2")->bounds(closed.get());
    EXPECT_GE(std::min(door.width, door.height), kLockFinger);
    EXPECT_NE(make(row->symbol, 2)->childByName("Down_btn"), nullptr);
    expectWheels(*row, 2);
    expectRewards(*row, row->endFrame);
  }
}

TEST_F(LockArt, AreaLocksHaveTheirFourLooks) {
  for (const game::LockRow* row : rowsOf(game::LockKind::Area)) {
    SCOPED_TRACE(row->symbol);
    const rt::Symbol& s = testing_support::symbolNamed(row->symbol);
    EXPECT_EQ(s.frames, 4);
    EXPECT_EQ(s.frameOf("a3"), 4);
    // The wheels show from the zoomed look through the hand-back, one instance each.
    for (int n = 1; n <= row->wheels(); ++n) {
      const rt::Placement* w = testing_support::placementNamed(s, game::wheelName(n));
      ASSERT_NE(w, nullptr) << n;
      EXPECT_EQ(w->firstFrame, 2) << n;
      EXPECT_EQ(w->lastFrame, 3) << n;
    }
    expectWheels(*row, 2);
    expectRewards(*row, 4);
    for (const game::PickUpRow* r : game::pickUpsOn(row->symbol, row->rewardFrame())) {
      const rt::Placement* p = testing_support::placementNamed(s, r->object);
      ASSERT_NE(p, nullptr) << r->object;
      EXPECT_EQ(p->firstFrame, 4) << r->object << ": offered on the solved look only";
      EXPECT_EQ(p->lastFrame, 4) << r->object;
    }
    const rt::Placement* clue = testing_support::placementNamed(s, "mm", 2);
    if (row->clueShownBy) {
      ASSERT_NE(clue, nullptr) << "the clue clip the code shows";
      EXPECT_FALSE(clue->visible) << "hidden until the code shows it";
    } else {
      EXPECT_EQ(clue, nullptr);
    }
  }
}

// A close-up lock reaches its zoom wrapper a fixed number of parents up; the
// art must nest it exactly that deep below the container the wrapper holds.
TEST_F(LockArt, CloseUpLocksLieAsDeepBelowTheirWrapperAsTheCodeClimbs) {
  const rt::ArtLibrary& art = testing_support::gameArt();
  std::map<std::string, std::set<int>> depths;
  std::function<void(const std::string&, int)> walk = [&](const std::string& name, int depth) {
    depths[name].insert(depth);
    if (depth > 8) return;
    std::set<std::string> children;
    for (const rt::Layer& layer : art.symbol(name)->layers)
      for (const rt::Placement& p : layer.placements)
        if (!p.symbol.empty() && p.symbol != "Symbol10_549" && p.symbol != "Symbol79_747") children.insert(p.symbol);
    for (const std::string& child : children) walk(child, depth + 1);
  };
  // The container is one level below the wrapper.
  for (const game::ZoomContainerRow& c : game::zoomContainers())
    if (c.level == game::ZoomLevel::Outer) walk(c.symbol, 1);
  for (const game::LockRow* row : rowsOf(game::LockKind::CloseUp))
    EXPECT_EQ(depths[row->symbol], std::set<int>{row->wrapperLevels}) << row->symbol;
}

// The colours `s` shows on `frame`: each opaque filled shape and each text
// (its name) on that frame alone, top to bottom.
struct Swatch {
  rt::Color fill;
  std::string name;
};
std::vector<Swatch> swatchesOn(const rt::Symbol& s, int frame, bool onlyThisFrame) {
  std::vector<std::pair<double, rt::Color>> fills;
  std::vector<std::pair<double, std::string>> names;
  for (const rt::Layer& layer : s.layers)
    for (const rt::Placement& p : layer.placements) {
      if (!p.primitive || !p.covers(frame) || (onlyThisFrame && p.firstFrame != p.lastFrame)) continue;
      const rt::Primitive& q = *p.primitive;
      if (q.kind == rt::PrimitiveKind::Text) names.push_back({q.box.y, q.text});
      else if (q.fill && q.fill->a == 1) fills.push_back({q.box.y, *q.fill});
    }
  std::sort(fills.begin(), fills.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::sort(names.begin(), names.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Swatch> out;
  for (size_t k = 0; k < fills.size(); ++k) out.push_back({fills[k].second, k < names.size() ? names[k].second : ""});
  return out;
}

TEST_F(LockArt, TheColourWheelsShowTenNamedColoursAndTheClueShowsTheCodesOwn) {
  const rt::Symbol& wheel = testing_support::symbolNamed("ColourWheel");
  ASSERT_EQ(wheel.frames, game::kWheelFrames);
  std::vector<Swatch> colours;
  for (int frame = 1; frame <= wheel.frames; ++frame) {
    std::vector<Swatch> on = swatchesOn(wheel, frame, true);
    ASSERT_EQ(on.size(), 1u) << "one swatch on frame " << frame;
    EXPECT_FALSE(on[0].name.empty()) << "its name under it, frame " << frame;
    for (const Swatch& other : colours) {
      EXPECT_FALSE(other.fill == on[0].fill) << "frame " << frame << " repeats a colour";
      EXPECT_NE(other.name, on[0].name) << "frame " << frame;
    }
    colours.push_back(on[0]);
  }
  // The glass panel's lit frame: the code's colours, in order, with the wheels' names.
  const game::LockRow* lock = game::lockRow("Symbol89_716");
  ASSERT_NE(lock, nullptr);
  std::vector<Swatch> clue = swatchesOn(testing_support::symbolNamed("Symbol78_744"), 2, true);
  ASSERT_EQ(clue.size(), lock->solution.size());
  for (size_t k = 0; k < clue.size(); ++k) {
    const Swatch& want = colours[size_t(lock->solution[k] - 1)];
    EXPECT_TRUE(clue[k].fill == want.fill) << "clue colour " << k + 1 << " is not " << want.name;
    EXPECT_EQ(clue[k].name, want.name) << k + 1;
  }
}

}  // namespace
