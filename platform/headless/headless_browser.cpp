/*
 * Appends each address it is given, repeats included, and answers true every time.
 */
#include "platform/headless/headless_browser.h"

namespace plat {

bool HeadlessBrowser::open(const std::string& url) {
  opened_.push_back(url);
  return true;
}

}  // namespace plat
