/*
 * Turns the entries of getifaddrs into one list and compares each fresh list with the last one
 * reported. The constructor takes the first list as the baseline; after that each pump() decides
 * whether a re-read is due, from netlink traffic or from a timer. Netlink messages are only a
 * hint: their content is thrown away and the lister gives the real state. The baseline moves only
 * when a difference is found.
 */
#include "platform/posix/linux_network.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "runtime/log.h"

namespace plat {

std::vector<rt::NetworkInterfaceInfo> collapseInterfaces(const std::vector<InterfaceEntry>& entries) {
  std::vector<rt::NetworkInterfaceInfo> out;
  for (const InterfaceEntry& e : entries) {
    if (e.flags & IFF_LOOPBACK) continue;
    bool active = (e.flags & IFF_UP) && (e.flags & IFF_RUNNING);
    auto same = std::find_if(out.begin(), out.end(), [&](const auto& i) { return i.name == e.name; });
    if (same == out.end()) {
      out.push_back({e.name, active});
    } else {
      same->active = same->active || active;  // flags are per interface; be generous if entries disagree
    }
  }
  return out;
}

bool interfacesChanged(const std::vector<rt::NetworkInterfaceInfo>& before,
                       const std::vector<rt::NetworkInterfaceInfo>& after) {
  auto byName = [](const std::vector<rt::NetworkInterfaceInfo>& list) {
    // Keyed by name, so order drops out: {eth0 up, wlan0 down} equals {wlan0 down, eth0 up}. A
    // name that came, went or changed its active state makes the maps differ.
    std::map<std::string, bool> m;
    for (const auto& i : list) m[i.name] = i.active;
    return m;
  };
  return byName(before) != byName(after);
}

std::vector<rt::NetworkInterfaceInfo> readInterfaces() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) {
    rt::debugLine(std::string("network: cannot list interfaces: ") + std::strerror(errno));
    return {};
  }
  std::vector<InterfaceEntry> entries;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // The name is copied into a std::string here, so the entries stay valid after freeifaddrs().
    if (a->ifa_name) entries.push_back({a->ifa_name, a->ifa_flags});
  }
  ::freeifaddrs(list);
  return collapseInterfaces(entries);
}

LinuxNetworkInfo::LinuxNetworkInfo(Lister lister, Watch watch) : lister_(std::move(lister)) {
  reported_ = lister_();
  if (watch != Watch::Netlink) return;
  socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (socket_ >= 0) {
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    // Address messages wake the check too; when only an address changed, the lists compare equal
    // and the handler is not called.
    addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(socket_);
      // -1 sends pump() to the timer and keeps the destructor from closing the descriptor again.
      socket_ = -1;
    }
  }
  if (socket_ < 0) {
    rt::debugLine(std::string("network: no netlink (") + std::strerror(errno) + "); checking once a second");
  }
}

LinuxNetworkInfo::~LinuxNetworkInfo() {
  if (socket_ >= 0) ::close(socket_);
}

std::vector<rt::NetworkInterfaceInfo> LinuxNetworkInfo::interfaces() { return lister_(); }

// True when the kernel said anything (or said so much that some was dropped).
bool LinuxNetworkInfo::drainSocket() {
  bool heard = false;
  alignas(nlmsghdr) char buffer[8192];
  for (;;) {
    ssize_t n = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      heard = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == ENOBUFS) {
      heard = true;
      continue;
    }
    return heard;  // EAGAIN: drained
  }
}

void LinuxNetworkInfo::pump(Clock::time_point now) {
  if (socket_ >= 0) {
    if (!drainSocket()) return;
  } else {
    // polled_ lets the first call through, as lastPoll_ holds no real time yet. Pumps at 0.0, 0.4
    // and 1.0 seconds read the list at the first and the third.
    if (polled_ && now - lastPoll_ < std::chrono::seconds(1)) return;
    polled_ = true;
    lastPoll_ = now;
  }
  auto current = lister_();
  if (!interfacesChanged(reported_, current)) return;
  // Stored before the handler runs, so a pump() made from inside the handler does not report the
  // same change again.
  reported_ = std::move(current);
  if (handler_) handler_();
}

}  // namespace plat
