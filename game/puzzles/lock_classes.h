// Binds the number locks to their symbols, one class per kind.
#pragma once

#include "runtime/library.h"

namespace game {

void registerLockClasses(rt::ClassRegistry& registry);

}  // namespace game
