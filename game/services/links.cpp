/*
 * Opens a configured page in the browser and logs a debug line when the browser reports failure.
 */
#include "game/services/links.h"

#include <string>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {

void openPage(rt::Runtime& runtime, ad_config::Page page) {
  const std::string url(ad_config::address(page));
  if (!runtime.browser().open(url)) rt::debugLine("links: the page " + url + " did not open");
}

}  // namespace game
