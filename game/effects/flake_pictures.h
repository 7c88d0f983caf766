// The pictures snowflakes are drawn from. A sample (what a flake looks like)
// is drawn once per depth, scaled and blurred for that depth, so that a frame
// only moves bitmaps.
#pragma once

#include <memory>
#include <string>

#include "runtime/bitmap_data.h"
#include "runtime/container.h"

namespace rt {
class Runtime;
}

namespace game::snow {

// A white filled disc of radius 5 centred on its origin.
std::shared_ptr<rt::DisplayObject> defaultFlakeSample(rt::Runtime& runtime);

// The sample a name stands for, case-sensitive: a library picture, wrapped in
// a bitmap; else an instance of the library symbol; else the default disc.
std::shared_ptr<rt::DisplayObject> flakeSample(rt::Runtime& runtime, const std::string& name);

// The flake picture of `sample` at depth `d`: the sample scaled by
// layerSize(d) / 6, centred in transparent pixels of 1 + floor(2 b + w) by
// 1 + floor(2 b + h) (w, h: the sample's unscaled bounds, b: the depth's
// blur), then blurred by b. `scratch` holds the sample while it is drawn, so
// a clip shows its first frame. Blank (but sized) without runtime graphics.
std::shared_ptr<rt::BitmapData> drawFlakePicture(rt::Runtime& runtime, rt::Container& scratch,
                                                 const std::shared_ptr<rt::DisplayObject>& sample, int d,
                                                 double blurCoeff);

}  // namespace game::snow
