// The driver's commands for the game itself: flags, root fields, the saved
// game, the inventory, root operations by name, and the ad layer.
#pragma once

#include "apps/kestrin/driver.h"

namespace app {

void addGameCommands(Driver& driver, plat::HeadlessPlatform& platform);

}  // namespace app
