// The driver's commands for the game itself, on any platform: flags, root
// fields, the saved game, the inventory, root operations by name, the
// player's settle and reveal, a snow effect's slideshow, and the language.
#pragma once

#include <functional>

#include "apps/kestrin/driver.h"
#include "game/state/my_var.h"

namespace app {

// A flag's value as `print flag` writes it.
std::string showValue(const game::MyVar::Value& value);

// `lastSaveFailed`, where the platform can tell, says whether the saved game's last write to
// the device failed; `print store` then says so beside the value the game holds.
void addGameCommands(Driver& driver, rt::Runtime& runtime, std::function<bool()> lastSaveFailed = {});

}  // namespace app
