// Binds the presentation clips (intro, fade, input locks, display-only clip,
// decorations) to their symbols.
#pragma once

#include "runtime/library.h"

namespace game {

void registerPresentationClasses(rt::ClassRegistry& registry);

}  // namespace game
