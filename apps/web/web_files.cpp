/*
 * Offers the problem report and the saved game as downloads, and brings a saved game back in over
 * several calls. With nothing picked, findSavedGame opens the picker and returns false. The bytes
 * arrive later through kestrin_file_chosen, which passes them to the current WebFiles; the next
 * findSavedGame decodes them, and importSavedGame then replaces the "kestrin" store. Looking uses
 * up picked_ and importing uses up found_, so one chosen file serves one import.
 */
#include "apps/web/web_files.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "apps/kestrin/build_info.h"
#include "journal/saved_game_file.h"
#include "platform/web/web_app.h"
#include "platform/web/web_js.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace web {
namespace {

WebFiles* current = nullptr;

// The saved game as local storage holds it, exactly; empty when there is none.
std::string storedGame() {
  int lengthAndFlaws[2] = {0, 0};
  char* text = kw_storage_get("kestrin.kestrin", lengthAndFlaws);
  if (!text) return {};
  // Built from the reported length, so a zero byte inside the stored text does not cut it short.
  std::string stored(text, size_t(lengthAndFlaws[0]));
  std::free(text);
  return stored;
}

}  // namespace

void setCurrentWebFiles(WebFiles* files) { current = files; }

rt::Text WebFiles::reportProblem() {
  const app::ReportBundle b =
      app::makeReport(runtime_, journal_, storedGame(), ads_,
                      std::string("kestrin ") + app::gameVersion() + "\nbuild " + app::buildId() + "\n", debug_.text());
  const std::vector<uint8_t> zip = app::packReport(b);
  if (zip.empty()) {
    rt::debugLine("report: too large for a zip file");
    return rt::Text::of("report.failed");
  }
  const std::string name = app::reportFileName(int64_t(std::time(nullptr)));
  kw_download(name.c_str(), zip.data(), int(zip.size()), "application/zip");
  rt::debugLine("report: offered " + name + " as a download");
  return rt::Text::of("report.download", {{"file", rt::Text::plain(name)}});
}

rt::Text WebFiles::exportSavedGame() {
  // What a continue here would find: the saved game as local storage holds it.
  std::string why;
  const std::string stored = storedGame();
  std::optional<plat::StoreValues> values = stored.empty() ? std::nullopt : plat::decodeStoreText(stored, why);
  rt::Text check;
  // Encodes and decodes once as a trial, so only a file that findSavedGame's own decoder accepts
  // is offered.
  if (!values || !app::decodeSavedGameFile(app::encodeSavedGameFile(*values), check))
    return rt::Text::of("move.nothing_saved");
  const std::string file = app::encodeSavedGameFile(*values);
  kw_download(kMoveFile, reinterpret_cast<const uint8_t*>(file.data()), int(file.size()), "application/json");
  rt::debugLine(std::string("move: offered ") + kMoveFile + " as a download");
  return rt::Text::of("move.download", {{"file", rt::Text::plain(kMoveFile)}});
}

bool WebFiles::findSavedGame(rt::Text& message) {
  found_.reset();
  if (!picked_) {
    kw_choose_file();
    message = rt::Text::of("move.choose_file", {{"file", rt::Text::plain(kMoveFile)}});
    return false;
  }
  found_ = app::decodeSavedGameFile(*picked_, message);
  // Dropped even if decoding failed, so the next call opens the picker again.
  picked_.reset();
  if (!found_) return false;
  message = rt::Text::of("move.ready");
  return true;
}

rt::Text WebFiles::importSavedGame() {
  // Cleared first, so lastImported() is empty after a call that had nothing to import.
  imported_.reset();
  if (!found_) return rt::Text::of("move.look_first");
  imported_ = std::move(found_);
  // A moved-from optional still counts as set; without this a second import would pass the check
  // above.
  found_.reset();
  return app::replaceSavedGame(*runtime_.stores().open("kestrin"), *imported_);
}

void WebFiles::chosen(std::string bytes) {
  // Stored before the callback runs, which may call findSavedGame at once.
  picked_ = std::move(bytes);
  if (chosen_) chosen_();
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void kestrin_file_chosen(char* bytes, int length) {
  // A negative length becomes an empty file, not a huge size_t.
  std::string text(bytes, size_t(std::max(length, 0)));
  std::free(bytes);
  if (web::current) web::current->chosen(std::move(text));
  if (auto* app = plat::currentWebApp()) app->wake();
}
