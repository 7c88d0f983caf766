#include "platform/headless/headless_network.h"

#include <utility>

namespace plat {

HeadlessNetworkInfo::HeadlessNetworkInfo(Post post)
    : post_(std::move(post)), handler_(std::make_shared<std::function<void()>>()) {}

std::vector<rt::NetworkInterfaceInfo> HeadlessNetworkInfo::interfaces() { return {{"eth0", online_}}; }

void HeadlessNetworkInfo::setChangeHandler(std::function<void()> handler) { *handler_ = std::move(handler); }

void HeadlessNetworkInfo::setOnline(bool online) {
  if (online == online_) return;
  online_ = online;
  std::weak_ptr<std::function<void()>> handler = handler_;
  auto deliver = [handler] {
    if (auto h = handler.lock(); h && *h) (*h)();
  };
  if (post_) {
    post_(std::move(deliver));
  } else {
    deliver();
  }
}

}  // namespace plat
