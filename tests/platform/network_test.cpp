/*
 * Exercises two sources of the network interface list: a headless one whose state the test sets,
 * and a Linux one that gets its list from a reader function. Headless changes pass through a queue
 * that the test drains by hand, so state can be checked before and after delivery. The Linux cases
 * check the collapsing and comparing of lists as plain functions, then drive pump() with a fixed
 * or scripted reader and invented clock times. One case alone reads the machine's real interfaces.
 */
#include <gtest/gtest.h>
#include <net/if.h>

#include <deque>
#include <set>

#include "platform/headless/headless_network.h"
#include "platform/posix/linux_network.h"

namespace {

using rt::NetworkInterfaceInfo;
using List = std::vector<NetworkInterfaceInfo>;

// The game's event queue, as far as these tests need one.
struct Queue {
  std::deque<std::function<void()>> events;
  plat::HeadlessNetworkInfo::Post post() {
    // The closure keeps a pointer to this Queue, so the Queue must stay in place and outlive its
    // users; tests declare it before the network object.
    return [this](std::function<void()> e) { events.push_back(std::move(e)); };
  }
  void run() {
    while (!events.empty()) {
      // Moved out and popped before the call, so an event that posts another one can change the
      // deque safely. The loop then runs that new event too.
      auto e = std::move(events.front());
      events.pop_front();
      e();
    }
  }
};

TEST(HeadlessNetwork, OnlineAndOfflineLists) {
  Queue queue;
  plat::HeadlessNetworkInfo net(queue.post());
  EXPECT_TRUE(net.supported());
  EXPECT_EQ(net.interfaces(), (List{{"eth0", true}}));
  net.setOnline(false);
  EXPECT_EQ(net.interfaces(), (List{{"eth0", false}}));
  net.setOnline(true);
  EXPECT_EQ(net.interfaces(), (List{{"eth0", true}}));
}

TEST(HeadlessNetwork, ChangeArrivesThroughTheQueueOnlyWhenTheListChanged) {
  Queue queue;
  plat::HeadlessNetworkInfo net(queue.post());
  int changes = 0;
  List seen;
  net.setChangeHandler([&] {
    ++changes;
    // Reading the list inside the handler proves it is already updated when the event arrives.
    seen = net.interfaces();
  });

  net.setOnline(false);
  EXPECT_EQ(changes, 0) << "not inside the driver's command";
  queue.run();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, (List{{"eth0", false}}));

  net.setOnline(false);  // no change, no event
  queue.run();
  EXPECT_EQ(changes, 1);

  net.setOnline(true);
  queue.run();
  EXPECT_EQ(changes, 2);
}

TEST(HeadlessNetwork, EventQueuedPastItsSourceIsDropped) {
  Queue queue;
  int changes = 0;
  {
    // The source dies with its event still queued. Running that event afterwards must neither
    // touch the dead object nor call the handler.
    plat::HeadlessNetworkInfo net(queue.post());
    net.setChangeHandler([&] { ++changes; });
    net.setOnline(false);
  }
  queue.run();
  EXPECT_EQ(changes, 0);
}

TEST(LinuxNetwork, CollapsesEntriesToOnePerInterface) {
  const unsigned upRunning = IFF_UP | IFF_RUNNING;
  const std::vector<plat::InterfaceEntry> entries = {
      {"lo", upRunning | IFF_LOOPBACK}, {"eth0", upRunning}, {"lo", upRunning | IFF_LOOPBACK},
      {"wlan0", IFF_UP},  // up without carrier is not active
      {"eth0", upRunning}, {"eth0", upRunning}, {"tun0", IFF_RUNNING}, {"docker0", 0},
  };
  // Loopback is dropped, and the three eth0 entries become one at the place of the first. Active
  // needs both flags: tun0 runs but is not up, so it is listed as inactive.
  EXPECT_EQ(plat::collapseInterfaces(entries),
            (List{{"eth0", true}, {"wlan0", false}, {"tun0", false}, {"docker0", false}}));
  EXPECT_TRUE(plat::collapseInterfaces({}).empty());
}

TEST(LinuxNetwork, ChangeMeansMoreThanOrder) {
  const List base = {{"eth0", true}, {"wlan0", false}};
  struct Case {
    const char* what;
    List after;
    bool changed;
  };
  const Case cases[] = {
      {"same", base, false},
      {"reordered", {{"wlan0", false}, {"eth0", true}}, false},
      {"went down", {{"eth0", false}, {"wlan0", false}}, true},
      {"came up", {{"eth0", true}, {"wlan0", true}}, true},
      {"added", {{"eth0", true}, {"wlan0", false}, {"usb0", false}}, true},
      {"removed", {{"eth0", true}}, true},
      {"renamed", {{"eth1", true}, {"wlan0", false}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::interfacesChanged(base, c.after), c.changed) << c.what;
}

TEST(LinuxNetwork, MachineListHasNoLoopbackAndUniqueNames) {
  plat::LinuxNetworkInfo net;
  EXPECT_TRUE(net.supported());
  std::set<std::string> names;
  for (const auto& i : net.interfaces()) {
    EXPECT_NE(i.name, "lo");
    EXPECT_TRUE(names.insert(i.name).second) << i.name << " twice";
  }
}

TEST(LinuxNetwork, PumpWithoutChangeCallsNoHandler) {
  // A fixed list: whatever the machine's network does meanwhile, nothing changed for us.
  const List fixed = {{"eth0", true}};
  plat::LinuxNetworkInfo net([&] { return fixed; });
  int changes = 0;
  net.setChangeHandler([&] { ++changes; });
  for (int i = 0; i < 100; ++i) net.pump();  // must not block: a blocking read would hang here
  EXPECT_EQ(changes, 0);
}

TEST(LinuxNetwork, PollingReadsAtMostOnceASecondAndReportsRealChanges) {
  using namespace std::chrono_literals;
  List current = {{"eth0", true}};
  int reads = 0;
  plat::LinuxNetworkInfo net(
      [&] {
        ++reads;
        return current;
      },
      plat::LinuxNetworkInfo::Watch::Poll);
  EXPECT_FALSE(net.watchingNetlink());
  int changes = 0;
  net.setChangeHandler([&] { ++changes; });
  // Construction may already have read the list, so later counts are relative to this one.
  const int before = reads;
  const auto t0 = plat::LinuxNetworkInfo::Clock::time_point{} + 100s;

  net.pump(t0);
  EXPECT_EQ(reads, before + 1);
  EXPECT_EQ(changes, 0);

  current = {{"eth0", false}};
  net.pump(t0 + 500ms);
  EXPECT_EQ(reads, before + 1) << "too soon to read again";
  EXPECT_EQ(changes, 0);

  // Exactly one second after the last read counts as due, and only now is the change made before
  // the 500 ms pump noticed.
  net.pump(t0 + 1000ms);
  EXPECT_EQ(reads, before + 2);
  EXPECT_EQ(changes, 1);

  net.pump(t0 + 2500ms);  // read again, same list
  EXPECT_EQ(reads, before + 3);
  EXPECT_EQ(changes, 1);
}

}  // namespace
