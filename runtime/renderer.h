// Draws the display tree through a Painter. Vector shapes are rasterised once
// per scale and kept on their (shared) art, so a frame is mostly image blits;
// text fields and pictures draw directly; filtered objects go through an
// offscreen bitmap. Objects whose ink cannot meet the area being drawn are
// skipped whole, so nothing outside the frame (or the damage) costs a draw.
// A container that draws the same frame after frame, at some cost, is drawn
// once into a surface of the platform's and composited from there (see
// drawKept), within a memory bound.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/bitmap_data.h"
#include "runtime/damage_region.h"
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
  // Brings `target`, which holds the frame drawn before at this size, up to
  // date inside `damage` only; the pixels are those a full render would give.
  // Returns the device rectangles it drew (a platform uploads just those).
  // A background that is not opaque has no cheaper way than a full render.
  std::vector<Rect> render(Stage& stage, const Color& background, BitmapData& target, const DamageRegion& damage);
  // The same two onto a painter whose surface is width x height device pixels
  // (a browser's canvas); the damaged form needs the frame drawn before there.
  void render(Stage& stage, const Color& background, Painter& painter, int width, int height);
  std::vector<Rect> render(Stage& stage, const Color& background, Painter& painter, int width, int height,
                           const DamageRegion& damage);
  // The whole-pixel device rectangles that cover `damage` on a target of
  // w x h: a few pieces, or their bounding box when that costs about the same.
  static std::vector<Rect> deviceArea(const DamageRegion& damage, int w, int h);
  // An object (and its subtree) into a bitmap, placed by `m`; its own
  // transform, alpha and visibility are left out, as a bitmap's draw does.
  void drawInto(DisplayObject& object, BitmapData& target, const Matrix& m = {});
  // One object (and its subtree) with a given stage-to-device transform; the
  // painter's transform and alpha are left as its last draw set them.
  void draw(DisplayObject& object, Painter& painter, const Matrix& toDevice, double alpha, double deviceScale);
  // Makes ahead the pixels of one shape that a whole frame of the stage at
  // width x height would rasterise; false when there is none left. A platform
  // calls it in short tasks of its own so that such a frame only composites.
  bool prepare(Stage& stage, int width, int height);

  // Largest raster side; larger shapes draw as vectors each time.
  static constexpr int kMaxRaster = 4096;
  // A container is kept in a surface once it was drawn the same (its
  // subtree, device transform and alpha) inside the damage of this many
  // frames in a row...
  static constexpr int kKeepAfter = 2;
  // ...and a direct draw of it took at least this many painter draws (one
  // picture costs no more than a surface would).
  static constexpr int kKeepDraws = 2;
  // ...and no more than this many.
  static constexpr size_t kMaxKeptDraws = 256;
  // The surfaces together hold at most this many frames' pixels; the least
  // recently drawn go first.
  static constexpr int kKeptFrames = 2;
  // A surface not drawn for this many frames is let go.
  static constexpr uint64_t kForgetAfter = 240;

  // Off: every frame draws the display directly and the surfaces go (a
  // bench's baseline).
  void setKeepSurfaces(bool on);
  // What the kept surfaces hold, for tests and benches.
  size_t keptSurfaces() const;
  size_t keptPixels() const { return keptPixels_; }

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
  // Its own look and its children, as they are.
  void drawDirect(DisplayObject& object, Painter& painter, const Matrix& m, double alpha, double deviceScale);
  static void blit(Painter& painter, const BitmapData& image, const Rect& dst, const Matrix& place, double alpha, bool smooth);
  // Whether device ink at `r` meets the area being drawn (always, when not culling).
  bool meets(const Rect& r) const;
  void drawStage(Stage& stage, Painter& painter, int width, int height);
  // Lays the background under the area before the first draw into the frame,
  // except where that draw's opaque pixels (device rectangle `opaqueCover`) hide it.
  void layBackground(Painter& painter, const Rect& opaqueCover);
  // Where `pixels` drawn through `place` at `alpha` are surely opaque, in device pixels.
  static Rect opaqueCover(const BitmapData& pixels, const Matrix& place, double alpha);

  // A container as the frames before drew it, and its surface once kept.
  struct Kept {
    Handle<DisplayObject> object;
    uint64_t version = 0;
    Matrix m;
    double alpha = 1;
    int frameW = 0, frameH = 0;  // the frame's size: the surface is cut to it
    bool refused = false;  // its surface would not give the pixels of a direct draw
    int still = 0;       // frames in a row it was drawn the same, before this one
    int draws = 0;       // painter draws of its direct draw (the most in a frame)
    uint64_t used = 0;   // the frame that last drew it
    std::unique_ptr<Surface> surface;
    Rect place;          // the surface's device rectangle, on whole pixels
    Rect opaque;         // where it is surely opaque, device pixels
  };
  // Draws a container from its surface, made when it earns one, or directly.
  void drawKept(Container& c, Painter& painter, const Matrix& m, double alpha, double deviceScale);
  void keep(Container& c, Kept& kept, double deviceScale);
  void letGo(Kept& kept);
  // After a frame: surfaces of objects gone or long unseen go.
  void forget();

  Graphics& graphics_;
  std::unordered_map<const DisplayObject*, Kept> kept_;
  size_t keptPixels_ = 0;
  uint64_t frames_ = 0;      // frames drawn (the stage, whole or damaged)
  int draws_ = 0;            // painter draws so far (pictures, rasters, texts, layers)
  bool keepSurfaces_ = true;
  bool inPieces_ = false;    // the frame is drawn inside its damage, not whole
  bool keeping_ = false;     // drawing a frame's stage, not into a bitmap or a kept surface
  int frameW_ = 0, frameH_ = 0;
  Rect* firstCover_ = nullptr;  // drawing into a surface: where its first draw is surely opaque
  // Drawing into a surface: each draw's device rectangle and where it is surely opaque.
  struct Drawn {
    Rect ink, opaque;
  };
  std::vector<Drawn>* drawLog_ = nullptr;
  Rect lastCover_;  // the opaque cover the last draw laid the background with
  // The device rectangles being drawn; empty: no culling (drawing into a
  // bitmap for effects, a filter's layer).
  std::vector<Rect> area_;
  struct Background {
    Painter* painter = nullptr;  // the frame's painter while the background is still owed
    Color color;
    bool whole = true;  // the whole frame is drawn, unclipped; else the damage, clipped
  } background_;
};

// Draws one primitive in its own space; pictures come from the library.
void paintPrimitive(Painter& painter, const Primitive& p);

}  // namespace rt
