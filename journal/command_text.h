// How the driver's command language writes what it prints, and the longest
// wait it takes: the driver uses these, and so does the journal, whose lines a
// replay reads back as commands.
#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace app {

// The longest `wait` (a day of game time, in ms).
inline constexpr double kMaxWaitMs = 24.0 * 3600 * 1000;

// Plain decimal without trailing zeros, six places at most ("420", "0.5", "0.333333").
std::string formatNumber(double v);

// One way of writing every value the game holds: flags, root fields and the
// saved game's entries (a handle, stored as nothing, reads "nothing").
std::string showOne(const auto& x) {
  using T = std::decay_t<decltype(x)>;
  if constexpr (std::is_same_v<T, std::monostate>) return "nothing";
  else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
  else if constexpr (std::is_same_v<T, double>) return formatNumber(x);
  else if constexpr (std::is_same_v<T, std::string>) return x;
  else if constexpr (std::is_integral_v<T>) return std::to_string(x);
  else {  // a list of ids, separated by single spaces
    std::string s;
    for (auto i : x) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
  }
}

template <class... Kinds>
std::string show(const std::variant<Kinds...>& v) {
  return std::visit([](const auto& x) { return showOne(x); }, v);
}

}  // namespace app
