// The slideshow list read by the browser's own XML parser (DOMParser): the
// page has no pugixml, and the rules are the same as the desktop's.
#include <emscripten/emscripten.h>

#include <cstdlib>

#include "game/effects/slideshow_list.h"

namespace {

// The list as lines: "!" and the reason, or per element "url\x1f<d>\x1f<w>\x1f<g>"
// where an absent attribute is "\x1e".
EM_JS(char*, kw_parse_slideshow, (const char* xml, int length), {
  var text = UTF8ToString(xml, length);
  var doc = new DOMParser().parseFromString(text, "application/xml");
  var error = doc.getElementsByTagName("parsererror")[0];
  if (error) return allocateUTF8("!not a readable XML list (" + error.textContent.split(String.fromCharCode(10))[0] + ")");
  var root = doc.documentElement;
  if (!root) return allocateUTF8("!the XML list has no root element");
  var absent = String.fromCharCode(30), field = String.fromCharCode(31);
  var out = [];
  var attr = function(node, name) { return node.hasAttribute(name) ? node.getAttribute(name) : absent; };
  for (var node = root.firstElementChild; node; node = node.nextElementSibling)
    out.push([node.hasAttribute("url") ? node.getAttribute("url") : "", attr(node, "duration"), attr(node, "wind"),
              attr(node, "gravity")].join(field));
  return allocateUTF8(out.join(String.fromCharCode(10)));
});

// Cuts at each separator and keeps empty parts: "a,,b" cut at ',' gives "a", "" and "b", and an
// empty string gives one empty part. The loop goes one step past the last character to close the
// final part.
std::vector<std::string> split(const std::string& s, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == at) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

}  // namespace

namespace game {

// The browser turns the XML into lines of text, and this turns the lines into entries. A failure
// returns nullopt and fills `why` when it is given; a root element without children is a success
// with an empty list.
std::optional<SlideshowList> parseSlideshowList(std::string_view xml, std::string* why) {
  if (xml.size() > SlideshowList::kMaxBytes) {
    if (why) *why = "the list is " + std::to_string(xml.size()) + " bytes, more than the " +
                    std::to_string(SlideshowList::kMaxBytes) + " a list may have";
    return std::nullopt;
  }
  char* raw = kw_parse_slideshow(xml.data(), int(xml.size()));
  // A null result is turned into the same "!" form as a parse error, so one check below handles
  // both.
  std::string text = raw ? raw : "!the browser could not read the list";
  std::free(raw);
  if (!text.empty() && text[0] == '!') {
    if (why) *why = text.substr(1);
    return std::nullopt;
  }
  SlideshowList list;
  if (text.empty()) return list;
  for (const std::string& line : split(text, '\n')) {
    std::vector<std::string> f = split(line, '\x1f');
    // An element gives three separators and so four fields. A line with another count is passed
    // over and does not count as dropped.
    if (f.size() != 4) continue;
    // Past the limit, entries are counted instead of stored, so the caller can tell how many were
    // left out.
    if (list.entries.size() == SlideshowList::kMaxEntries) {
      ++list.dropped;
      continue;
    }
    auto value = [](const std::string& v) -> std::optional<std::string> {
      // Keeps a missing attribute apart from an empty one. An element with url="a.png" and
      // duration="" arrives as "a.png", "", "\x1e", "\x1e": its duration is an empty string, its
      // wind and gravity are unset. A missing url has no such mark and arrives as an empty string.
      if (v == "\x1e") return std::nullopt;
      return v;
    };
    list.entries.push_back({f[0], value(f[1]), value(f[2]), value(f[3])});
  }
  return list;
}

}  // namespace game
