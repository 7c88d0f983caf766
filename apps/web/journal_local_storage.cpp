/*
 * Keeps the session journals under numbered local storage keys and collects the saved stores for a
 * journal's head. rotate() has to come before a session's first write(), which goes to the key the
 * last session used.
 */
#include "apps/web/journal_local_storage.h"

#include <cstdlib>

#include "platform/web/web_js.h"

namespace web {

std::string JournalLocalStorage::key(int age) { return age == 0 ? kKey : kKey + ("." + std::to_string(age)); }

void JournalLocalStorage::rotate() {
  kw_storage_remove(key(kKept - 1).c_str());
  // Works from the oldest down so that no journal lands on one not yet moved: with three kept, 1
  // goes to 2, then 0 to 1.
  for (int age = kKept - 1; age > 0; --age) kw_storage_move(key(age - 1).c_str(), key(age).c_str());
}

std::string JournalLocalStorage::write(const std::string& text) {
  switch (kw_storage_set(kKey, text.data(), int(text.size()))) {
    case 0: return {};
    case 1: return std::string("local storage is full; \"") + kKey + "\" keeps the journal's last write";
    default: return std::string("local storage is switched off (a private window?); no \"") + kKey + "\"";
  }
}

std::map<std::string, std::string> localStores() {
  std::map<std::string, std::string> stores;
  for (const char* name : app::kSessionStores) {
    int lengthAndFlaws[2] = {0, 0};
    char* text = kw_storage_get((std::string("kestrin.") + name).c_str(), lengthAndFlaws);
    if (!text) continue;
    // Copied by length, so a zero byte does not cut the text short.
    std::string stored(text, size_t(lengthAndFlaws[0]));
    std::free(text);
    if (lengthAndFlaws[1]) continue;  // the game starts such a store empty
    if (std::string line = app::sessionStoreText(stored); !line.empty()) stores[name] = std::move(line);
  }
  return stores;
}

std::map<std::string, std::string> JournalLocalStorage::stores() { return localStores(); }

}  // namespace web
