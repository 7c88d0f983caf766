// The art contract of the ad break: the holder's labels and which animation
// its "adv" frame carries, where, and for how many frames.
#include <gtest/gtest.h>

#include "tests/support/game_art.h"

namespace {

class AdBreakArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = &testing_support::gameArt(); }
  // The child symbols `symbol` shows on `frame`.
  static std::vector<const rt::Placement*> children(const std::string& symbol, int frame) {
    std::vector<const rt::Placement*> out;
    for (const rt::DisplayItem& item : art->symbol(symbol)->items)
      if (item.placement && !item.placement->symbol.empty() && item.placement->covers(frame)) out.push_back(item.placement);
    return out;
  }
  static inline const rt::ArtLibrary* art = nullptr;
};

TEST_F(AdBreakArt, TheHolderRestsEmptyOnItsFirstFrameAndOnEnds) {
  const rt::Symbol* holder = art->symbol("AdBreakHolder");
  ASSERT_NE(holder, nullptr);
  ASSERT_TRUE(holder->frameOf("adv"));
  ASSERT_TRUE(holder->frameOf("ends"));
  EXPECT_GT(*holder->frameOf("adv"), 1);
  EXPECT_TRUE(children("AdBreakHolder", 1).empty());
  EXPECT_TRUE(children("AdBreakHolder", *holder->frameOf("ends")).empty());
}

TEST_F(AdBreakArt, TheAdvFrameCarriesTheLongAnimationInAChildClipForThatFrameOnly) {
  const int adv = *art->symbol("AdBreakHolder")->frameOf("adv");
  auto onAdv = children("AdBreakHolder", adv);
  ASSERT_EQ(onAdv.size(), 1u);
  // Only on "adv": each break builds the animation anew.
  EXPECT_EQ(onAdv[0]->firstFrame, adv);
  EXPECT_EQ(onAdv[0]->lastFrame, adv);
  auto inside = children(onAdv[0]->symbol, 1);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0]->symbol, "Symbol2copy39_34");
  EXPECT_EQ(art->symbol("Symbol2copy39_34")->frames, 132);
  EXPECT_EQ(art->symbol("Symbol69copy5_31")->frames, 122);
}

}  // namespace
