// The stage on a screen of another shape: scaled alike on both axes until it
// fills the screen's width or height, centred, the rest of the screen left to
// bands. In whole device pixels, so the stage's edges fall on pixel edges. A
// platform draws the stage into this rectangle and maps pointers back
// through it, so a tap lands where the player sees the object.
#pragma once

#include "runtime/geometry.h"

namespace rt {

struct StageFit {
  int x = 0, y = 0, width = 0, height = 0;  // the stage's rectangle on the screen
  double stageWidth = 0, stageHeight = 0;

  // Nothing (width and height 0) for an empty screen or stage.
  static StageFit of(double stageWidth, double stageHeight, int screenWidth, int screenHeight);
  // A screen point as a stage point; past the stage's edges on a band.
  Point toStage(Point screen) const;
};

}  // namespace rt
