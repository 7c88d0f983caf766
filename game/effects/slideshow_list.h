// The snow effect's slideshow list: pictures behind the snow, each with how
// long it stays and, optionally, the wind and gravity it brings.
//
// Written as XML; the list is the element children of the root element, each
// element's name is free and its attributes `url`, `duration`, `wind` and
// `gravity` are read:
//   <slides>
//     <slide url="pictures/night.jpg" duration="8" wind="0.5"/>
//     <slide url="https://example.org/dawn.png" gravity="1"/>
//   </slides>
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SlideshowEntry {
  std::string url;
  // The attributes as written; absent when the element has none.
  std::optional<std::string> duration, wind, gravity;
};

struct SlideshowList {
  // A list is read from at most this many bytes, and keeps at most this many entries.
  static constexpr size_t kMaxBytes = size_t(1) << 20;
  static constexpr size_t kMaxEntries = 1000;

  std::vector<SlideshowEntry> entries;
  // How many entries the list had beyond kMaxEntries (dropped).
  size_t dropped = 0;
  // Read from the web: its entries may name web addresses only, never a file
  // on this machine.
  bool fromWeb = false;
};

// The list, or nullopt with the reason in `why` (larger than kMaxBytes, not XML, no root
// element). Safe on any thread.
std::optional<SlideshowList> parseSlideshowList(std::string_view xml, std::string* why);

// `url` as the list at `listAddress` means it: a relative path or web address
// is read from the list's own folder; an absolute one, or one with a scheme,
// stays as written.
std::string resolveSlideshowAddress(std::string_view listAddress, std::string_view url);

// An attribute read as a number: nullopt when absent, empty, not wholly a
// number, or not finite.
std::optional<double> attributeNumber(const std::optional<std::string>& text);

}  // namespace game
