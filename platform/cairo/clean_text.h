// Text made safe for a painter that draws unshaped text (cairo here, the
// canvas in the browser).
#pragma once

#include <string>

namespace plat {

// Valid UTF-8 (bad bytes become U+FFFD) without the invisible emoji
// selectors and joiners, which unshaped text would draw as boxes or gaps.
std::string cleanText(const std::string& utf8);

}  // namespace plat
