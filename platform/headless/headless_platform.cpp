/*
 * Ties the headless services to one runtime, whose clock and event queue they reach through
 * clock_. The services are built first, with callbacks that look at clock_ only when called; the
 * setup hook may then swap some, and the runtime is made with the result. Teardown writes the
 * stores first, then detaches the pictures, then destroys the runtime.
 */
#include "platform/headless/headless_platform.h"

namespace plat {

HeadlessPlatform::HeadlessPlatform(std::unique_ptr<CairoGraphics> graphics, std::unique_ptr<rt::ArtLibrary> art,
                                   const rt::ClassRegistry& classes, const std::string& dataDir, const std::string& arch)
    : HeadlessPlatform(std::move(graphics), std::move(art), classes, dataDir, HeadlessSetup{.arch = arch, .online = true, .languages = {}, .services = {}}) {}

HeadlessPlatform::HeadlessPlatform(std::unique_ptr<CairoGraphics> graphics, std::unique_ptr<rt::ArtLibrary> art,
                                   const rt::ClassRegistry& classes, const std::string& dataDir,
                                   const HeadlessSetup& setup)
    : graphics_(std::move(graphics)),
      sound_([this] { return clock_ ? clock_->now() : 0.0; }),
      network_([this](std::function<void()> event) {
        // An event posted while clock_ is still null is dropped, not kept for later.
        if (clock_) clock_->post(std::move(event));
      }),
      ads_([this](std::function<void()> event) {
        if (clock_) clock_->post(std::move(event));
      }),
      videoAds_([this](double, std::function<void()> event) {
                  // The delay argument is ignored: the event joins the queue at once, however long
                  // a wait was asked for.
                  if (clock_) clock_->post(std::move(event));
                },
                true),
      rating_([this](std::function<void()> event) {
                if (clock_) clock_->post(std::move(event));
              },
              browser_),
      stores_(dataDir) {
  // Has to come before art is moved into the runtime below.
  for (auto& [name, bytes] : art->sounds) sound_.add(name, bytes);
  rt::Services services;
  services.sound = &sound_;
  services.stores = &stores_;
  services.network = &network_;
  services.browser = &browser_;
  services.ads = &ads_;
  services.videoAds = &videoAds_;
  services.rating = &rating_;
  services.graphics = graphics_.get();
  services.pictures = &pictures_;
  // Before the clock exists, so the game hears of no change: this is how the run begins.
  network_.setOnline(setup.online);
  // Runs once the table is full, so a replacement wins, and before the runtime receives it.
  if (setup.services) setup.services(services);
  runtime_ = std::make_unique<rt::Runtime>(std::move(art), classes, services);
  clock_ = runtime_.get();
  pictures_.setClock(&runtime_->scheduler());
  if (!setup.arch.empty()) runtime_->application().setArchitecture(setup.arch);
  runtime_->application().setDeviceLanguages(setup.languages);
  runtime_->application().setHost(this);
}

HeadlessPlatform::~HeadlessPlatform() {
  // Values set and not yet written reach the device when the run ends, as on a phone.
  stores_.flushAll();
  pictures_.setClock(nullptr);
  runtime_.reset();
  // The services are destroyed after the runtime, so their callbacks must find null here, not a
  // dangling pointer.
  clock_ = nullptr;
}

}  // namespace plat
