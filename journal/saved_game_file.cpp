/*
 * Converts a store's values to the player's file and back, and puts them into a store. Decoding
 * checks the wrapper, then the store's form, then the last frame, with a message of its own for
 * each, and touches no store.
 */
#include "journal/saved_game_file.h"

#include <nlohmann/json.hpp>

namespace app {

std::string encodeSavedGameFile(const plat::StoreValues& values) {
  nlohmann::json file = {{"game", "kestrin"}, {"saved game", nlohmann::json::parse(plat::encodeStoreText(values))}};
  return file.dump(1) + "\n";
}

std::optional<plat::StoreValues> decodeSavedGameFile(const std::string& text, rt::Text& why) {
  nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object() || file.value("game", std::string()) != "kestrin" ||
      !file.contains("saved game")) {
    why = rt::Text::of("move.not_a_save");
    return std::nullopt;
  }
  std::string reason;
  std::optional<plat::StoreValues> values = plat::decodeStoreText(file["saved game"].dump(), reason);
  if (!values) {
    why = rt::Text::of("move.damaged", {{"reason", rt::Text::plain(reason)}});
    return std::nullopt;
  }
  auto last = values->find("lastFrame");
  double frame = 0;
  if (last != values->end()) {
    if (const int64_t* i = std::get_if<int64_t>(&last->second)) frame = double(*i);
    if (const double* d = std::get_if<double>(&last->second)) frame = *d;
  }
  // Written as a negation so that NaN is refused too. A missing lastFrame, or one that is not a
  // number, is still 0 here.
  if (!(frame >= 1)) {
    why = rt::Text::of("move.empty_save");
    return std::nullopt;
  }
  return values;
}

rt::Text replaceSavedGame(rt::Store& store, const plat::StoreValues& values) {
  store.clear();
  for (const auto& [key, value] : values) store.set(key, value);
  // By now the store's old values are already replaced, even when the write fails.
  if (!store.flush()) return rt::Text::of("move.keep_failed");
  return rt::Text::of("move.done");
}

}  // namespace app
