#include "game/effects/flake_pictures.h"

#include <algorithm>
#include <cmath>

#include "game/effects/snow_depth.h"
#include "runtime/bitmap.h"
#include "runtime/filters.h"
#include "runtime/renderer.h"
#include "runtime/runtime.h"
#include "runtime/shape.h"

namespace game::snow {

std::shared_ptr<rt::DisplayObject> defaultFlakeSample(rt::Runtime& runtime) {
  auto disc = std::make_shared<rt::Primitive>();
  disc->kind = rt::PrimitiveKind::Ellipse;
  disc->box = {-5, -5, 10, 10};
  disc->fill = rt::Color::fromRgb(0xffffff);
  return std::make_shared<rt::Shape>(runtime, rt::ShapeArt::make({{disc, rt::Matrix{}, 1.0}}));
}

std::shared_ptr<rt::DisplayObject> flakeSample(rt::Runtime& runtime, const std::string& name) {
  if (auto picture = runtime.library().picture(name)) return std::make_shared<rt::Bitmap>(runtime, picture);
  if (auto instance = runtime.library().create(name)) return instance;
  return defaultFlakeSample(runtime);
}

std::shared_ptr<rt::BitmapData> drawFlakePicture(rt::Runtime& runtime, rt::Container& scratch,
                                                 const std::shared_ptr<rt::DisplayObject>& sample, int d,
                                                 double blurCoeff) {
  const double b = layerBlur(d, blurCoeff), k = layerSize(d) / 6;
  sample->setScaleX(k);
  sample->setScaleY(k);
  scratch.addChild(sample);
  rt::Rect own = sample->localBounds();
  // A sample as large as a room would make 32 pictures of its size: keep them within what the renderer rasterises.
  auto side = [&](double extent) { return std::clamp(1 + int(std::floor(2 * b + std::max(0.0, extent))), 1, rt::Renderer::kMaxRaster); };
  auto picture = std::make_shared<rt::BitmapData>(side(own.width), side(own.height));
  if (rt::Graphics* graphics = runtime.graphics()) {
    // The centre of the scaled sample lands on the centre of the picture, so
    // a sample whose origin is its corner (a library picture) is not cut off.
    double ox = b + own.width / 2 - k * (own.x + own.width / 2);
    double oy = b + own.height / 2 - k * (own.y + own.height / 2);
    auto painter = graphics->painterFor(*picture);
    rt::Renderer(*graphics).draw(scratch, *painter, rt::Matrix::translation(ox, oy), 1.0, 1.0);
  }
  rt::applyFilter(*picture, rt::BlurFilter{b, b, 2});
  scratch.removeChild(sample.get());
  return picture;
}

}  // namespace game::snow
