/*
 * Checks which addresses the game may pass to a browser and what happens to the rest.
 * webAddressProblem judges an address, and SdlBrowser hands it to an opener function only if it
 * passes, logging refusals and failures. HeadlessBrowser opens nothing and keeps the addresses for
 * tests to read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/sdl_browser.h"
#include "platform/headless/headless_browser.h"
#include "runtime/log.h"
#include "tests/support/log_capture.h"

namespace {

using testing_support::LogCapture;

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  // An empty answer means the address is accepted. The scheme's case does not matter, and a port,
  // query or fragment is allowed.
  for (const char* ok : {"https://example.org", "http://example.org/a/b?c=d#e", "HTTPS://Example.org:8443/x"}) {
    EXPECT_EQ(plat::webAddressProblem(ok), "") << ok;
  }
  for (const char* bad : {"", "example.org", "file:///etc/passwd", "javascript:alert(1)", "mailto:someone@example.org",
                          "ftp://example.org", "https:", "https://", "https:///path", "https:example.org",
                          "https://exa mple.org", "https://example.org/\nrm", "/usr/bin/xterm"}) {
    EXPECT_NE(plat::webAddressProblem(bad), "") << bad;
  }
}

TEST(SdlBrowser, HandsOverWebAddressesOnly) {
  std::vector<std::string> handed;
  int result = 0;
  // The opener follows SDL's convention: 0 is success, anything else is a failure explained by
  // SDL_GetError. It reads result by reference, so changing the variable makes later calls fail.
  plat::SdlBrowser browser([&](const char* url) {
    handed.push_back(url);
    if (result != 0) SDL_SetError("no browser here");
    return result;
  });
  LogCapture log;
  EXPECT_TRUE(browser.open("https://example.org/game"));
  EXPECT_TRUE(log.lines.empty());

  EXPECT_FALSE(browser.open("file:///home/player/.ssh/id_rsa"));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/game"}) << "a refused address never leaves";

  result = -1;
  EXPECT_FALSE(browser.open("https://example.org/rate?token=s3cret"));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[1].find("https://example.org"), std::string::npos) << log.lines[1];
  EXPECT_EQ(log.lines[1].find("s3cret"), std::string::npos) << "the query string is not logged";
}

TEST(HeadlessBrowser, RecordsAddressesInOrder) {
  plat::HeadlessBrowser browser;
  EXPECT_TRUE(browser.opened().empty());
  EXPECT_TRUE(browser.open("https://example.org/a"));
  EXPECT_TRUE(browser.open("https://example.org/b"));
  EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
}

}  // namespace
