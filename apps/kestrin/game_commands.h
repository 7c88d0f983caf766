// The driver's commands for the game itself, on any platform: flags, root
// fields, the saved game, the inventory, root operations by name, the
// player's settle and reveal, and a snow effect's slideshow.
#pragma once

#include "apps/kestrin/driver.h"

namespace app {

void addGameCommands(Driver& driver, rt::Runtime& runtime);

}  // namespace app
