// Saving and continuing: the root clip's side of the saved game in the
// store "kestrin". Every key is written whole by saveFun, in a fixed order,
// and read back by loadFun; a key that is missing or of the wrong type reads
// as its start value, so a store that only ever got "lastFrame" (a run that
// ended without a save) continues as a fresh game in that room. So does a
// value outside its field's range (a countdown of 1e300, a score that would
// overflow on the next tick), with one debug line naming what was dropped.
#include <cmath>
#include <cstdint>

#include "game/progress/repair.h"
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
  } else if (std::holds_alternative<double>(kind)) {  // counts: any finite number
    if (auto* d = std::get_if<double>(&v); d && std::isfinite(*d)) return MyVar::Value(*d);
    if (auto* i = std::get_if<int64_t>(&v)) return MyVar::Value(double(*i));
  } else if (auto* s = std::get_if<std::string>(&v)) {
    return MyVar::Value(*s);
  }
  return std::nullopt;
}

// Reads the root clip's own keys. A key that is missing reads as its start value; one of the
// wrong type or outside its range does too, and is named in the one debug line of the load.
struct Reader {
  rt::Store& so;
  std::vector<std::string> bad;

  int64_t integer(const char* key, int64_t start, int64_t lo, int64_t hi) {
    auto v = so.get(key);
    if (!v) return start;
    if (auto* i = std::get_if<int64_t>(&*v); i && *i >= lo && *i <= hi) return *i;
    bad.push_back(key);
    return start;
  }

  double number(const char* key, double start, double lo, double hi) {
    auto v = so.get(key);
    if (!v) return start;
    double d = 0;
    if (auto* n = std::get_if<double>(&*v)) d = *n;
    else if (auto* i = std::get_if<int64_t>(&*v)) d = double(*i);
    else d = std::nan("");
    if (std::isfinite(d) && d >= lo && d <= hi) return d;
    bad.push_back(key);
    return start;
  }
};

// "lastFrame" is the room the game was left in: a whole number that fits a frame number; the
// title's continue check and loadFun both read it here.
int savedLastFrame(rt::Store& so, std::vector<std::string>* bad) {
  Reader r{so, {}};
  int frame = int(r.integer("lastFrame", 0, 0, INT32_MAX));
  if (bad) bad->insert(bad->end(), r.bad.begin(), r.bad.end());
  return frame;
}

}  // namespace

bool Ads::canContinue() const {
  return MyVar::so && MyVar::so->hasData() && savedLastFrame(*MyVar::so, nullptr) >= 1;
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
  Reader read{so, {}};
  // The countdown runs from kCountdownStart down to 0; a game that never saved it starts a
  // full countdown, like a new game.
  timeCnt = read.number("timeCnt", kCountdownStart, 0, kCountdownStart);
  MyVar::lastFrame = savedLastFrame(so, &read.bad);
  // The clock's texts follow from the seconds, so a game saved before its first second shows 00:00.
  timerunss = int(read.integer("timerunss", 0, 0, kMaxPlaySeconds));
  setClockFromSeconds();
  score = int(read.integer("score", 0, 0, kMaxScore));
  inventory.ans = int(read.integer("ans", 0, 0, 82));
  array.clear();
  if (auto v = so.get("array")) {
    if (auto* ids = std::get_if<std::vector<int64_t>>(&*v)) {
      for (int64_t id : *ids)
        if (id >= 1 && id <= 82) array.push_back(int(id));
    } else {
      read.bad.push_back("array");
    }
  }
  for (const std::string& name : MyVar::savedNames()) {
    MyVar::Value start = *MyVar::startValue(name);
    std::optional<MyVar::Value> value;
    if (auto stored = so.get(name)) {
      value = fromStore(*stored, start);
      if (!value) read.bad.push_back(name);
    }
    MyVar::set(name, value ? *value : start);
  }
  if (!read.bad.empty()) {
    std::string names;
    for (const std::string& n : read.bad) names += (names.empty() ? "" : ", ") + n;
    rt::debugLine("saved game: " + std::to_string(read.bad.size()) +
                  " values of the wrong type or out of range read as new: " + names);
  }
}

void Ads::loadbtn_fun(rt::PointerEvent&) {
  MyVar::monopen = true;
  gametimeStart = true;
  // The countdown goes on from the saved value, on one new timer.
  startCountdownTimer();
  ads.showSmartBanner();
  loadFun();
  progress::repairLoadedGame(array);
  // Only room frames record themselves; anything else is a damaged value.
  int room = MyVar::lastFrame >= 4 && MyVar::lastFrame <= 9 ? MyVar::lastFrame : 4;
  gotoAndStop(room);
}

}  // namespace game
