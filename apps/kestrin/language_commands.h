// The driver's language commands, on any platform:
//   lang CODE    the player chooses the language CODE (a tag of ours, any case), as the
//                settings overlay's chooser does: kept in the settings store, shown at once on
//                every screen; before the first `wait` too, so a script can begin in it. An
//                unknown code is English, with a `note:` line.
//   print lang   the language the game speaks (`expect lang de`).
#pragma once

#include "apps/kestrin/driver.h"

namespace app {

void addLanguageCommands(Driver& driver, rt::Runtime& runtime);

}  // namespace app
