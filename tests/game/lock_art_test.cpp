// The close-up locks' art contract, read from the lock table: the closed
// view's `w2`, the wheels on the close-up with the frames the codes need and
// room for a finger, the back button, and the rewards on the frame "a3".
#include <gtest/gtest.h>

#include <algorithm>

#include "game/hotspots/pick_up_setup.h"
#include "game/puzzles/lock_tables.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "tests/support/game_art.h"

namespace {

constexpr double kFinger = 40;

class LockArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { runtime = new rt::Runtime(testing_support::loadGameArt(), classes); }
  static void TearDownTestSuite() {
    delete runtime;
    runtime = nullptr;
  }
  std::shared_ptr<rt::MovieClip> make(const std::string& symbol, int frame) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(runtime->library().create(symbol));
    if (clip) clip->gotoAndStop(frame);
    return clip;
  }
  static inline rt::ClassRegistry classes;
  static inline rt::Runtime* runtime = nullptr;
};

TEST_F(LockArt, DrawnCloseUpLocksHaveWhatTheirRowsUse) {
  for (const char* symbol : {"Symbol54_597", "Symbol96_613"}) {
    const game::LockRow* row = game::lockRow(symbol);
    ASSERT_NE(row, nullptr) << symbol;
    ASSERT_EQ(row->kind, game::LockKind::CloseUp);
    auto closed = make(symbol, 1);
    ASSERT_TRUE(closed) << symbol;
    EXPECT_EQ(closed->totalFrames(), row->endFrame) << symbol;
    EXPECT_EQ(runtime->library().symbol(symbol)->frameOf("a3"), row->endFrame) << symbol;
    EXPECT_NE(closed->childByName("w2"), nullptr) << symbol;
    auto closeUp = make(symbol, 2);
    EXPECT_NE(closeUp->childByName("Down_btn"), nullptr) << symbol;
    std::vector<rt::Rect> taken;
    for (int n = 1; n <= row->wheels(); ++n) {
      std::string name = std::string(symbol) + "." + game::wheelName(n);
      auto* w = closeUp->child<rt::MovieClip>(game::wheelName(n));
      ASSERT_NE(w, nullptr) << name;
      EXPECT_EQ(w->totalFrames(), game::kWheelFrames) << name;
      EXPECT_LE(row->solution[size_t(n - 1)], w->totalFrames()) << name;
      rt::Rect b = w->bounds(closeUp.get());
      EXPECT_GE(std::min(b.width, b.height), kFinger) << name;
      for (const rt::Rect& o : taken)
        EXPECT_FALSE(b.x < o.x + o.width && o.x < b.x + b.width && b.y < o.y + o.height && o.y < b.y + b.height)
            << name << " overlaps another wheel";
      taken.push_back(b);
    }
    auto end = make(symbol, row->endFrame);
    for (const game::PickUpRow* r : game::pickUpsOn(symbol, row->rewardFrame()))
      EXPECT_NE(end->childByName(r->object), nullptr) << symbol << "." << r->object;
  }
}

}  // namespace
