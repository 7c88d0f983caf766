// The use-item spots' art contract: every child name, label and frame number
// their code relies on is in art/symbols/use_items.json where the code
// expects it. The single-step spots and the pick-ups are read from the code's
// own tables; the spots with a flow of their own are listed here.
#include <gtest/gtest.h>

#include <cstring>

#include "game/hotspots/pick_up_setup.h"
#include "game/hotspots/use_item_classes.h"
#include "game/ui/presentation/final_sequence.h"
#include "tests/support/game_art.h"

namespace {

using testing_support::placementNamed;
using testing_support::symbolNamed;

// Whether `name` is a child of `owner` on `frame`, as a clip (not a shape).
bool clipOn(const rt::Symbol& owner, const std::string& name, int frame) {
  const rt::Placement* p = placementNamed(owner, name, frame);
  return p && !p->symbol.empty();
}

TEST(UseItemArt, EverySingleStepSpotHasItsTargetAndItsRestingFrame) {
  for (const game::SingleStepRow& row : game::singleStepRows()) {
    SCOPED_TRACE(row.symbol);
    const rt::Symbol& s = symbolNamed(row.symbol);
    const int rest = row.inputOnFrame + 1;
    EXPECT_GE(s.frames, rest);
    EXPECT_EQ(s.frameOf("a3"), rest);
    EXPECT_TRUE(clipOn(s, row.target, 1));
    if (row.passage != game::Passage::None) {
      EXPECT_TRUE(clipOn(s, "mm", rest));
    }
    if (row.effectButton) {
      for (int f : {1, rest}) {
        EXPECT_TRUE(clipOn(s, "mm", f)) << f;
        const rt::Placement* holder = placementNamed(s, "ss", f);
        ASSERT_TRUE(holder && !holder->symbol.empty()) << f;
        EXPECT_TRUE(clipOn(symbolNamed(holder->symbol), "ss1", 1));
      }
    }
  }
}

// The spots with a flow of their own.
const char* const kFlowSpots[] = {"Symbol45_126", "Symbol162_223", "Symbol288_834", "Symbol46_137",
                                  "Symbol61_655", "Symbol63copy_725", "Symbol66_686", "Symbol85_696",
                                  "Symbol90_898", "Symbol92_858", "Symbol53_163"};

bool useItemSpot(const char* clip) {
  for (const game::SingleStepRow& row : game::singleStepRows())
    if (std::strcmp(row.symbol, clip) == 0) return true;
  for (const char* spot : kFlowSpots)
    if (std::strcmp(spot, clip) == 0) return true;
  return false;
}

TEST(UseItemArt, EveryPickUpOfASpotLiesOnItsSetUpFrameAndEveryLabelItGoesToExists) {
  for (const game::PickUpRow& row : game::pickUpRows()) {
    if (!useItemSpot(row.clip)) continue;
    SCOPED_TRACE(std::string(row.clip) + " " + row.object);
    const rt::Symbol& s = symbolNamed(row.clip);
    EXPECT_TRUE(clipOn(s, row.object, row.frame));
    if (row.extra == game::PickUpExtra::CompanionBefore || row.extra == game::PickUpExtra::CompanionAfter) {
      EXPECT_NE(placementNamed(s, "ss", row.frame), nullptr);
    }
    if (row.afterwards && std::strcmp(row.afterwards, "2") != 0) {
      EXPECT_TRUE(s.frameOf(row.afterwards));
    }
    // The object shows the item it gives.
    if (const rt::Placement* p = placementNamed(s, row.object, row.frame)) {
      const std::string id = std::to_string(row.item);
      EXPECT_TRUE(p->symbol == "ItemArt" + id || p->symbol == "PickUpItem" + id) << p->symbol;
    }
  }
}

struct FlowArt {
  const char* symbol;
  int frames;
  std::map<std::string, int> labels;
  std::vector<std::pair<const char*, int>> children;  // name, a frame it must be on
};

TEST(UseItemArt, EverySpotWithAFlowOfItsOwnHasItsFramesLabelsAndTargets) {
  const std::vector<FlowArt> flows = {
      {"Symbol45_126", 41, {{"a3", 41}}, {{"w2", 2}}},
      {"Symbol162_223", 80, {{"a3", 80}}, {{"w2", 1}, {"w3", 2}}},
      {"Symbol288_834", 64, {{"a3", 10}, {"a4", 11}, {"a5", 64}}, {{"w2", 1}, {"w3", 10}}},
      {"Symbol46_137", 20, {{"a3", 19}, {"a5", 20}}, {{"w2", 1}, {"w3", 19}}},
      {"Symbol61_655", 13, {{"a3", 11}, {"a6", 12}, {"a5", 13}}, {{"w2", 1}, {"cc", 2}, {"cc1", 12}}},
      {"Symbol63copy_725", 34, {{"a3", 16}, {"a4", 17}, {"a5", 34}}, {{"w2", 1}, {"w3", 17}, {"mm1", 1}, {"mm1", 17}}},
      {"Symbol66_686", 77, {{"a3", 58}, {"a4", 59}}, {{"w2", 1}}},
      {"Symbol85_696", 44, {{"a3", 24}, {"a4", 25}, {"a5", 43}, {"a6", 44}},
       {{"w2", 1}, {"water", 1}, {"hole", 1}, {"cc", 2}, {"w3", 24}}},
      {"Symbol90_898", 15, {{"a3", 15}}, {{"cc", 1}, {"w3", 2}}},
      {"Symbol92_858", 41, {{"a3", 39}, {"a4", 40}, {"a5", 41}}, {{"w2", 1}, {"w3", 40}}},
      {"Symbol53_163", 33, {{"a3", 33}, {"a4", 6}, {"a5", 7}}, {{"w2", 1}, {"Down_btn", 2}, {"w3", 6}}},
      {"Symbol185_872", game::Symbol185_872::kEndFrame, {}, {{"val", 1}}},
  };
  for (const FlowArt& flow : flows) {
    SCOPED_TRACE(flow.symbol);
    const rt::Symbol& s = symbolNamed(flow.symbol);
    EXPECT_EQ(s.frames, flow.frames);
    for (const auto& [label, frame] : flow.labels) EXPECT_EQ(s.frameOf(label), frame) << label;
    for (const auto& [name, frame] : flow.children) EXPECT_TRUE(clipOn(s, name, frame)) << name << " on frame " << frame;
  }
}

TEST(UseItemArt, TheChainLiesOnlyOnTheBowlsLastFrameAndTheIdolsAnswerLocksInput) {
  // The wrap to frame 1 right after "a5" removes the chain: it must not be on any other frame.
  const rt::Symbol& bowl = symbolNamed("Symbol92_858");
  const rt::Placement* chain = nullptr;
  for (const rt::DisplayItem& item : bowl.items)
    if (item.placement && item.placement->symbol == "Symbol1copy_868") chain = item.placement;
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->firstFrame, bowl.frames);
  EXPECT_EQ(chain->lastFrame, bowl.frames);
  EXPECT_EQ(placementNamed(symbolNamed("Symbol63copy_725"), "mm1", 1)->symbol, "Symbol21copy2_735");
  EXPECT_EQ(placementNamed(symbolNamed("Symbol53_163"), "socket", 2)->symbol, "Symbol170_172");
}

}  // namespace
