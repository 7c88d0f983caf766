// The six room frames, their arrows, and the once-per-run room set-up.
#include <array>

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {
namespace {

struct RoomExits {
  int frame;
  bool left, right, up;
  const char* leftTo;   // Tstr
  const char* rightTo;  // Rstr
  const char* upTo;     // Ustr, or nullptr to keep it
};

// Frames 4-9: which arrows show and where they lead. An arrow with no room
// behind it is not shown: the Workshop has no way up, and the Storeroom's
// right side is the locked outer door ("f6" names no frame).
constexpr std::array<RoomExits, 6> kRooms = {{
    {4, true, false, false, "f1", "f1", "f2"},
    {5, true, true, false, "main", "f2", nullptr},
    {6, true, true, false, "f1", "f3", nullptr},
    {7, true, true, false, "f2", "f4", nullptr},
    {8, true, true, false, "f2", "f5", nullptr},
    {9, true, false, false, "f4", "f6", nullptr},
}};

}  // namespace

void Ads::bindArrowClick(const char* arrow, void (Ads::*handler)(rt::PointerEvent&)) {
  if (rt::MovieClip* a = clip(arrow)) {
    a->setButtonMode(true);
    a->on(rt::EventType::Click, this, handler);
  }
}

void Ads::roomFrame(int frame) {
  stop();
  if (frame == 4) {
    if (rt::DisplayObject* offer = childByName("watch_vid")) offer->setVisible(false);
    if (rt::DisplayObject* walk = childByName("walk_btn")) walk->setButtonMode(true);
    coomonfunscalls();
  }
  // Every room frame hooks the walkthrough button (once: the same listener is not added twice).
  if (rt::DisplayObject* walk = childByName("walk_btn")) walk->on(rt::EventType::Click, &walkthrough, &WalkthroughOffer::walk_fun);
  const RoomExits& room = kRooms[size_t(frame - 4)];
  auto show = [this](const char* name, bool on) {
    if (rt::DisplayObject* o = childByName(name)) o->setVisible(on);
  };
  show("Left_btn", room.left);
  show("Right_btn", room.right);
  show("Up_btn", room.up);
  show("Down_btn", false);
  // The set-up binds these too; both bind the same listener, so a tap acts once.
  bindArrowClick("Left_btn", &Ads::Left_btnFun);
  if (room.right) bindArrowClick("Right_btn", &Ads::Right_btnFun);
  Rstr = room.rightTo;
  Tstr = room.leftTo;
  if (room.upTo) Ustr = room.upTo;

  MyVar::lastFrame = frame;
  MyVar::pframe = frame == 4 ? "main" : "f1";
  if (MyVar::so) MyVar::so->set("lastFrame", int64_t(frame));
  coomonfunscalls();
}

void Ads::coomonfunscalls() {
  if (once) return;
  once = true;

  gid = rt::Timer(runtime(), 1000);
  gid.onTick([this] { gametimer(); }, handle());
  gid.start();

  sound.startMusic();

  for (const char* name : {"Left_btn", "Right_btn", "Up_btn", "Down_btn", "pannals"}) {
    if (rt::DisplayObject* o = childByName(name)) {
      o->setButtonMode(true);
      o->setTabEnabled(false);
    }
  }
  if (rt::DisplayObject* settings = childByName("mute_btn")) {
    settings->setButtonMode(true);
    settings->on(rt::EventType::PointerDown, &sound, &SoundSettings::mutefun);
  }
  bindArrowClick("Right_btn", &Ads::Right_btnFun);
  bindArrowClick("Left_btn", &Ads::Left_btnFun);
  if (rt::MovieClip* down = clip("Down_btn")) down->on(rt::EventType::Click, this, &Ads::Down_btnFun);
  if (rt::MovieClip* overlay = clip("mute_bg"))
    if (rt::DisplayObject* close = overlay->childByName("cls")) close->on(rt::EventType::PointerDown, &sound, &SoundSettings::cls_fun);

  MyVar::HitClip = false;
  showClock();
  ads.showSmartBanner();
  inventory.layoutIcons();

  // Heads placed before the game was left still turn the board into an item.
  closeUp.skullBoardRule();

  inventory.inventrys();
  inventory.same_obj_funs();

  if (rt::DisplayObject* overlay = childByName("mute_bg")) overlay->setVisible(false);
  if (rt::DisplayObject* offer = childByName("watch_vid")) offer->setVisible(false);
  if (rt::DisplayObject* walk = childByName("walk_btn")) walk->setButtonMode(true);
}

void Ads::goRoom(const std::string& label) { gotoAndStop(label); }

void Ads::showRoomArrows() {
  int frame = currentFrame();
  if (frame < 4 || frame > 9) return;
  const RoomExits& room = kRooms[size_t(frame - 4)];
  if (rt::DisplayObject* o = childByName("Left_btn")) o->setVisible(room.left);
  if (rt::DisplayObject* o = childByName("Right_btn")) o->setVisible(room.right);
  if (rt::DisplayObject* o = childByName("Up_btn")) o->setVisible(room.up);
}

void Ads::Right_btnFun(rt::PointerEvent&) {
  if (rt::MovieClip* captions = clip("ntxt")) captions->gotoAndStop("end");
  sound.playSound("Button");
  inventory.prev();
  goRoom(Rstr);
}

void Ads::Left_btnFun(rt::PointerEvent&) {
  sound.playSound("Button");
  inventory.prev();
  if (rt::MovieClip* captions = clip("ntxt")) captions->gotoAndStop("end");
  goRoom(Tstr);
}

void Ads::Up_btnFun(rt::PointerEvent&) {
  sound.playSound("Button");
  inventory.prev();
  goRoom(Ustr);
}

void Ads::Down_btnFun(rt::PointerEvent&) {
  sound.playSound("Button");
  inventory.prev();
}

}  // namespace game
