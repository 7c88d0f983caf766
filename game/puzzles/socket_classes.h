// Binds the socket clips, the click-all cabinet and the gear cover to their
// classes. The two sockets in front of number locks are lock clips
// (lock_classes.h) that hold their socket.
#pragma once

#include "runtime/library.h"

namespace game {

void registerSocketClasses(rt::ClassRegistry& registry);

}  // namespace game
