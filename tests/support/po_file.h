// The entries of a gettext PO file as our catalogs write them (msgctxt is the
// key, msgid the English, msgstr the translation), for tests that check the
// translations against the art. Throws std::runtime_error naming the line it
// cannot read.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

struct PoEntry {
  std::string key, english, text;  // text: empty where untranslated or fuzzy (the game shows English)
};

inline std::vector<PoEntry> readPo(const std::string& content, const std::string& name) {
  std::vector<PoEntry> out;
  PoEntry entry;
  std::string* field = nullptr;
  bool hasId = false, fuzzy = false;
  auto close = [&] {
    if (fuzzy) entry.text.clear();
    if (hasId && !entry.english.empty()) out.push_back(entry);
    entry = {};
    hasId = fuzzy = false;
    field = nullptr;
  };
  auto unquote = [&](const std::string& s, int line) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
      throw std::runtime_error(name + ":" + std::to_string(line) + ": cannot read " + s);
    std::string v;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
      if (s[i] != '\\' || i + 2 >= s.size()) {
        v += s[i];
        continue;
      }
      char e = s[++i];
      v += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    return v;
  };
  std::istringstream in(content);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    size_t a = line.find_first_not_of(" \t\r"), b = line.find_last_not_of(" \t\r");
    line = a == std::string::npos ? "" : line.substr(a, b - a + 1);
    if (line.empty()) {
      close();
      continue;
    }
    if (line[0] == '#') {
      if (hasId) close();  // comments open the next entry
      fuzzy = fuzzy || (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos);
      continue;
    }
    std::string keyword = line.substr(0, line.find(' '));
    if (keyword == "msgctxt" || keyword == "msgid" || keyword == "msgstr") {
      if ((keyword == "msgctxt" || keyword == "msgid") && hasId) close();
      field = keyword == "msgctxt" ? &entry.key : keyword == "msgid" ? &entry.english : &entry.text;
      hasId = hasId || keyword == "msgid";
      *field += unquote(line.substr(keyword.size() + 1), number);
    } else if (line[0] == '"' && field) {
      *field += unquote(line, number);
    } else {
      throw std::runtime_error(name + ":" + std::to_string(number) + ": cannot read " + line);
    }
  }
  close();
  return out;
}

}  // namespace testing_support
