// The bar's art contract: every name, frame and position the inventory code
// relies on exists in art/symbols/inventory.json where the code expects it.
#include <gtest/gtest.h>

#include <set>

#include "game/game_classes.h"
#include "game/inventory/item_ids.h"
#include "tests/support/game_art.h"

namespace {

using game::items::kCount;

// Fixture of static lookups only: the tests read placements and frame spans straight from the
// loaded art data, so no runtime or stage is started.
class InventoryArt : public ::testing::Test {
 protected:
  static const rt::Symbol& symbol(const std::string& name) { return testing_support::symbolNamed(name); }
  static const rt::Placement* named(const rt::Symbol& owner, const std::string& name) {
    return testing_support::placementNamed(owner, name);
  }
  // Gathers from every layer the placements whose frame span covers `frame`, in layer order. The
  // pointers refer into `owner`, so they last only as long as it does.
  static std::vector<const rt::Placement*> at(const rt::Symbol& owner, int frame) {
    std::vector<const rt::Placement*> found;
    for (const rt::Layer& layer : owner.layers)
      for (const rt::Placement& p : layer.placements)
        if (p.covers(frame)) found.push_back(&p);
    return found;
  }
};

TEST_F(InventoryArt, TheBarHoldsItsContentAndAWindowClearOfTheBanner) {
  const rt::Symbol& bar = symbol("InventoryBar");
  const rt::Placement* content = named(bar, "content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->symbol, "InventoryContent");
  // Equality with a default transform rules out any offset or scale, so slot positions inside the
  // content can be read as positions in the bar.
  EXPECT_EQ(content->keys.front().transform, rt::Transform{});  // slot 0 is at (45, 84) on the stage
  const rt::Placement* view = named(bar, "view");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->primitive);
  const rt::Rect& window = view->primitive->box;
  EXPECT_LE(window.bottom(), 430) << "the banner takes the bottom 50 px";
  // The window must start at y 57 or higher up, leaving at least 27 px above slot 0's anchor at
  // 84.
  EXPECT_LE(window.y, 84 - 27);
  // Five slots at a pitch of 62 need 310 px: a window from 57 would end at 367, still above the
  // banner's edge at 430.
  EXPECT_GE(window.height, 5 * 62) << "several slots show at once";
}

TEST_F(InventoryArt, FortySlotAnchorsStandInOneColumnAtOneFixedPitch) {
  const rt::Symbol& content = symbol("InventoryContent");
  double pitch = 0;
  for (int k = 0; k < 40; ++k) {
    const rt::Placement* slot = named(content, game::items::slotName(k));
    ASSERT_NE(slot, nullptr) << "nn" << k;
    EXPECT_EQ(slot->symbol, "InventorySlot");
    const rt::Transform& t = slot->keys.front().transform;
    EXPECT_EQ(t.x, game::items::kSlot0X);
    // The pitch is measured from slot 1 rather than fixed here. Slot 0 is checked while it is
    // still 0, and slot 1 passes by construction, so the real test starts at slot 2. With a pitch
    // of 62, slot 39 must stand at 84 + 62 * 39 = 2502.
    if (k == 1) pitch = t.y - game::items::kSlot0Y;
    EXPECT_EQ(t.y, game::items::kSlot0Y + pitch * k) << "nn" << k;
  }
  // The loop alone would accept slots piled on one spot or running upwards, since a zero or
  // negative pitch is uniform too.
  EXPECT_GE(pitch, 54) << "slots must not overlap";
  EXPECT_EQ(symbol("InventorySlot").frames, 2);
}

TEST_F(InventoryArt, EveryItemHasAnIconOutOfViewWithTwoFrames) {
  const rt::Symbol& content = symbol("InventoryContent");
  for (int id = 1; id <= kCount; ++id) {
    SCOPED_TRACE(id);
    const rt::Placement* icon = named(content, game::items::iconName(id));
    ASSERT_NE(icon, nullptr);
    EXPECT_LT(icon->keys.front().transform.x, 0) << "icons start out of the bar's view";
    EXPECT_EQ(icon->mouseChildren, false) << "a tap on an icon's picture is a tap on the icon";
    const rt::Symbol& s = symbol(icon->symbol);
    EXPECT_EQ(s.frames, 2);
    // Frame 1 and 2 show the same picture as the flying picture's frame id.
    std::string art = "ItemArt" + std::to_string(id);
    // The picture may share the frame with other placements; one match is enough.
    auto shows = [&](int frame) {
      for (const rt::Placement* p : at(s, frame))
        if (p->symbol == art) return true;
      return false;
    };
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(shows(2));
    std::vector<const rt::Placement*> flying = at(symbol("FlyingPicture"), id);
    // Exactly one placement may cover frame `id`, and the assert stops the test before `front()`
    // could be called on an empty list.
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying.front()->symbol, art);
  }
  EXPECT_EQ(symbol("FlyingPicture").frames, kCount);
}

TEST_F(InventoryArt, TheStackableIconsHoldCountTextsAndTheBoardItsFiveHeads) {
  for (const game::items::StackIcon& s : game::items::kStackIcons) {
    const rt::Placement* count = named(symbol("ItemIcon" + std::to_string(s.id)), "gtxt");
    ASSERT_NE(count, nullptr) << s.id;
    // Asserted, not expected, because the next line reads through the primitive.
    ASSERT_TRUE(count->primitive);
    EXPECT_EQ(count->primitive->kind, rt::PrimitiveKind::TextField);
  }
  for (int k = 1; k <= 5; ++k) {
    const rt::Placement* head = named(symbol("ItemIcon82"), "d" + std::to_string(k));
    ASSERT_NE(head, nullptr) << k;
    EXPECT_FALSE(head->symbol.empty()) << "d" << k << " is a clip";
  }
}

TEST_F(InventoryArt, TheCaptionClipNamesEveryItemAndEndShowsNone) {
  const rt::Symbol& captions = symbol("ItemCaptions");
  ASSERT_EQ(captions.frames, kCount + 2);
  // Captions sit one frame after their id: item 1 on frame 2, item kCount on frame kCount + 1.
  // That leaves frame 1 and the "end" frame blank.
  EXPECT_EQ(captions.frameOf("end"), kCount + 2);
  EXPECT_TRUE(at(captions, 1).empty());
  EXPECT_TRUE(at(captions, kCount + 2).empty());
  std::set<std::string> names;
  for (int id = 1; id <= kCount; ++id) {
    std::string text;
    // Joins all static texts on the frame, so a caption split into pieces is measured as a whole.
    // The limit of 16 counts bytes, not letters.
    for (const rt::Placement* p : at(captions, id + 1))
      if (p->primitive && p->primitive->kind == rt::PrimitiveKind::Text) text += p->primitive->text;
    EXPECT_FALSE(text.empty()) << "item " << id;
    EXPECT_LE(text.size(), 16u) << "a short name: " << text;
    // The set drops repeats, so its size is the number of different captions.
    names.insert(text);
  }
  EXPECT_GT(names.size(), 50u) << "items of one kind share a name, the rest differ";
}

TEST_F(InventoryArt, TheBarsClipsAreBoundToTheirClasses) {
  rt::ClassRegistry classes;
  game::registerGameClasses(classes);
  for (const char* name : {"InventoryBar", "ItemCaptions", "FlyingPicture", "InventorySlot"})
    EXPECT_NE(classes.find(name), nullptr) << name;
  // Each icon symbol needs its own registry entry, as classes are looked up by exact symbol name.
  for (int id = 1; id <= kCount; ++id) EXPECT_NE(classes.find("ItemIcon" + std::to_string(id)), nullptr) << id;
}

}  // namespace
