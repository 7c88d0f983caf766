// The languages a POSIX desktop asks programs for, in its order of preference,
// read as gettext reads them: the locale of messages is the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; where it is a real locale
// (not "C" or "POSIX"), LANGUAGE's colon-separated list comes before it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

// `variable` gives an environment variable's value, nullptr where it is unset (std::getenv).
std::vector<std::string> localeLanguages(const std::function<const char*(const char*)>& variable);

}  // namespace plat
