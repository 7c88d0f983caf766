#include "platform/web/web_store.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/posix/store_format.h"
#include "platform/web/web_js.h"
#include "runtime/log.h"

namespace plat {

namespace {

constexpr int kDamagedCopies = 1000;

struct Stored {
  std::string text;          // its UTF-8 bytes, NULs and all
  bool loneSurrogate = false;  // the text read is not the text stored
};

std::optional<Stored> readKey(const std::string& key) {
  int lengthAndFlaws[2] = {0, 0};
  char* text = kw_storage_get(key.c_str(), lengthAndFlaws);
  if (!text) return std::nullopt;
  Stored out{std::string(text, size_t(lengthAndFlaws[0])), lengthAndFlaws[1] != 0};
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
    std::optional<Stored> stored = readKey(key_);
    if (!stored) return;  // no game saved yet, or storage switched off (told at the first write)
    std::string why = "a text with a lone UTF-16 surrogate, which no save holds";
    if (!stored->loneSurrogate) {
      if (auto values = decodeStoreText(stored->text, why)) {
        values_ = std::move(*values);
        return;
      }
    }
    rt::debugLine("store: local storage \"" + key_ + "\": " + why + "; " + keepAside() + "; starting empty");
  }

  std::string damagedName(int i) const { return key_ + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i)); }

  // Moves the damaged value, exactly as stored, to the first free .damaged name. Where storage
  // is too full for it, older kept copies go first, the oldest name first: the newest damaged
  // value is the one worth keeping.
  std::string keepAside() {
    std::string aside;
    for (int i = 0; i < kDamagedCopies && aside.empty(); ++i)
      if (!kw_storage_has(damagedName(i).c_str())) aside = damagedName(i);
    int status = aside.empty() ? 1 : kw_storage_move(key_.c_str(), aside.c_str());
    int dropped = 0;
    for (int i = 0; status == 1 && i < kDamagedCopies; ++i) {
      const std::string older = damagedName(i);
      if (older == aside || !kw_storage_has(older.c_str())) continue;
      kw_storage_remove(older.c_str());
      ++dropped;
      if (aside.empty()) aside = older;  // every name was taken: the oldest copy's goes to the newest
      status = kw_storage_move(key_.c_str(), aside.c_str());
    }
    const std::string made = dropped == 0 ? std::string()
                                          : " after dropping " + std::to_string(dropped) + " older kept cop" +
                                                (dropped == 1 ? "y" : "ies") + " to make room";
    if (status == 0) return "kept it as \"" + aside + "\"" + made;
    return std::string("could not keep it aside (") + (status == 1 ? "local storage is full" : "local storage is switched off") +
           ")" + made;
  }

  bool write() {
    const std::string text = encodeStoreText(values_);
    if (text.size() > kMaxStoreBytes) {
      rt::debugLine("store: local storage \"" + key_ + "\": not saved, it would take " + std::to_string(text.size()) +
                    " bytes, more than the 16 MB a store may take; the last save is kept");
      return false;
    }
    int status = kw_storage_set(key_.c_str(), text.data(), int(text.size()));
    if (status == 0) {
      failure_ = 0;
      return true;
    }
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
