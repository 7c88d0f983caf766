#include "runtime/bitmap.h"

namespace rt {

Bitmap::Bitmap(Runtime& runtime, std::shared_ptr<const BitmapData> data, std::optional<Rect> box)
    : DisplayObject(runtime), data_(std::move(data)) {
  box_ = box ? *box : data_ ? Rect{0, 0, double(data_->width()), double(data_->height())} : Rect{};
}

void Bitmap::setBitmapData(std::shared_ptr<const BitmapData> data) {
  data_ = std::move(data);
  if (data_) box_ = {0, 0, double(data_->width()), double(data_->height())};
  invalidate();
}

void Bitmap::setSmoothing(bool on) {
  smoothing_ = on;
  invalidate();
}

}  // namespace rt
