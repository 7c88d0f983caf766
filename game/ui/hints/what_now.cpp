/*
 * Shows a graded hint for the current state of the game and reveals its tiers one at a time. A tap
 * on the button runs whatNow, which asks an open page for its next tier, or works out a new hint
 * when the page was closed or has no tier left. The first tier and each later one pass through
 * more(), where a tier is counted and then rendered.
 */
#include "game/ui/hints/what_now.h"

#include <memory>

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {
namespace {

constexpr const char* kPageLabel = "whatnow";
constexpr const char* kCountKey = "hintsUsed";

// The places and names of the art this run plays, read once.
struct HintSources {
  const rt::ArtLibrary* art;
  progress::Places places;
  progress::HintNames names;
};
const HintSources& sources(rt::Runtime& runtime) {
  static std::unique_ptr<HintSources> cached;
  const rt::ArtLibrary& art = runtime.library().art();
  // The cache is tied to the art library's address, so another library rebuilds it. That destroys
  // the old entry, so a reference returned earlier must not be kept across calls.
  if (!cached || cached->art != &art)
    cached = std::make_unique<HintSources>(HintSources{&art, progress::Places(art), progress::HintNames(art)});
  return *cached;
}

// Without a store nothing is counted, but the tier still shows.
void countOne() {
  if (!MyVar::so) return;
  MyVar::so->set(kCountKey, int64_t(hintsUsed() + 1));
}

WhatNowPage* openPage(Ads& root) {
  rt::MovieClip* panel = root.clip("panel1");
  if (!panel) return nullptr;
  if (panel->currentLabel() != kPageLabel) panel->gotoAndStop(kPageLabel);
  return panel->child<WhatNowPage>("whatnow");
}

}  // namespace

int hintsUsed() {
  if (!MyVar::so) return 0;
  auto v = MyVar::so->get(kCountKey);
  if (!v) return 0;
  // A missing count or one of another type reads as 0, so the next tier shown writes 1.
  if (auto* n = std::get_if<int64_t>(&*v)) return int(*n);
  return 0;
}

WhatNowPage::WhatNowPage(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (rt::DisplayObject* button = childByName("more")) {
      button->setButtonMode(true);
      button->setTabEnabled(false);
      button->on(rt::EventType::Click, this, &WhatNowPage::onMore);
    }
  });
}

void WhatNowPage::show(const progress::Hint& hint) {
  hint_ = hint;
  // Starting from 0 lets more() reveal and count the first tier like any other.
  shown_ = 0;
  more();
}

bool WhatNowPage::more() {
  // Tiers count only up to the first empty one: "a", "b", "", "d" gives 2, and "d" is never
  // reached.
  int available = 0;
  while (available < int(hint_.tiers.size()) && !hint_.tiers[size_t(available)].empty()) ++available;
  if (shown_ >= available) return false;
  ++shown_;
  countOne();
  render();
  return true;
}

void WhatNowPage::onMore(rt::PointerEvent&) { more(); }

void WhatNowPage::render() {
  // The tier reached, alone: the full answer gets the whole page.
  int available = 0;
  while (available < int(hint_.tiers.size()) && !hint_.tiers[size_t(available)].empty()) ++available;
  // more() raises shown_ to at least 1 and at most the available count before it calls render,
  // which keeps this index in range.
  if (auto* field = child<rt::TextField>("tiers")) field->setText(hint_.tiers[size_t(shown_ - 1)]);
  if (auto* step = child<rt::TextField>("step"))
    step->setText(available > 1 ? rt::Text::of("whatnow.step", {{"n", rt::Text::plain(std::to_string(shown_))},
                                                                 {"total", rt::Text::plain(std::to_string(available))}})
                                : rt::Text{});
  if (rt::DisplayObject* button = childByName("more")) button->setVisible(shown_ < available);
}

WhatNowButton::WhatNowButton(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] {
    stop();
    setButtonMode(true);
    setTabEnabled(false);
    on(rt::EventType::Click, this, &WhatNowButton::onClick);
  });
}

void WhatNowButton::onClick(rt::PointerEvent&) {
  if (Ads* root = Ads::of(*this)) whatNow(*root);
}

void whatNow(Ads& root) {
  rt::MovieClip* panel = root.clip("panel1");
  // Must be read before openPage, which moves the panel to the page; read afterwards, a first tap
  // would look like a request for the next tier.
  const bool open = panel && panel->currentLabel() == kPageLabel;
  WhatNowPage* page = openPage(root);
  if (!page) {
    rt::debugLine("hints: the hint panel has no \"whatnow\" page");
    return;
  }
  // Once the last tier shows, more() returns false and the tap falls through to a hint for the
  // state as it is now.
  if (open && page->more()) return;
  const HintSources& s = sources(root.runtime());
  page->show(progress::hintFor(progress::liveState(root), progress::liveView(root, s.places), s.places, s.names,
                               root.inventory.selectedId()));
}

}  // namespace game
