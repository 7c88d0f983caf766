// Reading the bytes behind an address, blocking: the picture loader's worker
// thread calls these, never the game's thread.
//
// - Paths and file: addresses are read from disk; only regular files, at most
//   `limit` bytes (checked before reading, and again while reading).
// - http: and https: go through libcurl, restricted to those two protocols,
//   redirects included; the limit is enforced while downloading, an HTTP
//   status of 400 or more is a failure, and the whole transfer has a timeout.
// - Every failure is a text that names the address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Fetched {
  std::vector<uint8_t> bytes;
  std::string error;  // empty on success
};

struct FetchOptions {
  size_t limit = size_t(32) << 20;
  long timeoutMs = 30000;         // the whole download
  long connectTimeoutMs = 10000;
};

// The local path a file: address names: "file:///a/b", "file://localhost/a/b"
// or "file:/a/b", percent escapes decoded. nullopt (with `why`) for another
// host, a relative or empty path, a bad escape or an escaped NUL.
std::optional<std::string> fileAddressPath(std::string_view url, std::string* why);

// Any address: a path, file:, http: or https:; other schemes are refused.
// `abandon` is polled during a download; when it returns true the transfer stops.
Fetched fetchAddress(const std::string& url, const FetchOptions& options, const std::function<bool()>& abandon);

// Once per program, before any thread downloads.
void initDownloads();

}  // namespace plat
