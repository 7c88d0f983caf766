/*
 * Fits the stage into a screen as the largest centred rectangle of its proportions, and maps
 * screen points back through that rectangle.
 */
#include "runtime/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace rt {

StageFit StageFit::of(double stageWidth, double stageHeight, int screenWidth, int screenHeight) {
  StageFit f;
  f.stageWidth = stageWidth;
  f.stageHeight = stageHeight;
  if (stageWidth <= 0 || stageHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return f;
  // The smaller ratio keeps both sides on the screen: 800x600 on 1920x1080 gives min(2.4, 1.8) =
  // 1.8, so 1440x1080 at x 240, y 0.
  const double scale = std::min(screenWidth / stageWidth, screenHeight / stageHeight);
  f.width = std::clamp(int(std::lround(stageWidth * scale)), 1, screenWidth);
  f.height = std::clamp(int(std::lround(stageHeight * scale)), 1, screenHeight);
  f.x = (screenWidth - f.width) / 2;
  f.y = (screenHeight - f.height) / 2;
  return f;
}

Point StageFit::toStage(Point screen) const {
  if (width <= 0 || height <= 0) return {0, 0};
  return {(screen.x - x) * stageWidth / width, (screen.y - y) * stageHeight / height};
}

}  // namespace rt
