/*
 * Keeps each named store as a map in memory, backed by one local storage key. A store is read
 * once, when it is created; from then on get() and set() touch memory alone until flush() writes
 * the whole map as text. clear() is different: it removes the stored key at once. The provider
 * gives the same object to everyone who opens a name, so two copies of a store never overwrite
 * each other through it.
 */
#include "platform/web/web_store.h"

#include <cstdlib>

#include "platform/posix/store_format.h"
#include "platform/web/web_js.h"
#include "runtime/log.h"

namespace plat {

namespace {

// Copies the page's string and frees it, so callers handle no raw memory. Only a null pointer
// gives nullopt; an empty text still counts as a value.
std::optional<std::string> readKey(const std::string& key) {
  char* text = kw_storage_get(key.c_str());
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

class WebStore : public rt::Store {
 public:
  explicit WebStore(std::string key) : key_(std::move(key)) { load(); }

  bool hasData() const override { return !values_.empty(); }
  std::optional<rt::StoreValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, rt::StoreValue value) override { values_[key] = std::move(value); }
  bool flush() override { return write(); }
  void clear() override {
    values_.clear();
    kw_storage_remove(key_.c_str());
  }

 private:
  void load() {
    std::optional<std::string> text = readKey(key_);
    if (!text) return;  // no game saved yet, or storage switched off (told at the first write)
    std::string why;
    auto values = decodeStoreText(*text, why);
    if (values) {
      values_ = std::move(*values);
      return;
    }
    std::string aside;
    // Finds the first free name, from ".damaged" through ".damaged.1" to ".damaged.999", so
    // earlier damaged copies are not overwritten. If all are taken, aside stays empty and nothing
    // is moved.
    for (int i = 0; i < 1000 && aside.empty(); ++i) {
      std::string candidate = key_ + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
      if (!readKey(candidate)) aside = candidate;
    }
    bool kept = !aside.empty() && kw_storage_set(aside.c_str(), text->c_str()) == 0;
    // The original is removed only after its copy was written; if the copy fails, the damaged text
    // stays under its own key.
    if (kept) kw_storage_remove(key_.c_str());
    rt::debugLine("store: local storage \"" + key_ + "\": " + why + "; " +
                  (kept ? "kept it as \"" + aside + "\"" : std::string("could not keep it aside")) + "; starting empty");
  }

  bool write() {
    int status = kw_storage_set(key_.c_str(), encodeStoreText(values_).c_str());
    if (status == 0) {
      // Forgets the last failure, so the same trouble coming back after a good write is told
      // again.
      failure_ = 0;
      return true;
    }
    // Only a change of status is logged: failures 1, 1, 2, 1 in a row give three lines.
    if (status != failure_)
      rt::debugLine("store: local storage \"" + key_ + "\": " +
                    (status == 1 ? "local storage is full; not saved, the game goes on"
                                 : "local storage is switched off (a private window?); not saved, the game goes on"));
    failure_ = status;
    return false;
  }

  std::string key_;
  StoreValues values_;
  int failure_ = 0;  // the last failure told, so a run of them is one line
};

}  // namespace

WebStoreProvider::WebStoreProvider(std::string prefix) : prefix_(std::move(prefix)) {}

std::shared_ptr<rt::Store> WebStoreProvider::open(const std::string& name) {
  // A new name gets an empty slot here, filled on the next line. Stores stay in the map as long as
  // the provider lives, so flushAll() reaches each one opened.
  auto& store = stores_[name];
  if (!store) store = std::make_shared<WebStore>(prefix_ + name);
  return store;
}

void WebStoreProvider::flushAll() {
  for (auto& [name, store] : stores_) store->flush();
}

}  // namespace plat
