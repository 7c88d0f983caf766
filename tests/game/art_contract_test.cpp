// The art contract of the root clip: every label, child name and span the
// shell's code relies on is in the art where the code expects it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "game/game_classes.h"
#include "game/inventory/closeup_frames.h"
#include "game/shell/zoom_table.h"
#include "tests/support/game_art.h"

namespace {

// Checks the static art data against the frame numbers, names and tables that the game's code
// works from. The fixture takes the art library once for the suite and offers lookups by child
// name and frame, which the tests chain: root placement, then its symbol, then the children
// inside. The close-up and zoom tests walk the code's own tables, so a new row there is checked
// against the art as well. They read symbol data only and start no runtime, so a failure points at
// the art or a table, not at behaviour during play.
class RootArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = &testing_support::gameArt(); }
  const rt::Symbol& root() { return *art->symbol(art->root); }
  // The placement named `name` on `frame` of the root, or nullptr.
  const rt::Placement* placed(const std::string& name, int frame) {
    return testing_support::placementNamed(root(), name, frame);
  }
  // Gives the depth of the first placement with this name on the frame; a larger z lies nearer the
  // viewer. The value -1 means there is none, so callers settle presence before they compare two
  // depths.
  int zOf(const std::string& name, int frame) {
    for (const rt::DisplayItem& item : root().items)
      if (item.placement && item.placement->name == name && item.placement->covers(frame)) return item.z;
    return -1;
  }
  // Static because SetUpTestSuite runs once, before any fixture object exists. The pointer does
  // not own the library.
  static inline const rt::ArtLibrary* art = nullptr;
};

TEST_F(RootArt, TheMainTimelineHasItsTenFramesAndLabels) {
  EXPECT_EQ(art->root, "Ads");
  EXPECT_EQ(root().frames, 10);
  const std::map<std::string, int> labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"f1", 5},
                                             {"f2", 6},       {"f3", 7},              {"f4", 8},   {"f5", 9},
                                             {"finalpages", 10}};
  // A label missing from the art gives an empty result, which also compares unequal, so absence
  // and a wrong frame both fail here.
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
  // Both lists need the same span, but only `order` is checked for stacking further down.
  for (const auto& list : {order, others})
    for (const std::string& name : list) {
      // Looking on frame 4 and then requiring the span 4 to 9 proves that one placement serves all
      // the room frames. A child split into two placements, say 4 to 6 and 7 to 9, would fail on
      // lastFrame.
      const rt::Placement* p = placed(name, 4);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->firstFrame, 4) << name;
      EXPECT_EQ(p->lastFrame, 9) << name;
    }
  // Comparing neighbours is enough to prove the whole order, and frame 4 can speak for the other
  // rooms because each of these placements was just shown to span them all.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(zOf(order[i - 1], 4), zOf(order[i], 4)) << order[i];
  // Found on frame 1 and lasting to 10, the notice spans the whole timeline, so it is also there
  // on frame 4 for the depth check against `nMc`.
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
  // Searches the items of every frame, and the name alone is not enough: `timer_txt` must be a
  // text field for code to write the time into it.
  bool field = false;
  for (const rt::DisplayItem& item : clock->items)
    field = field || (item.placement && item.placement->name == "timer_txt" && item.placement->primitive &&
                      item.placement->primitive->kind == rt::PrimitiveKind::TextField);
  EXPECT_TRUE(field);
  // A placement without a primitive, such as a clip, is treated as a Rect, so it fails the
  // comparison instead of being dereferenced.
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
  // The first key holds the position the panel starts from, which must be the one the code treats
  // as closed.
  EXPECT_EQ(shut->keys.front().transform.x, closeup::kClosedX);
  EXPECT_EQ(shut->keys.front().transform.y, closeup::kClosedY);
  EXPECT_TRUE(shut->visible) << "opening only moves the panel";
  rt::ClassRegistry classes;
  game::registerGameClasses(classes);
  // The panel's behaviour is attached by symbol name, so renaming the symbol in the art without
  // the registration would break the link.
  EXPECT_NE(classes.find(shut->symbol), nullptr);

  const rt::Symbol& panel = testing_support::symbolNamed(shut->symbol);
  // Fatal on mismatch, because the close button's span and the frames looked up below are measured
  // against this last frame.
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

  // Counts what a frame shows apart from the close button, which lies on every frame and would
  // otherwise make the shut panel look occupied. Groups count as well as single placements.
  auto shows = [&](int frame) {
    int n = 0;
    for (const rt::DisplayItem& item : panel.items)
      if (frame >= item.firstFrame() && frame <= item.lastFrame() && !(item.placement && item.placement->name == "btn")) ++n;
    return n;
  };
  // Whether a plain rectangle covers the whole stage on `frame`, keeping taps from the room below.
  auto covered = [&](int frame) {
    // Only rectangles inside a group are considered, and the box is compared with an 800 by 480
    // stage. A box from 0,0 to 800,480 passes; one starting at x 10 fails even if it reaches 810.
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
  // The skull board is added by hand, and the item table supplies the other frames.
  std::vector<int> frames = {closeup::kSkullBoard};
  for (const closeup::ItemFrame& row : closeup::kItemFrames) frames.push_back(row.frame);
  for (int frame : frames) {
    EXPECT_GT(shows(frame), 0) << "frame " << frame;
    EXPECT_TRUE(covered(frame)) << "frame " << frame;
  }
  // A clue tied to a frame outside this list could not be reached by opening an item.
  for (const closeup::ClueFrame& clue : closeup::kClueFrames)
    EXPECT_NE(std::find(frames.begin(), frames.end(), clue.frame), frames.end()) << "no item opens clue frame " << clue.frame;
}

// --- the zoomable places, read from the code's own table ---

// The placements of `owner` on `frame` that show symbol `symbol`.
std::vector<const rt::Placement*> placementsOf(const rt::Symbol& owner, const std::string& symbol, int frame) {
  std::vector<const rt::Placement*> found;
  for (const rt::DisplayItem& item : owner.items)
    if (item.placement && item.placement->symbol == symbol && item.placement->covers(frame)) found.push_back(item.placement);
  return found;
}

// Where each container lies: the symbol and frame whose wrapper names it as its `dor`.
struct Wrapped {
  std::string owner;
  // The owner's frame on which the wrapper lies. A wrapper that spans several frames gives one
  // entry for each of them.
  int frame;
  std::string wrapper;
  bool topmost;
};
// Builds an index from container name to the places that wrap it, by scanning every frame of every
// symbol for the two wrapper symbols and reading their `dor` parameter.
std::map<std::string, std::vector<Wrapped>> wrappedContainers(const rt::ArtLibrary& art) {
  std::map<std::string, std::vector<Wrapped>> out;
  for (const auto& [name, s] : art.symbols)
    for (int frame = 1; frame <= s->frames; ++frame)
      for (const char* wrapper : {"Symbol10_549", "Symbol79_747"})
        for (const rt::Placement* p : placementsOf(*s, wrapper, frame)) {
          // `top` becomes the highest depth among all items on this frame and `mine` the depth of
          // this very placement, matched by pointer because the same symbol may be placed more
          // than once.
          int top = 0, mine = 0;
          for (const rt::DisplayItem& item : s->items) {
            // An item is either a single placement or a group, and each keeps its frame span in a
            // different place.
            bool on = item.placement ? item.placement->covers(frame) : item.group->firstFrame <= frame && frame <= item.group->lastFrame;
            if (on) top = std::max(top, item.z);
            if (item.placement == p) mine = item.z;
          }
          out[p->params().value("dor", "")].push_back({name, frame, wrapper, mine == top});
        }
  return out;
}

TEST_F(RootArt, EveryZoomContainerLiesOnceInItsWrapperWhereTheHousePutsIt) {
  auto wrapped = wrappedContainers(*art);
  // The root frame expected for each outer container. A new outer row in the table needs an entry
  // here too, since the lookup throws for an unknown name.
  const std::map<std::string, int> rooms = {{"Symbol26_123", 4}, {"Symbol42_831", 5}, {"Symbol29_550", 6},
                                            {"Symbol39_653", 7}, {"Symbol28_505", 8}};
  for (const game::ZoomContainerRow& row : game::zoomContainers()) {
    SCOPED_TRACE(row.symbol);
    // Indexing creates an empty list for a container that is wrapped nowhere, so absence shows as
    // 0. A second wrapper, or one wrapper held over two frames, shows as 2.
    ASSERT_EQ(wrapped[row.symbol].size(), 1u);
    const Wrapped& w = wrapped[row.symbol][0];
    if (row.level == game::ZoomLevel::Outer) {
      EXPECT_EQ(w.owner, art->root);
      EXPECT_EQ(w.frame, rooms.at(row.symbol));
      EXPECT_EQ(w.wrapper, "Symbol10_549");
    } else {
      // Inside the zoomed view of an outer area, on top of its siblings.
      EXPECT_EQ(w.wrapper, "Symbol79_747");
      EXPECT_EQ(w.frame, 2);
      EXPECT_TRUE(w.topmost);
    }
  }
  // Below the arrows, so the room's controls stay on top of a zoomed view.
  for (int frame = 4; frame <= 8; ++frame) {
    // The depth is looked up again for each room because each outer container has its own wrapper
    // on its own frame.
    int wrapperZ = -1;
    for (const rt::DisplayItem& item : root().items)
      if (item.placement && item.placement->symbol == "Symbol10_549" && item.placement->covers(frame)) wrapperZ = item.z;
    EXPECT_LT(wrapperZ, zOf("Left_btn", frame)) << frame;
  }
  // Each wrapper brings its own way back out of the zoomed view.
  for (const char* wrapper : {"Symbol10_549", "Symbol79_747"})
    EXPECT_NE(testing_support::placementNamed(*art->symbol(wrapper), "Down_btn", 1), nullptr) << wrapper;
}

TEST_F(RootArt, EveryAreaHasItsRoomLookAndAZoomedViewCoveringTheRoom) {
  for (const game::ZoomContainerRow& row : game::zoomContainers()) {
    const rt::Symbol* c = art->symbol(row.symbol);
    ASSERT_NE(c, nullptr) << row.symbol;
    // Areas are numbered without gaps from m1, so the next number must be free. For a row with
    // five areas, m1 to m5 must exist and m6 must not; an extra area in the art would have no
    // table entry.
    EXPECT_EQ(testing_support::placementNamed(*c, "m" + std::to_string(row.areas.size() + 1)), nullptr) << row.symbol;
    for (size_t i = 1; i <= row.areas.size(); ++i) {
      SCOPED_TRACE(row.symbol + " m" + std::to_string(i));
      const rt::Placement* area = testing_support::placementNamed(*c, "m" + std::to_string(i));
      ASSERT_NE(area, nullptr);
      const rt::Symbol& a = *art->symbol(area->symbol);
      // Frame 1 is the look in the room and frame 2 the zoomed view.
      EXPECT_GE(a.frames, 2);
      bool covers = false;
      for (const rt::DisplayItem& item : a.items) {
        const rt::Placement* p = item.placement;
        // Puts a lone placement and the parts of a group into one list, so the background may be
        // drawn either way.
        std::vector<const rt::Placement*> parts = p ? std::vector<const rt::Placement*>{p} : item.group->parts;
        // Stricter than the close-up panel's check: the rectangle must also have a fill with an
        // alpha of exactly 1, as a translucent one would let the room show through.
        for (const rt::Placement* q : parts)
          covers = covers || (q->covers(2) && q->primitive && q->primitive->kind == rt::PrimitiveKind::Rect &&
                              q->primitive->fill && q->primitive->fill->a == 1 && q->primitive->box.x <= 0 &&
                              q->primitive->box.y <= 0 && q->primitive->box.right() >= 800 && q->primitive->box.bottom() >= 480);
      }
      EXPECT_TRUE(covers) << "the zoomed view must hide the room and its passages";
    }
  }
  // The children the table's exceptions name.
  EXPECT_NE(testing_support::placementNamed(*art->symbol("Symbol26_123"), "mm"), nullptr);
  // Two steps down: the area `m11` first, then `ll` within that area's own symbol.
  const rt::Placement* glass = testing_support::placementNamed(*art->symbol("Symbol39_653"), "m11");
  ASSERT_NE(glass, nullptr);
  EXPECT_NE(testing_support::placementNamed(*art->symbol(glass->symbol), "ll", 1), nullptr);
}

TEST_F(RootArt, TheChooserLiesDirectlyInTheSideTableWithItsTwoChoices) {
  const rt::Placement* table = testing_support::placementNamed(*art->symbol("Symbol42_831"), "m5");
  ASSERT_NE(table, nullptr);
  // placementsOf looks only at the symbol's own items, so a chooser nested one clip deeper would
  // count as 0.
  EXPECT_EQ(placementsOf(*art->symbol(table->symbol), "Symbol93_879", 2).size(), 1u);
  const rt::Symbol& chooser = *art->symbol("Symbol93_879");
  EXPECT_EQ(chooser.frames, 3);
  // The choices must be gone once the chooser leaves frame 1, hence the check on their last frame.
  for (const char* name : {"d1", "d2", "ss"}) {
    const rt::Placement* p = testing_support::placementNamed(chooser, name, 1);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->lastFrame, 1) << name;
  }
  // The back button belongs to frames 2 and 3 only; it is absent while the choices are on show.
  const rt::Placement* back = testing_support::placementNamed(chooser, "Down_btn", 2);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->covers(3));
  EXPECT_FALSE(back->covers(1));
}

}  // namespace
