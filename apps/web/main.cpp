// The game in a browser page. The page (index.html, loader.js) loads the
// fonts, the emoji sheet and the art package, then runs this; it returns
// with the game alive in the page's frame loop.
//
// Arguments (the page makes them from its address): --no-ads, and for tests
// --fixed-pictures: picture loads answer 100 ms of game time after they were
// asked for, as in the headless program (rt::FixedTimePictures).
#include <emscripten/emscripten.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/kestrin/house_ad_config.h"
#include "game/game_classes.h"
#include "game/ui/reduce_motion.h"
#include "platform/posix/language_folder.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"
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

extern "C" int kw_emoji_sheet();

namespace {

// Where the page's package puts the art folder.
constexpr const char* kArtDir = "/art";
// And the languages the build compiled (CODE.mo).
constexpr const char* kLangDir = "/lang";

// Everything the running game holds, alive for as long as the page.
struct Game {
  plat::WebGraphics graphics;
  plat::WebSound sound;
  plat::WebStoreProvider stores;
  plat::WebNetworkInfo network;
  plat::WebBrowser browser;
  std::unique_ptr<plat::WebPictureLoader> pictures;
  std::unique_ptr<rt::FixedTimePictures> fixedPictures;
  std::unique_ptr<plat::DesktopAds> ads;
  std::unique_ptr<plat::DesktopVideoAds> videoAds;
  std::unique_ptr<plat::DesktopRatingPrompt> rating;
  rt::ClassRegistry classes;
  std::unique_ptr<rt::Runtime> runtime;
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

}  // namespace

int main(int argc, char** argv) {
  bool noAds = false, fixedPictures = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--no-ads") noAds = true;
    if (std::string(argv[i]) == "--fixed-pictures") fixedPictures = true;
  }

  kw_emoji_sheet();
  page = new Game;  // lives as long as the page
  std::unique_ptr<rt::ArtLibrary> art;
  try {
    art = rt::loadArt(rt::folderReader(kArtDir),
                      [](const std::vector<uint8_t>& bytes) { return page->graphics.decodeImage(bytes); });
  } catch (const rt::ArtError& e) {
    fail(e.what());
    return 1;
  }
  // Relative picture addresses name files of the art package.
  if (chdir(kArtDir) != 0) rt::debugLine("kestrin: no art folder to work in");

  page->ads = std::make_unique<plat::DesktopAds>(!noAds, app::houseAd(page->browser));
  page->videoAds = std::make_unique<plat::DesktopVideoAds>(!noAds, app::houseAd(page->browser));
  page->rating = std::make_unique<plat::DesktopRatingPrompt>(page->browser, true);
  page->rating->setStore(page->stores.open("kestrin-rating"));
  // Until the player chooses, "reduce motion" follows the device's preference.
  if (std::shared_ptr<rt::Store> settings = page->stores.open(game::motion::kStore); !settings->get(game::motion::kKey))
    settings->set(game::motion::kKey, kw_prefers_reduced_motion() != 0);
  page->rating->setOnlineTest([] {
    for (const rt::NetworkInterfaceInfo& i : page->network.interfaces())
      if (i.active) return true;
    return false;
  });
  game::registerGameClasses(page->classes);
  rt::Services services;
  services.sound = &page->sound;
  services.stores = &page->stores;
  services.network = &page->network;
  services.browser = &page->browser;
  services.graphics = &page->graphics;
  services.ads = page->ads.get();
  services.videoAds = page->videoAds.get();
  services.rating = page->rating.get();
  if (fixedPictures) {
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
  page->runtime = std::make_unique<rt::Runtime>(std::move(art), page->classes, services);
  plat::loadLanguageFolder(page->runtime->catalog(), kLangDir);
  if (page->fixedPictures) page->fixedPictures->setClock(&page->runtime->scheduler());
  // A phone is what the game is made for: it saves when sent away, as on ARM phones.
  page->runtime->application().setArchitecture("ARM");
  page->runtime->application().setDeviceLanguages(deviceLanguages());
  page->ads->attach(page->runtime.get());
  page->videoAds->attach(page->runtime.get());
  page->rating->attach(page->runtime.get());
  for (const auto& [name, bytes] : page->runtime->library().art().sounds) page->sound.add(name, bytes);

  page->app = std::make_unique<plat::WebApp>(*page->runtime, page->graphics, page->network, page->stores);
  page->app->setFixedTimePictures(page->fixedPictures.get());
  if (!page->runtime->start()) {
    fail("the art's root symbol could not be started");
    return 1;
  }
  EM_ASM({ if (Module['onGameStart']) Module['onGameStart'](); });
  page->app->launch();
  return 0;
}
