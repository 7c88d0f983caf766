// The ad service for headless runs: the placeholder service on the run's
// virtual clock, drawing nothing. Loads fill on the next turn of the queue;
// the driver's `ads` commands make requests fail, close the interstitial on
// screen, or start the service as unsupported.
#pragma once

#include <functional>

#include "runtime/ad_network.h"

namespace plat {

class HeadlessAds : public rt::PlaceholderAds {
 public:
  using Post = std::function<void(std::function<void()>)>;
  explicit HeadlessAds(Post post, bool supported = true);
};

}  // namespace plat
