// The game as the desktop program runs it, without its window: the art, the
// per-user stores, sound, the machine's network seen through the journal, our
// own ad, video-ad and rating layers, the runtime, and the session's journal.
// The window (plat::SdlApp) is made over it; tests make one over it too, with
// a browser and a network of their own.
#pragma once

#include <memory>
#include <string>

#include "apps/kestrin/journal.h"
#include "apps/kestrin/journal_network.h"
#include "platform/cairo/cairo_graphics.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/posix/picture_loader_posix.h"
#include "runtime/runtime.h"

namespace app {

struct DesktopGameOptions {
  std::string artDir;   // empty: the game's
  std::string dataDir;  // empty: kept in memory only, and no journal file
  bool noAds = false;
  size_t journalCapBytes = Journal::kCapBytes;
};

class DesktopGame {
 public:
  // nullptr with `error` set when the art does not load. `machine` and `browser` outlive the game.
  static std::unique_ptr<DesktopGame> create(const DesktopGameOptions& options, rt::NetworkInfo& machine,
                                             rt::Browser& browser, std::string& error);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  rt::Runtime& runtime() { return *runtime_; }
  plat::CairoGraphics& graphics() { return graphics_; }
  Journal& journal() { return *journal_; }
  rt::StoreProvider& stores() { return *stores_; }
  plat::SdlSound& sound() { return sound_; }
  const std::string& dataDir() const { return dataDir_; }

  // "Report a problem": the report bundle (report_bundle.h) written in the data folder,
  // with `debugLines` as its last debug lines. What the player is told: where it is, or why not.
  std::string keepReport(const std::string& debugLines);

 private:
  DesktopGame(const DesktopGameOptions& options, rt::NetworkInfo& machine, rt::Browser& browser);

  std::string dataDir_;
  bool noAds_;
  plat::CairoGraphics graphics_;
  std::unique_ptr<rt::StoreProvider> stores_;
  plat::SdlSound sound_;  // silent, with one debug line, when there is no audio device
  JournalNetwork network_;
  plat::PosixPictureLoader pictures_;
  plat::DesktopAds ads_;
  plat::DesktopVideoAds videoAds_;
  plat::DesktopRatingPrompt rating_;
  rt::ClassRegistry classes_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<Journal> journal_;
};

}  // namespace app
