// Fuzzes the reader of saved-game files: any bytes give values or a problem.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/posix/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem;
  auto values = plat::decodeStoreText(std::string(reinterpret_cast<const char*>(data), size), problem);
  if (values && !problem.empty()) __builtin_trap();  // one or the other, never both
  if (!values && problem.empty()) __builtin_trap();
  return 0;
}
