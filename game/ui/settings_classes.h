// Binds the settings overlays and the menu panel's close control to their symbols.
#pragma once

#include "runtime/library.h"

namespace game {

void registerSettingsClasses(rt::ClassRegistry& registry);

}  // namespace game
