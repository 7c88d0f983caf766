// The banner and interstitial ad service as the game sees it, and our own
// placeholder of it (this machine has no real one).
//
// - supported() is false on platforms without the service; the game then
//   calls nothing else but loadInterstitial, which refuses.
// - A banner shown stays until destroyed or replaced by the next one.
// - One interstitial is handled at a time: from its load until it is
//   dismissed or fails. A load in that time is refused (Busy). With auto-show
//   the ad covers the screen as soon as it has loaded; without, it waits
//   (interstitialReady) for showPendingInterstitial.
// - Events reach the listener one at a time, between frames, through the
//   runtime's queue; never inside the call that caused them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

enum class BannerKind { Smart, Standard };
enum class AdHAlign { Left, Center, Right };
enum class AdVAlign { Top, Center, Bottom };

enum class AdEventKind { FailedToReceive, Received, ScreenPresented, ScreenDismissed, LeftApplication };

struct AdEvent {
  AdEventKind kind = AdEventKind::Received;
  std::string reason;         // FailedToReceive: why
  bool interstitial = false;  // FailedToReceive, Received: which kind of ad
};
using AdListener = std::function<void(const AdEvent&)>;

enum class InterstitialLoad { Started, Busy, Unsupported };

const char* bannerKindName(BannerKind kind);       // "smart", "standard"
const char* interstitialLoadName(InterstitialLoad r);  // "started", "busy", "unsupported"

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual bool supported() const = 0;
  // Starts the service; events go to the listener from then on.
  virtual void initialise(const std::string& bannerUnit) = 0;
  // Replaces the listener; an empty one drops the events still to come.
  virtual void setListener(AdListener listener) = 0;
  virtual void showBanner(BannerKind kind, AdHAlign h, AdVAlign v) = 0;
  virtual void destroyBanner() = 0;
  virtual InterstitialLoad loadInterstitial(const std::string& unit, bool autoShow) = 0;
  virtual bool interstitialReady() const = 0;
  // False (nothing shown) when no interstitial is ready.
  virtual bool showPendingInterstitial() = 0;
};

// The runtime's stand-in when the platform gives no ad service.
class NullAds : public AdNetwork {
 public:
  bool supported() const override { return false; }
  void initialise(const std::string&) override {}
  void setListener(AdListener) override {}
  void showBanner(BannerKind, AdHAlign, AdVAlign) override {}
  void destroyBanner() override {}
  InterstitialLoad loadInterstitial(const std::string&, bool) override { return InterstitialLoad::Unsupported; }
  bool interstitialReady() const override { return false; }
  bool showPendingInterstitial() override { return false; }
};

// Our own ad service: no network, no real ads, the same rules and events.
// Loads fill after `fillDelayMs` on the runtime's clock; a test or a command
// can make a request fail, dismiss the ad on screen, or report that the
// player left through an ad. Subclasses draw what is on screen.
class PlaceholderAds : public AdNetwork {
 public:
  // Runs `task` on the game's thread after `delayMs` (0: the next turn of the queue).
  using Schedule = std::function<void(double delayMs, std::function<void()> task)>;
  enum class Phase { None, Loading, Ready, Showing };

  PlaceholderAds(Schedule schedule, bool supported, double fillDelayMs = 0);
  ~PlaceholderAds() override;

  bool supported() const override { return supported_; }
  void initialise(const std::string& bannerUnit) override;
  void setListener(AdListener listener) override;
  void showBanner(BannerKind kind, AdHAlign h, AdVAlign v) override;
  void destroyBanner() override;
  InterstitialLoad loadInterstitial(const std::string& unit, bool autoShow) override;
  bool interstitialReady() const override { return phase_ == Phase::Ready; }
  bool showPendingInterstitial() override;

  // Unsupported drops the banner and any interstitial, without events; supported
  // again, the service goes on as set up before.
  void setSupported(bool on);
  // The banner request in place fails: it goes, and the failure is reported.
  void failBanner(const std::string& reason);
  // The interstitial being loaded or waiting fails; the failure is reported even when none was.
  void failInterstitial(const std::string& reason);
  // The player closes the interstitial on screen; false when none is showing.
  bool dismiss();
  void leaveApplication();

  bool initialised() const { return initialised_; }
  const std::string& bannerUnit() const { return bannerUnit_; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }
  std::optional<BannerKind> banner() const { return banner_; }
  Phase phase() const { return phase_; }
  static const char* phaseName(Phase p);  // "none", "loading", "ready", "showing"

 protected:
  // What is on screen changed: draw it.
  virtual void bannerChanged() {}
  virtual void interstitialChanged() {}

 private:
  void deliver(AdEvent event);
  void setPhase(Phase p);
  void loaded(uint64_t load);

  Schedule schedule_;
  bool supported_;
  double fillDelayMs_;
  bool initialised_ = false;
  std::string bannerUnit_, interstitialUnit_;
  std::optional<BannerKind> banner_;
  Phase phase_ = Phase::None;
  bool autoShow_ = false;
  uint64_t load_ = 0;  // which load a queued fill belongs to
  // Shared with queued work, so it sees the listener at delivery time and notices our end.
  std::shared_ptr<AdListener> listener_;
  std::shared_ptr<PlaceholderAds*> self_;
};

}  // namespace rt
