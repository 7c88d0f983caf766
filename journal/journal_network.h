// The device's connection as a journalled session sees it: the machine's
// interfaces boiled down to what the game reads of them (one interface, active
// when any is), changed only between frames, and each change written in the
// journal. So the game reads in the window exactly what a replay's headless
// network (`network on|off`) gives it, at the same moments.
#pragma once

#include <functional>

#include "runtime/network.h"

namespace rt {
class Runtime;
}

namespace app {

class Journal;

class JournalNetwork final : public rt::NetworkInfo {
 public:
  // `machine` outlives this; its change events come here from now on.
  explicit JournalNetwork(rt::NetworkInfo& machine);
  ~JournalNetwork() override;

  // The runtime the game's change event goes to, and the journal that hears of it.
  void attach(rt::Runtime* runtime, Journal* journal);
  bool online() const { return online_; }

  bool supported() const override { return true; }
  std::vector<rt::NetworkInterfaceInfo> interfaces() override { return {{"eth0", online_}}; }
  void setChangeHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  void machineChanged();

  rt::NetworkInfo& machine_;
  rt::Runtime* runtime_ = nullptr;
  Journal* journal_ = nullptr;
  bool online_ = false;
  std::function<void()> handler_;
};

}  // namespace app
