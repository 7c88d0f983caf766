// The settings overlays: the pause overlay of the rooms (`Symbol199_449`, the
// root's `mute_bg`), the title's settings strip (`Symbol199copy3_485`) and the
// instructions' sound-only overlay (`Symbol214copy_932`). They share one
// first frame: a music toggle `bg_snd` and an effects toggle `e_snd`, each a
// two-frame clip (1 on, 2 muted) showing the root's switches. Their other
// children (`cls`, the links, `rateBtn`) are bound by the root and the links.
// Where the overlay has a `report_btn`, a tap on it asks the platform to keep
// a report of the session, and `report_txt` says where it is. Where it has a
// globe `lang_btn`, a tap opens its language chooser `lang_menu`, and
// `lang_txt` (beside the globe or on it) names the language the game speaks,
// in that language.
#pragma once

#include "runtime/movie_clip.h"

namespace game {

class SettingsOverlay : public rt::MovieClip {
 public:
  SettingsOverlay(rt::Runtime& runtime, const rt::Symbol& symbol);

  void bg_fun(rt::PointerEvent&);
  void e_fun(rt::PointerEvent&);
  void report_fun(rt::PointerEvent&);
  // The pause overlay's "reduce motion" switch `motion_btn` (1 off, 2 on).
  void motion_fun(rt::PointerEvent&);
  void lang_fun(rt::PointerEvent&);

 private:
  void frame1();
  void showLanguage();
  int depthBeforeChooser_ = -1;  // where the overlay lay among its siblings before the chooser raised it
  rt::MovieClip* toggle(const char* name) const { return child<rt::MovieClip>(name); }
};

// The symbols that are settings overlays.
inline constexpr const char* kSettingsOverlaySymbols[] = {"Symbol199_449", "Symbol199copy3_485", "Symbol214copy_932"};

}  // namespace game
