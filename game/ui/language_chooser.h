// The language chooser `Settings_LanguageChooser` the settings overlay's globe
// opens: the nine languages, each named in itself, as options `lang_TAG`
// (frame 2 marks the one the game speaks), over a backdrop that keeps taps off
// the overlay below, and a close button `cls` (the back key presses it too).
// A tap on a language keeps it as the player's choice, shows every screen in
// it at once, and closes the chooser.
#pragma once

#include <functional>

#include "runtime/movie_clip.h"

namespace game {

class LanguageChooser : public rt::MovieClip {
 public:
  LanguageChooser(rt::Runtime& runtime, const rt::Symbol& symbol);

  void open();
  void close();
  // Told whenever it closes, chosen or not (the overlay writes the name beside its globe again).
  void setOnClosed(std::function<void()> then) { onClosed_ = std::move(then); }

  void cls_fun(rt::PointerEvent&) { close(); }

 private:
  void frame1();
  void mark();
  std::function<void()> onClosed_;
};

inline constexpr const char* kLanguageChooserSymbol = "Settings_LanguageChooser";

}  // namespace game
