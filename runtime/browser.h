// Hands a web address to the system browser, in a new window.
#pragma once

#include <string>

namespace rt {

class Browser {
 public:
  virtual ~Browser() = default;
  // False (with a debug line) when it could not; the game goes on either way.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace rt
