// Everything a headless run needs: the runtime on a virtual clock with the
// headless services (silent sound that still knows what is sounding, the file
// store, a network that commands switch on and off, a browser that records,
// an ad service that commands make fail or close, a video ad service that
// commands fill or close, a rating prompt that records, pictures from addresses).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/cairo/cairo_graphics.h"
#include "platform/headless/headless_ads.h"
#include "platform/headless/headless_browser.h"
#include "platform/headless/headless_network.h"
#include "platform/headless/headless_sound.h"
#include "platform/posix/file_store.h"
#include "platform/headless/virtual_time_pictures.h"
#include "runtime/rating_prompt.h"
#include "runtime/runtime.h"
#include "runtime/video_ads.h"

namespace plat {

// How a run differs from the plain headless one: a recorded session played
// again starts as that session did.
struct HeadlessSetup {
  std::string arch;     // empty: the machine's
  bool online = true;   // the connection at the start
  std::vector<std::string> languages;  // the device's languages (rt::Application); none: English
  // Called with the headless services before the runtime is made; may put
  // others in their place (the desktop's ad, video and rating layers).
  std::function<void(rt::Services&)> services;
};

class HeadlessPlatform : public rt::ApplicationHost {
 public:
  // `arch` empty: the machine's. The runtime is made here and not started.
  HeadlessPlatform(std::unique_ptr<CairoGraphics> graphics, std::unique_ptr<rt::ArtLibrary> art,
                   const rt::ClassRegistry& classes, const std::string& dataDir, const std::string& arch);
  HeadlessPlatform(std::unique_ptr<CairoGraphics> graphics, std::unique_ptr<rt::ArtLibrary> art,
                   const rt::ClassRegistry& classes, const std::string& dataDir, const HeadlessSetup& setup);
  ~HeadlessPlatform() override;

  rt::Runtime& runtime() { return *runtime_; }
  CairoGraphics& graphics() { return *graphics_; }
  HeadlessSound& sound() { return sound_; }
  HeadlessNetworkInfo& network() { return network_; }
  HeadlessBrowser& browser() { return browser_; }
  HeadlessAds& ads() { return ads_; }
  rt::PlaceholderVideoAds& videoAds() { return videoAds_; }
  rt::PlaceholderRatingPrompt& rating() { return rating_; }
  FileStoreProvider& stores() { return stores_; }

  void exit() override { exitRequested_ = true; }
  rt::PlayerFiles* playerFiles() override { return files_; }
  // Reports and saved-game files for the game (none by default); `files` outlives the run.
  void setPlayerFiles(rt::PlayerFiles* files) { files_ = files; }
  void setKeepAwake(bool on) override { keepAwake_ = on; }
  bool exitRequested() const { return exitRequested_; }
  bool keepAwake() const { return keepAwake_; }

 private:
  std::unique_ptr<CairoGraphics> graphics_;
  rt::Runtime* clock_ = nullptr;  // read by the sound's clock before runtime_ is set
  HeadlessSound sound_;
  HeadlessNetworkInfo network_;
  HeadlessBrowser browser_;
  HeadlessAds ads_;
  rt::PlaceholderVideoAds videoAds_;  // requests wait for the driver's `video fill|nofill`
  rt::PlaceholderRatingPrompt rating_;
  FileStoreProvider stores_;
  VirtualTimePictures pictures_;
  std::unique_ptr<rt::Runtime> runtime_;
  bool exitRequested_ = false;
  bool keepAwake_ = false;
  rt::PlayerFiles* files_ = nullptr;
};

}  // namespace plat
