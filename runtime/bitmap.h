// A picture on the display: bitmap data drawn into a box, hit by its bounds.
#pragma once

#include <memory>
#include <optional>

#include "runtime/bitmap_data.h"
#include "runtime/display_object.h"

namespace rt {

class Bitmap : public DisplayObject {
 public:
  // `box` defaults to the picture's own size at the origin.
  Bitmap(Runtime& runtime, std::shared_ptr<const BitmapData> data, std::optional<Rect> box = std::nullopt);
  const char* className() const override { return "Bitmap"; }
  Look look() const override { return Look::Bitmap; }

  const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
  // Code that writes into the pixels shown sets them again to show the change.
  void setBitmapData(std::shared_ptr<const BitmapData> data);
  const Rect& box() const { return box_; }
  // Off: a sprite, blitted on whole pixels; drawn at another scale, from a
  // copy the renderer makes once for that scale (snow flakes on a large window).
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  Rect localBounds() const override { return data_ ? box_ : Rect{}; }
  Rect ownInk() const override { return data_ && !data_->empty() ? box_ : Rect{}; }
  bool hitsLocal(Point p) const override { return data_ && box_.contains(p); }
  void addOpaqueInk(std::vector<Rect>& out) const override;

 private:
  std::shared_ptr<const BitmapData> data_;
  Rect box_;
  uint64_t drawnVersion_ = 0;  // the pixels' version when they were set
  bool smoothing_ = true;
};

}  // namespace rt
