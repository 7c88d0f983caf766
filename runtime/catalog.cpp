/*
 * Turns a Text, a key or a literal with nested arguments, into a string in the current language.
 * resolve() takes the pattern from lookup(), resolves each argument by the same route and splices
 * the results in with fillPlaceholders(). The English table is the yardstick: readMoFile() and
 * addLanguage() both drop keys it lacks, and lookup() falls back to it. setLanguage() moves the
 * generation count, by which holders of resolved strings can tell that theirs are stale.
 */
#include "runtime/catalog.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "runtime/log.h"

namespace rt {

Text Text::of(std::string key) {
  Text t;
  t.key = std::move(key);
  return t;
}

Text Text::of(std::string key, std::vector<TextArg> args) {
  Text t = of(std::move(key));
  t.args = std::move(args);
  return t;
}

bool Text::operator==(const Text& other) const {
  return key == other.key && literal == other.literal && args == other.args;
}

Text Text::plain(std::string text) {
  Text t;
  t.literal = std::move(text);
  return t;
}

void Catalog::addLanguage(const std::string& code, TextTable table) {
  if (code == kEnglish) return;
  for (auto it = table.begin(); it != table.end();) it = english_.count(it->first) ? std::next(it) : table.erase(it);
  // Must come before the assignment below, which creates the entry: a code added again keeps its
  // one place in the list.
  if (!tables_.count(code)) codes_.push_back(code);
  tables_[code] = std::move(table);
}

bool Catalog::hasLanguage(const std::string& code) const { return code == kEnglish || tables_.count(code) > 0; }

bool Catalog::setLanguage(const std::string& code) {
  const bool known = hasLanguage(code);
  if (!known) debugLine("language \"" + code + "\": no such language; showing English");
  const std::string next = known ? code : kEnglish;
  // Choosing the language already shown leaves the count alone, so resolved texts stay current.
  if (next != current_) {
    current_ = next;
    ++generation_;
  }
  return known;
}

std::string Catalog::lookup(const std::string& key) const {
  if (current_ != kEnglish) {
    // at() finds a table here: setLanguage() admits only known codes, and no table is ever
    // removed.
    const TextTable& table = tables_.at(current_);
    if (auto it = table.find(key); it != table.end()) return it->second;
    // A key English lacks too is left to the report below, which files it under an empty language,
    // so it is named once and not again per language.
    if (english_.count(key) && reported_.emplace(current_, key).second)
      debugLine("language " + current_ + ": no text for " + key + "; showing English");
  }
  if (auto it = english_.find(key); it != english_.end()) return it->second;
  if (reported_.emplace("", key).second) debugLine("text key " + key + " has no English");
  return key;
}

std::string Catalog::resolve(const Text& text) const {
  const std::string pattern = text.key.empty() ? text.literal : lookup(text.key);
  if (text.args.empty()) return pattern;
  std::map<std::string, std::string> values;
  // Values are resolved before they go in and are not scanned again, so a part's own {p0} cannot
  // clash with the outer one.
  for (const auto& [name, value] : text.args) values[name] = resolve(value);
  return fillPlaceholders(pattern, values);
}

std::vector<std::string> Catalog::missing(const std::string& code) const {
  std::vector<std::string> out;
  auto it = tables_.find(code);
  // An unknown code yields every English key, "en" yields none.
  for (const auto& [key, _] : english_)
    if (code != kEnglish && (it == tables_.end() || !it->second.count(key))) out.push_back(key);
  return out;
}

Text joinTexts(const std::vector<Text>& parts, const std::string& gap) {
  Text out;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string name = "p" + std::to_string(i);
    out.literal += (i ? gap : "") + "{" + name + "}";
    // Parts are stored unresolved, so a joined text follows a later change of language.
    out.args.push_back({name, parts[i]});
  }
  return out;
}

Text joinTexts(const std::vector<Text>& parts, const Text& gap) {
  // Two parts give "{p0}{gap}{p1}"; the single "gap" argument fills every gap.
  Text out = joinTexts(parts, std::string("{gap}"));
  out.args.push_back({"gap", gap});
  return out;
}

namespace {

bool nameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// Calls `each(start, end, name)` for every `{name}` of `s`.
template <typename F>
void eachPlaceholder(const std::string& s, F each) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '{') continue;
    size_t j = i + 1;
    while (j < s.size() && nameChar(s[j])) ++j;
    // A brace that opens no valid name is passed by one character only, so "{a{b}" still finds
    // {b}.
    if (j > i + 1 && j < s.size() && s[j] == '}') {
      each(i, j + 1, s.substr(i + 1, j - i - 1));
      i = j;
    }
  }
}

}  // namespace

std::string fillPlaceholders(const std::string& pattern, const std::map<std::string, std::string>& values) {
  std::string out;
  size_t from = 0;
  eachPlaceholder(pattern, [&](size_t start, size_t end, const std::string& name) {
    auto it = values.find(name);
    // `from` stays put, so the unfilled placeholder is copied as written with the next stretch.
    if (it == values.end()) return;
    out.append(pattern, from, start - from);
    out += it->second;
    from = end;
  });
  out.append(pattern, from, std::string::npos);
  return out;
}

std::vector<std::string> placeholdersOf(const std::string& text) {
  std::vector<std::string> names;
  eachPlaceholder(text, [&](size_t, size_t, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  });
  return names;
}

TextTable readMoFile(const std::string& bytes, const TextTable& english) {
  // Header: magic, revision, count, offset of the originals' table, offset of
  // the translations' table; each table holds (length, offset) pairs.
  auto word = [&](size_t at, bool swap) {
    if (at + 4 > bytes.size()) throw std::runtime_error("a .mo file cut short");
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    if (swap) v = (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
    return v;
  };
  const uint32_t magic = word(0, false);
  bool swap;
  if (magic == 0x950412de) swap = false;
  else if (magic == 0xde120495) swap = true;
  else throw std::runtime_error("not a .mo file");
  if (word(4, swap) >> 16 > 1) throw std::runtime_error("a .mo file of an unknown revision");
  const uint32_t count = word(8, swap), originals = word(12, swap), translations = word(16, swap);
  auto string = [&](uint32_t table, uint32_t i) {
    // Entries take 8 bytes: entry 3 of a table at 28 lies at 52.
    const size_t at = size_t(table) + size_t(i) * 8;
    const uint32_t length = word(at, swap), offset = word(at + 4, swap);
    if (size_t(offset) + length > bytes.size()) throw std::runtime_error("a .mo string past the end of the file");
    return bytes.substr(offset, length);
  };
  TextTable table;
  for (uint32_t i = 0; i < count; ++i) {
    const std::string original = string(originals, i);
    // The key and the English text are joined by this byte: "room\x04Hall" splits into "room" and
    // "Hall".
    const size_t eot = original.find('\x04');
    if (eot == std::string::npos) continue;  // the header, or an entry without a key
    const std::string key = original.substr(0, eot);
    auto en = english.find(key);
    if (en == english.end() || en->second != original.substr(eot + 1)) continue;
    std::string text = string(translations, i);
    text = text.substr(0, text.find('\0'));  // a plural's first form
    // An empty translation is left out, so lookup() shows English and missing() lists the key.
    if (!text.empty()) table[key] = std::move(text);
  }
  return table;
}

}  // namespace rt
