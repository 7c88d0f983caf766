// The art contract of the settings overlays and the sounds: every child,
// frame count and sound name the sound and settings code relies on.
#include <gtest/gtest.h>

#include "game/ui/feedback.h"
#include "tests/support/game_art.h"

namespace {

// Holds the game's art library for the whole suite, fetched once before its first test, and looks
// up placed children by their instance name.
class SettingsArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = &testing_support::gameArt(); }
  // The symbol placed as `name` on frame 1 of `symbol`, or "" when none is.
  static std::string child(const std::string& symbol, const std::string& name) {
    const rt::Symbol* s = art->symbol(symbol);
    if (!s) return "";
    // Items without a placement are skipped, and the first match on frame 1 wins. A child that
    // appears on later frames alone counts as absent, and so does any child of an unknown symbol.
    for (const rt::DisplayItem& item : s->items)
      if (item.placement && item.placement->name == name && item.placement->covers(1)) return item.placement->symbol;
    return "";
  }
  static inline const rt::ArtLibrary* art = nullptr;
};

TEST_F(SettingsArt, EveryOverlayHasTwoTwoFrameToggles) {
  for (const char* overlay : {"Symbol199_449", "Symbol199copy3_485", "Symbol214copy_932"}) {
    // Stops the test at a missing overlay; child would give "" for it and the failure would blame
    // the toggles instead.
    ASSERT_NE(art->symbol(overlay), nullptr) << overlay;
    for (const char* toggle : {"bg_snd", "e_snd"}) {
      const std::string s = child(overlay, toggle);
      ASSERT_FALSE(s.empty()) << overlay << "." << toggle;
      EXPECT_EQ(art->symbol(s)->frames, 2) << overlay << "." << toggle << " (1 on, 2 muted)";
    }
  }
}

TEST_F(SettingsArt, ThePauseOverlayHasItsCloseAndLinksAndTheTitleStripNoClose) {
  for (const char* name : {"cls", "more_btn", "logo_mc", "walkbtn"})
    EXPECT_FALSE(child("Symbol199_449", name).empty()) << name;
  EXPECT_FALSE(child("Symbol224_496", "dm").empty());
  EXPECT_FALSE(child("Symbol199copy3_485", "rateBtn").empty());
  // child also gives "" for an unknown symbol. The rateBtn check just above shows that this one
  // exists, so an empty result here does mean that no cls is placed on frame 1.
  EXPECT_TRUE(child("Symbol199copy3_485", "cls").empty()) << "the strip cannot be closed, so it shows no close";
  EXPECT_NE(art->symbol("SettingsButton"), nullptr);
  EXPECT_NE(art->symbol("sytrhujcopy3_927"), nullptr);
}

TEST_F(SettingsArt, TheSoundsTheGamePlaysAreThereUnderTheirExactNames) {
  for (const char* name : {"bgSound", "Button", "button", "object", "numtext"}) EXPECT_EQ(art->sounds.count(name), 1u) << name;
  for (const char* name : {game::sounds::kWheel, game::sounds::kSolved, game::sounds::kWrong, game::sounds::kNotYet,
                           game::sounds::kZoomIn, game::sounds::kZoomOut, game::sounds::kSlide})
    EXPECT_EQ(art->sounds.count(name), 1u) << name;
  // Differing entries show that the two spellings lead to two sounds, not to one sound listed
  // twice.
  EXPECT_NE(art->sounds.at("Button"), art->sounds.at("button"));
}

}  // namespace
