// Fuzzes the reader of compiled translations (.mo files, as msgfmt writes them):
// any bytes are a table or a clear error, never a crash or a read past the end.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "runtime/catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const rt::TextTable english = {{"fruit", "Apple"}, {"go", "Go to {where}."}, {"tree", "Tree"}};
  try {
    rt::Catalog catalog(english);
    catalog.addLanguage("xx", rt::readMoFile(std::string(reinterpret_cast<const char*>(data), size), english));
    catalog.setLanguage("xx");
    catalog.resolve(rt::Text::of("go", {{"where", rt::Text::of("fruit")}}));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
