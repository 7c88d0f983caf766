// The driver's commands for the video ad service and the rating prompt:
//   video fill|nofill      the video request under way is filled, or not filled
//   video close            the player closes the video on screen
//   video supported|unsupported  the device has a video ad service or not
//   print video            none, requested, ready, showing, or unsupported
//   rating rate|later|never  the player's answer to the rating prompt on screen
//   print rating           "launches N, rate now N, prompt shown|hidden", or
//                          "not set up" before the game created the prompt
// Events the commands cause are delivered before the next line runs.
#pragma once

#include "apps/kestrin/driver.h"
#include "platform/headless/headless_platform.h"

namespace app {

void addOutreachCommands(Driver& driver, plat::HeadlessPlatform& platform);

}  // namespace app
