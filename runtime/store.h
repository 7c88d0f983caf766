// The local key-value store the saved game lives in.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// A handle (a timer, a clip) is stored as nothing: std::monostate.
using StoreValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<int64_t>>;

class Store {
 public:
  virtual ~Store() = default;
  virtual bool hasData() const = 0;
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, StoreValue value) = 0;
  // Writes to the device; false (with a debug line) when it could not.
  virtual bool flush() = 0;
  // Empties the store, on the device too.
  virtual void clear() = 0;
};

class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  // The same name gives the same store for the whole run.
  virtual std::shared_ptr<Store> open(const std::string& name) = 0;
  // Writes every open store: the platform calls it when the application ends normally.
  virtual void flushAll() = 0;
};

}  // namespace rt
