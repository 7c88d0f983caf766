// Opens web pages in the system browser through SDL.
//
// - Only http: and https: addresses are handed over; anything else (file:, javascript:, a bare
//   path) is refused with a debug line, so a bad link in the art cannot run a local program.
// - The debug lines name the scheme and host only: a query string may carry a token.
#pragma once

#include <functional>
#include <string>

#include "runtime/browser.h"

namespace plat {

// Empty when `url` is an http: or https: address with a host; otherwise why not.
std::string webAddressProblem(const std::string& url);

class SdlBrowser : public rt::Browser {
 public:
  // Returns 0 on success like SDL_OpenURL; tests pass their own so no real browser starts.
  using Opener = std::function<int(const char* url)>;

  SdlBrowser();
  explicit SdlBrowser(Opener opener);

  bool open(const std::string& url) override;

 private:
  Opener opener_;
};

}  // namespace plat
