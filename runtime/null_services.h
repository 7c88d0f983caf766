// Stand-ins the runtime uses when the platform gives no service: silence, a
// store in memory, no network, no browser. Tests use them too.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/browser.h"
#include "runtime/network.h"
#include "runtime/sound.h"
#include "runtime/store.h"

namespace rt {

// A sound system that holds no sounds: add() refuses the bytes, so has() is false for every name
// and play() gives nullptr, which callers must accept.
class NullSound : public SoundSystem {
 public:
  bool add(const std::string&, std::vector<uint8_t>) override { return false; }
  bool has(const std::string&) const override { return false; }
  std::shared_ptr<SoundChannel> play(const std::string& name, double, int32_t) override;
  void stopAll() override {}
  std::vector<std::string> sounding() const override { return {}; }
};

// Keeps values in a map for as long as the object lives; nothing is written elsewhere.
class MemoryStore : public Store {
 public:
  bool hasData() const override { return !values_.empty(); }
  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
  // There is nothing to write out, so this reports success.
  bool flush() override { return true; }
  void clear() override { values_.clear(); }
  // Refers to the live map, so later set() and clear() calls show through it.
  const std::map<std::string, StoreValue>& values() const { return values_; }

 private:
  std::map<std::string, StoreValue> values_;
};

class MemoryStoreProvider : public StoreProvider {
 public:
  std::shared_ptr<Store> open(const std::string& name) override;
  void flushAll() override {}

 private:
  // Holds a share of each opened store, so its values remain after callers let go of theirs.
  std::map<std::string, std::shared_ptr<Store>> stores_;
};

class NullNetwork : public NetworkInfo {
 public:
  bool supported() const override { return false; }
  std::vector<NetworkInterfaceInfo> interfaces() override { return {}; }
  // The handler is dropped, since this list never changes.
  void setChangeHandler(std::function<void()>) override {}
};

class NullBrowser : public Browser {
 public:
  bool open(const std::string& url) override;
};

}  // namespace rt
