// Pictures (and small files such as a slideshow list) fetched from an
// address: a local path, a file: address, or http:/https:. Anything else is
// refused. The platform does the reading, downloading and decoding; the game
// only asks and is told.
//
// Rules every implementation keeps:
//  - `done` runs exactly once per load, on the game's thread, between frames,
//    and never inside load() itself;
//  - after cancel(id), that load's `done` never runs;
//  - every failure is an error text naming the address; nothing throws.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bitmap_data.h"

namespace rt {

struct PictureResult {
  std::shared_ptr<const BitmapData> picture;  // set on success
  std::string error;                          // set on failure
  bool ok() const { return picture != nullptr && error.empty(); }
};

struct BytesResult {
  std::vector<uint8_t> bytes;
  std::string error;  // set on failure
  bool ok() const { return error.empty(); }
};

// What loadPrepared hands over: the value `prepare` made from the bytes, or an error.
struct PreparedResult {
  std::any value;     // set on success
  std::string error;  // set on failure
  bool ok() const { return error.empty(); }
};

// How an address is opened. A scheme is letters, digits, "+", "-", "." after
// a first letter, up to the first ":" (case-insensitive); no scheme is a path.
enum class AddressKind { Path, File, Http, Https, Unsupported };

inline AddressKind addressKind(std::string_view url) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !letter(url[0])) return AddressKind::Path;
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return AddressKind::Path;
    scheme += lower(c);
  }
  if (scheme == "file") return AddressKind::File;
  if (scheme == "http") return AddressKind::Http;
  if (scheme == "https") return AddressKind::Https;
  return AddressKind::Unsupported;
}

inline bool isWebAddress(std::string_view url) {
  AddressKind k = addressKind(url);
  return k == AddressKind::Http || k == AddressKind::Https;
}

class PictureLoader {
 public:
  using Id = uint64_t;
  // Larger files are refused before they are read in full or decoded.
  static constexpr size_t kMaxBytes = size_t(32) << 20;

  virtual ~PictureLoader() = default;
  // Reads and decodes the picture at `url`.
  virtual Id load(const std::string& url, std::function<void(PictureResult)> done) = 0;
  // Reads the bytes at `url` as they are, under the same rules and limit.
  virtual Id loadBytes(const std::string& url, std::function<void(BytesResult)> done) = 0;
  // Reads the bytes at `url` as loadBytes does, then turns them into a value with `prepare`,
  // on the platform's worker where it has one, so that parsing a large file never holds the
  // game up. `prepare` sets `error` to refuse the bytes, and touches nothing but its arguments.
  using Prepare = std::function<std::any(const std::vector<uint8_t>& bytes, std::string& error)>;
  virtual Id loadPrepared(const std::string& url, Prepare prepare, std::function<void(PreparedResult)> done) {
    return loadBytes(url, [prepare = std::move(prepare), done = std::move(done)](BytesResult r) {
      PreparedResult result{{}, std::move(r.error)};
      if (result.error.empty()) result.value = prepare(r.bytes, result.error);
      done(std::move(result));
    });
  }
  // Drops a load; an unknown or finished id is ignored.
  virtual void cancel(Id id) = 0;
};

}  // namespace rt
