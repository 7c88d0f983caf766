// Binds the art's symbol names to the game's classes.
#pragma once

#include "runtime/library.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry);

}  // namespace game
