// The game's texts in every language it speaks. English is the source: the
// art's table `texts.json` (key -> English) comes with the art; each other
// language is a table compiled from its PO file at build time (a `.mo` file,
// read by readMoFile). A text is looked up by its key in the current
// language; a key the language lacks falls back to English, with one debug
// line naming it (once per key and language), and an unknown language code
// falls back to English.
//
// The runtime holds one catalog (Runtime::catalog()); Runtime::setLanguage
// switches it and re-resolves every text on the stage at once.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// A text in the player's language: a key of the catalog and the values of its
// placeholders (`{room}` in "Go back to {room}."), each a text itself. A text
// with no key stands as it is written (digits, a code, a file name), its own
// placeholders filled the same way: the code joins texts so ("{p0}, {p1}").
struct TextArg;
struct Text {
  std::string key;
  std::string literal;
  std::vector<TextArg> args;

  static Text of(std::string key);
  static Text of(std::string key, std::vector<TextArg> args);
  static Text plain(std::string text);
  bool empty() const { return key.empty() && literal.empty(); }
  bool operator==(const Text& other) const;
};
// A placeholder's name and the text it stands for.
struct TextArg {
  std::string name;
  Text value;
  bool operator==(const TextArg&) const = default;
};

// One language's texts by key.
using TextTable = std::map<std::string, std::string>;

class Catalog {
 public:
  static constexpr const char* kEnglish = "en";

  Catalog() = default;
  explicit Catalog(TextTable english) : english_(std::move(english)) {}

  // A translation, keyed like the English table. Texts it has for keys
  // English lacks are dropped. Adding a code again replaces its table.
  void addLanguage(const std::string& code, TextTable table);
  // "en" first, then the added languages in the order they came.
  const std::vector<std::string>& languages() const { return codes_; }
  bool hasLanguage(const std::string& code) const;

  // Switches to `code` (a BCP 47 tag as the PO files are named: "de",
  // "pt-BR", "zh-Hans"). An unknown code switches to English, says so in a
  // debug line and returns false.
  bool setLanguage(const std::string& code);
  const std::string& language() const { return current_; }
  // Counts every switch; a text resolved at an older count is stale.
  uint64_t generation() const { return generation_; }

  // The text of `key` in the current language; English where the language
  // lacks it; the key itself where English lacks it too.
  std::string lookup(const std::string& key) const;
  bool hasKey(const std::string& key) const { return english_.count(key) > 0; }
  // `text` with its placeholders filled in, in the current language. A
  // placeholder the text does not name is ignored; a `{name}` with no value
  // stays as written.
  std::string resolve(const Text& text) const;

  const TextTable& english() const { return english_; }
  // The keys of the English table that `code` has no text for.
  std::vector<std::string> missing(const std::string& code) const;

 private:
  TextTable english_;
  std::map<std::string, TextTable> tables_;
  std::vector<std::string> codes_{kEnglish};
  std::string current_ = kEnglish;
  uint64_t generation_ = 0;
  mutable std::set<std::pair<std::string, std::string>> reported_;  // (language, key) said once
};

// The parts one after another with `gap` between ("{p0}, {p1}"), each part
// in the language shown.
Text joinTexts(const std::vector<Text>& parts, const std::string& gap);
// The same with a gap that is a text of its own, for a list whose separator
// differs between languages ("、" in Japanese for ", ").
Text joinTexts(const std::vector<Text>& parts, const Text& gap);

// Fills `{name}` placeholders of `pattern` from `values`.
std::string fillPlaceholders(const std::string& pattern, const std::map<std::string, std::string>& values);
// The placeholder names of a text, in order of first use.
std::vector<std::string> placeholdersOf(const std::string& text);

// Reads a compiled translation (GNU `.mo`, as msgfmt writes it) into a table
// keyed by msgctxt. An entry counts only where its msgid is the English text
// of its key now: a translation of an older English is missing, not wrong.
// Throws std::runtime_error for bytes that are not a `.mo` file.
TextTable readMoFile(const std::string& bytes, const TextTable& english);

}  // namespace rt
