// Draws the display tree through a Painter. Vector shapes are rasterised once
// per scale and kept on their (shared) art, so a frame is mostly image blits;
// text fields and pictures draw directly; filtered objects go through an
// offscreen bitmap. Platforms call it only when Runtime::generation() moved.
#pragma once

#include "runtime/bitmap_data.h"
#include "runtime/display_object.h"
#include "runtime/painter.h"

namespace rt {

class Library;
class Shape;
class Stage;
class TextField;
class Bitmap;

class Renderer {
 public:
  explicit Renderer(Graphics& graphics) : graphics_(graphics) {}

  // The whole stage into `target`, stretched to fit it exactly.
  void render(Stage& stage, const Color& background, BitmapData& target);
  // An object (and its subtree) into a bitmap, placed by `m`; its own
  // transform, alpha and visibility are left out, as a bitmap's draw does.
  void drawInto(DisplayObject& object, BitmapData& target, const Matrix& m = {});
  // One object (and its subtree) with a given stage-to-device transform.
  void draw(DisplayObject& object, Painter& painter, const Matrix& toDevice, double alpha, double deviceScale);

  // Largest raster side; larger shapes draw as vectors each time.
  static constexpr int kMaxRaster = 4096;

 private:
  // What the object draws, with its full device transform already in `m`;
  // `filtered` false draws it as if it had no filters.
  void drawContent(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale,
                   bool filtered = true);
  void drawShape(const Shape& shape, Painter& painter, const Matrix& m, double alpha);
  void drawText(const TextField& field, Painter& painter, const Matrix& m, double alpha);
  void drawBitmap(const Bitmap& bitmap, Painter& painter, const Matrix& m, double alpha);
  void drawFiltered(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale);
  void drawChildren(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale);

  Graphics& graphics_;
};

// Draws one primitive in its own space; pictures come from the library.
void paintPrimitive(Painter& painter, const Primitive& p);

}  // namespace rt
