// The driver on the headless platform: its host (a virtual clock that moves
// only by command, screenshots written as files), the commands only a headless
// run has (`network on|off`, `print browser`, the ad, video and rating
// services), and the whole headless run of the program.
#pragma once

#include "apps/kestrin/driver.h"
#include "platform/headless/headless_platform.h"

namespace app {

// The game's commands (addGameCommands(Driver&, rt::Runtime&)) and the headless services'.
void addGameCommands(Driver& driver, plat::HeadlessPlatform& platform);

// The whole headless run for the program's options.
struct Options;
int runHeadless(const Options& options);

}  // namespace app
