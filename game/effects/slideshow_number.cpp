// The slideshow list's numbers, read the same whichever XML parser read the list.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "game/effects/slideshow_list.h"

namespace game {

std::optional<double> attributeNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const char* s = text->c_str();
  while (std::isspace(static_cast<unsigned char>(*s))) ++s;
  if (!*s) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s, &end);
  if (end == s) return std::nullopt;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace game
