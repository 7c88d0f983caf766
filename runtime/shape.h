// Vector art: one or more primitives drawn together. A static run of a
// symbol's frame shares one ShapeArt between every instance, and the renderer
// keeps its rasterised pixels on the art, so it is drawn once per scale.
#pragma once

#include <memory>
#include <vector>

#include "runtime/bitmap_data.h"
#include "runtime/display_object.h"
#include "runtime/symbol.h"

namespace rt {

class Surface;

struct ShapePart {
  std::shared_ptr<const Primitive> primitive;
  Matrix matrix;  // the part's place inside the shape
  double alpha = 1;
};

struct ShapeArt {
  std::vector<ShapePart> parts;
  Rect bounds;  // of all parts, in the shape's space
  Rect ink;     // what the parts may paint: the bounds and an emoji's overhang
  // Boxes of the parts that are surely opaque (opaque fills of rectangles,
  // rounded ones and ellipses), the largest first, in the shape's space.
  static constexpr size_t kMaxOpaque = 4;
  std::vector<Rect> opaque;

  // Pixels at one scale, owned by the renderer's cache policy: in a bitmap,
  // or in a surface of the platform's (never read back) with the rectangle
  // of its pixels the geometry says are surely opaque.
  struct Raster {
    double scaleX = 1, scaleY = 1;  // device pixels per shape unit
    Rect area;  // the shape-space rectangle the pixels cover
    std::shared_ptr<BitmapData> pixels;
    bool exact = true;  // at the scale asked for, not a quarter-octave step
    std::shared_ptr<Surface> surface;
    Rect opaque;
  };
  mutable std::vector<Raster> rasters;
  mutable int rasterLooks = 0;  // textLooks() when `rasters` were drawn (their texts' glyphs)
  // How often it was rasterised at a new exact scale; an art whose scale keeps
  // changing (a tween) moves to quarter-octave steps instead.
  mutable int rescales = 0;

  static std::shared_ptr<ShapeArt> make(std::vector<ShapePart> parts);
};

class Shape : public DisplayObject {
 public:
  Shape(Runtime& runtime, std::shared_ptr<const ShapeArt> art) : DisplayObject(runtime), art_(std::move(art)) {}
  const char* className() const override { return "Shape"; }
  Look look() const override { return Look::Shape; }
  const ShapeArt& art() const { return *art_; }
  Rect localBounds() const override { return art_->bounds; }
  Rect ownInk() const override { return art_->ink; }
  void addOpaqueInk(std::vector<Rect>& out) const override { out.insert(out.end(), art_->opaque.begin(), art_->opaque.end()); }
  bool hitsLocal(Point p) const override;
  // Its art names texts of the catalog: a switch of language remakes it from `item`.
  void followLanguage(const DisplayItem& item);
  void retranslate() override;

 private:
  std::shared_ptr<const ShapeArt> art_;
  const DisplayItem* item_ = nullptr;
};

}  // namespace rt
