// The driver's subjects for the inventory bar: `print selected` (the selected
// item id, 0 when none) and `print caption` (the caption clip's frame).
#pragma once

#include "apps/kestrin/driver.h"

namespace game {
class Ads;
}

namespace app {

void addInventoryCommands(Driver& driver, game::Ads& root);

}  // namespace app
