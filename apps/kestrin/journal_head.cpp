/*
 * Turns a journal's head into text and back. The reader takes the `journal` line first, then any
 * `store` lines, and stops at the first other verb, leaving the stream at the start of that line.
 * It checks every setting and store as it goes and throws at the first fault, so a head it returns
 * is complete. Blank and comment lines may stand anywhere in it.
 */
#include "apps/kestrin/journal_head.h"

#include <cctype>
#include <sstream>

#include "platform/posix/store_format.h"
#include "runtime/languages.h"

namespace app {
namespace {

// A `#` counts only when nothing but white space comes before it, so a `#` inside a store's text
// does not hide the line.
bool blankOrComment(const std::string& line) {
  for (char c : line) {
    if (c == '#') return true;
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The name becomes a file name when a replay writes its stores, so slashes and dots are refused.
bool storeName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

std::string firstWord(const std::string& line) {
  std::istringstream in(line);
  std::string w;
  in >> w;
  return w;
}

}  // namespace

// `trimmed=` is left out for a whole journal, because the reader refuses a tick of 0.
std::string writeJournalHead(const JournalHead& head) {
  std::string s = "journal " + std::to_string(JournalHead::kFormat) + " build=" + head.build +
                  " platform=" + head.platform + " arch=" + head.arch + " ads=" + (head.ads ? "on" : "off") +
                  " network=" + (head.online ? "on" : "off") + " lang=" + head.lang +
                  (head.trimmedAt ? " trimmed=" + std::to_string(head.trimmedAt) : std::string()) + "\n";
  for (const auto& [name, text] : head.stores) s += "store " + name + " " + text + "\n";
  return s;
}

// Reads the stream up to and including the line it judges; a caller that wants the script from its
// start has to rewind.
bool looksLikeJournal(std::istream& script) {
  std::string line;
  while (std::getline(script, line))
    if (!blankOrComment(line)) return firstWord(line) == "journal";
  return false;
}

JournalHead readJournalHead(std::istream& in) {
  JournalHead head;
  std::string line;
  int n = 0;
  bool seen = false;
  // Takes `n` by reference, so the error names the line being read when it is thrown.
  auto bad = [&](const std::string& why) { return JournalError{n, why}; };
  std::streampos before = in.tellg();
  while (std::getline(in, line)) {
    ++n;
    if (blankOrComment(line)) {
      // Comments count too: a `journal` line, a comment and a `store` line give 3. The replay
      // compares the driver's line numbers with this count.
      head.lines = n;
      before = in.tellg();
      continue;
    }
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (!seen) {
      if (verb != "journal") throw bad("not a journal: it does not begin with a \"journal\" line");
      int format = 0;
      if (!(words >> format) || format != JournalHead::kFormat)
        throw bad("a journal of format " + std::to_string(JournalHead::kFormat) + " is needed, not \"" + line + "\"");
      std::string pair;
      while (words >> pair) {
        size_t eq = pair.find('=');
        std::string key = pair.substr(0, eq), value = eq == std::string::npos ? "" : pair.substr(eq + 1);
        auto onOff = [&](bool& into) {
          if (value != "on" && value != "off") throw bad(key + " is on or off, not \"" + value + "\"");
          into = value == "on";
        };
        // Checked before the key is looked at, so a bare word or `build=` is refused whatever its
        // name.
        if (eq == std::string::npos || value.empty()) throw bad("\"" + pair + "\" is not KEY=VALUE");
        if (key == "build") head.build = value;
        else if (key == "platform") head.platform = value;
        else if (key == "arch") head.arch = value;
        else if (key == "ads") onOff(head.ads);
        else if (key == "network") onOff(head.online);
        else if (key == "lang") {
          const rt::Language* language = rt::findLanguage(value);
          if (!language) throw bad("lang is one of the game's languages, not \"" + value + "\"");
          head.lang = language->tag;
        }
        else if (key == "trimmed") {
          size_t used = 0;
          try {
            head.trimmedAt = std::stoull(value, &used);
          } catch (const std::exception&) {
          }
          // `used` is how many characters the number took. For `12x` it is 2 of 3, and when stoull
          // throws it stays 0, so both are refused.
          if (used != value.size() || head.trimmedAt == 0) throw bad("trimmed is a tick, not \"" + value + "\"");
        }
        else throw bad("unknown journal setting \"" + key + "\"");
      }
      if (head.build.empty()) throw bad("the journal names no build");
      seen = true;
    } else if (verb == "store") {
      std::string name;
      words >> name;
      if (!storeName(name)) throw bad("\"" + name + "\" is not a store's name");
      std::string text;
      std::getline(words, text);
      std::string why;
      // Decoded only to check it; the head keeps the text itself, which the replay writes out as
      // the store's file.
      if (!plat::decodeStoreText(text, why)) throw bad("the store " + name + " is damaged: " + why);
      if (head.stores.count(name)) throw bad("the store " + name + " is given twice");
      // getline left the space after the name at the front of the text.
      head.stores[name] = text.substr(text.find_first_not_of(' '));
    } else {
      break;  // the first input: the head is over
    }
    head.lines = n;
    before = in.tellg();
  }
  if (!seen) throw bad("not a journal: it is empty");
  // A head that runs to the end of the file leaves the stream failed, and seekg does nothing on a
  // failed stream.
  in.clear();
  in.seekg(before);
  return head;
}

}  // namespace app
