// Network information for headless runs: one interface, "eth0", switched by the driver, or any
// list a test sets.
//
// - Starts online. setOnline() and setInterfaces() replace the list; when it really changed, the change event is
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

  // setOnline(x) is setInterfaces({{"eth0", x}}).
  void setOnline(bool online);
  bool online() const;
  // Replaces the list; a change reaches the game as one change event.
  void setInterfaces(std::vector<rt::NetworkInterfaceInfo> list);

 private:
  Post post_;
  std::vector<rt::NetworkInterfaceInfo> interfaces_{{"eth0", true}};
  // Shared with queued events, so they see the handler at delivery time and notice our end.
  std::shared_ptr<std::function<void()>> handler_;
};

}  // namespace plat
