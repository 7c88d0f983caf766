#include "platform/web/web_browser.h"

#include "platform/web/web_js.h"
#include "runtime/log.h"
#include "runtime/picture_loader.h"

namespace plat {

bool WebBrowser::open(const std::string& url) {
  // Only web addresses: a javascript: or data: link must never run in the game's page.
  if (!rt::isWebAddress(url)) {
    rt::debugLine("browser: not a web address, not opened: " + url);
    return false;
  }
  if (kw_open_url(url.c_str())) return true;
  rt::debugLine("browser: the page may not open a window (a blocker?): " + url);
  return false;
}

}  // namespace plat
