// Binds the hint panel's classes: the panel, the 38 hint buttons, the back button, the list.
#pragma once

#include "runtime/library.h"

namespace game {

void registerHintClasses(rt::ClassRegistry& registry);

}  // namespace game
