/*
 * Turns the two buttons of the offer into answers: each sets its own MyVar flag and calls the
 * root's playVideo, which reads and clears it.
 */
#include "game/services/walkthrough_offer_clip.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

Symbol2copy18_500::Symbol2copy18_500(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
}

void Symbol2copy18_500::frame1() {
  stop();
  if (rt::DisplayObject* b = childByName("vid_Btn")) {
    b->setButtonMode(true);
    b->on(rt::EventType::Click, this, &Symbol2copy18_500::yes);
  }
  if (rt::DisplayObject* b = childByName("vidNo_Btn")) {
    b->setButtonMode(true);
    b->on(rt::EventType::Click, this, &Symbol2copy18_500::no);
  }
}

void Symbol2copy18_500::yes(rt::PointerEvent&) {
  // playVideo takes no argument, so the flag must be set before the call; it tells yes from no.
  MyVar::yes_Clicked = true;
  if (Ads* root = Ads::of(*this)) root->walkthrough.playVideo();
}

void Symbol2copy18_500::no(rt::PointerEvent&) {
  MyVar::no_Clicked = true;
  if (Ads* root = Ads::of(*this)) root->walkthrough.playVideo();
}

}  // namespace game
