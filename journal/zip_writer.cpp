/*
 * Builds a zip archive in memory, its members stored uncompressed. add() appends a member's header
 * and bytes to data_ and remembers its entry; finish() works on a copy and appends the directory
 * and the end record, so members can still be added afterwards. Numbers are written low byte
 * first, whatever the machine's own order.
 */
#include "journal/zip_writer.h"

#include <array>
#include <limits>

namespace app {
namespace {

constexpr uint16_t kVersion = 20;      // 2.0: what readers expect of a plain archive
constexpr uint16_t kUtf8Names = 0x0800;
// Years since 1980 start at bit 9, the month at bit 5 and the day at bit 0. A fixed date makes
// equal contents give equal bytes.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, the format's first day
constexpr uint16_t kDosTime = 0;

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

void putName(std::vector<uint8_t>& out, const std::string& name) { out.insert(out.end(), name.begin(), name.end()); }

// Entry i is the remainder of the byte i after eight shifts, which lets crc32() take a whole byte
// per step.
const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

// The register starts with all bits set and is inverted at the end, so empty input gives 0.
uint32_t crc32(const void* bytes, size_t size) {
  const auto& table = crcTable();
  uint32_t c = 0xffffffffu;
  const auto* p = static_cast<const uint8_t*>(bytes);
  for (size_t i = 0; i < size; ++i) c = table[(c ^ p[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

bool ZipWriter::add(const std::string& name, const void* bytes, size_t size) {
  constexpr uint64_t kMost = std::numeric_limits<uint32_t>::max();
  // The directory follows: its entry for this member is 46 bytes and the name again.
  const uint64_t after = uint64_t(data_.size()) + 30 + name.size() + size;
  // Names and the member count must fit 16-bit fields. A refused member leaves the archive
  // unchanged.
  if (name.empty() || name.size() > 0xffff || entries_.size() >= 0xffff || after > kMost) return false;
  // Built before the header is written, as the offset must be where that header starts.
  Entry e{name, crc32(bytes, size), uint32_t(size), uint32_t(data_.size())};
  put32(data_, 0x04034b50);
  put16(data_, kVersion);
  put16(data_, kUtf8Names);
  put16(data_, 0);  // stored
  put16(data_, kDosTime);
  put16(data_, kDosDate);
  put32(data_, e.crc);
  put32(data_, e.size);
  put32(data_, e.size);
  put16(data_, uint32_t(name.size()));
  put16(data_, 0);
  putName(data_, name);
  const auto* p = static_cast<const uint8_t*>(bytes);
  data_.insert(data_.end(), p, p + size);
  entries_.push_back(std::move(e));
  return true;
}

std::vector<uint8_t> ZipWriter::finish() const {
  std::vector<uint8_t> out = data_;
  const auto directoryAt = uint32_t(out.size());
  for (const Entry& e : entries_) {
    put32(out, 0x02014b50);
    put16(out, 3 << 8 | kVersion);  // made on Unix, so the mode below is read
    put16(out, kVersion);
    put16(out, kUtf8Names);
    put16(out, 0);
    put16(out, kDosTime);
    put16(out, kDosDate);
    put32(out, e.crc);
    put32(out, e.size);
    put32(out, e.size);
    put16(out, uint32_t(e.name.size()));
    put16(out, 0);  // extra
    put16(out, 0);  // comment
    put16(out, 0);  // disk
    put16(out, 0);  // internal attributes
    put32(out, 0100644u << 16);  // a plain file, rw-r--r--
    put32(out, e.offset);
    putName(out, e.name);
  }
  // A single member "a.txt" of 10 bytes takes 30 + 5 + 10 = 45 bytes, so the directory starts at
  // 45 and is 46 + 5 = 51 long; with the 22 bytes of the end record the file has 118.
  const auto directorySize = uint32_t(out.size() - directoryAt);
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, uint32_t(entries_.size()));
  put16(out, uint32_t(entries_.size()));
  put32(out, directorySize);
  put32(out, directoryAt);
  put16(out, 0);
  return out;
}

}  // namespace app
