/*
 * Records the game's file requests and plays them back. JournalFiles passes a request to the
 * platform and writes the answer in the journal; ReplayFiles queues such answers and gives them
 * out in order, each only to a request of its own kind.
 */
#include "journal/journal_files.h"

#include <nlohmann/json.hpp>

#include "journal/journal.h"
#include "platform/posix/store_format.h"
#include "runtime/runtime.h"

namespace app {

std::string JournalFiles::reportProblem() {
  std::string said = files_.reportProblem();
  journal_.answer("files report " + said);
  return said;
}

std::string JournalFiles::exportSavedGame() {
  std::string said = files_.exportSavedGame();
  journal_.answer("files export " + said);
  return said;
}

bool JournalFiles::findSavedGame(std::string& message) {
  bool found = files_.findSavedGame(message);
  journal_.answer(std::string("files ") + (found ? "found " : "missing ") + message);
  return found;
}

std::string JournalFiles::importSavedGame() {
  std::string said = files_.importSavedGame();
  // Written ahead of the "import" line, so a replay already holds the values when it reaches the
  // answer that uses them.
  if (const auto& values = files_.lastImported())
    journal_.answer("files imported " + nlohmann::json::parse(plat::encodeStoreText(*values)).dump());
  journal_.answer("files import " + said);
  return said;
}

void JournalFiles::setFileChosen(std::function<void()> chosen) {
  files_.setFileChosen([this, chosen = std::move(chosen)] {
    // Comes before the callback, so that answers given during it are placed ahead of this line.
    journal_.input("files chosen");
    if (chosen) chosen();
    journal_.runtime().advanceBy(0);  // what it set off, as a replay delivers it
    journal_.delivered();
  });
}

void ReplayFiles::answer(const std::string& kind, const std::string& text) {
  if (kind == "chosen") {
    if (chosen_) chosen_();
    runtime_.advanceBy(0);
    return;
  }
  // Kept out of the queue, where it would block the "import" answer behind it.
  if (kind == "imported") imported_ = text;
  else answers_.emplace_back(kind, text);
}

std::string ReplayFiles::next(const std::string& kind) {
  // A mismatch leaves the queue as it was, so the answer still waits for its own request.
  if (answers_.empty() || answers_.front().first != kind) return "The journal holds no answer here";
  std::string text = std::move(answers_.front().second);
  answers_.pop_front();
  return text;
}

bool ReplayFiles::findSavedGame(std::string& message) {
  bool found = !answers_.empty() && answers_.front().first == "found";
  message = next(found ? "found" : "missing");
  return found;
}

std::string ReplayFiles::importSavedGame() {
  std::string said = next("import");
  // Without recorded values the store is left alone and only the words are returned.
  if (imported_.empty()) return said;
  std::string why;
  if (auto values = plat::decodeStoreText(imported_, why)) {
    std::shared_ptr<rt::Store> store = runtime_.stores().open("kestrin");
    store->clear();
    for (const auto& [key, value] : *values) store->set(key, value);
    store->flush();
  }
  imported_.clear();
  return said;
}

}  // namespace app
