/*
 * Turns the bytes of an XML list into entries, or fails with a reason when the input is too large,
 * unreadable or without a root. Attributes stay as text here; reading them as numbers and
 * resolving the addresses happens later, when the effect uses the list.
 */
#include "game/effects/slideshow_list.h"

#include <pugixml.hpp>

namespace game {

std::optional<SlideshowList> parseSlideshowList(std::string_view xml, std::string* why) {
  if (xml.size() > SlideshowList::kMaxBytes) {
    if (why) *why = "the list is " + std::to_string(xml.size()) + " bytes, more than the " +
                    std::to_string(SlideshowList::kMaxBytes) + " a list may have";
    return std::nullopt;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
  if (!parsed) {
    if (why) *why = std::string("not a readable XML list (") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset) + ")";
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  if (!root) {
    if (why) *why = "the XML list has no root element";
    return std::nullopt;
  }
  SlideshowList list;
  for (pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    // Elements past the cap are still counted, so 1003 of them give 1000 entries and dropped = 3.
    if (list.entries.size() == SlideshowList::kMaxEntries) {
      ++list.dropped;
      continue;
    }
    SlideshowEntry entry;
    // A missing url reads as an empty string, while the other attributes keep absent apart from
    // empty.
    entry.url = node.attribute("url").value();
    auto text = [&](const char* name) -> std::optional<std::string> {
      pugi::xml_attribute a = node.attribute(name);
      if (!a) return std::nullopt;
      return std::string(a.value());
    };
    entry.duration = text("duration");
    entry.wind = text("wind");
    entry.gravity = text("gravity");
    list.entries.push_back(std::move(entry));
  }
  return list;
}

}  // namespace game
