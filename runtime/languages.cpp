#include "runtime/languages.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

constexpr std::array<Language, 9> kLanguages = {{
    {.tag = "en", .endonym = "English"},
    {.tag = "de", .endonym = "Deutsch"},
    {.tag = "fr", .endonym = "Français"},
    {.tag = "es", .endonym = "Español"},
    {.tag = "it", .endonym = "Italiano"},
    {.tag = "pt-BR", .endonym = "Português (Brasil)"},
    {.tag = "ru", .endonym = "Русский"},
    {.tag = "ja", .endonym = "日本語"},
    {.tag = "zh-Hans", .endonym = "简体中文"},
}};

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

const Language& byTag(std::string_view tag) { return *findLanguage(tag); }

// A form's parts that decide the language: `zh_TW.Big5` and `zh-Hant-TW` both give
// language "zh", and the second the script "hant", the first the region "tw".
struct Parts {
  std::string language, script, region;
};

bool parse(std::string_view form, Parts& parts) {
  while (!form.empty() && (form.front() == ' ' || form.front() == '\t')) form.remove_prefix(1);
  while (!form.empty() && (form.back() == ' ' || form.back() == '\t')) form.remove_suffix(1);
  // A POSIX locale's codeset and modifier say nothing of the language.
  form = form.substr(0, std::min(form.find('.'), form.find('@')));
  size_t index = 0;
  for (bool more = !form.empty(); more;) {
    size_t end = std::min(form.find('-'), form.find('_'));
    std::string_view subtag = form.substr(0, end);
    more = end != std::string_view::npos;
    if (more) form.remove_prefix(end + 1);
    if (subtag.empty() || subtag.size() > 8 ||
        !std::all_of(subtag.begin(), subtag.end(), [](char c) { return letter(c) || digit(c); }))
      return false;
    std::string low(subtag.size(), ' ');
    std::transform(subtag.begin(), subtag.end(), low.begin(), lower);
    if (index++ == 0) {
      // A primary language subtag: two or three letters ("C" and "POSIX" are none).
      if (low.size() < 2 || low.size() > 3 || !std::all_of(low.begin(), low.end(), letter)) return false;
      parts.language = low;
    } else if (low.size() == 4 && std::all_of(low.begin(), low.end(), letter) && parts.script.empty() &&
               parts.region.empty()) {
      parts.script = low;
    } else if (parts.region.empty() && ((low.size() == 2 && std::all_of(low.begin(), low.end(), letter)) ||
                                        (low.size() == 3 && std::all_of(low.begin(), low.end(), digit)))) {
      parts.region = low;
    }
    // Variants and extensions (`de-DE-1996`, `ja-JP-u-ca-japanese`) change nothing here.
  }
  return !parts.language.empty();
}

}  // namespace

std::span<const Language> languages() { return kLanguages; }

const Language* findLanguage(std::string_view tag) {
  for (const Language& l : kLanguages)
    if (sameIgnoringCase(l.tag, tag)) return &l;
  return nullptr;
}

MatchedLanguage matchLanguage(std::string_view form) {
  Parts p;
  if (!parse(form, p)) return {};
  if (p.language == "zh") {
    // Chinese written in Traditional characters: Taiwan, Hong Kong and Macao write it unless a
    // script says otherwise. We have only Simplified, which such a reader reads, if less easily.
    const bool traditional =
        p.script == "hant" || (p.script.empty() && (p.region == "tw" || p.region == "hk" || p.region == "mo"));
    return {&byTag("zh-Hans"), traditional ? LanguageMatch::Near : LanguageMatch::Full};
  }
  // Every Portuguese speaker reads Brazilian Portuguese, the one we have.
  if (p.language == "pt") return {&byTag("pt-BR"), LanguageMatch::Full};
  for (const char* plain : {"en", "de", "fr", "es", "it", "ru", "ja"})
    if (p.language == plain) return {&byTag(plain), LanguageMatch::Full};
  return {};
}

const Language& pickLanguage(const std::vector<std::string>& forms) {
  const Language* near = nullptr;
  for (const std::string& form : forms) {
    MatchedLanguage m = matchLanguage(form);
    if (m.match == LanguageMatch::Full) return *m.language;
    if (m.match == LanguageMatch::Near && !near) near = m.language;
  }
  return near ? *near : byTag(kDefaultLanguage);
}

}  // namespace rt
