// Binds the classes of the walkthrough offer, the rating panel, the exit
// controls, the promotion clip, the link clips and the recheck clip.
#pragma once

#include "runtime/library.h"

namespace game {

void registerOutreachClasses(rt::ClassRegistry& registry);

}  // namespace game
