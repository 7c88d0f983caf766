// The driver's commands for the placeholder ad service:
//   ads supported|unsupported        the service from now on is there or not
//   ads fail banner|interstitial WHY the banner or interstitial request fails
//   ads dismiss                      the player closes the interstitial on screen
//   print ads                        "banner KIND, interstitial STATE" and the
//                                    game's ad debug lines so far ("; " apart)
//   print banner                     smart, standard or none
//   print interstitial               loading, ready, showing or none
// Events the commands cause are delivered before the next line runs.
#pragma once

#include "apps/kestrin/driver.h"
#include "platform/headless/headless_platform.h"

namespace app {

void addAdCommands(Driver& driver, plat::HeadlessPlatform& platform);

}  // namespace app
