// Network information: the interfaces with their active marks and a change event.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

struct NetworkInterfaceInfo {
  std::string name;
  bool active = false;
  bool operator==(const NetworkInterfaceInfo&) const = default;
};

class NetworkInfo {
 public:
  virtual ~NetworkInfo() = default;
  virtual bool supported() const = 0;
  // Every interface but loopback; active means up and running.
  virtual std::vector<NetworkInterfaceInfo> interfaces() = 0;
  // Called on the game's thread, between frames, after the list changed.
  virtual void setChangeHandler(std::function<void()> handler) = 0;
};

}  // namespace rt
