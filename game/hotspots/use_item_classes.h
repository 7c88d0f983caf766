// Binds the use-item spots of the house to their symbols.
#pragma once

#include <span>

#include "game/hotspots/single_step_use.h"
#include "runtime/library.h"

namespace game {

void registerUseItemClasses(rt::ClassRegistry& registry);

// The single-step spots, one row each (for the art contract and the tests).
std::span<const SingleStepRow> singleStepRows();

}  // namespace game
