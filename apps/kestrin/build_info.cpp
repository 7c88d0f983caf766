/*
 * Returns the version and build id as strings compiled in.
 */
#include "apps/kestrin/build_info.h"

#include "build_id.h"

namespace app {

const char* gameVersion() { return "1.0"; }
const char* buildId() { return KESTRIN_BUILD_ID; }

}  // namespace app
