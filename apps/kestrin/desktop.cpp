#include "apps/kestrin/desktop.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "apps/kestrin/art_folder.h"
#include "apps/kestrin/house_ad_config.h"
#include "apps/kestrin/options.h"
#include "game/game_classes.h"
#include "platform/cairo/cairo_graphics.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_rating_prompt.h"
#include "platform/desktop/desktop_video_ads.h"
#include "platform/desktop/sdl_app.h"
#include "platform/desktop/sdl_browser.h"
#include "platform/desktop/sdl_sound.h"
#include "platform/posix/file_store.h"
#include "platform/posix/linux_network.h"
#include "platform/posix/picture_loader_posix.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// The per-user data folder SDL knows for this system; empty when there is none.
std::string userDataDir() {
  char* path = SDL_GetPrefPath("kestrin", "kestrin");
  if (!path) return {};
  std::string dir(path);
  SDL_free(path);
  return dir;
}

// Everything that holds SDL resources lives in here, so that all of it is
// gone before SDL_Quit.
int runWindow(const Options& options) {
  plat::CairoGraphics graphics;
  std::string error;
  // The art first: a broken library is a message, never a blank window.
  std::unique_ptr<rt::ArtLibrary> art =
      loadArtFolder(options.artDir.empty() ? defaultArtDir() : options.artDir, graphics, error);
  if (!art) {
    std::cerr << "kestrin: " << error << "\n";
    return 1;
  }

  std::string dataDir = options.dataDir.empty() ? userDataDir() : options.dataDir;
  std::unique_ptr<rt::StoreProvider> stores;
  if (dataDir.empty()) {
    rt::debugLine(std::string("store: no data folder (") + SDL_GetError() + "); the game will not be kept");
    stores = std::make_unique<rt::MemoryStoreProvider>();
  } else {
    stores = std::make_unique<plat::FileStoreProvider>(dataDir);
  }

  plat::SdlSound sound;  // silent, with one debug line, when there is no audio device
  plat::LinuxNetworkInfo network;
  plat::SdlBrowser browser;
  plat::PosixPictureLoader pictures;
  plat::DesktopAds ads(!options.noAds, houseAd(browser));
  plat::DesktopVideoAds videoAds(!options.noAds, houseAd(browser));
  plat::DesktopRatingPrompt rating(browser, true);
  rating.setStore(stores->open("kestrin-rating"));  // one launch a run: the count lives across runs
  rating.setOnlineTest([&network] {
    for (const rt::NetworkInterfaceInfo& i : network.interfaces())
      if (i.active) return true;
    return false;
  });
  rt::ClassRegistry classes;
  game::registerGameClasses(classes);

  rt::Services services;
  services.sound = &sound;
  services.stores = stores.get();
  services.network = &network;
  services.browser = &browser;
  services.graphics = &graphics;
  services.pictures = &pictures;
  services.ads = &ads;
  services.videoAds = &videoAds;
  services.rating = &rating;
  rt::Runtime runtime(std::move(art), classes, services);
  // The root sets the ads up in its constructor, so they know the runtime first.
  ads.attach(&runtime);
  videoAds.attach(&runtime);
  rating.attach(&runtime);
  // The runtime owns the art now; the sounds are read from its copy.
  for (const auto& [name, bytes] : runtime.library().art().sounds) sound.add(name, bytes);
  pictures.setPost([&runtime](std::function<void()> task) { runtime.scheduler().postFromAnyThread(std::move(task)); });
  // Pictures still on their way must not reach the runtime once it is gone.
  struct Unpost {
    plat::PosixPictureLoader& pictures;
    plat::DesktopAds& ads;
    plat::DesktopVideoAds& videoAds;
    plat::DesktopRatingPrompt& rating;
    ~Unpost() {
      pictures.setPost({});
      ads.attach(nullptr);
      videoAds.attach(nullptr);
      rating.attach(nullptr);
    }
  } unpost{pictures, ads, videoAds, rating};

  plat::SdlAppOptions windowOptions;
  windowOptions.network = &network;
  std::unique_ptr<plat::SdlApp> window = plat::SdlApp::create(runtime, graphics, windowOptions, error);
  if (!window) {
    std::cerr << "kestrin: " << error << "\n";
    return 1;
  }
  if (!runtime.start()) {
    std::cerr << "kestrin: the art's root symbol could not be started\n";
    return 1;
  }
  window->launch();
  window->run();
  // A normal end (the window closed, the game exited): what the game set and
  // did not write yet reaches the disk.
  stores->flushAll();
  sound.stopAll();
  return 0;
}

}  // namespace

int runDesktop(const Options& options) {
  int status = runWindow(options);
  SDL_Quit();
  return status;
}

}  // namespace app
