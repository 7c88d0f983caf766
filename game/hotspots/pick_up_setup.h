// Every pick-up of the game: the plain ones, those that use-item clips reveal
// on their resting frames and the rewards of locks and sockets, set up
// from their taken flags: a taken object is hidden (and its clip moves on to
// the label it goes to after the taking), an untaken one is offered. The
// taking sets the flag first, then hides the object and adds its item.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace game {

enum class PickUpExtra {
  None,
  Stack,            // item 5: a count on one icon, no eff
  FiveHands,        // addfun() in place of subtakeInv
  KeyBack,          // addfun1() after subtakeInv: item 47 returns
  CompanionBefore,  // `ss` hidden before anything else, and on later set-ups
  CompanionAfter,   // `ss` hidden after the item is added, and on later set-ups
  Hook,             // the examined item (hookItem) leaves the bar after eff
  HookFirst,        // the examined item (hookItem) leaves the bar before eff
  BoardDone,        // `anyskull_hit` set and the skull board (hookItem) out of the bar, after eff
};

struct PickUpRow {
  const char* clip;
  int frame;  // the set-up frame
  const char* object;
  const char* taken;
  int item;
  PickUpExtra extra = PickUpExtra::None;
  int hookItem = 0;
  const char* afterwards = nullptr;  // the label (or "2") the clip goes to once taken
};

// Every row, in item order (the drag puzzle's knife ahead of its tokens).
std::span<const PickUpRow> pickUpRows();

// The pick-ups that `clip` offers on `frame`, in table order.
std::vector<const PickUpRow*> pickUpsOn(const std::string& clip, int frame);

// Sets up every pick-up that `owner` (known by its class name) shows on
// `frame`. True when a taken object sent the owner on to another frame, whose
// own script has then run: the caller's script is over.
bool setUpPickUps(rt::MovieClip& owner, int frame);

// Hides the objects of `frame` that are already taken, without offering the others.
void hideTakenPickUps(rt::MovieClip& owner, int frame);

}  // namespace game
