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
  std::string stored(text, size_t(lengthAndFlaws[0]));
  std::free(text);
  return stored;
}

}  // namespace

void setCurrentWebFiles(WebFiles* files) { current = files; }

std::string WebFiles::reportProblem() {
  const app::ReportBundle b =
      app::makeReport(runtime_, journal_, storedGame(), ads_,
                      std::string("kestrin ") + app::gameVersion() + "\nbuild " + app::buildId() + "\n", debug_.text());
  const std::vector<uint8_t> zip = app::packReport(b);
  if (zip.empty()) {
    rt::debugLine("report: too large for a zip file");
    return "The report could not be made";
  }
  const std::string name = app::reportFileName(int64_t(std::time(nullptr)));
  kw_download(name.c_str(), zip.data(), int(zip.size()), "application/zip");
  rt::debugLine("report: offered " + name + " as a download");
  return "Your browser downloads " + name;
}

std::string WebFiles::exportSavedGame() {
  // What a continue here would find: the saved game as local storage holds it.
  std::string why;
  const std::string stored = storedGame();
  std::optional<plat::StoreValues> values = stored.empty() ? std::nullopt : plat::decodeStoreText(stored, why);
  std::string check;
  if (!values || !app::decodeSavedGameFile(app::encodeSavedGameFile(*values), check))
    return "There is no saved game to move yet";
  const std::string file = app::encodeSavedGameFile(*values);
  kw_download(kMoveFile, reinterpret_cast<const uint8_t*>(file.data()), int(file.size()), "application/json");
  rt::debugLine(std::string("move: offered ") + kMoveFile + " as a download");
  return std::string("Your browser downloads ") + kMoveFile;
}

bool WebFiles::findSavedGame(std::string& message) {
  found_.reset();
  if (!picked_) {
    kw_choose_file();
    message = std::string("Choose ") + kMoveFile + " in the list that opens";
    return false;
  }
  found_ = app::decodeSavedGameFile(*picked_, message);
  picked_.reset();
  if (!found_) return false;
  message = "A saved game is ready to load";
  return true;
}

std::string WebFiles::importSavedGame() {
  imported_.reset();
  if (!found_) return "Look for a saved game first";
  std::shared_ptr<rt::Store> store = runtime_.stores().open("kestrin");
  store->clear();
  for (const auto& [key, value] : *found_) store->set(key, value);
  imported_ = std::move(found_);
  found_.reset();
  if (!store->flush()) return "The game could not be kept";
  return "Your game is here: tap Continue";
}

void WebFiles::chosen(std::string bytes) {
  picked_ = std::move(bytes);
  if (chosen_) chosen_();
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void kestrin_file_chosen(char* bytes, int length) {
  std::string text(bytes, size_t(std::max(length, 0)));
  std::free(bytes);
  if (web::current) web::current->chosen(std::move(text));
  if (auto* app = plat::currentWebApp()) app->wake();
}
