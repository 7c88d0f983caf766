// A zip archive written in memory, its members stored as they are (no
// compression), readable by any zip reader: a local header and the bytes for
// each member, then the central directory. Names are UTF-8; every member
// carries the same fixed time (1980-01-01), so the same members make the same
// bytes. What a report holds is small text and a PNG, which is compressed
// already.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class ZipWriter {
 public:
  // False (and nothing added) once the archive would pass the 4 GiB a zip without its
  // 64-bit extension holds, or 65535 members.
  bool add(const std::string& name, const void* bytes, size_t size);
  bool add(const std::string& name, const std::string& bytes) { return add(name, bytes.data(), bytes.size()); }
  // The archive: the members added so far and the directory after them.
  std::vector<uint8_t> finish() const;

 private:
  struct Entry {
    std::string name;
    uint32_t crc, size, offset;
  };
  std::vector<uint8_t> data_;
  std::vector<Entry> entries_;
};

// CRC-32 (ISO-HDLC) of `size` bytes, as zip keeps it.
uint32_t crc32(const void* bytes, size_t size);

}  // namespace app
