// The browser of headless runs: remembers the addresses it was asked to open, opens nothing.
#pragma once

#include <string>
#include <vector>

#include "runtime/browser.h"

namespace plat {

class HeadlessBrowser : public rt::Browser {
 public:
  bool open(const std::string& url) override;
  // Oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace plat
