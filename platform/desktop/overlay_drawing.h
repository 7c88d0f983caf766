// Shapes and texts for what the desktop's own services draw over the game
// (house ads, the walkthrough video, the rating dialog), in the game's style.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/container.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace plat::overlay {

inline constexpr uint32_t kCream = 0xf6e7c1, kNavy = 0x1d2233, kRed = 0xc8553d, kTeal = 0x2f7f86, kWhite = 0xfffaf0,
                          kMuted = 0x5b5346, kNight = 0x141a2a;

std::shared_ptr<rt::Shape> box(rt::Runtime& runtime, rt::Rect r, double radius, uint32_t rgb, double alpha = 1,
                               std::optional<uint32_t> outline = {});
// A text that lets taps through to what lies under it.
std::shared_ptr<rt::TextField> label(rt::Runtime& runtime, rt::Rect r, const rt::Text& text, double size, uint32_t rgb,
                                     bool bold = false, bool multiline = false);
// A raised button named `name`; a click runs `onClick` on the next turn of the queue,
// never inside the event (the button may go away with its overlay).
std::shared_ptr<rt::Container> button(rt::Runtime& runtime, const std::string& name, rt::Rect r, uint32_t rgb,
                                      const rt::Text& text, std::function<void()> onClick);

}  // namespace plat::overlay
