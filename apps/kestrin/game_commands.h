// The driver's commands for the game itself: flags, root fields, the saved
// game, the inventory, and root operations by name.
#pragma once

#include "apps/kestrin/driver.h"

namespace app {

void addGameCommands(Driver& driver, plat::HeadlessPlatform& platform);

}  // namespace app
