// The inventory bar in a headless game over the real art, driven by the
// driver's commands the way a player's taps and the scene clips' calls reach
// it: the cases that share a shape, the edges and the bad input. The root
// timeline is cut down to the bar's three clips and a left arrow, so that
// nothing else on the room frames takes part; the scenario scripts
// (tests/scenarios/game/inventory_*.txt) play the bar in the whole game.
#include "game/inventory/inventory_bar.h"

#include <gtest/gtest.h>

#include <sstream>


#include "apps/kestrin/headless_driver.h"
#include "apps/kestrin/inventory_commands.h"
#include "game/game_classes.h"
#include "game/inventory/item_ids.h"
#include "game/shell/ads.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/game_art.h"
#include "tests/support/temp_dir.h"

namespace {

// The real root's frames and labels, with the bar's three clips and a left arrow on frames 4-9.
std::unique_ptr<rt::Symbol> testRoot(const rt::Symbol& real) {
  auto root = std::make_unique<rt::Symbol>();
  root->name = real.name;
  root->frames = real.frames;
  root->labels = real.labels;
  rt::Layer layer;
  auto place = [&](const char* symbol, const char* name, double x, double y) {
    rt::Placement p;
    p.firstFrame = 4;
    p.lastFrame = 9;
    p.name = name;
    p.symbol = symbol;
    p.keys = {rt::Keyframe{4, rt::Transform{x, y}}};
    layer.placements.push_back(std::move(p));
  };
  place("InventorySlot", "Left_btn", 760, 240);
  place("InventoryBar", "pannals", 0, 0);
  place("ItemCaptions", "ntxt", 0, 0);
  place("FlyingPicture", "called", 0, 0);
  root->layers.push_back(std::move(layer));
  rt::finishSymbol(*root);
  return root;
}

// A headless game standing in the first room ("main") with an empty bar.
class BarGame {
 public:
  BarGame() {
    game::registerGameClasses(classes_);
    auto graphics = std::make_unique<plat::CairoGraphics>();
    auto art = testing_support::loadGameArt();
    auto& root = art->symbols.at(art->root);
    root = testRoot(*root);
    platform_ = std::make_unique<plat::HeadlessPlatform>(std::move(graphics), std::move(art), classes_, data_.str(), "x64");
    platform_->runtime().start();
    root_ = dynamic_cast<game::Ads*>(platform_->runtime().root());
    if (!root_) throw std::runtime_error("the root is not the game's root clip");
    root_->inventory.registerOperations();
    root_->gotoAndStop("main");
  }

  // Runs driver commands; returns what they printed (failed expects included).
  std::string run(const std::string& script) {
    std::ostringstream out;
    std::istringstream in(script);
    app::Driver driver(*platform_, out);
    app::addGameCommands(driver, *platform_);
    app::addInventoryCommands(driver, *root_);
    driver.run(in);
    return out.str();
  }

  game::Ads& root() { return *root_; }

 private:
  testing_support::TempDir data_;  // declared first: it goes after the platform that uses it
  rt::ClassRegistry classes_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  game::Ads* root_ = nullptr;
};

// Slot k's anchor position, as the driver prints it.
std::string slotY(int k) { return std::to_string(84 + 62 * k); }

// Takes items one by one, each landing before the next, as pick-ups do.
std::string take(std::initializer_list<int> ids) {
  std::string s;
  for (int id : ids) s += "call subtakeInv " + std::to_string(id) + "\nwait 400\n";
  return s;
}

const std::string kBarIcon = "pannals.content.md";
const std::string kSlot = "pannals.content.nn";

// --- adding ---

// Items that come without a flight: the order they take in the bar.
struct GroupCase {
  const char* name;
  const char* calls;
  const char* order;
};

class InventoryGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(InventoryGroups, LandInSlotsZeroOnwardsWithInputOn) {
  BarGame game;
  std::string script = take({12}) + "call DisabledFunc\n" + GetParam().calls + "expect field input true\nexpect inventory " +
                       GetParam().order + "\n";
  std::istringstream order(GetParam().order);
  int k = 0;
  for (int id; order >> id; ++k) script += "expect " + kBarIcon + std::to_string(id) + " y " + slotY(k) + "\n";
  EXPECT_EQ(game.run(script), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryGroups,
    ::testing::Values(GroupCase{"Hand", "call addfun\n", "29 28 27 26 25 12"},
                      // head1: 41 is still flying when 47 takes slot 0; input is on at once.
                      GroupCase{"Head1", "call subtakeInv 41\ncall addfun1\n", "47 41 12"},
                      // The second shape only counts: no new entry, no flight.
                      GroupCase{"SecondShape", "call subtakeInv1 5\n", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InventoryAdd, TheCountTextsShowTheirCountersAndTheUngivenOnesZero) {
  BarGame game;
  EXPECT_EQ(game.run("set flag IconCount 3\ncall same_obj_funs\n"
                     "print " + kBarIcon + "5.gtxt text\nprint " + kBarIcon + "7.gtxt text\nprint " + kBarIcon + "10.gtxt text\n"
                     "print " + kBarIcon + "14.gtxt text\nprint " + kBarIcon + "18.gtxt text\n"),
            "3\n0\n0\n0\n0\n");
}

TEST(InventoryAdd, AnIdOutsideTheTableAddsNothingAndLeavesInputOn) {
  BarGame game;
  EXPECT_EQ(game.run("call subtakeInv 0\ncall subtakeInv 83\ncall subtakeInv1 -4\ncall subtakeInv\n"
                     "expect inventory \nexpect field input true\nexpect called x -500\n"),
            "");
}

TEST(InventoryAdd, WithoutAFlyingPictureTheIconShowsAtOnce) {
  BarGame game;
  game.root().removeChild(game.root().childByName("called"));
  EXPECT_EQ(game.run("call subtakeInv 12\nexpect field input true\nexpect inventory 12\nexpect " + kBarIcon + "12 x 45\n"), "");
}

// --- selecting ---

TEST(InventorySelect, ATapShowsTheItemsCaptionAndLightsTheSlotOfItsFirstEntry) {
  struct Case {
    std::initializer_list<int> taken;
    int tapped;
    int slot;
  };
  // The first item, an item held twice (its first entry's slot lights), the last item.
  for (const Case& c : {Case{{1, 12}, 1, 1}, Case{{47, 47, 12}, 47, 1}, Case{{82}, 82, 0}}) {
    SCOPED_TRACE(c.tapped);
    BarGame game;
    std::string n = std::to_string(c.tapped);
    std::string script = take(c.taken) + "tap " + kBarIcon + n + "\nexpect selected " + n + "\nexpect " + kBarIcon + n +
                         " frame 2\nexpect caption " + std::to_string(c.tapped + 1) + "\nexpect called frame " + n + "\n";
    for (int k = 0; k < int(c.taken.size()); ++k)
      script += "expect " + kSlot + std::to_string(k) + " frame " + (k == c.slot ? "2" : "1") + "\n";
    EXPECT_EQ(game.run(script), "");
  }
}

TEST(InventorySelect, TheCloseUpRuleRunsAtTheEndOfATap) {
  BarGame game;
  std::vector<int> opened;
  game.root().inventory.closeUpRule = [&](int id) {
    EXPECT_TRUE(game.root().inventory.selected(id)) << "the item is selected before the rule runs";
    opened.push_back(id);
  };
  game.run(take({12, 16}) + "tap " + kBarIcon + "12\ntap " + kBarIcon + "16\n");
  EXPECT_EQ(opened, (std::vector<int>{12, 16}));
}

// --- consuming ---

struct WalkCase {
  std::vector<int> before;
  int id;
  std::vector<int> after;
};

TEST(InventoryConsume, TheRemovalWalkTakesEveryCopyOut) {
  const WalkCase cases[] = {
      {{47, 47}, 47, {}},              // neighbours: both go
      {{47, 5, 47}, 47, {5}},          // apart: both go
      {{1, 47, 47, 47, 2}, 47, {1, 2}},  // three in a row: all three, the rest in order
      {{3, 4}, 9, {3, 4}},             // not held: nothing changes
      {{}, 12, {}},
  };
  for (const WalkCase& c : cases) {
    std::vector<int> order = c.before;
    game::InventoryBar::removeWalk(order, c.id);
    EXPECT_EQ(order, c.after);
  }
}

TEST(InventoryConsume, NothingTappedYetConsumesNothing) {
  BarGame game;
  EXPECT_EQ(game.run(take({12}) + "call coomonremo\nexpect inventory 12\nexpect " + kBarIcon + "12 y 84\n"), "");
}

TEST(InventoryConsume, AHookTakesItsItemOutWhateverIsSelected) {
  BarGame game;
  game.run(take({53, 12, 48}) + "tap " + kBarIcon + "48\n");
  game.root().inventory.takeOut(53);
  EXPECT_EQ(game.run("expect inventory 48 12\nexpect selected 0\nexpect " + kBarIcon + "53 x 1500\nexpect " + kBarIcon +
                     "53 y 1000\n"),
            "");
  game.root().inventory.takeOut(53);  // no longer held: only deselects
  EXPECT_EQ(game.run("expect inventory 48 12\n"), "");
}

// --- the skull board and the end of play ---

TEST(InventoryBoard, TheBoardIconShowsTheHeadsInPlace) {
  BarGame game;
  EXPECT_EQ(game.run("set flag skull1_hit true\nset flag skull4_hit true\ncall StarVis\n"
                     "print " + kBarIcon + "82.d1 visible\nprint " + kBarIcon + "82.d2 visible\nprint " + kBarIcon + "82.d3 visible\n"
                     "print " + kBarIcon + "82.d4 visible\nprint " + kBarIcon + "82.d5 visible\n"
                     "set flag skull4_hit false\ncall StarVis\nprint " + kBarIcon + "82.d4 visible\n"),
            "true\nfalse\nfalse\ntrue\nfalse\nfalse\n");
}

TEST(InventoryEnd, AfterTheEndIconsAndArrowsNoLongerAnswer) {
  BarGame game;
  EXPECT_EQ(game.run(take({12}) + "call allremovedfuns\nexpect field gid false\nexpect field tInt false\n"
                     "tap " + kBarIcon + "12\nexpect selected 0\ntap Left_btn\nexpect . label main\n"),
            "");
}

// --- scrolling ---

// A press at x 45 from y0 to y1, moving in steps of 8 like a finger.
std::string drag(int y0, int y1) {
  std::string s = "down 45 " + std::to_string(y0) + "\n";
  int step = y1 > y0 ? 8 : -8;
  for (int y = y0 + step; step > 0 ? y < y1 : y > y1; y += step) s += "move 45 " + std::to_string(y) + "\n";
  return s + "move 45 " + std::to_string(y1) + "\nup\n";
}

TEST(InventoryScroll, ADragThatEndsOnTheIconItStartedOnSelectsNothing) {
  BarGame game;
  // Eight pixels down and back: no room to scroll, and still no tap.
  EXPECT_EQ(game.run(take({12, 16}) + "down " + kBarIcon + "12\nmove 45 154\nmove 45 146\nup\nexpect selected 0\n"
                     "expect pannals.content y 0\n"),
            "");
}

TEST(InventoryScroll, ConsumingShortensTheScrollRange) {
  BarGame game;
  // Seven items: scrolled to the end, slot 0 is out of the window; one fewer fits again.
  EXPECT_EQ(game.run(take({1, 2, 3, 4, 6, 8, 9}) + drag(400, 0) + "expect pannals.content y -60\n"
                     "expect " + kBarIcon + "9 input false\n"
                     "tap " + kBarIcon + "1\ncall coomonremo\nexpect pannals.content y 0\nexpect " + kBarIcon + "9 input true\n"),
            "");
}

TEST(InventoryScroll, ItemsBeyondTheLastAnchorStayHeldOutOfView) {
  BarGame game;
  game::Ads& root = game.root();
  for (int id = 1; id <= 41; ++id) root.array.push_back(id);
  root.inventory.layoutIcons();
  ASSERT_EQ(root.array.size(), 41u);
  EXPECT_EQ(root.inventory.icon(40)->y(), 84 + 62 * 39);  // the last anchor
  EXPECT_EQ(root.inventory.icon(41)->x(), game::items::kFlightX);
  // The range ends at the last anchor: slot 39 can be brought into the window.
  std::string script;
  for (int i = 0; i < 6; ++i) script += drag(400, 0);
  EXPECT_EQ(game.run(script + "expect " + kBarIcon + "40 input true\nexpect " + kBarIcon + "34 input false\n"), "");
}

}  // namespace
