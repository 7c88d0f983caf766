// The zoomable places of the house: one row per zoom container, one entry per
// area with its done-condition, and the few places that behave differently.
// The zoom container class (zoom_container.h) is bound once per row.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class ZoomLevel { Outer, Inner };  // outer: TopCount, inner: TopCount1

struct ZoomAreaRow {
  std::vector<std::string> doneWhen{};  // done once every flag is set; empty: never done
  std::string tappableOnceSet{};        // a flag the area waits for before it is offered
};

struct ZoomContainerRow {
  std::string symbol;
  ZoomLevel level;
  std::vector<ZoomAreaRow> areas;  // m1, m2, ...
  std::string doorway{};             // a child that leads straight to a room ...
  std::string doorwayTo{};           // ... with this label
  int lightArea = 0;               // after a return, this area's child `light` ...
  std::string light{};
  std::string lightWhen{};  // ... shows once this flag is set
};

const std::vector<ZoomContainerRow>& zoomContainers();

}  // namespace game
