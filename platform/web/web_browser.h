// Links from the game open in a new browser tab (window.open, no opener).
#pragma once

#include "runtime/browser.h"

namespace plat {

class WebBrowser : public rt::Browser {
 public:
  bool open(const std::string& url) override;
};

}  // namespace plat
