// Playing a journal headless: the run begins as the recorded session did (its
// stores, connection, architecture, and the same ad, video-ad and rating
// layers the desktop and the browser draw, so a tap on one lands on the same
// thing), then the driver runs the journal's lines. The replay stops at its
// first failed `expect`; a journal of another build says so and plays anyway;
// one cut short (no `end` line, or lines missing before it) is an error.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "journal/journal_head.h"
#include "platform/headless/headless_platform.h"

namespace plat {
class DesktopAds;
class DesktopVideoAds;
class DesktopRatingPrompt;
}  // namespace plat

namespace rt {
class FixedTimePictures;
}

namespace app {

class Driver;
class ReplayFiles;

class JournalReplay {
 public:
  explicit JournalReplay(JournalHead head);
  ~JournalReplay();

  const JournalHead& head() const { return head_; }
  // Puts the session's stores into `dataDir`; false with `error` when one is already there.
  bool writeStores(const std::string& dataDir, std::string& error) const;
  // The platform's set-up: the session's start and its service layers.
  plat::HeadlessSetup setup();
  // Once the platform is made, before the game starts; and before it goes.
  void attach(rt::Runtime* runtime);
  // The session's answers about reports and saved-game files, for the replay's host (after attach).
  rt::PlayerFiles* files();
  // The journal's own lines (`journal`, `store`, `end`), the replay's rules, and a note when
  // another build wrote it.
  void prepare(Driver& driver);
  // The driver's status, or 2 (with an `error:` line) when the journal was cut short.
  int finish(Driver& driver, int status, std::ostream& out) const;

 private:
  JournalHead head_;
  std::unique_ptr<plat::DesktopAds> ads_;
  std::unique_ptr<plat::DesktopVideoAds> videoAds_;
  std::unique_ptr<plat::DesktopRatingPrompt> rating_;
  std::unique_ptr<ReplayFiles> files_;
  rt::Runtime* runtime_ = nullptr;
  rt::FixedTimePictures* pictures_ = nullptr;  // answered at the journal's `picture N` lines
  bool ended_ = false;
};

// Reads a journal's head from `journal` and makes its replay; on a damaged head, prints
// `error: line N: ...` to standard output and gives nullptr. The stream is rewound either way.
std::unique_ptr<JournalReplay> openJournal(std::istream& journal);

}  // namespace app
