/*
 * Holds a list of interfaces and sends the change handler through `post` when a newly set list
 * differs.
 */
#include "platform/headless/headless_network.h"

#include <utility>

namespace plat {

HeadlessNetworkInfo::HeadlessNetworkInfo(Post post)
    : post_(std::move(post)), handler_(std::make_shared<std::function<void()>>()) {}

std::vector<rt::NetworkInterfaceInfo> HeadlessNetworkInfo::interfaces() { return interfaces_; }

bool HeadlessNetworkInfo::online() const {
  for (const rt::NetworkInterfaceInfo& i : interfaces_)
    if (i.active) return true;
  return false;
}

// Assigns into the shared cell; a new cell would leave events already queued with an expired
// pointer.
void HeadlessNetworkInfo::setChangeHandler(std::function<void()> handler) { *handler_ = std::move(handler); }

void HeadlessNetworkInfo::setOnline(bool online) { setInterfaces({{"eth0", online}}); }

void HeadlessNetworkInfo::setInterfaces(std::vector<rt::NetworkInterfaceInfo> list) {
  // Setting the same state again raises nothing: setOnline(true) on a new object equals the
  // initial list.
  if (list == interfaces_) return;
  interfaces_ = std::move(list);
  std::weak_ptr<std::function<void()>> handler = handler_;
  auto deliver = [handler] {
    if (auto h = handler.lock(); h && *h) (*h)();
  };
  if (post_) {
    post_(std::move(deliver));
  } else {
    // Without a `post` the handler runs inside this call, after the list is replaced, so it reads
    // the new state.
    deliver();
  }
}

}  // namespace plat
