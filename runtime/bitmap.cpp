#include "runtime/bitmap.h"

namespace rt {

Bitmap::Bitmap(Runtime& runtime, std::shared_ptr<const BitmapData> data, std::optional<Rect> box)
    : DisplayObject(runtime), data_(std::move(data)) {
  box_ = box ? *box : data_ ? Rect{0, 0, double(data_->width()), double(data_->height())} : Rect{};
  drawnVersion_ = data_ ? data_->version() : 0;
}

void Bitmap::setBitmapData(std::shared_ptr<const BitmapData> data) {
  Rect box = data ? Rect{0, 0, double(data->width()), double(data->height())} : box_;
  // The same pixels again show nothing new, unless they were written since.
  if (data == data_ && box.x == box_.x && box.y == box_.y && box.width == box_.width && box.height == box_.height &&
      (!data || data->version() == drawnVersion_))
    return;
  changing();
  data_ = std::move(data);
  box_ = box;
  drawnVersion_ = data_ ? data_->version() : 0;
}

void Bitmap::addOpaqueInk(std::vector<Rect>& out) const {
  // Pixels written since they were set have not been shown: nothing is sure of them.
  if (!data_ || data_->empty() || data_->version() != drawnVersion_) return;
  Rect o = data_->opaqueArea();
  if (o.empty()) return;
  // A pixel in from each side: a smoothed, scaled picture blends its edge with what lies beside it.
  double sx = box_.width / data_->width(), sy = box_.height / data_->height();
  out.push_back({box_.x + (o.x + 1) * sx, box_.y + (o.y + 1) * sy, (o.width - 2) * sx, (o.height - 2) * sy});
}

void Bitmap::setSmoothing(bool on) {
  if (smoothing_ == on) return;
  changing();
  smoothing_ = on;
}

}  // namespace rt
