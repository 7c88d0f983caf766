// Pick-ups in the real art, against the real bar: the taking (flag first,
// object gone, item in slot 0, input off until it lands), the later visit and
// the continued game (both rebuild the clip from the flags alone), the
// close-ups behind a plain tap and the items their hooks take out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventory/item_ids.h"
#include "runtime/text_field.h"
#include "tests/game/house_spot.h"

namespace {

using game::MyVar;
using testing_support::HouseSpot;

// One object to take: the clip it lies in, its instance name there, the id it has in the bar and
// the name of the flag that records the taking.
struct PickUpCase {
  const char* clip;
  const char* object;
  int item;
  const char* taken;
  const char* shownBy = nullptr;  // the flag that reveals the object, when one does
};

// Rows with the same clip are neighbours, and taking one must leave the others visible: for paper1
// in Symbol56_581 that means four more objects are checked. Rows with a fifth value start out of
// reach.
const std::vector<PickUpCase> kCases = {
    {"Symbol173copy_128", "stick", 3, "stick_taken"},
    {"Symbol121copy_190", "buget", 4, "buget_taken"},
    {"Symbol70_532", "top", 13, "top_taken"},
    {"Symbol70_532", "towel", 15, "towel_taken"},
    {"Symbol43_530", "hook", 16, "hook_taken"},
    {"Symbol106copy_566", "sword", 22, "sword_taken"},
    {"Symbol56_581", "paper1", 30, "paper1_taken"},
    {"Symbol56_581", "paper2", 31, "paper2_taken"},
    {"Symbol56_581", "button1", 32, "button1_taken"},
    {"Symbol56_581", "button2", 33, "button2_taken"},
    {"Symbol56_581", "paper3", 70, "paper3_taken"},
    {"Symbol307copy_730", "head3", 40, "head3_taken"},
    {"Symbol306copy_728", "head4", 42, "head4_taken"},
    {"Symbol308copy_732", "head5", 43, "head5_taken"},
    {"Symbol337_845", "shavel", 52, "shavel_taken"},
    {"Symbol346_883", "chess", 56, "chess_taken"},
    {"Symbol347_885", "sweet", 57, "sweet_taken"},
    {"Symbol97_905", "pots", 80, "pots_taken"},
    {"Symbol97_905", "glass", 81, "glass_taken"},
    {"Symbol82_749", "torch", 77, "torch_taken", "click3"},
    {"Symbol48_541", "pot1", 69, "pot1_taken", "crowdone"},
    {"Symbol84_807", "wheel3", 49, "wheel3_taken", "chessdone"},
};

// Test names must be unique within a suite, and a clip may occur in several rows, so the object's
// name is added to it.
std::string caseName(const PickUpCase& c) { return std::string(c.clip) + "_" + c.object; }

class PickUp : public ::testing::TestWithParam<PickUpCase> {};

TEST_P(PickUp, TakingSetsTheFlagHidesTheObjectAndFliesTheItemInWithInputOffUntilItLands) {
  const PickUpCase& c = GetParam();
  HouseSpot game(c.clip);
  // The constructor has already built the clip with the flag off. Setting the flag and visiting
  // again builds it in the state where the object shows.
  if (c.shownBy) {
    MyVar::setFlag(c.shownBy, true);
    game.revisit();
  }
  // A bystander in the bar. It makes the order visible: the new item must land in front of it, not
  // behind it or in its place.
  game.hold(12);
  ASSERT_TRUE(game.reachable(c.object)) << "offered";
  EXPECT_TRUE(game.find(c.object)->buttonMode());

  game.tap(c.object);
  EXPECT_TRUE(MyVar::flag(c.taken));
  // The taken object is hidden, not removed: find still returns it, and only its visibility
  // changes.
  EXPECT_FALSE(game.find(c.object)->visible());
  // The item counts as held at once, before its flight ends. Only the input waits for the landing.
  EXPECT_EQ(game.root().array, (std::vector<int>{c.item, 12}));
  EXPECT_FALSE(game.root().inputOn());
  // The objects beside it stay offered.
  for (const PickUpCase& other : kCases)
    if (std::string(other.clip) == c.clip && other.item != c.item) {
      EXPECT_TRUE(game.find(other.object)->visible()) << other.object;
    }
  // The flight lasts 400, and both sides of that limit are checked: input still off at 399 and on
  // again at 400.
  game.wait(399);
  EXPECT_FALSE(game.root().inputOn());
  game.wait(1);
  EXPECT_TRUE(game.root().inputOn());

  // A later visit: the object is gone and the spot does not react.
  game.revisit();
  EXPECT_FALSE(game.reachable(c.object));
  // Tapping the place of a taken object must neither add the item a second time nor start another
  // flight, which would switch the input off.
  game.tap(c.object);
  EXPECT_EQ(game.root().array, (std::vector<int>{c.item, 12}));
  EXPECT_TRUE(game.root().inputOn());
}

TEST_P(PickUp, AContinuedGameRebuildsTheObjectFromItsTakenFlagAlone) {
  const PickUpCase& c = GetParam();
  HouseSpot game(c.clip);
  if (c.shownBy) MyVar::setFlag(c.shownBy, true);
  MyVar::setFlag(c.taken, true);
  // No item was put in the bar, so the rebuilt clip has nothing but the flags to go by.
  game.revisit();
  EXPECT_FALSE(game.reachable(c.object));
  // Being hidden is not enough; the object must also have stopped being a button.
  EXPECT_FALSE(game.find(c.object)->buttonMode());
}

INSTANTIATE_TEST_SUITE_P(EveryObject, PickUp, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param); });

TEST(RevealedPickUp, IsNotOnScreenUntilItsClipIsOpened) {
  for (const PickUpCase& c : kCases) {
    // Rows without a revealing flag are on offer from the start and have nothing to show here.
    if (!c.shownBy) continue;
    HouseSpot game(c.clip);
    EXPECT_FALSE(game.reachable(c.object)) << c.clip;
    // Confirms that the flag really is off, so that the object is out of reach in the clip's
    // starting state and not in some state left by another test.
    EXPECT_FALSE(MyVar::flag(c.shownBy)) << c.clip;
  }
}

// --- the close-ups of the item panel behind a plain tap, and their hooks ---

struct HookCase {
  const char* clip;
  // Set by the tap on w2. It brings later visits straight to frame 2, where the lid is open.
  const char* tapFlag;
  const char* object;
  int item;
  int examined;  // the item whose close-up it is: the hook takes it out of the bar
};

class PlainTapHook : public ::testing::TestWithParam<HookCase> {};

TEST_P(PlainTapHook, TheLidOpensAtOnceAndTakingTheObjectPutsItInThePlaceOfTheExaminedItem) {
  const HookCase& c = GetParam();
  HouseSpot game(c.clip);
  game.hold(12);
  // Held last, so it stands in slot 0 with item 12 behind it. The positions show later whether the
  // prize takes over the same slot.
  game.hold(c.examined);
  EXPECT_FALSE(game.reachable(c.object));

  game.tap("w2");
  EXPECT_TRUE(MyVar::flag(c.tapFlag));
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_EQ(game.spot().currentLabel(), "a3");
  EXPECT_FALSE(game.spot().isPlaying());
  EXPECT_TRUE(game.root().inputOn());  // nothing to wait for
  // Opening the lid costs nothing; the examined item leaves the bar only when the object inside is
  // taken.
  EXPECT_EQ(game.root().array, (std::vector<int>{c.examined, 12}));  // nothing consumed

  game.tap(c.object);
  // In the first row the bar goes from {69, 12} to {60, 12}: one item in, one out, and item 12
  // keeps its place.
  EXPECT_EQ(game.root().array, (std::vector<int>{c.item, 12}));
  // The icon of the item that was taken out still exists and is moved to kUsedX, so it can be
  // looked up after it has left the bar.
  EXPECT_EQ(game.root().inventory.icon(c.examined)->x(), game::items::kUsedX);
  game.wait(400);
  EXPECT_TRUE(game.root().inputOn());

  // Later visits open straight on the taken look.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.reachable(c.object));
}

INSTANTIATE_TEST_SUITE_P(PanelCloseUps, PlainTapHook,
                         ::testing::Values(HookCase{"Symbol158_221", "click9", "gpot", 60, 69},
                                           HookCase{"Symbol164_236", "click11", "colors", 61, 58},
                                           HookCase{"Symbol2copy5_252", "click14", "ggpot", 64, 80}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST(PlainTap, TheLanternOpensByFrameNumberAndRemembersTheTap) {
  HouseSpot game("Symbol82_749");
  EXPECT_TRUE(game.reachable("w2"));
  game.tap("w2");
  EXPECT_TRUE(MyVar::click3);
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_TRUE(game.reachable("torch"));
  // The torch has not been taken yet, so the remembered tap alone must bring back both the open
  // lantern and the torch inside it.
  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_EQ(game.find("w2"), nullptr);  // the door is open: nothing to tap again
  EXPECT_TRUE(game.reachable("torch"));
}


// --- the close-ups where a second item is used on the examined one ---

struct UseCase {
  const char* clip;
  int examined, used;
  const char* needs;  // a clue that must have been seen, or nullptr
  // The frame that gives the input back. The object comes one frame later, on the label "a3".
  int inputOnFrame;
  const char* object;
  int item;
};

class CloseUpUse : public ::testing::TestWithParam<UseCase> {};

TEST_P(CloseUpUse, TheUsePlaysWithInputOffAndItsPrizeReplacesTheExaminedItem) {
  const UseCase& c = GetParam();
  HouseSpot game(c.clip);
  if (c.needs) MyVar::setFlag(c.needs, true);
  // The first row holds 53 and then 48, which gives {48, 53}. The use spends 48 at once and leaves
  // {53}, and taking the prize turns that into {59}.
  game.hold(c.examined);
  game.hold(c.used);
  game.select(c.used);
  game.tap("w2");
  EXPECT_EQ(game.root().array, (std::vector<int>{c.examined}));
  EXPECT_FALSE(game.root().inputOn());
  // The tap itself moves the clip to frame 2, so two frames fewer are left to play: for an
  // inputOnFrame of 9, seven steps.
  game.frames(c.inputOnFrame - 2);
  EXPECT_EQ(game.spot().currentFrame(), c.inputOnFrame);
  EXPECT_TRUE(game.root().inputOn());
  // The input is already on, but the object can be reached only from this next frame on.
  game.frames(1);
  EXPECT_EQ(game.spot().currentLabel(), "a3");
  ASSERT_TRUE(game.reachable(c.object));
  game.tap(c.object);
  EXPECT_EQ(game.root().array, (std::vector<int>{c.item}));
  game.wait(400);
  EXPECT_TRUE(game.root().inputOn());
  game.revisit();
  EXPECT_EQ(game.spot().currentLabel(), "a3");
  EXPECT_FALSE(game.reachable(c.object));
}

INSTANTIATE_TEST_SUITE_P(PanelCloseUps, CloseUpUse,
                         ::testing::Values(UseCase{"Symbol157copy_219", 53, 48, nullptr, 9, "hammer4", 59},
                                           UseCase{"Symbol167_248", 81, 21, nullptr, 62, "diamond", 63},
                                           UseCase{"Symbol199copy_254", 64, 65, "hint4", 38, "gpot1", 66},
                                           UseCase{"Symbol126copy_256", 15, 60, nullptr, 32, "towel1", 67}),
                         [](const auto& info) { return std::string(info.param.clip); });

// --- the pick-ups with extra steps, in clips of their own drawn inline ---

// A clip of `frames` frames with labels and 60 x 60 tappable children, each over a span, side by side.
struct Child {
  const char* name;
  // Both ends count: {20, 20} is on frame 20 alone, {1, 16} on the first sixteen frames.
  int first, last;
};
// Returns the art as JSON text. The labels go in as they are between braces, so the caller passes
// quoted names with their frames, or an empty text for none.
std::string clipArt(const char* name, int frames, const std::string& labels, const std::vector<Child>& children) {
  std::string placements;
  int x = 120;
  for (const Child& c : children) {
    placements += std::string(placements.empty() ? "" : ", ") + R"({"symbol": "Thing", "name": ")" + c.name +
                  R"(", "frames": [)" + std::to_string(c.first) + ", " + std::to_string(c.last) + R"(], "x": )" +
                  std::to_string(x) + R"(, "y": 200})";
    // Each child is 60 wide and the next starts 70 further on, at 120, 190, 260 and so on. The gap
    // of 10 keeps a tap on one from hitting its neighbour, even when both show on the same frame.
    x += 70;
  }
  return R"([{"name": ")" + std::string(name) + R"(", "frames": )" + std::to_string(frames) + R"(, "labels": {)" + labels +
         R"(}, "layers": [{"placements": [)" + placements +
         R"(]}]}, {"name": "Thing", "layers": [{"placements": [{"rect": [0, 0, 60, 60], "fill": "#888"}]}]}])";
}

struct StackCase {
  const char* clip;
  const char* labels;
  const char* object;
  // All of these flags are set before the clip is rebuilt, because Symbol46_137 needs two of them
  // to stand on frame 20.
  std::vector<std::string> opened;  // what leads its clip to the shape's frame 20
  const char* otherTaken;           // the other shape, taken earlier
};

class StoneShapes : public ::testing::TestWithParam<StackCase> {};

TEST_P(StoneShapes, TheSecondShapeOnlyCountsOnTheOneIconInTheBar) {
  const StackCase& c = GetParam();
  HouseSpot game(c.clip, clipArt(c.clip, 20, c.labels, {{c.object, 20, 20}}));
  for (const std::string& flag : c.opened) MyVar::setFlag(flag, true);
  MyVar::setFlag(c.otherTaken, true);
  // The count for the shape taken earlier. Both shapes share item 5, so the second one has to
  // raise this number instead of adding an icon.
  MyVar::IconCount = 1;
  game.hold(5);
  // Held after item 5, which pushes that to slot 1. If the second shape were added like any other
  // pick-up, item 5 would turn up in slot 0.
  game.hold(12);
  game.revisit();
  game.tap(c.object);
  // The flag's name is put together from the object's name, so "shape2" is checked through
  // "shape2_taken".
  EXPECT_TRUE(MyVar::flag(std::string(c.object) + "_taken"));
  EXPECT_FALSE(game.find(c.object)->visible());
  EXPECT_EQ(game.root().array, (std::vector<int>{12, 5}));  // no second icon, no new place in the bar
  EXPECT_EQ(MyVar::IconCount, 2);
  // The number the player sees on the icon must follow IconCount.
  EXPECT_EQ(game.root().inventory.icon(5)->child<rt::TextField>("gtxt")->text(), "2");
  EXPECT_TRUE(game.root().inputOn());  // nothing flies
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, StoneShapes,
                         ::testing::Values(StackCase{"Symbol51_189", R"("a3": 20)", "shape2", {"sword_hit"}, "shape1_taken"},
                                           StackCase{"Symbol46_137", R"("a3": 19, "a5": 20)", "shape1", {"sweet_hit", "click16"},
                                                     "shape2_taken"}),
                         [](const auto& info) { return std::string(info.param.object); });

TEST(WoodenHands, ComeAsFiveItemsAtOnceWithoutAFlightAndTheFrameMovesOn) {
  // The hand exists on frame 34 only, so leaving for "a5" on frame 35 is also what removes it from
  // view.
  HouseSpot game("Symbol57_573", clipArt("Symbol57_573", 35, R"("a3": 34, "a5": 35)", {{"w2", 1, 1}, {"hand", 34, 34}}));
  MyVar::hammer_hit = true;
  game.hold(12);
  // The flag was set after the clip was built, so the visit is repeated to make it open on frame
  // 34.
  game.revisit();
  ASSERT_EQ(game.spot().currentFrame(), 34);
  game.tap("hand");
  EXPECT_TRUE(MyVar::hand_taken);
  // This is the order that adding 25 to 29 one after another at slot 0 gives: the last one added
  // comes first and item 12 ends up at the back.
  EXPECT_EQ(game.root().array, (std::vector<int>{29, 28, 27, 26, 25, 12}));
  EXPECT_TRUE(game.root().inputOn());
  EXPECT_EQ(game.spot().currentLabel(), "a5");
  game.revisit();
  EXPECT_EQ(game.spot().currentLabel(), "a5");
}

TEST(StoneHands, EitherCopyOfAHandGivesItOnceAndTheOtherCopyIsGoneNextTime) {
  // Each hand has two copies: hand1 to hand3 on frames 1 to 16 and hands1 to hands3 on frame 17.
  // Taking either copy must hide the other, so the test takes one hand from each group.
  const std::string art = clipArt("Symbol55_589", 17, R"("a3": 17)",
                                  {{"w2", 1, 1}, {"hand1", 1, 16}, {"hand2", 1, 16}, {"hand3", 1, 16}, {"ss", 17, 17},
                                   {"watertap", 17, 17}, {"hands1", 17, 17}, {"hands2", 17, 17}, {"hands3", 17, 17}});
  HouseSpot game("Symbol55_589", art);
  game.tap("hand1");
  // The flight has to end before the next step, because the input is off until the item lands.
  game.wait(400);
  EXPECT_TRUE(MyVar::hand1_taken);
  // The magnet frees the tap handle; the animation's first frame keeps the taken hand hidden.
  game.hold(17);
  game.select(17);
  game.tap("w2");
  EXPECT_EQ(game.spot().currentFrame(), 2);
  EXPECT_FALSE(game.find("hand1")->visible());
  EXPECT_TRUE(game.find("hand2")->visible());
  // From frame 2, fifteen more frames lead to 17, where the second copies and the tap handle are.
  game.frames(15);
  ASSERT_EQ(game.spot().currentFrame(), 17);
  // Hand 1 was taken as hand1 on the first frame, and its copy here is gone as well. Hand 2 is
  // still on offer.
  EXPECT_FALSE(game.reachable("hands1"));
  EXPECT_TRUE(game.reachable("hands2"));
  game.tap("hands2");
  game.wait(400);
  game.tap("watertap");
  // Taking the handle also hides ss, although ss itself was never tapped.
  EXPECT_FALSE(game.find("ss")->visible());
  game.wait(400);
  // Newest first: 34 from the handle, 36 from hands2 and 35 from hand1. The magnet, 17, is no
  // longer in the bar, so its use spent it.
  EXPECT_EQ(game.root().array, (std::vector<int>{34, 36, 35}));

  game.revisit();
  EXPECT_EQ(game.spot().currentFrame(), 17);
  for (const char* gone : {"hands1", "hands2", "watertap", "ss"}) EXPECT_FALSE(game.find(gone)->visible()) << gone;
  // The one hand not taken in either copy must survive the rebuild and stay on offer.
  EXPECT_TRUE(game.reachable("hands3"));
}

}  // namespace
