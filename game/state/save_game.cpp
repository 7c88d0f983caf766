// Saving and continuing: the root clip's side of the saved game in the
// store "kestrin". Every key is written whole by saveFun, in a fixed order,
// and read back by loadFun; a key that is missing or of the wrong type reads
// as its start value, so a store that only ever got "lastFrame" (a run that
// ended without a save) continues as a fresh game in that room.
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace game {
namespace {

using rt::StoreValue;
const StoreValue kHandle = std::monostate{};  // handles are written as nothing

StoreValue toStore(const MyVar::Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return int64_t(*i);
  if (auto* d = std::get_if<double>(&v)) return *d;
  return std::get<std::string>(v);
}

// The stored value in the field's own kind, or nullopt.
std::optional<MyVar::Value> fromStore(const StoreValue& v, const MyVar::Value& kind) {
  if (std::holds_alternative<bool>(kind)) {
    if (auto* b = std::get_if<bool>(&v)) return MyVar::Value(*b);
  } else if (std::holds_alternative<int>(kind)) {
    if (auto* i = std::get_if<int64_t>(&v); i && *i >= INT32_MIN && *i <= INT32_MAX) return MyVar::Value(int(*i));
  } else if (std::holds_alternative<double>(kind)) {
    if (auto* d = std::get_if<double>(&v)) return MyVar::Value(*d);
    if (auto* i = std::get_if<int64_t>(&v)) return MyVar::Value(double(*i));
  } else if (auto* s = std::get_if<std::string>(&v)) {
    return MyVar::Value(*s);
  }
  return std::nullopt;
}

int64_t readInt(rt::Store& so, const char* key, int64_t start) {
  auto v = so.get(key);
  if (v)
    if (auto* i = std::get_if<int64_t>(&*v)) return *i;
  return start;
}

double readNumber(rt::Store& so, const char* key, double start) {
  auto v = so.get(key);
  if (v) {
    if (auto* d = std::get_if<double>(&*v)) return *d;
    if (auto* i = std::get_if<int64_t>(&*v)) return double(*i);
  }
  return start;
}

std::string readText(rt::Store& so, const char* key, const std::string& start) {
  auto v = so.get(key);
  if (v)
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
  return start;
}

}  // namespace

bool Ads::canContinue() const {
  return MyVar::so && MyVar::so->hasData() && readNumber(*MyVar::so, "lastFrame", 0) >= 1;
}

void Ads::saveFun() {
  if (!once || !MyVar::so) return;  // the rooms were not entered in this run
  rt::Store& so = *MyVar::so;
  std::vector<int64_t> order(array.begin(), array.end());
  so.set("timeCnt", timeCnt);
  so.set("lastFrame", int64_t(MyVar::lastFrame));
  so.set("bgSndObj", kHandle);
  so.set("gid", kHandle);
  so.set("cleartimer", kHandle);
  so.set("backArray", std::vector<int64_t>{});
  so.set("sizingMc", kHandle);
  so.set("dummymovieclip", kHandle);
  so.set("min", min);
  so.set("sec", sec);
  so.set("ksk", int64_t(0));
  so.set("objectTaken", int64_t(0));
  so.set("timerunss", int64_t(timerunss));
  so.set("subSoundObj", kHandle);
  so.set("score", int64_t(score));
  so.set("anothermov", kHandle);
  so.set("ans", int64_t(inventory.ans));
  so.set("pFrame", kHandle);
  so.set("gesec", int64_t(0));
  so.set("puzzlearry", std::vector<int64_t>{});
  so.set("arr", std::vector<int64_t>{});
  so.set("sub", int64_t(0));
  so.set("mm", int64_t(0));
  so.set("array", order);
  for (const std::string& name : MyVar::savedNames()) so.set(name, toStore(*MyVar::get(name)));
  so.flush();
}

void Ads::loadFun() {
  if (!MyVar::so) return;
  rt::Store& so = *MyVar::so;
  timeCnt = readNumber(so, "timeCnt", 0);
  MyVar::lastFrame = int(readInt(so, "lastFrame", 0));
  min = readText(so, "min", "0");
  sec = readText(so, "sec", "0");
  timerunss = int(readInt(so, "timerunss", 0));
  score = int(readInt(so, "score", 0));
  inventory.ans = int(readInt(so, "ans", 0));
  array.clear();
  if (auto v = so.get("array"))
    if (auto* ids = std::get_if<std::vector<int64_t>>(&*v))
      for (int64_t id : *ids)
        if (id >= 1 && id <= 82) array.push_back(int(id));
  int unreadable = 0;
  for (const std::string& name : MyVar::savedNames()) {
    MyVar::Value start = *MyVar::startValue(name);
    std::optional<MyVar::Value> value;
    if (auto stored = so.get(name)) {
      value = fromStore(*stored, start);
      if (!value) ++unreadable;
    }
    MyVar::set(name, value ? *value : start);
  }
  if (unreadable) rt::debugLine("saved game: " + std::to_string(unreadable) + " values of the wrong type read as new");
}

void Ads::loadbtn_fun(rt::PointerEvent&) {
  MyVar::monopen = true;
  gametimeStart = true;
  // The countdown goes on from the saved value, on one new timer.
  startCountdownTimer();
  ads.showSmartBanner();
  loadFun();
  // Only room frames record themselves; anything else is a damaged value.
  int room = MyVar::lastFrame >= 4 && MyVar::lastFrame <= 9 ? MyVar::lastFrame : 4;
  gotoAndStop(room);
}

}  // namespace game
