// The driver's command language in the page, for tests and the browser's
// console: window.kestrin.run(SCRIPT) runs the lines as the headless program
// would and gives {output, status, passed}. The page keeps one driver, so the
// pointer and the state of the game carry over from one call to the next.
//
// - The page runs in real time: commands that move the clock (wait, frames,
//   settle, reveal) work when the page was opened with ?manualclock.
// - Where the clock waits for a picture on its way (?fixedpictures), a call
//   returns status Driver::kWaiting and the page calls kestrin_run_resume()
//   until it is done.
// - screenshot FILE keeps the PNG in the page: window.kestrin.file(FILE).
// - The headless program's stand-in services (network, ads, video ads, the
//   rating prompt, the browser's record) are the page's real ones here; their
//   commands say so.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "apps/kestrin/driver.h"
#include "apps/kestrin/game_commands.h"
#include "platform/web/web_app.h"

namespace {

// The page's copy of a file a command made, as a data URL in Module.kestrinFiles.
EM_JS(void, kw_keep_file, (const char* name, const uint8_t* data, int length), {
  var bytes = HEAPU8.subarray(data, data + length);
  var text = "";
  for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  if (!Module['kestrinFiles']) Module['kestrinFiles'] = {};
  Module['kestrinFiles'][UTF8ToString(name)] = 'data:image/png;base64,' + btoa(text);
});

class PageHost final : public app::DriverHost {
 public:
  explicit PageHost(plat::WebApp& app) : app_(app) {}
  rt::Runtime& runtime() override { return app_.runtime(); }
  std::string clockRefusal() const override {
    if (app_.manualClock()) return {};
    return "the page runs in real time: open it with ?manualclock to move the clock by command";
  }
  bool moveClockTo(int64_t timeUs) override { return app_.moveClockTo(timeUs); }
  bool exitRequested() const override { return plat::currentWebApp() != &app_; }
  std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) override {
    kw_keep_file(name.c_str(), bytes.data(), int(bytes.size()));
    return {};
  }

 private:
  plat::WebApp& app_;
};

struct PageDriver {
  explicit PageDriver(plat::WebApp& app) : host(app), driver(host, out) {
    app::addGameCommands(driver, app.runtime());
    const char* why = " is a command of the headless program: the page has the browser's own";
    for (const char* verb : {"network", "ads", "video", "rating"})
      driver.addCommand(verb, [verb, why](const app::Driver::Args&) { throw app::Driver::Error{verb + std::string(why)}; });
    for (const char* subject : {"browser", "ads", "banner", "interstitial", "video", "rating"})
      driver.addSubject(subject, 0, [subject, why](const app::Driver::Args&) -> std::string {
        throw app::Driver::Error{"print " + std::string(subject) + why};
      });
  }
  PageHost host;
  std::ostringstream out;
  app::Driver driver;
  std::istringstream script;
  plat::WebApp* app = nullptr;
};

std::unique_ptr<PageDriver> pageDriver;

char* answer(int status, const std::string& said = {}) {
  nlohmann::json result = {{"status", status}, {"output", said.empty() && pageDriver ? pageDriver->out.str() : said}};
  if (pageDriver) pageDriver->out.str("");
  std::string text = result.dump();
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

// The longest script a page takes, in UTF-8 bytes: 256 of the driver's longest lines.
constexpr size_t kMaxScriptBytes = 256 * app::Driver::kMaxLineLength;

extern "C" EMSCRIPTEN_KEEPALIVE int kestrin_run_limit() { return int(kMaxScriptBytes); }

// The `length` bytes at `script` (the page's heap, never its stack), from the first line;
// JSON {"status", "output"}.
extern "C" EMSCRIPTEN_KEEPALIVE char* kestrin_run(const char* script, int length) {
  plat::WebApp* app = plat::currentWebApp();
  if (!app) return answer(2, "error: the game is not running in this page\n");
  if (length < 0 || size_t(length) > kMaxScriptBytes)
    return answer(2, "error: line 1: the script is " + std::to_string(length) + " bytes, more than the " +
                         std::to_string(kMaxScriptBytes) + " a page takes\n");
  if (!pageDriver || pageDriver->app != app) {
    pageDriver = std::make_unique<PageDriver>(*app);
    pageDriver->app = app;
  }
  pageDriver->script = std::istringstream(std::string(script ? script : "", script ? size_t(length) : 0));
  app->wake();  // what the commands change shows at the next frame
  return answer(pageDriver->driver.run(pageDriver->script));
}

// Goes on with a script that was waiting; JSON as kestrin_run.
extern "C" EMSCRIPTEN_KEEPALIVE char* kestrin_run_resume() {
  if (!pageDriver || pageDriver->app != plat::currentWebApp()) return answer(2, "error: no script is waiting to go on\n");
  pageDriver->app->wake();
  return answer(pageDriver->driver.resume());
}
