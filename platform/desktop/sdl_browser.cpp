/*
 * Checks an address and, if it passes, hands it to a replaceable opener function, by default
 * SDL's. Refusals and failures both end in a debug line and false; true means only that the opener
 * reported success, not that a page loaded.
 */
#include "platform/desktop/sdl_browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "runtime/log.h"

namespace plat {
namespace {

std::string lower(std::string s) {
  // Taken as unsigned char because tolower is undefined for negative values, which plain char may
  // give for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// "https://example.org" out of "https://example.org/path?key=secret", for debug lines.
std::string schemeAndHost(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos) return "(no scheme)";
  // Starts behind the slashes, or the search for the host's end would stop at them.
  size_t start = url.compare(colon, 3, "://") == 0 ? colon + 3 : colon + 1;
  size_t end = url.find_first_of("/?#", start);
  // With nothing after the host `end` is npos, and the minimum keeps the whole address.
  return url.substr(0, std::min(end, url.size()));
}

}  // namespace

std::string webAddressProblem(const std::string& url) {
  // Runs before the scheme is quoted in a message, so no line break can reach the debug line.
  // Bytes from 0x80 up pass.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f || c == ' ') return "it contains a space or control character";
  }
  size_t colon = url.find(':');
  if (colon == std::string::npos) return "it has no scheme";
  std::string scheme = lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return "its scheme \"" + scheme + "\" is not http or https";
  if (url.compare(colon, 3, "://") != 0) return "it has no host";
  size_t hostEnd = url.find_first_of("/?#", colon + 3);
  // The first test catches a path, query or fragment right after the slashes; the second an
  // address that ends there, where the search finds npos.
  if (hostEnd == colon + 3 || colon + 3 == url.size()) return "it has no host";
  return {};
}

SdlBrowser::SdlBrowser() : SdlBrowser([](const char* url) { return SDL_OpenURL(url); }) {}

// The opener must not be empty: open() calls it unchecked.
SdlBrowser::SdlBrowser(Opener opener) : opener_(std::move(opener)) {}

bool SdlBrowser::open(const std::string& url) {
  if (std::string problem = webAddressProblem(url); !problem.empty()) {
    rt::debugLine("browser: refused to open an address, " + problem);
    return false;
  }
  if (opener_(url.c_str()) != 0) {
    rt::debugLine("browser: could not open " + schemeAndHost(url) + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace plat
