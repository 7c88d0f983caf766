// Binds the clip classes of the bar (art/symbols/inventory.json) and of the
// close-up panel (art/symbols/panel.json) to their symbols.
#pragma once

#include "runtime/library.h"

namespace game {

void registerInventoryClasses(rt::ClassRegistry& registry);

}  // namespace game
