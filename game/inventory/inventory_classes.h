// Binds the bar's clip classes to their symbols in art/symbols/inventory.json.
#pragma once

#include "runtime/library.h"

namespace game {

void registerInventoryClasses(rt::ClassRegistry& registry);

}  // namespace game
