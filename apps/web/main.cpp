// The game in a browser page. The page (index.html, loader.js) loads the
// fonts, the emoji sheet and the art package, then runs this. main() returns
// at once: the start goes on in short tasks (the art a few pieces at a time,
// then the services, then the title's first frame), each handing the thread
// back to the page, so the page keeps answering while the game builds.
//
// Arguments (the page makes them from its address): --no-ads, and for tests
// --fixed-pictures: picture loads answer 100 ms of game time after they were
// asked for, as in the headless program (rt::FixedTimePictures).
#include <emscripten/emscripten.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/kestrin/build_info.h"
#include "apps/kestrin/house_ad_config.h"
#include "apps/web/journal_local_storage.h"
#include "apps/web/web_files.h"
#include "game/game_classes.h"
#include "game/ui/reduce_motion.h"
#include "journal/journal.h"
#include "journal/journal_network.h"
#include "journal/journal_pictures.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"
#include "runtime/languages.h"
#include "platform/web/web_app.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_graphics.h"
#include "platform/web/web_js.h"
#include "platform/web/web_network.h"
#include "platform/web/web_pictures.h"
#include "platform/web/web_sound.h"
#include "platform/web/web_store.h"
#include "runtime/art_loader.h"
#include "runtime/fixed_time_pictures.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

// The start's next step in a task of its own, after what the page has waiting (a message to
// the page itself: no timer's minimum delay).
EM_JS(void, kw_start_later, (), {
  if (!Module.kwStartChannel) {
    Module.kwStartChannel = new MessageChannel();
    Module.kwStartChannel.port1.onmessage = function () { _kestrin_start_step(); };
  }
  Module.kwStartChannel.port2.postMessage(0);
});

extern "C" int kw_emoji_sheet();

namespace {

// Where the page's package puts the art folder.
constexpr const char* kArtDir = "/art";

// Everything the running game holds, alive for as long as the page.
struct Game {
  app::DebugTail debug;  // the last debug lines, for a report
  plat::WebGraphics graphics;
  plat::WebSound sound;
  plat::WebStoreProvider stores;
  plat::WebNetworkInfo network;
  app::JournalNetwork journalNetwork{network};  // the connection as the journal tells it
  plat::WebBrowser browser;
  std::unique_ptr<plat::WebPictureLoader> pictures;
  std::unique_ptr<rt::FixedTimePictures> fixedPictures;
  std::unique_ptr<app::JournalPictures> journalPictures;  // each answer's moment told to the journal
  std::unique_ptr<plat::DesktopAds> ads;
  std::unique_ptr<plat::DesktopVideoAds> videoAds;
  std::unique_ptr<plat::DesktopRatingPrompt> rating;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<app::Journal> journal;
  std::unique_ptr<web::WebFiles> files;
  std::unique_ptr<app::JournalFiles> journalFiles;
  std::unique_ptr<plat::WebApp> app;
};

Game* page = nullptr;

void fail(const std::string& message) {
  rt::debugLine("kestrin: " + message);
  EM_ASM({ if (Module['onGameError']) Module['onGameError'](UTF8ToString($0)); }, message.c_str());
}

// The page's navigator.languages, in their order.
std::vector<std::string> deviceLanguages() {
  char* list = kw_device_languages();
  std::vector<std::string> forms;
  std::istringstream in(list ? list : "");
  for (std::string form; std::getline(in, form);)
    if (!form.empty()) forms.push_back(form);
  std::free(list);
  return forms;
}

// How long one task of the start may run before the page has its turn: a page counts as
// unresponsive in a task over 50 ms, a phone may be four times slower than the machine
// that measures it, and a task's last piece runs past this.
constexpr double kTaskMs = 4;

// The start's own state between its tasks.
struct Start {
  bool noAds = false, fixedPictures = false;
  std::unique_ptr<rt::ArtLoad> art;
  size_t sounds = 0;  // the art's sounds handed to the sound service so far
  void (*next)() = nullptr;
};
Start* starting = nullptr;

void then(void (*step)()) {
  starting->next = step;
  kw_start_later();
}

void launch();
void classes();
void build();
void sounds();

// The art, as many pieces as fit in one task.
void loadArt() {
  const double until = emscripten_get_now() + kTaskMs;
  try {
    while (starting->art->step()) {
      if (emscripten_get_now() >= until) return then(loadArt);
    }
  } catch (const rt::ArtError& e) {
    fail(e.what());
    return;
  }
  then(classes);
}

// The game's classes, bound by symbol name.
void classes() {
  game::registerGameClasses(page->classes);
  then(build);
}

// The services, the game's classes and the runtime over the loaded art.
void build() {
  std::unique_ptr<rt::ArtLibrary> art = starting->art->take();
  starting->art.reset();
  // Relative picture addresses name files of the art package.
  if (chdir(kArtDir) != 0) rt::debugLine("kestrin: no art folder to work in");

  const bool noAds = starting->noAds;
  page->ads = std::make_unique<plat::DesktopAds>(!noAds, app::houseAd(page->browser));
  page->videoAds = std::make_unique<plat::DesktopVideoAds>(!noAds, app::houseAd(page->browser));
  page->rating = std::make_unique<plat::DesktopRatingPrompt>(page->browser, true);
  page->rating->setStore(page->stores.open("kestrin-rating"));
  // Until the player chooses, "reduce motion" follows the device's preference.
  if (std::shared_ptr<rt::Store> settings = page->stores.open(game::motion::kStore); !settings->get(game::motion::kKey)) {
    settings->set(game::motion::kKey, kw_prefers_reduced_motion() != 0);
    settings->flush();  // kept, so the journal's head has it
  }
  page->rating->setOnlineTest([] { return page->journalNetwork.online(); });
  // The journal's head: the session as it begins, before the game touches anything.
  app::JournalHead head;
  head.build = app::buildId();
  head.platform = "web";
  head.arch = "ARM";
  head.ads = !noAds;
  head.online = page->journalNetwork.online();
  head.lang = rt::pickLanguage(deviceLanguages()).tag;
  head.stores = web::localStores();
  rt::Services services;
  services.sound = &page->sound;
  services.stores = &page->stores;
  services.network = &page->journalNetwork;
  services.browser = &page->browser;
  services.graphics = &page->graphics;
  services.ads = page->ads.get();
  services.videoAds = page->videoAds.get();
  services.rating = page->rating.get();
  if (starting->fixedPictures) {
    // The fixed-time rule holds each answer until its time: it may take it as soon as it is in.
    page->pictures = std::make_unique<plat::WebPictureLoader>([](std::function<void()> task) { task(); },
                                                              rt::FixedTimePictures::kAnswerBoundMs);
    page->fixedPictures = std::make_unique<rt::FixedTimePictures>(*page->pictures);
    services.pictures = page->fixedPictures.get();
  } else {
    // The loader posts to the runtime made just below; nothing loads before it exists.
    page->pictures = std::make_unique<plat::WebPictureLoader>([](std::function<void()> task) { page->runtime->post(std::move(task)); });
    services.pictures = page->pictures.get();
  }
  page->journalPictures = std::make_unique<app::JournalPictures>(*services.pictures);
  services.pictures = page->journalPictures.get();
  page->runtime = std::make_unique<rt::Runtime>(std::move(art), page->classes, services);
  // A language's table (the site's lang/CODE.mo) is fetched when it is first asked for.
  page->runtime->setLanguageFetcher([](const std::string& code) { kw_fetch_language(code.c_str()); });
  if (page->fixedPictures) page->fixedPictures->setClock(&page->runtime->scheduler());
  // A phone is what the game is made for: it saves when sent away, as on ARM phones.
  page->runtime->application().setArchitecture(head.arch);
  page->runtime->application().setDeviceLanguages(deviceLanguages());
  page->ads->attach(page->runtime.get());
  page->videoAds->attach(page->runtime.get());
  page->rating->attach(page->runtime.get());

  page->journal = std::make_unique<app::Journal>(*page->runtime, std::move(head),
                                                 std::make_unique<web::JournalLocalStorage>());
  page->journalNetwork.attach(page->runtime.get(), page->journal.get());
  page->journalPictures->attach(page->journal.get());
  page->files = std::make_unique<web::WebFiles>(*page->runtime, *page->journal, page->debug, !noAds);
  web::setCurrentWebFiles(page->files.get());
  page->journalFiles = std::make_unique<app::JournalFiles>(*page->files, *page->journal);

  page->app = std::make_unique<plat::WebApp>(*page->runtime, page->graphics, page->network, page->stores);
  page->app->setRecorder(page->journal.get());
  page->app->setPlayerFiles(page->journalFiles.get());
  page->app->setFixedTimePictures(page->fixedPictures.get());
  then(sounds);
}

// The art's sounds to the sound service (a Vorbis stream is opened, a WAV handed to the page
// to decode), as many as fit in one task.
void sounds() {
  const double until = emscripten_get_now() + kTaskMs;
  const auto& all = page->runtime->library().art().sounds;
  for (auto it = std::next(all.begin(), std::ptrdiff_t(starting->sounds)); it != all.end(); ++it) {
    page->sound.add(it->first, it->second);
    ++starting->sounds;
    if (emscripten_get_now() >= until) return then(sounds);
  }
  then(launch);
}

void firstFrame();

// The title's tree, and the page told its size.
void launch() {
  if (!page->runtime->start()) {
    fail("the art's root symbol could not be started");
    return;
  }
  EM_ASM({ if (Module['onGameStart']) Module['onGameStart'](); });
  then(firstFrame);
}

// The first frame's shapes, as many as fit in one task (a backdrop the size of the screen is
// one), so that the frame itself only composites; then the frame loop.
void firstFrame() {
  const double until = emscripten_get_now() + kTaskMs;
  while (page->app->prepareFrame()) {
    if (emscripten_get_now() >= until) return then(firstFrame);
  }
  delete starting;
  starting = nullptr;
  page->app->launch();
}

}  // namespace

// A language's table has come (kw_fetch_language); length -1: it could not be fetched.
extern "C" EMSCRIPTEN_KEEPALIVE void kestrin_language_fetched(char* code, char* bytes, int length) {
  const std::string tag = code;
  std::free(code);
  std::optional<rt::TextTable> table;
  if (length >= 0) {
    const std::string mo(bytes, size_t(length));
    try {
      if (page && page->runtime) table = rt::readMoFile(mo, page->runtime->catalog().english());
    } catch (const std::runtime_error& e) {
      rt::debugLine("language " + tag + ": " + e.what());
    }
  }
  std::free(bytes);
  if (!page || !page->runtime) return;
  page->runtime->post([tag, table = std::move(table)]() mutable { page->runtime->languageFetched(tag, std::move(table)); });
  if (auto* app = plat::currentWebApp()) app->wake();
}

// The page runs the start's next step here (kw_start_later).
extern "C" EMSCRIPTEN_KEEPALIVE void kestrin_start_step() {
  if (starting && starting->next) starting->next();
}

int main(int argc, char** argv) {
  starting = new Start;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--no-ads") starting->noAds = true;
    if (std::string(argv[i]) == "--fixed-pictures") starting->fixedPictures = true;
  }

  kw_emoji_sheet();
  page = new Game;  // lives as long as the page
  // The art package holds no links: its files are read as they are.
  starting->art = std::make_unique<rt::ArtLoad>(
      rt::packedFolderReader(kArtDir),
      [](const std::vector<uint8_t>& bytes) { return page->graphics.decodeImage(bytes); });
  then(loadArt);
  return 0;
}

// For the page's tests: a `screenshot NAME W H` line in the journal at this moment, so its
// replay draws the stage where the test looked at the page's. NAME: letters, digits, - and _.
extern "C" EMSCRIPTEN_KEEPALIVE void kestrin_journal_screenshot(const char* name, int width, int height) {
  if (!page || !page->journal || !name) return;
  std::string n = name;
  if (n.empty() || n.size() > 64 || n.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos) return;
  page->journal->command("screenshot " + n + ".png " + std::to_string(width) + " " + std::to_string(height));
}

// For the page's benchmark: whether inputs reach the journal (1) or not (0), to measure its cost.
extern "C" EMSCRIPTEN_KEEPALIVE void kestrin_journal_recording(int on) {
  if (page && page->app) page->app->setRecorder(on ? page->journal.get() : nullptr);
}
