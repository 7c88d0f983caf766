// Where a slideshow list's picture addresses point: a relative one is read
// from the list's own folder (or web folder), the way a page's links are.
#include "game/effects/slideshow_list.h"
#include "runtime/picture_loader.h"

namespace game {

std::string resolveSlideshowAddress(std::string_view listAddress, std::string_view url) {
  if (url.empty() || rt::addressKind(url) != rt::AddressKind::Path) return std::string(url);
  const bool web = rt::isWebAddress(listAddress);
  // Where the web list's host ends ("https://host" has no path yet).
  size_t hostEnd = 0;
  if (web) {
    const size_t scheme = listAddress.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    hostEnd = listAddress.find_first_of("/?#", scheme + 3);
    if (hostEnd == std::string_view::npos) hostEnd = listAddress.size();
    if (url.substr(0, 2) == "//") return std::string(listAddress.substr(0, scheme + 1)) + std::string(url);
    if (url[0] == '/') return std::string(listAddress.substr(0, hostEnd)) + std::string(url);
    listAddress = listAddress.substr(0, listAddress.find_first_of("?#", hostEnd));
    if (listAddress.size() == hostEnd) return std::string(listAddress) + "/" + std::string(url);
  } else if (url[0] == '/') {
    return std::string(url);
  }
  const size_t slash = listAddress.rfind('/');
  if (slash == std::string_view::npos || slash < hostEnd) return std::string(url);
  return std::string(listAddress.substr(0, slash + 1)) + std::string(url);
}

}  // namespace game
