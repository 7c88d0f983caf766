// The art contract of the root clip: every label, child name and span the
// shell's code relies on is in the art where the code expects it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_classes.h"
#include "game/inventory/closeup_frames.h"
#include "tests/support/game_art.h"

namespace {

class RootArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = &testing_support::gameArt(); }
  const rt::Symbol& root() { return *art->symbol(art->root); }
  // The placement named `name` on `frame` of the root, or nullptr.
  const rt::Placement* placed(const std::string& name, int frame) {
    return testing_support::placementNamed(root(), name, frame);
  }
  int zOf(const std::string& name, int frame) {
    for (const rt::DisplayItem& item : root().items)
      if (item.placement && item.placement->name == name && item.placement->covers(frame)) return item.z;
    return -1;
  }
  static inline const rt::ArtLibrary* art = nullptr;
};

TEST_F(RootArt, TheMainTimelineHasItsTenFramesAndLabels) {
  EXPECT_EQ(art->root, "Ads");
  EXPECT_EQ(root().frames, 10);
  const std::map<std::string, int> labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"f1", 5},
                                             {"f2", 6},       {"f3", 7},              {"f4", 8},   {"f5", 9},
                                             {"finalpages", 10}};
  for (const auto& [label, frame] : labels) EXPECT_EQ(root().frameOf(label), frame) << label;
}

TEST_F(RootArt, EachScreenHasTheChildrenItsScriptUses) {
  const std::vector<std::pair<int, std::vector<std::string>>> screens = {
      {1, {"popUp"}},
      {2, {"play_btn", "loadbtn", "rateBtn", "BlackTween1", "popUp"}},
      {3, {"next_btn", "BlackTween1", "rateBtn", "popUp"}},
      {10, {"again_btn", "total_txt", "rateBtn", "popUp"}},
  };
  for (const auto& [frame, names] : screens)
    for (const std::string& name : names) EXPECT_NE(placed(name, frame), nullptr) << name << " on frame " << frame;
  const rt::Symbol* load = art->symbol(placed("loadbtn", 2)->symbol);
  ASSERT_NE(load, nullptr);
  EXPECT_GE(load->frames, 2);  // not available / available
}

TEST_F(RootArt, RoomChildrenAreSingleInstancesAcrossTheRoomsInTheirStackingOrder) {
  // Bottom to top, as the house's stacking order wants them.
  const std::vector<std::string> order = {"Left_btn", "panel", "pannals", "ntxt", "mute_bg", "watch_vid", "panel1", "nMc"};
  const std::vector<std::string> others = {"Right_btn", "Up_btn", "Down_btn", "mute_btn", "walk_btn", "tmt", "called", "txt1"};
  for (const auto& list : {order, others})
    for (const std::string& name : list) {
      const rt::Placement* p = placed(name, 4);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->firstFrame, 4) << name;
      EXPECT_EQ(p->lastFrame, 9) << name;
    }
  for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(zOf(order[i - 1], 4), zOf(order[i], 4)) << order[i];
  const rt::Placement* notice = placed("popUp", 1);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->lastFrame, 10);
  EXPECT_GT(zOf("popUp", 4), zOf("nMc", 4));
  EXPECT_GT(zOf("called", 4), zOf("pannals", 4));
}

TEST_F(RootArt, HoldersCarryTheLabelsAndFieldsTheShellWrites) {
  const rt::Symbol* holder = art->symbol(placed("nMc", 4)->symbol);
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->frameOf("adv"));
  EXPECT_TRUE(holder->frameOf("ends"));
  const rt::Symbol* captions = art->symbol(placed("ntxt", 4)->symbol);
  ASSERT_NE(captions, nullptr);
  EXPECT_TRUE(captions->frameOf("end"));
  const rt::Symbol* clock = art->symbol(placed("tmt", 4)->symbol);
  ASSERT_NE(clock, nullptr);
  bool field = false;
  for (const rt::DisplayItem& item : clock->items)
    field = field || (item.placement && item.placement->name == "timer_txt" && item.placement->primitive &&
                      item.placement->primitive->kind == rt::PrimitiveKind::TextField);
  EXPECT_TRUE(field);
  for (const char* name : {"total_txt"})
    EXPECT_EQ(placed(name, 10)->primitive ? placed(name, 10)->primitive->kind : rt::PrimitiveKind::Rect,
              rt::PrimitiveKind::TextField);
  EXPECT_EQ(placed("txt1", 4)->primitive ? placed("txt1", 4)->primitive->kind : rt::PrimitiveKind::Rect,
            rt::PrimitiveKind::TextField);
}

TEST_F(RootArt, TheCloseUpPanelHasAFrameForEveryItemThatOpensOne) {
  namespace closeup = game::closeup;
  const rt::Placement* shut = placed("panel", 4);
  ASSERT_NE(shut, nullptr);
  EXPECT_EQ(shut->symbol, "sdfdsfds_213");
  EXPECT_EQ(shut->keys.front().transform.x, closeup::kClosedX);
  EXPECT_EQ(shut->keys.front().transform.y, closeup::kClosedY);
  EXPECT_TRUE(shut->visible) << "opening only moves the panel";
  rt::ClassRegistry classes;
  game::registerGameClasses(classes);
  EXPECT_NE(classes.find(shut->symbol), nullptr);

  const rt::Symbol& panel = testing_support::symbolNamed(shut->symbol);
  ASSERT_EQ(panel.frames, closeup::kLastFrame);
  // One close button over every frame: the room set-up binds it while the panel is shut.
  int buttons = 0;
  for (const rt::DisplayItem& item : panel.items)
    if (item.placement && item.placement->name == "btn") {
      ++buttons;
      EXPECT_EQ(item.placement->firstFrame, 1);
      EXPECT_EQ(item.placement->lastFrame, closeup::kLastFrame);
      EXPECT_FALSE(item.placement->symbol.empty()) << "btn is a clip";
    }
  EXPECT_EQ(buttons, 1);

  auto shows = [&](int frame) {
    int n = 0;
    for (const rt::DisplayItem& item : panel.items)
      if (frame >= item.firstFrame() && frame <= item.lastFrame() && !(item.placement && item.placement->name == "btn")) ++n;
    return n;
  };
  // Whether a plain rectangle covers the whole stage on `frame`, keeping taps from the room below.
  auto covered = [&](int frame) {
    for (const rt::DisplayItem& item : panel.items)
      if (item.group && frame >= item.firstFrame() && frame <= item.lastFrame())
        for (const rt::Placement* part : item.group->parts) {
          const rt::Primitive& p = *part->primitive;
          if (p.kind == rt::PrimitiveKind::Rect && p.box.x <= 0 && p.box.y <= 0 && p.box.right() >= 800 &&
              p.box.bottom() >= 480)
            return true;
        }
    return false;
  };
  EXPECT_EQ(shows(closeup::kClosed), 0) << "the shut panel shows nothing";
  std::vector<int> frames = {closeup::kSkullBoard};
  for (const closeup::ItemFrame& row : closeup::kItemFrames) frames.push_back(row.frame);
  for (int frame : frames) {
    EXPECT_GT(shows(frame), 0) << "frame " << frame;
    EXPECT_TRUE(covered(frame)) << "frame " << frame;
  }
  for (const closeup::ClueFrame& clue : closeup::kClueFrames)
    EXPECT_NE(std::find(frames.begin(), frames.end(), clue.frame), frames.end()) << "no item opens clue frame " << clue.frame;
}

}  // namespace
