/*
 * Matches a clip's class name and frame against one constant table and either offers the objects
 * it finds or puts away those whose flag is already set. A frame script calls setUpPickUps, which
 * hangs a pointer listener on untaken objects; the tap runs take, which sets the flag, updates the
 * inventory bar and may send the clip to another frame. The flags in MyVar are the state both
 * paths share, so a clip entered again is rebuilt from them. A true result from setUpPickUps must
 * end the caller's script, since the clip has by then left that frame.
 */
#include "game/hotspots/pick_up_setup.h"

#include <cstring>
#include <string>

#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {
namespace {

using Extra = PickUpExtra;

// Order matters within one clip and frame: rows are set up from top to bottom, and a taken row
// with an afterwards label ends the pass. Two rows may share a flag, as `hands1` on frame 17 and
// `hand1` on frame 1 both use `hand1_taken`, so taking either one counts for both frames.
constexpr PickUpRow kRows[] = {
    {"Symbol45_126", 1, "axe", "axe_taken", 1, Extra::None, 0, "2"},
    {"Symbol45_126", 41, "skull", "skull_taken", 2},
    {"Symbol173copy_128", 1, "stick", "stick_taken", 3},
    {"Symbol121copy_190", 1, "buget", "buget_taken", 4},
    {"Symbol46_137", 20, "shape1", "shape1_taken", 5, Extra::Stack},
    {"Symbol51_189", 20, "shape2", "shape2_taken", 5, Extra::Stack},
    {"Symbol52_154", 23, "piece1", "piece1_taken", 6},
    {"Symbol52_154", 23, "piece2", "piece2_taken", 8},
    {"Symbol52_154", 23, "piece3", "piece3_taken", 9},
    {"Symbol52_154", 23, "piece4", "piece4_taken", 11},
    {"Symbol69_184", 24, "key1", "key1_taken", 12, Extra::None, 0, "a4"},
    {"Symbol70_532", 1, "top", "top_taken", 13},
    {"Symbol70_532", 1, "towel", "towel_taken", 15},
    {"Symbol43_530", 1, "hook", "hook_taken", 16},
    {"Symbol50_507", 23, "magnet", "magnet_taken", 17},
    {"Symbol50_507", 23, "letter", "letter_taken", 19},
    {"Symbol49_514", 15, "knife", "knife_taken", 20},
    {"Symbol60_552", 1, "opener", "opener_taken", 21},
    {"Symbol106copy_566", 1, "sword", "sword_taken", 22},
    {"Symbol96_613", 9, "weight", "weight_taken", 23},
    {"Symbol57_573", 34, "hand", "hand_taken", 25, Extra::FiveHands, 0, "a5"},
    {"Symbol56_581", 1, "paper1", "paper1_taken", 30},
    {"Symbol56_581", 1, "paper2", "paper2_taken", 31},
    {"Symbol56_581", 1, "button1", "button1_taken", 32},
    {"Symbol56_581", 1, "button2", "button2_taken", 33},
    {"Symbol55_589", 17, "watertap", "watertap_taken", 34, Extra::CompanionBefore},
    {"Symbol55_589", 17, "hands1", "hand1_taken", 35},
    {"Symbol55_589", 1, "hand1", "hand1_taken", 35},
    {"Symbol55_589", 17, "hands2", "hand2_taken", 36},
    {"Symbol55_589", 1, "hand2", "hand2_taken", 36},
    {"Symbol55_589", 17, "hands3", "hand3_taken", 37},
    {"Symbol55_589", 1, "hand3", "hand3_taken", 37},
    {"Symbol54_597", 10, "spanner", "spanner_taken", 38},
    {"Symbol54_597", 10, "symbol", "symbol_taken", 39},
    {"Symbol307copy_730", 1, "head3", "head3_taken", 40},
    {"Symbol63copy_725", 16, "head1", "head1_taken", 41, Extra::KeyBack, 0, "a4"},
    {"Symbol306copy_728", 1, "head4", "head4_taken", 42},
    {"Symbol308copy_732", 1, "head5", "head5_taken", 43},
    {"Symbol63copy_725", 34, "head2", "head2_taken", 44, Extra::CompanionAfter},
    {"Symbol85_696", 43, "mug", "mug_taken", 45, Extra::None, 0, "a6"},
    {"Symbol88_709", 4, "hammers", "hammers_taken", 46},
    {"Symbol89_716", 4, "eduki", "eduki_taken", 47},
    {"Symbol89_716", 4, "wood", "wood_taken", 48},
    {"Symbol84_807", 8, "wheel3", "wheel3_taken", 49},
    {"Symbol83_779", 37, "crowbar", "crowbar_taken", 50},
    {"Symbol120_803", 6, "wheel2", "wheel2_taken", 51},
    {"Symbol337_845", 1, "shavel", "shavel_taken", 52},
    {"Symbol142_847", 6, "hammerhead", "hammerhead_taken", 53},
    {"Symbol92_858", 39, "kari", "kari_taken", 54, Extra::None, 0, "a4"},
    {"Symbol94_914", 31, "wheel4", "wheel4_taken", 55},
    {"Symbol346_883", 1, "chess", "chess_taken", 56},
    {"Symbol347_885", 1, "sweet", "sweet_taken", 57},
    {"Symbol351_890", 7, "colorbottle", "colorbottle_taken", 58},
    {"Symbol157copy_219", 10, "hammer4", "hammer4_taken", 59, Extra::Hook, 53},
    {"Symbol158_221", 2, "gpot", "gpot_taken", 60, Extra::HookFirst, 69},
    {"Symbol164_236", 2, "colors", "colors_taken", 61, Extra::Hook, 58},
    {"Symbol165_239", 2, "skulls", "skulls_taken", 62, Extra::BoardDone, 82},
    {"Symbol167_248", 63, "diamond", "diamond_taken", 63, Extra::Hook, 81},
    {"Symbol2copy5_252", 2, "ggpot", "ggpot_taken", 64, Extra::Hook, 80},
    {"Symbol288_834", 64, "green", "green_taken", 65, Extra::CompanionAfter},
    {"Symbol199copy_254", 39, "gpot1", "gpot1_taken", 66, Extra::Hook, 64},
    {"Symbol126copy_256", 33, "towel1", "towel1_taken", 67, Extra::Hook, 15},
    {"Symbol48_541", 8, "pot1", "pot1_taken", 69},
    {"Symbol56_581", 1, "paper3", "paper3_taken", 70},
    {"Symbol61_655", 11, "wheel1", "wheel1_taken", 72, Extra::None, 0, "a6"},
    // The drag puzzle's prize takes the knife first, then the three tokens.
    {"Symbol80_752", 4, "knife", "knife1_taken", 76},
    {"Symbol80_752", 4, "yellow1", "yellow1_taken", 73},
    {"Symbol80_752", 4, "yellow2", "yellow2_taken", 74},
    {"Symbol80_752", 4, "yellow3", "yellow3_taken", 75},
    {"Symbol82_749", 2, "torch", "torch_taken", 77},
    {"Symbol81_767", 4, "clue2", "clue2_taken", 78},
    {"Symbol340_838", 8, "clue3", "clue3_taken", 79},
    {"Symbol97_905", 1, "pots", "pots_taken", 80},
    {"Symbol97_905", 1, "glass", "glass_taken", 81},
};

bool companion(const PickUpRow& row) { return row.extra == Extra::CompanionBefore || row.extra == Extra::CompanionAfter; }

// Goes to the row's Afterwards frame; true when there is one.
bool moveOn(rt::MovieClip& owner, const PickUpRow& row) {
  if (!row.afterwards) return false;
  // The text "2" is turned into a frame number here instead of being looked up as a label; the axe
  // row is the one that uses it.
  if (std::strcmp(row.afterwards, "2") == 0)
    owner.gotoAndStop(2);
  else
    owner.gotoAndStop(row.afterwards);
  return true;
}

void hideCompanion(rt::MovieClip& owner) {
  if (rt::DisplayObject* ss = owner.childByName("ss")) ss->setVisible(false);
}

void take(rt::MovieClip& owner, rt::DisplayObject& object, const PickUpRow& row) {
  Ads* root = Ads::of(owner);
  if (row.extra == Extra::CompanionBefore) hideCompanion(owner);
  // Set before the clip can move on, because the script of the frame it goes to may read the flag
  // and must find the object taken.
  MyVar::setFlag(row.taken, true);
  // The key must equal the one used in setUpPickUps, the owner paired with the object name, or the
  // listener would stay attached.
  object.removeEventListener(rt::EventType::PointerDown, {&owner, row.object});
  object.setButtonMode(false);
  if (!root) {
    object.setVisible(false);
    return;
  }
  InventoryBar& bar = root->inventory;
  if (row.extra == Extra::Stack) {
    // Read before the increment. From a count of 0 the first shape goes through subtakeInv and
    // leaves the count at 1; the second then finds 1 and goes through subtakeInv1.
    const bool first = MyVar::IconCount <= 0;
    object.setVisible(false);
    MyVar::IconCount += 1;
    bar.icon_text();
    if (first)
      bar.subtakeInv(row.item);
    else
      bar.subtakeInv1(row.item);
    return;
  }
  if (row.extra == Extra::HookFirst) bar.takeOut(row.hookItem);
  bar.eff(object);
  if (row.extra == Extra::BoardDone) MyVar::anyskull_hit = true;
  // The examined item goes out before the new one comes in: for `hammer4`, item 53 leaves and then
  // item 59 is added.
  if (row.extra == Extra::Hook || row.extra == Extra::BoardDone) bar.takeOut(row.hookItem);
  if (row.extra == Extra::FiveHands)
    bar.addfun();
  else
    bar.subtakeInv(row.item);
  if (row.extra == Extra::KeyBack) bar.addfun1();
  if (row.extra == Extra::CompanionAfter) hideCompanion(owner);
  moveOn(owner, row);
}

}  // namespace

std::span<const PickUpRow> pickUpRows() { return kRows; }

std::vector<const PickUpRow*> pickUpsOn(const std::string& clip, int frame) {
  std::vector<const PickUpRow*> on;
  for (const PickUpRow& row : kRows)
    if (row.frame == frame && clip == row.clip) on.push_back(&row);
  return on;
}

bool setUpPickUps(rt::MovieClip& owner, int frame) {
  for (const PickUpRow* each : pickUpsOn(owner.className(), frame)) {
    const PickUpRow& row = *each;
    rt::DisplayObject* object = owner.childByName(row.object);
    if (MyVar::flag(row.taken)) {
      // A taken object may be absent from the frame; its row still hides the companion and moves
      // the clip on.
      if (object) {
        object->setTabEnabled(false);
        object->setVisible(false);
        object->setButtonMode(false);
      }
      if (companion(row)) hideCompanion(owner);
      // Later rows are left alone once the clip has gone elsewhere: with `axe_taken` set,
      // Symbol45_126 on frame 1 goes to frame 2 and this returns true.
      if (moveOn(owner, row)) return true;
      continue;
    }
    if (!object) continue;
    object->setTabEnabled(false);
    object->setButtonMode(true);
    // The listener holds handles and looks them up at the tap, so it does nothing if the clip or
    // the object is gone by then. The row can be captured by reference because it lives in the
    // static table.
    rt::Handle<rt::MovieClip> self = owner.handle<rt::MovieClip>();
    rt::Handle<rt::DisplayObject> taken = object->handle();
    object->addEventListener(rt::EventType::PointerDown, {&owner, row.object}, [self, taken, &row](rt::PointerEvent&) {
      rt::MovieClip* o = self.get();
      rt::DisplayObject* t = taken.get();
      if (o && t) take(*o, *t, row);
    });
  }
  return false;
}

// Unlike setUpPickUps, this neither moves the clip on nor touches the companion, so it can run in
// the middle of an animation.
void hideTakenPickUps(rt::MovieClip& owner, int frame) {
  const std::string clip = owner.className();
  for (const PickUpRow& row : kRows)
    if (row.frame == frame && clip == row.clip && MyVar::flag(row.taken))
      if (rt::DisplayObject* object = owner.childByName(row.object)) object->setVisible(false);
}

}  // namespace game
