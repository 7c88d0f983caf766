// Which program this is: its version, and the build it came from (the git
// commit and whether the tree was clean), as the build wrote them down.
#pragma once

#include <string>

namespace app {

const char* gameVersion();
// "1a2b3c4d5e6f", "1a2b3c4d5e6f-dirty", or "unknown" when built outside git.
const char* buildId();

}  // namespace app
