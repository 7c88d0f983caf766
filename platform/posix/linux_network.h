// The machine's network interfaces, watched for changes.
//
// - Lists interfaces with getifaddrs: one entry per name, loopback left out, active when up and
//   running.
// - Learns of changes from a non-blocking netlink socket; pump() drains it without waiting and,
//   when the list really changed, calls the change handler (so on the caller's thread).
// - Without netlink, pump() re-reads the list itself, at most once a second.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "runtime/network.h"

namespace plat {

// What getifaddrs says about one of its entries (it gives several per interface).
struct InterfaceEntry {
  std::string name;
  unsigned flags = 0;  // IFF_*
};

// One entry per name in first-seen order, loopback left out, active = IFF_UP and IFF_RUNNING.
std::vector<rt::NetworkInterfaceInfo> collapseInterfaces(const std::vector<InterfaceEntry>& entries);
// True when the two lists differ in more than order.
bool interfacesChanged(const std::vector<rt::NetworkInterfaceInfo>& before,
                       const std::vector<rt::NetworkInterfaceInfo>& after);
// The machine's list now; empty (with a debug line) when it cannot be read.
std::vector<rt::NetworkInterfaceInfo> readInterfaces();

class LinuxNetworkInfo : public rt::NetworkInfo {
 public:
  using Clock = std::chrono::steady_clock;
  using Lister = std::function<std::vector<rt::NetworkInterfaceInfo>()>;
  enum class Watch { Netlink, Poll };

  // `lister` and `watch` are for tests; the program takes the defaults.
  explicit LinuxNetworkInfo(Lister lister = readInterfaces, Watch watch = Watch::Netlink);
  ~LinuxNetworkInfo() override;
  LinuxNetworkInfo(const LinuxNetworkInfo&) = delete;
  LinuxNetworkInfo& operator=(const LinuxNetworkInfo&) = delete;

  bool supported() const override { return true; }
  std::vector<rt::NetworkInterfaceInfo> interfaces() override;
  void setChangeHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

  // Once per frame. Never blocks.
  void pump(Clock::time_point now = Clock::now());
  bool watchingNetlink() const { return socket_ >= 0; }

 private:
  bool drainSocket();

  Lister lister_;
  int socket_ = -1;
  std::vector<rt::NetworkInterfaceInfo> reported_;  // the list as of the last change handed out
  Clock::time_point lastPoll_{};
  bool polled_ = false;
  std::function<void()> handler_;
};

}  // namespace plat
