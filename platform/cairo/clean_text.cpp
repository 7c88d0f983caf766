/*
 * Decodes the input one UTF-8 sequence at a time, drops control characters and invisible
 * selectors, and encodes the rest again. A sequence that fails a check costs one byte and yields
 * U+FFFD, so decoding picks up at the very next byte.
 */
#include "platform/cairo/clean_text.h"

namespace plat {

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xc0 | (c >> 6));
    out += char(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += char(0xe0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  } else {
    out += char(0xf0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3f));
    out += char(0x80 | ((c >> 6) & 0x3f));
    out += char(0x80 | (c & 0x3f));
  }
}

}  // namespace

std::string cleanText(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t n = utf8.size(), i = 0;
  while (i < n) {
    unsigned char b = s[i];
    char32_t c = 0xfffd;
    size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else {
      size_t need = b >= 0xf0 && b <= 0xf4 ? 3 : b >= 0xe0 ? 2 : b >= 0xc2 && b < 0xe0 ? 1 : 0;
      // The line above counts these as three-byte leads.
      if (b >= 0xf5) need = 0;
      char32_t v = need == 3 ? b & 0x07 : need == 2 ? b & 0x0f : b & 0x1f;
      size_t k = 1;
      // Stops at the first byte that is not a continuation, so k reaches need + 1 only for a
      // complete sequence: E2 82 AC gives 0x20AC, E2 82 at the end gives two U+FFFD.
      for (; need && k <= need && i + k < n && (s[i + k] & 0xc0) == 0x80; ++k) v = (v << 6) | (s[i + k] & 0x3f);
      if (need && k == need + 1) {
        bool overlong = (need == 2 && v < 0x800) || (need == 3 && v < 0x10000);
        bool surrogate = v >= 0xd800 && v <= 0xdfff;
        if (!overlong && !surrogate && v <= 0x10ffff) {
          c = v;
          len = k;
        }
      }
    }
    i += len;
    // Tabs and line breaks are below 0x20 and go too.
    bool invisible = c < 0x20 || c == 0x7f || c == 0x200d || c == 0xfe0e || c == 0xfe0f;
    if (!invisible) appendUtf8(out, c);
  }
  return out;
}

}  // namespace plat
