// The art of the presentation clips and the screens: the frames their
// classes script, the decorations all bound to qwDS, the snow where it falls,
// and the hint pages' empty first frame.
#include <gtest/gtest.h>

#include <set>
#include <nlohmann/json.hpp>

#include "game/ui/presentation/decoration.h"
#include "game/ui/presentation/presentation_classes.h"
#include "runtime/runtime.h"
#include "tests/support/game_art.h"

namespace {

// Read-only lookups over the loaded art, shared by the tests below. They work on a symbol's
// display items, whose z tells what is drawn above what.
class PresentationArt : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The pointer is not owned: it refers to the
  // library that gameArt() keeps.
  static void SetUpTestSuite() { art = &testing_support::gameArt(); }
  static const rt::Symbol& symbol(const std::string& name) { return testing_support::symbolNamed(name); }
  // Placements of `symbolName` inside `owner`, by their child symbol.
  static std::vector<const rt::Placement*> placementsOf(const rt::Symbol& owner, const std::string& symbolName) {
    std::vector<const rt::Placement*> found;
    // An item may carry no placement, so the pointer is tested before its symbol is read.
    for (const rt::DisplayItem& item : owner.items)
      if (item.placement && item.placement->symbol == symbolName) found.push_back(item.placement);
    return found;
  }
  static const rt::Placement* named(const rt::Symbol& owner, const std::string& name, int frame) {
    return testing_support::placementNamed(owner, name, frame);
  }
  // Compares addresses, not contents, so the placement must come from this same owner. One that is
  // not among its items gives -1.
  static int zOf(const rt::Symbol& owner, const rt::Placement* p) {
    for (const rt::DisplayItem& item : owner.items)
      if (item.placement == p) return item.z;
    return -1;
  }
  // The bottom-most thing on a room frame: the room's art.
  static const rt::DisplayItem* roomArt(int frame) {
    // Takes the first item that covers the frame, which is the bottom one only as long as items
    // are listed from back to front.
    for (const rt::DisplayItem& item : symbol("Ads").items)
      if (item.firstFrame() <= frame && frame <= item.lastFrame()) return &item;
    return nullptr;
  }
  static int roomArtZ(int frame) { return roomArt(frame) ? roomArt(frame)->z : -1; }
  static inline const rt::ArtLibrary* art = nullptr;
};

TEST_F(PresentationArt, EachClipHasTheFramesItsClassScripts) {
  // Frame counts the class scripts rely on: a clip of another length would miss or run past its
  // scripted frames.
  const std::vector<std::pair<std::string, int>> lengths = {
      {"Symbol1copy173_27", 250}, {"waedsads_82", 11}, {"Symbol21copy2_735", 29}, {"Symbol429_824", 83}, {"Symbol70copy6_30", 5}};
  for (const auto& [name, frames] : lengths) EXPECT_EQ(symbol(name).frames, frames) << name;
  const rt::Symbol& card = symbol("Symbol70copy6_30");
  for (int frame = 1; frame <= 5; ++frame) {
    const rt::Placement* ins = named(card, "ins", frame);
    ASSERT_NE(ins, nullptr) << "frame " << frame;
    ASSERT_TRUE(ins->primitive);
    EXPECT_EQ(ins->primitive->kind, rt::PrimitiveKind::TextField);
    EXPECT_FALSE(ins->primitive->text.empty());
  }
  // at(0) throws when the clip is not placed at all, which fails the test instead of reading past
  // an empty vector.
  EXPECT_EQ(placementsOf(symbol("Ads"), "Symbol1copy173_27").at(0)->lastFrame, 1);
  EXPECT_TRUE(placementsOf(symbol("Ads"), "Symbol70copy6_30").at(0)->covers(3));
}

TEST_F(PresentationArt, EveryDecorationIsAqwDSAndLiesAboveTheRoomArt) {
  rt::ClassRegistry classes;
  game::registerPresentationClasses(classes);
  // Unlike the shared art, this runtime is given the class registry, so create() can build the
  // bound class and the cast below can test it.
  rt::Runtime runtime(testing_support::loadGameArt(), classes);
  int decorations = 0;
  for (const auto& [name, s] : art->symbols) {
    // rfind with position 0 matches only at the start of the name, so this skips every symbol that
    // does not begin with qwDS.
    if (name.rfind("qwDS", 0) != 0) continue;
    ++decorations;
    std::shared_ptr<rt::DisplayObject> made = runtime.library().create(name);
    EXPECT_NE(dynamic_cast<game::qwDS*>(made.get()), nullptr) << name << " is not bound to qwDS";
    // Only the part of a placement within room frames 4 to 9 is compared. One spanning 2 to 6 is
    // checked on 4, 5 and 6, and one on frame 10 alone is not checked.
    for (const rt::Placement* p : placementsOf(symbol("Ads"), name))
      for (int frame = std::max(p->firstFrame, 4); frame <= std::min(p->lastFrame, 9); ++frame) {
        EXPECT_GT(zOf(symbol("Ads"), p), roomArtZ(frame)) << name << " under the room art of frame " << frame;
      }
  }
  // Keeps the loop from passing with nothing to check if the symbols were renamed.
  EXPECT_GE(decorations, 5);
}

TEST_F(PresentationArt, SnowFallsBehindTheTitleButtonsOnTheFinalScreenAndOutsideTheHallWindow) {
  const rt::Symbol& root = symbol("Ads");
  std::vector<const rt::Placement*> snow = placementsOf(root, "SnowEffect");
  std::set<int> frames;
  for (const rt::Placement* p : snow) {
    for (int f = p->firstFrame; f <= p->lastFrame; ++f) frames.insert(f);
    // An unset flag counts as enabled, so the art must turn the mouse off explicitly or the snow
    // could take taps meant for what lies behind it.
    EXPECT_FALSE(p->mouseEnabled.value_or(true));
  }
  EXPECT_TRUE(frames.count(2));
  EXPECT_TRUE(frames.count(10));
  for (const rt::Placement* p : snow)
    if (p->covers(2)) {
      // A lower z is drawn further back, so the flakes pass behind the button.
      EXPECT_LT(zOf(root, p), zOf(root, named(root, "play_btn", 2)));
    }
  std::vector<const rt::Placement*> window = placementsOf(symbol("RoomHall"), "SnowEffect");
  ASSERT_EQ(window.size(), 1u);
  // The hall's snow joins the list only now, because the frame and depth checks above hold for
  // placements on the root alone.
  snow.push_back(window[0]);
  for (const rt::Placement* p : snow)
    for (const char* key : {"numOfFlakes", "flakeSamples", "blurCoeff", "transitionDuration", "wind", "gravity", "width", "height"})
      EXPECT_TRUE(p->params().contains(key)) << key;
  EXPECT_EQ(placementsOf(symbol("RoomStoreroom"), "SnowEffect").size(), 0u);  // the component would cover the stage
}

TEST_F(PresentationArt, TheHintPagesShowNothingOnTheirFirstFrame) {
  const rt::Placement* pages = named(symbol("Ads"), "panel1", 4);
  ASSERT_NE(pages, nullptr);
  const rt::Symbol& s = symbol(pages->symbol);
  EXPECT_EQ(s.frames, 42);  // 38 pages, two unused frames, the graded hint
  // Frame 1 is the empty one that completes the count: 1 + 38 + 2 + 1 = 42.
  for (const rt::DisplayItem& item : s.items) EXPECT_GT(item.firstFrame(), 1);
}

TEST_F(PresentationArt, EachRoomFrameShowsItsOwnRoomAtTheBottom) {
  std::set<std::string> rooms;
  for (int frame = 4; frame <= 9; ++frame) {
    const rt::DisplayItem* bottom = roomArt(frame);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(bottom->placement, nullptr);
    // Starting and ending on the same frame means no room's art stays on under the next room.
    EXPECT_EQ(bottom->placement->firstFrame, frame);
    EXPECT_EQ(bottom->placement->lastFrame, frame);
    rooms.insert(bottom->placement->symbol);
  }
  // The set drops duplicates, so six entries for frames 4 to 9 prove that no two frames share a
  // room.
  EXPECT_EQ(rooms.size(), 6u);
}

}  // namespace
