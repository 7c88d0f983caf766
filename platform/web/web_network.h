// The network watch in the browser: one interface, "browser", active while
// the browser says it is online; its online and offline events are the
// change, told between frames (the page marks it, pump() tells it).
#pragma once

#include <functional>

#include "runtime/network.h"

namespace plat {

class WebNetworkInfo : public rt::NetworkInfo {
 public:
  bool supported() const override { return true; }
  std::vector<rt::NetworkInterfaceInfo> interfaces() override;
  void setChangeHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

  // From the page's online/offline events.
  void markChanged() { changed_ = true; }
  // Once a frame: the handler, when the state moved since the last pump.
  void pump();

 private:
  std::function<void()> handler_;
  bool changed_ = false;
};

}  // namespace plat
