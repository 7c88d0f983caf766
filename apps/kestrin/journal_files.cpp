/*
 * Each report, export, find or import goes to the desktop's files, and its answer goes to the
 * journal as a `files` line before the game gets it back. On a replay those lines come in through
 * answer() and wait in a queue until the game makes the same calls in the same order. Messages
 * cross as text through line() and fromLine(), which undo each other.
 */
#include "apps/kestrin/journal_files.h"

#include <nlohmann/json.hpp>

#include "apps/kestrin/desktop_game.h"
#include "apps/kestrin/journal.h"
#include "platform/posix/store_format.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// A message on one journal line: a text as it stands, or a text of the
// catalog as {"key": K, "args": {...}} (placeholders as texts in the same form).
nlohmann::json textJson(const rt::Text& t) {
  if (t.key.empty() && t.args.empty()) return t.literal;
  nlohmann::json out = t.key.empty() ? nlohmann::json{{"text", t.literal}} : nlohmann::json{{"key", t.key}};
  for (const auto& [name, value] : t.args) out["args"][name] = textJson(value);
  return out;
}

rt::Text textOf(const nlohmann::json& j) {
  if (j.is_string()) return rt::Text::plain(j.get<std::string>());
  rt::Text t;
  if (!j.is_object()) return t;
  t.key = j.value("key", std::string());
  t.literal = j.value("text", std::string());
  if (auto args = j.find("args"); args != j.end() && args->is_object())
    for (const auto& [name, value] : args->items()) t.args.emplace_back(name, textOf(value));
  return t;
}

// A plain text goes out bare, without JSON quotes; only a text with a key or arguments is dumped
// as an object.
std::string line(const rt::Text& t) {
  nlohmann::json j = textJson(t);
  return j.is_string() ? j.get<std::string>() : j.dump();
}

// Journals written before the game spoke other languages hold the English itself.
rt::Text fromLine(const std::string& text) {
  // dump() writes objects without spaces, so a catalog text starts with exactly `{"`. Anything
  // else is shown as it stands.
  if (text.rfind("{\"", 0) != 0) return rt::Text::plain(text);
  // With exceptions off, a text that is not JSON parses to a discarded value, which is no object
  // and so falls back to plain text.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  return j.is_object() ? textOf(j) : rt::Text::plain(text);
}

}  // namespace

rt::Text JournalFiles::reportProblem() {
  rt::Text said = files_.reportProblem();
  journal_.answer("files report " + line(said));
  return said;
}

rt::Text JournalFiles::exportSavedGame() {
  rt::Text said = files_.exportSavedGame();
  journal_.answer("files export " + line(said));
  return said;
}

bool JournalFiles::findSavedGame(rt::Text& message) {
  bool found = files_.findSavedGame(message);
  journal_.answer(std::string("files ") + (found ? "found " : "missing ") + line(message));
  return found;
}

rt::Text JournalFiles::importSavedGame() {
  rt::Text said = files_.importSavedGame();
  // The imported game is written ahead of the message, so a replay holds it when importSavedGame()
  // asks. Parsing and dumping again brings the store's text onto one line.
  if (const auto& values = files_.lastImported())
    journal_.answer("files imported " + nlohmann::json::parse(plat::encodeStoreText(*values)).dump());
  journal_.answer("files import " + line(said));
  return said;
}

void ReplayFiles::answer(const std::string& kind, const std::string& text) {
  // Kept out of the queue, where it would stand in front of the `import` message that next() looks
  // for.
  if (kind == "imported") imported_ = text;
  else answers_.emplace_back(kind, text);
}

rt::Text ReplayFiles::next(const std::string& kind) {
  // An answer of another kind stays at the front of the queue for the call it belongs to.
  if (answers_.empty() || answers_.front().first != kind) return rt::Text::plain("The journal holds no answer here");
  rt::Text text = fromLine(answers_.front().second);
  answers_.pop_front();
  return text;
}

bool ReplayFiles::findSavedGame(rt::Text& message) {
  bool found = !answers_.empty() && answers_.front().first == "found";
  message = next(found ? "found" : "missing");
  return found;
}

rt::Text ReplayFiles::importSavedGame() {
  rt::Text said = next("import");
  if (imported_.empty()) return said;
  std::string why;
  if (auto values = plat::decodeStoreText(imported_, why)) {
    std::shared_ptr<rt::Store> store = runtime_.stores().open("kestrin");
    // Keys the imported game does not have must not survive from the replay's own store.
    store->clear();
    for (const auto& [key, value] : *values) store->set(key, value);
    store->flush();
  }
  // Otherwise a later import that brought nothing in would put this game in again.
  imported_.clear();
  return said;
}

}  // namespace app
