// Binds the boards and the drag puzzle to their symbols.
#pragma once

#include "runtime/library.h"

namespace game {

void registerBoardClasses(rt::ClassRegistry& registry);

}  // namespace game
