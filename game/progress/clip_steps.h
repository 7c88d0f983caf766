// The steps of the clips written as classes of their own. Each such class
// declares its rows next to its code, `static const std::vector<Step>& steps()`,
// and reads from them what it can (the target, the item, the flag it sets);
// the families' binding lists (`ClipClasses`) both bind a class and collect
// its rows, so a bound class cannot leave its rows out of the model.
#pragma once

#include <concepts>
#include <vector>

#include "game/progress/progress_model.h"

namespace game::progress {

template <class Clip>
concept HasSteps = requires {
  { Clip::steps() } -> std::same_as<const std::vector<Step>&>;
};

// The MyVar flag a row sets (its first), for the clip's code to test and arm
// with. A name MyVar does not hold (the model test rules that out) reads as a
// flag of its own that nothing else sees.
bool& hitFlag(const Step& step);
// The name of a MyVar flag from its address ("" when it is none).
const char* flagName(const bool* flag);

// Every bound clip class's own rows, in binding order.
std::vector<Step> boundClipSteps();

}  // namespace game::progress
