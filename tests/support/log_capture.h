// Collects the debug lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "runtime/log.h"

namespace testing_support {

// Swaps its own sink in on construction and puts the earlier one back on destruction, so nested
// captures must end in reverse order.
struct LogCapture {
  std::vector<std::string> lines;
  rt::LogSink previous;
  LogCapture() {
    previous = rt::setLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogCapture() { rt::setLogSink(std::move(previous)); }
  bool has(const std::string& part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // The sink holds `this`, so a copy would collect nothing and restore the old sink twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace testing_support
