/*
 * Turns taps on link art into page openings through openPage. A LinkClip is driven by one row of a
 * constant table: registration binds the row's symbol to a factory, the clip hooks its control on
 * frame 1, and a pointer-down opens the row's page. OverlayLinks does the same by child name for
 * an overlay handed to bind, and passes the rate button to the rating service.
 */
#include "game/services/link_clips.h"

#include <array>

#include "game/services/links.h"
#include "game/shell/ads.h"
#include "runtime/runtime.h"

namespace game {
namespace {

using ad_config::Page;

constexpr std::array<LinkRow, 6> kLinks = {{
    {"Symbol216copy3_935", "more_btn", true, true, Page::EscapeGames},
    {"gamesite_458", "more_btn", true, true, Page::HomePage},
    {"gamestore_456", "store", false, false, Page::OtherGameStore},
    {"hodwdcan_945", nullptr, false, false, Page::DeveloperPage},
    {"Symbol1copy46_119", nullptr, true, false, Page::PrivacyPolicy},
    {"Symbol69copy3_950", nullptr, true, false, Page::SoundCredits},
}};

}  // namespace

LinkClip::LinkClip(rt::Runtime& runtime, const rt::Symbol& symbol, const LinkRow& row) : MovieClip(runtime, symbol), row_(row) {
  addFrameScript(1, [this] { frame1(); });
}

void LinkClip::frame1() {
  // A null control means the clip itself takes the tap: hodwdcan_945 listens on itself, while
  // gamestore_456 looks for its child `store` and gets no handler if it is absent.
  rt::DisplayObject* control = row_.control ? childByName(row_.control) : this;
  if (!control) return;
  if (row_.handCursor) control->setButtonMode(true);
  if (row_.noTab) control->setTabEnabled(false);
  control->on(rt::EventType::PointerDown, this, &LinkClip::open);
}

void LinkClip::open(rt::PointerEvent&) { openPage(runtime(), row_.page); }

void OverlayLinks::moreGames(rt::PointerEvent&) { openPage(root_.runtime(), Page::EscapeGames); }
void OverlayLinks::homePage(rt::PointerEvent&) { openPage(root_.runtime(), Page::HomePage); }

void OverlayLinks::walk(rt::PointerEvent&) {
  root_.sound.playSound("button");
  openPage(root_.runtime(), Page::EscapeGames);
}

void OverlayLinks::bind(rt::MovieClip& overlay) {
  auto hook = [this, &overlay](const char* name, void (OverlayLinks::*fn)(rt::PointerEvent&)) {
    if (rt::DisplayObject* control = overlay.childByName(name)) {
      control->setButtonMode(true);
      control->on(rt::EventType::PointerDown, this, fn);
    }
  };
  hook("more_btn", &OverlayLinks::moreGames);
  hook("logo_mc", &OverlayLinks::homePage);
  hook("walkbtn", &OverlayLinks::walk);
  if (rt::DisplayObject* rate = overlay.childByName("rateBtn")) root_.rating.bindRateButton(*rate);
}

void registerLinkClasses(rt::ClassRegistry& registry) {
  // The factory and each LinkClip keep a reference to the row; this holds because kLinks has
  // static storage and outlives them.
  for (const LinkRow& row : kLinks)
    registry.bind(row.symbol, [&row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<LinkClip>(rt, s, row);
    });
}

}  // namespace game
