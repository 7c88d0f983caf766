// Local stores in the browser's local storage, one key per store
// ("kestrin.<name>"), in the saved-game JSON form of store_format.h.
//
// - set() changes memory; flush() writes the whole store at once (local
//   storage writes are synchronous, so a written game survives the tab).
// - A full storage or one switched off (a private window) is one clear debug
//   line per kind of failure; the game goes on in memory.
// - A damaged value (one the reader refuses, one with a NUL, one whose text
//   holds a lone UTF-16 surrogate) is moved aside exactly as stored, under
//   "kestrin.<name>.damaged" (.1, .2 ... when that is taken), and the store
//   starts empty. Where storage is too full for it, older kept copies are
//   dropped first, and the debug line says so.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/store.h"

namespace plat {

class WebStoreProvider : public rt::StoreProvider {
 public:
  // Key prefix in local storage; tests give their own.
  explicit WebStoreProvider(std::string prefix = "kestrin.");
  std::shared_ptr<rt::Store> open(const std::string& name) override;
  void flushAll() override;

 private:
  std::string prefix_;
  std::map<std::string, std::shared_ptr<rt::Store>> stores_;
};

}  // namespace plat
