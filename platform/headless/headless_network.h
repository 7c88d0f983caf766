// Network information for headless runs: one interface, "eth0", switched by the driver.
//
// - Starts online. setOnline() replaces the list; when it really changed, the change event is
//   handed to `post` so it reaches the game through its event queue, not inside the command.
// - An event still queued when this object is gone is dropped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/network.h"

namespace plat {

class HeadlessNetworkInfo : public rt::NetworkInfo {
 public:
  using Post = std::function<void(std::function<void()>)>;

  explicit HeadlessNetworkInfo(Post post);

  bool supported() const override { return true; }
  std::vector<rt::NetworkInterfaceInfo> interfaces() override;
  void setChangeHandler(std::function<void()> handler) override;

  void setOnline(bool online);
  bool online() const { return online_; }

 private:
  Post post_;
  bool online_ = true;
  // Shared with queued events, so they see the handler at delivery time and notice our end.
  std::shared_ptr<std::function<void()>> handler_;
};

}  // namespace plat
