// The game as the desktop program runs it, without its window: the art, the
// per-user stores, sound, the machine's network seen through the journal, our
// own ad, video-ad and rating layers, the runtime, and the session's journal.
// The window (plat::SdlApp) is made over it; tests make one over it too, with
// a browser and a network of their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/kestrin/journal.h"
#include "apps/kestrin/journal_files.h"
#include "apps/kestrin/journal_network.h"
#include "platform/cairo/cairo_graphics.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/posix/picture_loader_posix.h"
#include "runtime/player_files.h"
#include "runtime/runtime.h"

namespace app {

struct DesktopGameOptions {
  std::string artDir;   // empty: the game's
  std::string dataDir;  // empty: kept in memory only, and no journal file
  bool noAds = false;
  // The languages the desktop asks for (plat::localeLanguages); none: English.
  std::vector<std::string> deviceLanguages;
  size_t journalCapBytes = Journal::kCapBytes;
};

class DesktopGame final : public rt::PlayerFiles {
 public:
  // Beside the saved game: the file "Move my game" writes and reads.
  static constexpr const char* kMoveFile = "kestrin-saved-game.json";

  // nullptr with `error` set when the art does not load. `machine` and `browser` outlive the game.
  static std::unique_ptr<DesktopGame> create(const DesktopGameOptions& options, rt::NetworkInfo& machine,
                                             rt::Browser& browser, std::string& error);
  ~DesktopGame() override;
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
  rt::Text keepReport(const std::string& debugLines);
  // Where a report's debug lines come from.
  void setDebugLines(std::function<std::string()> lines) { debugLines_ = std::move(lines); }

  // rt::PlayerFiles: reports and the saved game as files of the data folder.
  rt::Text reportProblem() override { return keepReport(debugLines_ ? debugLines_() : std::string()); }
  rt::Text exportSavedGame() override;
  bool findSavedGame(rt::Text& message) override;
  rt::Text importSavedGame() override;
  // The saved game the last import brought in; nullopt when it brought none.
  const std::optional<std::map<std::string, rt::StoreValue>>& lastImported() const { return imported_; }
  // The files as the window hands them to the game: each answer kept in the journal.
  rt::PlayerFiles& playerFiles() { return *journalFiles_; }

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
  std::function<std::string()> debugLines_;
  std::optional<std::map<std::string, rt::StoreValue>> found_;  // the saved game findSavedGame checked
  std::optional<std::map<std::string, rt::StoreValue>> imported_;
  std::unique_ptr<JournalFiles> journalFiles_;
};

}  // namespace app
