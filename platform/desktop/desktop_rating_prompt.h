// The rating prompt of the desktop program: the placeholder prompt, drawn as
// a small dialog over the game when the service decides to show it, with the
// three buttons of its setup. "Rate" opens the ratings page.
#pragma once

#include "platform/desktop/stage_overlay.h"
#include "runtime/rating_prompt.h"

namespace rt {
class Runtime;
}

namespace plat {

class DesktopRatingPrompt : public rt::PlaceholderRatingPrompt {
 public:
  DesktopRatingPrompt(rt::Browser& browser, bool supported);
  ~DesktopRatingPrompt() override;

  void attach(rt::Runtime* runtime);
  rt::Container* dialog() const { return overlay_.get(); }

 protected:
  void showingChanged() override;

 private:
  std::shared_ptr<rt::Container> makeDialog();

  rt::Runtime* runtime_ = nullptr;
  StageOverlay overlay_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace plat
