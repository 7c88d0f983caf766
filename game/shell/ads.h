// Ads: the root clip, the one instance of the game's main timeline.
// Responsibilities:
//  - the screen flow across the ten main-timeline frames (start-up, title,
//    instructions, six rooms, final score) and the input switch;
//  - the room arrows and the once-per-run room set-up (rooms.cpp);
//  - the play clock, score and ad-break countdown (clock.cpp);
//  - saving and continuing (game/state/save_game.cpp);
//  - the application lifecycle (activate, deactivate, back key, exit);
//  - owning what outlives a frame: the inventory bar, sound and settings,
//    the close-up panel, the ad service, the rating prompt, the walkthrough
//    offer, the connectivity watch, the timers.
// Scene clips reach it with Ads::of(*this) and call its operations by name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/inventory/closeup_panel.h"
#include "game/inventory/inventory_bar.h"
#include "game/services/ad_service.h"
#include "game/services/connectivity_watch.h"
#include "game/services/link_clips.h"
#include "game/services/rating_service.h"
#include "game/services/walkthrough_offer.h"
#include "game/ui/sound_settings.h"
#include "runtime/library.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"
#include "runtime/timer.h"

namespace game {

class Ads : public rt::MovieClip {
 public:
  Ads(rt::Runtime& runtime, const rt::Symbol& symbol);
  ~Ads() override;

  // The root clip of the run that `any` belongs to (nullptr before it exists).
  static Ads* of(const rt::DisplayObject& any);

  // --- the input switch: a plain on/off state for the whole game ---
  void DisabledFunc();
  void EnabledFunc();
  void Disables() { DisabledFunc(); }
  void Enables() { EnabledFunc(); }
  bool inputOn() const { return mouseEnabled() && mouseChildren(); }

  // --- screen flow ---
  void playNow1(rt::PointerEvent&);  // title: new game
  void ttd();                        // arms the instructions' next button
  void nxtpage(rt::PointerEvent&);   // instructions: into the rooms
  void playNow(rt::PointerEvent&);   // final screen: play again
  void nExitFun();                   // save, then leave the application
  void resetvaribl();

  // --- lifecycle ---
  void onResume();
  void handleActivate();
  void handleDeactivate();
  // The back key (back_key.cpp): the open level's back button, else leaving on a phone.
  void handleKeys();
  // The back or close button of the topmost open level in the rooms; nullptr in a room view and off the rooms.
  rt::DisplayObject* backButton() const;

  // --- rooms (rooms.cpp) ---
  void coomonfunscalls();
  void Right_btnFun(rt::PointerEvent&);
  void Left_btnFun(rt::PointerEvent&);
  void Up_btnFun(rt::PointerEvent&);
  void Down_btnFun(rt::PointerEvent&);
  // Moves the main timeline to a room label; an unknown label changes nothing.
  void goRoom(const std::string& label);
  // Shows the left, right and up arrows as the current room frame shows them.
  void showRoomArrows();

  // --- clock (clock.cpp) ---
  // The ad-break countdown's full length in seconds.
  static constexpr double kCountdownStart = 420;
  // The play clock stops at about 9.7 years of play, where 7 points a second still fit an int.
  static constexpr int kMaxPlaySeconds = INT32_MAX / 7;
  static constexpr int kMaxScore = kMaxPlaySeconds * 7;
  void gametimer();
  void timerFun();
  void initAds();
  // A new countdown timer in place of the running one (timeCnt is left as it is).
  void startCountdownTimer();
  // Play is held: background, pause overlay, no network, walkthrough offer, ad break.
  bool playHeld() const;
  // The clock badge and the ad-break countdown as they stand, from the first frame of play.
  void showClock();
  // min and sec ("05", "12") from timerunss.
  void setClockFromSeconds();
  // A countdown value as the game writes it: decimal, no trailing zeros.
  static std::string formatCount(double v);

  // --- save and continue (game/state/save_game.cpp) ---
  void saveFun();
  void loadFun();
  void loadbtn_fun(rt::PointerEvent&);
  // Whether the title may offer continue: data, and a "lastFrame" of 1 or more.
  bool canContinue() const;

  // Root-clip fields.
  std::vector<int> array;  // the order list: held item ids, newest first
  bool once = false;
  bool gametimeStart = false;
  bool timedeactive = false;
  int timerunss = 0;
  int score = 0;
  std::string min = "00", sec = "00";
  double timeCnt = 0;
  std::string Rstr, Tstr, Ustr;
  rt::Timer gid;   // the play clock
  rt::Timer tInt;  // the ad-break countdown

  // The subsystems that live on the root clip, each in its own folder.
  InventoryBar inventory;
  CloseUpPanel closeUp;
  SoundSettings sound;
  AdService ads;
  RatingService rating;
  WalkthroughOffer walkthrough;
  ConnectivityWatch connectivity;
  OverlayLinks overlayLinks;

  // Operations and fields by name, for the headless driver's `call` and
  // `print field`; each subsystem registers its own. A field reads its
  // value; the driver writes it out.
  using Operation = std::function<void(const std::vector<int>&)>;
  std::map<std::string, Operation> operations;
  using FieldValue = std::variant<bool, int, double, std::string, std::vector<int>>;
  std::map<std::string, std::function<FieldValue()>> fields;

  // The named child of the root as a clip (nullptr when this frame has none).
  rt::MovieClip* clip(const std::string& name) const { return child<rt::MovieClip>(name); }

 private:
  void frame1();
  void frame2();
  void frame3();
  void roomFrame(int frame);
  void frame10();
  void bindRateButton();
  void bindArrowClick(const char* arrow, void (Ads::*handler)(rt::PointerEvent&));
  void registerShell();

  rt::Scheduler::Id nextButtonTimer_ = 0;
};

// Binds the classes of the game's shell to their symbols.
void registerShellClasses(rt::ClassRegistry& registry);

}  // namespace game
