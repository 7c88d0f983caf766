// The languages the game speaks, named by BCP 47 tags, and how a device's own
// way of naming its language maps onto them. A device says it as a POSIX
// locale (`pt_BR.UTF-8`, `de_AT@euro`, `C`) or as a BCP 47 tag of any case
// (`de-AT`, `zh-Hans-CN`), often as a list in the order the player prefers.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct Language {
  const char* tag;      // BCP 47, as the catalog and the settings store name it
  const char* endonym;  // the language's name in itself, as the chooser shows it
};

// The nine, English first: the source every other falls back to.
std::span<const Language> languages();
inline constexpr const char* kDefaultLanguage = "en";

// The language a tag names exactly (any case: "PT-br" is "pt-BR"); nullptr for anything else.
const Language* findLanguage(std::string_view tag);

// How well one of the device's forms is met.
enum class LanguageMatch {
  None,     // not a language the game has
  Near,     // the same language in another script: Traditional Chinese read in Simplified
  Full,     // the language itself, whatever the region (`de-AT` is German, `pt-PT` Portuguese)
};
struct MatchedLanguage {
  const Language* language = nullptr;
  LanguageMatch match = LanguageMatch::None;
};
MatchedLanguage matchLanguage(std::string_view form);

// The device's list in its order of preference: the first form met in full wins; failing that
// the first met near; failing both, English.
const Language& pickLanguage(const std::vector<std::string>& forms);

}  // namespace rt
