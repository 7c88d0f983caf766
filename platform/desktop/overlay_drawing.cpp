/*
 * Builds the pieces the desktop overlays are made of: a filled box, a centred text and a button
 * put together from both. Rectangles are in the parent's coordinates, since the containers made
 * here stay at their origin. Children added later lie on top, so the order of the addChild calls
 * is the drawing order.
 */
#include "platform/desktop/overlay_drawing.h"

#include "runtime/event.h"
#include "runtime/runtime.h"

namespace plat::overlay {

std::shared_ptr<rt::Shape> box(rt::Runtime& runtime, rt::Rect r, double radius, uint32_t rgb, double alpha,
                               std::optional<uint32_t> outline) {
  auto prim = std::make_shared<rt::Primitive>();
  // A radius of 0 gives square corners, as full-stage backgrounds use.
  prim->kind = radius > 0 ? rt::PrimitiveKind::RoundRect : rt::PrimitiveKind::Rect;
  prim->box = r;
  prim->radius = radius;
  prim->fill = rt::Color::fromRgb(rgb, alpha);
  if (outline) prim->stroke = rt::Stroke{rt::Color::fromRgb(*outline), 2};
  return std::make_shared<rt::Shape>(runtime, rt::ShapeArt::make({rt::ShapePart{prim, rt::Matrix{}, 1}}));
}

std::shared_ptr<rt::TextField> label(rt::Runtime& runtime, rt::Rect r, const rt::Text& text, double size, uint32_t rgb,
                                     bool bold, bool multiline) {
  rt::TextStyle style;
  style.font.size = size;
  style.font.bold = bold;
  style.color = rt::Color::fromRgb(rgb);
  style.align = rt::TextAlign::Center;
  style.multiline = multiline;
  auto field = std::make_shared<rt::TextField>(runtime, r, style, text);
  field->setMouseEnabled(false);
  return field;
}

std::shared_ptr<rt::Container> button(rt::Runtime& runtime, const std::string& name, rt::Rect r, uint32_t rgb,
                                      const rt::Text& text, std::function<void()> onClick) {
  auto b = std::make_shared<rt::Container>(runtime);
  b->setName(name);
  b->setButtonMode(true);
  // The shadow, 3 lower than the face and added first so that the face covers all but its lower
  // edge.
  b->addChild(box(runtime, {r.x, r.y + 3, r.width, r.height}, 12, 0x000000, 0.33));
  b->addChild(box(runtime, r, 12, rgb, 1, kCream));
  // Centres the 22 high line: in a button 50 high it starts 14 down.
  b->addChild(label(runtime, {r.x, r.y + (r.height - 22) / 2, r.width, 22}, text, 16, kWhite, true));
  b->addEventListener(rt::EventType::Click, {b.get(), "click"}, [&runtime, onClick = std::move(onClick)](rt::PointerEvent& e) {
    // Keeps the click from listeners further up, such as the interstitial's, which would dismiss
    // the ad.
    e.stopPropagation();
    runtime.post(onClick);
  });
  return b;
}

}  // namespace plat::overlay
