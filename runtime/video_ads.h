// The video ad service as the game sees it, and our own placeholder of it.
//
// - supported() is false on platforms without the service; the game then
//   calls nothing else.
// - configure() names the application and the zone; requests for that zone
//   can be made afterwards. One request is handled at a time: it ends in a
//   request-filled event carrying the ad, or a request-not-filled event
//   carrying the zone. show() puts a filled ad on screen (an open event) and
//   a close event follows when the player has closed it.
// - Events reach the listener one at a time, between frames, through the
//   runtime's queue; never inside the call that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

enum class VideoAdEventType { Click, Close, Expiring, InAppPurchase, LeftApplication, Open, RequestFilled, RequestNotFilled };
const char* videoAdEventName(VideoAdEventType type);  // "click", "close", ...

// An ad the service handed out, as its handle: which one, and its zone.
struct VideoAd {
  uint64_t id = 0;
  std::string zone;
  bool operator==(const VideoAd&) const = default;
};

struct VideoAdEvent {
  VideoAdEventType type = VideoAdEventType::Open;
  std::optional<VideoAd> ad;
  std::optional<std::string> zone;
};
using VideoAdListener = std::function<void(const VideoAdEvent&)>;

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual bool supported() const = 0;
  // Replaces the listener; an empty one drops the events still to come.
  virtual void setListener(VideoAdListener listener) = 0;
  virtual void configure(const std::string& appId, const std::string& zoneId) = 0;
  // False when refused: unsupported, not configured, an unknown zone, or a request under way.
  virtual bool request(const std::string& zoneId) = 0;
  // False when `ad` is not the filled ad waiting to be shown.
  virtual bool show(const VideoAd& ad) = 0;
};

class NullVideoAds : public VideoAdService {
 public:
  bool supported() const override { return false; }
  void setListener(VideoAdListener) override {}
  void configure(const std::string&, const std::string&) override {}
  bool request(const std::string&) override { return false; }
  bool show(const VideoAd&) override { return false; }
};

// Our own video ad service: no network and no real ads, the same rules and
// events. A request waits until fill() or noFill() answers it (the desktop
// answers by itself after a delay); close() is the player closing the video.
// Subclasses draw what is on screen.
class PlaceholderVideoAds : public VideoAdService {
 public:
  // Runs `task` on the game's thread after `delayMs` (0: the next turn of the queue).
  using Schedule = std::function<void(double delayMs, std::function<void()> task)>;
  enum class Phase { None, Requested, Ready, Showing };
  static const char* phaseName(Phase p);  // "none", "requested", "ready", "showing"

  PlaceholderVideoAds(Schedule schedule, bool supported, std::optional<double> autoFillMs = std::nullopt);
  ~PlaceholderVideoAds() override;

  bool supported() const override { return supported_; }
  void setListener(VideoAdListener listener) override;
  void configure(const std::string& appId, const std::string& zoneId) override;
  bool request(const std::string& zoneId) override;
  bool show(const VideoAd& ad) override;

  // Answers the request under way; false when there is none.
  bool fill();
  bool noFill();
  // The player closes the video on screen; false when none is showing.
  bool close();
  // The player taps through the video on screen (a click event); false when none is showing.
  bool clickThrough();
  // Unsupported drops whatever is under way, without events.
  void setSupported(bool on);

  Phase phase() const { return phase_; }
  const std::string& appId() const { return appId_; }
  const std::string& zone() const { return zone_; }

 protected:
  // What is on screen changed: draw it.
  virtual void phaseChanged() {}

 private:
  void deliver(VideoAdEvent event);
  void setPhase(Phase p);

  Schedule schedule_;
  bool supported_;
  std::optional<double> autoFillMs_;
  std::string appId_, zone_;
  Phase phase_ = Phase::None;
  VideoAd current_;
  uint64_t nextId_ = 0;
  // Shared with queued work, so it sees the listener at delivery time and notices our end.
  std::shared_ptr<VideoAdListener> listener_;
  std::shared_ptr<PlaceholderVideoAds*> self_;
};

}  // namespace rt
