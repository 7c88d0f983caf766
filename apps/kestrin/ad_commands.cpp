/*
 * Lets a script steer and read the headless platform's placeholder ads. A log sink gathers the
 * game's ad lines while handing each line on, and `print ads` joins them to the service's present
 * state. The `ads` command changes the service first and then advances the clock by nothing, which
 * delivers the events it caused.
 */
#include "apps/kestrin/ad_commands.h"

#include <cstdio>
#include <memory>

#include "runtime/log.h"

namespace app {
namespace {

// The game's ad debug lines, taken from the log on their way to standard error.
// Ends with the driver's commands, putting the log back as it was.
struct AdLog {
  std::vector<std::string> lines;
  rt::LogSink previous;
  ~AdLog() { rt::setLogSink(std::move(previous)); }
};

std::shared_ptr<AdLog> watchAdLog() {
  auto log = std::make_shared<AdLog>();
  // The sink holds a weak pointer because a strong one would keep the AdLog alive from inside the
  // installed sink, and its destructor could then not put the previous sink back.
  log->previous = rt::setLogSink([weak = std::weak_ptr<AdLog>(log)](const std::string& line) {
    auto l = weak.lock();
    if (l && line.rfind("ads: ", 0) == 0) l->lines.push_back(line);
    if (l && l->previous) l->previous(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
  });
  return log;
}

std::string banner(const plat::HeadlessAds& ads) {
  auto kind = ads.banner();
  return kind ? rt::bannerKindName(*kind) : "none";
}

}  // namespace

void addAdCommands(Driver& driver, plat::HeadlessPlatform& platform) {
  using Args = Driver::Args;
  plat::HeadlessAds& ads = platform.ads();
  std::shared_ptr<AdLog> log = watchAdLog();

  driver.addSubject("banner", 0, [&ads](const Args&) { return banner(ads); });
  driver.addSubject("interstitial", 0, [&ads](const Args&) { return std::string(rt::PlaceholderAds::phaseName(ads.phase())); });
  // This capture keeps the log alive once addAdCommands has returned.
  driver.addSubject("ads", 0, [&ads, log](const Args&) {
    std::string s = "banner " + banner(ads) + ", interstitial " + rt::PlaceholderAds::phaseName(ads.phase());
    for (const std::string& line : log->lines) s += "; " + line;
    return s;
  });

  driver.addCommand("ads", [&ads, &platform](const Args& a) {
    const char* usage = "usage: ads supported|unsupported | ads fail banner|interstitial REASON | ads dismiss";
    if (a.empty()) throw Driver::Error{usage};
    if (a[0] == "supported" || a[0] == "unsupported") {
      if (a.size() != 1) throw Driver::Error{usage};
      ads.setSupported(a[0] == "supported");
    } else if (a[0] == "fail") {
      if (a.size() < 3 || (a[1] != "banner" && a[1] != "interstitial"))
        throw Driver::Error{"usage: ads fail banner|interstitial REASON"};
      std::string reason = a[2];
      // The words are joined with single spaces, so `ads fail banner no fill` gives the reason "no
      // fill".
      for (size_t i = 3; i < a.size(); ++i) reason += " " + a[i];
      if (a[1] == "banner") ads.failBanner(reason);
      else ads.failInterstitial(reason);
    } else if (a[0] == "dismiss") {
      if (a.size() != 1) throw Driver::Error{usage};
      if (!ads.dismiss()) throw Driver::Error{"no interstitial is showing"};
    } else {
      throw Driver::Error{usage};
    }
    platform.runtime().advanceBy(0);
  });
}

}  // namespace app
