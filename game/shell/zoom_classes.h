// Binds the zoomable places: the wrappers, one zoom container per row of the
// table, and the close-up chooser.
#pragma once

#include "runtime/library.h"

namespace game {

void registerZoomClasses(rt::ClassRegistry& registry);

}  // namespace game
