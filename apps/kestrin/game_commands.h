// The driver's commands for the game itself, on any platform: flags, root
// fields, the saved game, the inventory, root operations by name, the
// player's settle and reveal, and a snow effect's slideshow.
#pragma once

#include "apps/kestrin/driver.h"
#include "game/state/my_var.h"

namespace app {

// A flag's value as `print flag` writes it.
std::string showValue(const game::MyVar::Value& value);

void addGameCommands(Driver& driver, rt::Runtime& runtime);

}  // namespace app
