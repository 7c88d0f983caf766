/*
 * Answers sound and browser requests with a debug line and a failure result, and keeps stores in
 * memory by name.
 */
#include "runtime/null_services.h"

#include "runtime/log.h"

namespace rt {

std::shared_ptr<SoundChannel> NullSound::play(const std::string& name, double, int32_t) {
  debugLine("sound \"" + name + "\" not found");
  return nullptr;
}

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<Store> MemoryStoreProvider::open(const std::string& name) {
  // A new name gets an empty slot, filled below; later calls return that same store.
  auto& s = stores_[name];
  if (!s) s = std::make_shared<MemoryStore>();
  return s;
}

bool NullBrowser::open(const std::string& url) {
  debugLine("no browser to open " + url);
  return false;
}

}  // namespace rt
