/*
 * Sets up a headless run from a journal's head and teaches the driver the journal's own lines.
 * openJournal() reads the head and makes the replay; the stores go to the data folder, setup()
 * describes the platform and makes the ad and rating layers when its services are built, and
 * attach() ties these to the runtime. prepare() then adds the commands, and finish() judges the
 * run by whether the `end` line was reached.
 */
#include "apps/kestrin/journal_replay.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>

#include "apps/kestrin/build_info.h"
#include "apps/kestrin/driver.h"
#include "apps/kestrin/house_ad_config.h"
#include "apps/kestrin/journal_files.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"

namespace app {
namespace fs = std::filesystem;

JournalReplay::JournalReplay(JournalHead head) : head_(std::move(head)) {}

JournalReplay::~JournalReplay() { attach(nullptr); }

bool JournalReplay::writeStores(const std::string& dataDir, std::string& error) const {
  for (const auto& [name, text] : head_.stores) {
    fs::path file = fs::path(dataDir) / (name + ".json");
    std::error_code ec;
    // A store already there is never overwritten: it may be a player's own saved game.
    if (fs::exists(file, ec)) {
      error = "the journal brings its own " + name + " store, and " + file.string() +
              " is there already; give a folder without it";
      return false;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

plat::HeadlessSetup JournalReplay::setup() {
  plat::HeadlessSetup s;
  s.arch = head_.arch;
  s.languages = {head_.lang};
  s.online = head_.online;
  // The callback holds `this` and hands out plain pointers to layers this object owns, so the
  // replay must outlive the platform's use of them.
  s.services = [this](rt::Services& services) {
    rt::Browser& browser = *services.browser;
    ads_ = std::make_unique<plat::DesktopAds>(head_.ads, houseAd(browser));
    videoAds_ = std::make_unique<plat::DesktopVideoAds>(head_.ads, houseAd(browser));
    rating_ = std::make_unique<plat::DesktopRatingPrompt>(browser, true);
    rating_->setStore(services.stores->open("kestrin-rating"));
    // The network pointer is copied, since `services` is only a reference for the length of the
    // callback. One active interface is enough to count as online.
    rating_->setOnlineTest([network = services.network] {
      for (const rt::NetworkInterfaceInfo& i : network->interfaces())
        if (i.active) return true;
      return false;
    });
    services.ads = ads_.get();
    services.videoAds = videoAds_.get();
    services.rating = rating_.get();
  };
  return s;
}

// A null runtime detaches the layers. The files need a runtime to open their store, so they are
// made at the first real one and kept, with any answers already queued.
void JournalReplay::attach(rt::Runtime* runtime) {
  if (ads_) ads_->attach(runtime);
  if (videoAds_) videoAds_->attach(runtime);
  if (rating_) rating_->attach(runtime);
  if (runtime && !files_) files_ = std::make_unique<ReplayFiles>(*runtime);
}

rt::PlayerFiles* JournalReplay::files() { return files_.get(); }

void JournalReplay::prepare(Driver& driver) {
  driver.setStopAtFirstFailure(true);
  if (head_.build != buildId())
    driver.note("this journal was recorded by build " + head_.build + ", and this is build " + buildId() +
                ": it plays all the same, and stops where it first differs");
  if (head_.trimmedAt)
    driver.note("this journal was trimmed: it begins at tick " + std::to_string(head_.trimmedAt) +
                " of its session, from the stores as they were on the device then; the rest of the game's state "
                "at that moment is not in it, so the replay may differ from its first check on");
  // The head was read before the game started; here its lines are only passed over.
  const int headLines = head_.lines;
  // The driver runs the script from its first line, so it meets the head again. With a head of 3
  // lines, a `journal` or `store` line at 4 or later is an error.
  driver.addCommand("journal", [&driver, headLines](const Driver::Args&) {
    if (driver.line() > headLines) throw Driver::Error{"a journal line belongs at the head of the journal"};
  });
  driver.addCommand("store", [&driver, headLines](const Driver::Args&) {
    if (driver.line() > headLines) throw Driver::Error{"a store line belongs at the head of the journal"};
  });
  driver.addCommand("files", [this](const Driver::Args& a) {
    if (a.empty() || !files_) throw Driver::Error{"usage: files KIND TEXT"};
    std::string text;
    // The driver has split the line into words; `files export Saved to disk` is joined again to
    // the kind `export` and the text `Saved to disk`.
    for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
    files_->answer(a[0], text);
  });
  driver.addCommand("end", [this, &driver](const Driver::Args& a) {
    if (a.size() != 1) throw Driver::Error{"usage: end LINES"};
    if (a[0] != std::to_string(driver.line() - 1))
      throw Driver::Error{"the journal says " + a[0] + " lines came before its end, and " +
                          std::to_string(driver.line() - 1) + " did: lines are missing or added"};
    ended_ = true;
    driver.stop();
  });
}

int JournalReplay::finish(Driver& driver, int status, std::ostream& out) const {
  // A run that failed earlier keeps its own status, since it stopped before it could reach the end
  // line.
  if (status == 0 && !ended_) {
    out << "error: line " << driver.line() << ": the journal stops before its end line: it was cut short\n";
    return 2;
  }
  return status;
}

std::unique_ptr<JournalReplay> openJournal(std::istream& journal) {
  std::unique_ptr<JournalReplay> replay;
  try {
    replay = std::make_unique<JournalReplay>(readJournalHead(journal));
  } catch (const JournalError& e) {
    std::cout << "error: line " << e.line << ": " << e.message << "\n";
  }
  journal.clear();
  journal.seekg(0);
  return replay;
}

}  // namespace app
