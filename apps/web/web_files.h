// The player's files in the browser: "Report a problem" and "Save to a file"
// are downloads (kestrin-report-DATE.zip, kestrin-saved-game.json); "Load a
// file" opens the browser's file picker, and once a file is chosen the game
// looks again and finds it, checked as the desktop checks it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "journal/journal_files.h"
#include "journal/report_bundle.h"

namespace rt {
class Runtime;
}

namespace web {

class WebFiles final : public app::MovableFiles {
 public:
  static constexpr const char* kMoveFile = "kestrin-saved-game.json";

  // All of them outlive this.
  WebFiles(rt::Runtime& runtime, const app::Journal& journal, const app::DebugTail& debug, bool ads)
      : runtime_(runtime), journal_(journal), debug_(debug), ads_(ads) {}

  rt::Text reportProblem() override;
  rt::Text exportSavedGame() override;
  bool findSavedGame(rt::Text& message) override;
  rt::Text importSavedGame() override;
  void setFileChosen(std::function<void()> chosen) override { chosen_ = std::move(chosen); }
  const std::optional<plat::StoreValues>& lastImported() const override { return imported_; }

  // The page's picker has a file: its bytes.
  void chosen(std::string bytes);

 private:
  rt::Runtime& runtime_;
  const app::Journal& journal_;
  const app::DebugTail& debug_;
  bool ads_;
  std::function<void()> chosen_;
  std::optional<std::string> picked_;  // the file chosen, until findSavedGame looks at it
  std::optional<plat::StoreValues> found_;
  std::optional<plat::StoreValues> imported_;
};

// The files the page's callback reaches; set while one exists.
void setCurrentWebFiles(WebFiles* files);

}  // namespace web
