#include "journal/game_state.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <variant>

#include "journal/command_text.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// FNV-1a, 64 bits: the same on every machine and every build of the compiler.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void add(std::string_view s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
    h ^= 0xff;  // a separator, so "ab" "c" differs from "a" "bc"
    h *= 1099511628211ull;
  }
};

void addField(Digest& d, const std::string& v) { d.add(v); }
template <class T>
void addField(Digest& d, const T& v) {
  d.add(std::string_view(reinterpret_cast<const char*>(&v), sizeof v));
}

std::string orderList(const std::vector<int>& ids) {
  std::string s;
  for (int id : ids) s += (s.empty() ? "" : " ") + std::to_string(id);
  return s;
}

}  // namespace

std::string gameStateDigest(rt::Runtime& runtime) {
  auto* root = dynamic_cast<game::Ads*>(runtime.root());
  if (!root) return {};
  Digest d;
  d.add(std::to_string(root->currentFrame()));
  d.add(root->inputOn() ? "on" : "off");
  // In the saved order, so a name needs no hashing: its place says which flag it is. Read from
  // the fields themselves, not looked up by name: this runs after every press and release.
#define KESTRIN_DIGEST_SAVED(kind, name, start, reset, saved) \
  if (saved) addField(d, game::MyVar::name);
  KESTRIN_MYVAR_FIELDS(KESTRIN_DIGEST_SAVED)
#undef KESTRIN_DIGEST_SAVED
  d.add(orderList(root->array));
  d.add(std::to_string(root->timerunss));
  d.add(std::to_string(root->score));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(d.h));
  return text;
}

std::vector<std::string> endStateExpects(rt::Runtime& runtime) {
  auto* root = dynamic_cast<game::Ads*>(runtime.root());
  if (!root) return {};
  std::vector<std::string> lines;
  lines.push_back("expect . label " + root->currentLabel());
  lines.push_back("expect zoom " + std::to_string(game::MyVar::TopCount) + " " + std::to_string(game::MyVar::TopCount1));
  lines.push_back("expect inventory " + orderList(root->array));
  for (const std::string& name : game::MyVar::savedNames()) {
    game::MyVar::Value now = *game::MyVar::get(name);
    if (now != *game::MyVar::startValue(name)) lines.push_back("expect flag " + name + " " + show(now));
  }
  lines.push_back("expect field score " + std::to_string(root->score));
  lines.push_back("expect state " + gameStateDigest(runtime));
  return lines;
}

}  // namespace app
