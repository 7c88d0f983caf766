// The art contract of the hint panel, the walkthrough offer, the rating panel,
// the exit controls, the link clips and the recheck clip: every child name,
// frame and placement their classes rely on is where they expect it.
#include <gtest/gtest.h>

#include <set>

#include "game/ui/hints/hint_list_scroller.h"
#include "game/ui/hints/hint_pages.h"
#include "tests/support/game_art.h"

namespace {

using testing_support::placementNamed;
using testing_support::symbolNamed;

// The symbol whose frames are the game's screens, so a frame number passed along with it below
// names a screen.
const rt::Symbol& root() { return *testing_support::gameArt().symbol("Ads"); }

// The placements of `owner` that show on `frame`.
std::vector<const rt::Placement*> at(const rt::Symbol& owner, int frame) {
  // The pointers lead into the owner's own layers and hold only as long as it does. They keep
  // layer order, then placement order, and that order decides which one instanceOf calls the
  // first.
  std::vector<const rt::Placement*> found;
  for (const rt::Layer& layer : owner.layers)
    for (const rt::Placement& p : layer.placements)
      if (p.covers(frame)) found.push_back(&p);
  return found;
}

// The first placement of `symbol` that shows on `frame` of `owner`, or nullptr.
const rt::Placement* instanceOf(const rt::Symbol& owner, const std::string& symbol, int frame = 1) {
  // Matches the symbol a placement draws, not its instance name, so it also finds clips that were
  // placed without a name. Named children are looked up with placementNamed instead.
  for (const rt::Placement* p : at(owner, frame))
    if (p->symbol == symbol) return p;
  return nullptr;
}

// Every text drawn by a symbol and the symbols inside it.
void textsOf(const rt::Symbol& s, std::vector<std::string>& out) {
  // Ignores frame spans, so a text counts on whatever frame it shows. The recursion ends only
  // because no symbol contains itself, directly or through others.
  for (const rt::Layer& layer : s.layers)
    for (const rt::Placement& p : layer.placements) {
      if (p.primitive && p.primitive->kind == rt::PrimitiveKind::Text) out.push_back(p.primitive->text);
      if (!p.symbol.empty()) textsOf(symbolNamed(p.symbol), out);
    }
}

TEST(HintArt, ThePanelShowsNothingOnFrameOneAndOnePageWithABackButtonOnEachButtonsFrame) {
  const rt::Placement* panel = placementNamed(root(), "panel1", 4);
  ASSERT_NE(panel, nullptr);
  const rt::Symbol& pages = symbolNamed(panel->symbol);
  EXPECT_EQ(pages.frames, 42);  // the last: the graded hint "What now?"
  EXPECT_NE(instanceOf(pages, "WhatNowPage", 42), nullptr);
  EXPECT_NE(instanceOf(pages, "Symbol3copy2_471", 42), nullptr);
  EXPECT_TRUE(at(pages, 1).empty()) << "frame 1 must be empty and catch no taps";
  std::set<int> used;
  for (const game::HintPageRow& row : game::kHintPages) used.insert(row.page);
  EXPECT_EQ(used.size(), 38u);
  for (int f = 2; f <= 41; ++f) {
    const bool page = used.count(f) > 0;
    EXPECT_EQ(page, f != 28 && f != 32) << f;
    EXPECT_EQ(instanceOf(pages, "Symbol3copy2_471", f) != nullptr, page) << "back button on frame " << f;
    EXPECT_EQ(at(pages, f).size(), page ? 2u : 0u) << "frame " << f;
  }
  const rt::Placement* back = instanceOf(pages, "Symbol3copy2_471", 2);
  EXPECT_LE(back->keys.front().transform.y + 64, 430) << "the back button stays clear of the banner";
}

TEST(HintArt, EachButtonCarriesItsTitleAndLiesInTheWindowAtItsScreenOfTheStrip) {
  const rt::Symbol& offer = symbolNamed("Symbol2copy18_500");
  const rt::Placement* list = placementNamed(offer, "list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->symbol, "Symbol407copy2_262");
  const rt::Symbol& scroller = symbolNamed(list->symbol);
  for (const char* name : {"content", "Up_Arr", "Down_Arr"}) EXPECT_NE(placementNamed(scroller, name), nullptr) << name;
  const rt::Placement* content = placementNamed(scroller, "content");
  // The window check further down uses the buttons' places inside the strip as they are, so the
  // strip must add no offset or scale of its own. That is why the whole transform is compared, not
  // just y.
  EXPECT_EQ(content->keys.front().transform, rt::Transform{}) << "the strip starts at y 0";
  const rt::Symbol& strip = symbolNamed(content->symbol);

  // Runs on across layers, so the placements of all layers taken in order must match the rows of
  // kHintPages one to one.
  size_t i = 0;
  for (const rt::Layer& layer : strip.layers)
    for (const rt::Placement& p : layer.placements) {
      // Stops the test before the table is read past its end when the art holds more buttons than
      // there are rows.
      ASSERT_LT(i, game::kHintPages.size());
      const game::HintPageRow& row = game::kHintPages[i];
      EXPECT_EQ(p.symbol, row.symbol) << "the list reads in page order";
      const rt::Placement* mc = placementNamed(symbolNamed(row.symbol), "mc");
      ASSERT_NE(mc, nullptr) << row.symbol;
      std::vector<std::string> texts;
      textsOf(symbolNamed(mc->symbol), texts);
      EXPECT_NE(std::find(texts.begin(), texts.end(), row.title), texts.end()) << row.symbol << " shows its title";
      // On its screen of the strip the button lies wholly in the window above the banner.
      const double y = p.keys.front().transform.y - game::Symbol407copy2_262::kStep * double(i / 8);
      // The index is divided as a whole number before it becomes a double: button 7 is on screen 0
      // and keeps its y, button 8 is on screen 1 and has one kStep taken off. The y that remains
      // must lie from 40 to 339, as 339 + 91 = 430.
      EXPECT_GE(y, 40) << row.symbol;
      EXPECT_LE(y + 91, 430) << row.symbol;
      ++i;
    }
  // Too few buttons would pass through the loop unnoticed; the final count catches them.
  EXPECT_EQ(i, game::kHintPages.size());
}

TEST(OutreachArt, TheOfferAndThePanelsHaveTheChildrenTheirClassesUse) {
  // Each row is a symbol and the instance names wanted inside it. The checks on the names do not
  // stop the test, so one run reports more than the first missing child.
  const std::vector<std::pair<std::string, std::vector<std::string>>> children = {
      {"Symbol2copy18_500", {"vid_Btn", "vidNo_Btn"}},
      {"morebg_7_35", {"rateBtn", "yes", "no"}},
      {"Symbol1copy41_39", {"okBtn"}},
      {"Symbol224_496", {"dm"}},
      {"Symbol216copy3_935", {"more_btn"}},
      {"gamesite_458", {"more_btn"}},
      {"gamestore_456", {"store"}},
      {"Symbol199_449", {"more_btn", "logo_mc", "walkbtn"}},
      {"Symbol199copy3_485", {"rateBtn"}},
  };
  for (const auto& [symbol, names] : children)
    for (const std::string& name : names) EXPECT_NE(placementNamed(symbolNamed(symbol), name), nullptr) << symbol << "." << name;
  EXPECT_NE(instanceOf(symbolNamed("Symbol199_449"), "Symbol224_496"), nullptr) << "save and exit in the pause overlay";
  EXPECT_NE(instanceOf(symbolNamed("gamepromo_85"), "gamestore_456"), nullptr);
}

TEST(OutreachArt, EachScreenHoldsItsLinkExitRatingAndRecheckClips) {
  // Each row is a frame of the root and the symbols that must show on it. The room frames 4 to 9
  // have their own loop below.
  const std::vector<std::pair<int, std::vector<std::string>>> screens = {
      {2, {"Symbol1copy41_39", "Symbol216copy3_935", "gamesite_458", "Symbol1copy46_119", "Symbol6copy9_503"}},
      {3, {"Symbol69copy3_950"}},
      {10, {"morebg_7_35", "gamepromo_85", "hodwdcan_945", "Symbol216copy3_935"}},
  };
  for (const auto& [frame, symbols] : screens)
    for (const std::string& s : symbols) EXPECT_NE(instanceOf(root(), s, frame), nullptr) << s << " on frame " << frame;
  // A recheck clip of its own on every room frame, so each room entry checks again.
  for (int f = 4; f <= 9; ++f) {
    const rt::Placement* recheck = instanceOf(root(), "Symbol6copy9_503", f);
    ASSERT_NE(recheck, nullptr) << f;
    // Finding the clip on each frame is not enough: one placement spanning 4 to 9 would be found
    // six times, yet it would stay the same instance from room to room. First and last frame both
    // equal to f prove a separate placement.
    EXPECT_EQ(recheck->firstFrame, f);
    EXPECT_EQ(recheck->lastFrame, f);
  }
}

}  // namespace
