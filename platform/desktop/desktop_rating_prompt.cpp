/*
 * Draws the rating dialog over the attached runtime's stage and passes the button pressed to
 * answer(). showingChanged brings the overlay in line with showing(), and attach calls it so that
 * a prompt already due appears at once. Without a runtime nothing is drawn and tasks handed to the
 * base class are dropped.
 */
#include "platform/desktop/desktop_rating_prompt.h"

#include "platform/desktop/overlay_drawing.h"
#include "runtime/runtime.h"

namespace plat {

DesktopRatingPrompt::DesktopRatingPrompt(rt::Browser& browser, bool supported)
    : PlaceholderRatingPrompt(
          [this](std::function<void()> task) {
            if (runtime_) runtime_->post(std::move(task));
          },
          browser, supported) {}

DesktopRatingPrompt::~DesktopRatingPrompt() { attach(nullptr); }

void DesktopRatingPrompt::attach(rt::Runtime* runtime) {
  // Hidden before the pointer changes, so no dialog stays behind on the previous runtime's stage.
  if (runtime != runtime_) overlay_.hide();
  runtime_ = runtime;
  if (runtime_) showingChanged();
}

void DesktopRatingPrompt::showingChanged() {
  if (!runtime_) return;
  if (showing()) overlay_.show(*runtime_, makeDialog());
  else overlay_.hide();
}

std::shared_ptr<rt::Container> DesktopRatingPrompt::makeDialog() {
  using namespace overlay;
  rt::Runtime& rt = *runtime_;
  const double w = rt.stageInfo().width, h = rt.stageInfo().height;
  const rt::RatingPromptSetup& s = setup();
  auto dialog = std::make_shared<rt::Container>(rt);
  dialog->setName("rating_prompt");
  dialog->addChild(box(rt, {0, 0, w, h}, 0, 0x000000, 0.55));
  const rt::Rect card{w / 2 - 200, h / 2 - 130, 400, 260};
  dialog->addChild(box(rt, card, 18, kCream, 1, kNavy));
  dialog->addChild(label(rt, {card.x, card.y + 18, card.width, 32}, s.title, 24, kNavy, true));
  dialog->addChild(label(rt, {card.x + 20, card.y + 58, card.width - 40, 48}, s.message, 17, kMuted, false, true));
  // The weak pointer turns a click after this object's end into nothing. The lambda hides the
  // method of the same name, hence this->answer.
  auto answer = [this](rt::RatingEvent e) {
    return [this, e, alive = std::weak_ptr<char>(alive_)] {
      if (!alive.expired()) this->answer(e);
    };
  };
  dialog->addChild(button(rt, "rate", {card.x + 40, card.y + 112, card.width - 80, 44}, kRed, s.rateLabel, answer(rt::RatingEvent::Rated)));
  // On a stage 800 wide the card starts at x 200: this button spans 240 to 390, the next 410 to
  // 560.
  dialog->addChild(button(rt, "later", {card.x + 40, card.y + 164, 150, 40}, kTeal, s.laterLabel, answer(rt::RatingEvent::Later)));
  dialog->addChild(button(rt, "never", {card.x + 210, card.y + 164, 150, 40}, kNavy, s.neverLabel, answer(rt::RatingEvent::Never)));
  return dialog;
}

}  // namespace plat
