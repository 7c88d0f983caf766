// The link clips: each opens one page of ad_config in a new browser window
// on pointer-down, and changes nothing in the game. They are one class and a
// table of rows (which control takes the tap, its cursor, the page); the
// settings overlays' links and rate button are hooked by bindOverlayLinks.
#pragma once

#include "game/services/ad_config.h"
#include "runtime/library.h"
#include "runtime/movie_clip.h"

namespace game {

struct LinkRow {
  const char* symbol;
  const char* control;  // the tappable child, or nullptr for the clip itself
  bool handCursor;      // set the hand cursor (else the control's own)
  bool noTab;           // excluded from keyboard focus
  ad_config::Page page;
};

class LinkClip : public rt::MovieClip {
 public:
  LinkClip(rt::Runtime& runtime, const rt::Symbol& symbol, const LinkRow& row);

 private:
  void frame1();
  void open(rt::PointerEvent&);
  const LinkRow& row_;
};

class Ads;

// The settings overlays' links, on the root: the pause overlay's `more_btn`,
// `logo_mc` and `walkbtn` (walk: the "button" effect, then the escape-games
// page) and the title strip's `rateBtn`, wherever an overlay has them.
class OverlayLinks {
 public:
  explicit OverlayLinks(Ads& root) : root_(root) {}
  void bind(rt::MovieClip& overlay);
  void walk(rt::PointerEvent&);

 private:
  void moreGames(rt::PointerEvent&);
  void homePage(rt::PointerEvent&);
  Ads& root_;
};

void registerLinkClasses(rt::ClassRegistry& registry);

}  // namespace game
