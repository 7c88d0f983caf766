/*
 * Keeps the switch as one boolean in the settings store, read anew at each query.
 */
#include "game/ui/reduce_motion.h"

#include "runtime/runtime.h"

namespace game::motion {

bool reduced(rt::Runtime& runtime) {
  std::optional<rt::StoreValue> v = runtime.stores().open(kStore)->get(kKey);
  // An entry of another type gives null here and so reads as off.
  const bool* on = v ? std::get_if<bool>(&*v) : nullptr;
  return on && *on;
}

void setReduced(rt::Runtime& runtime, bool on) {
  std::shared_ptr<rt::Store> store = runtime.stores().open(kStore);
  store->set(kKey, on);
  store->flush();
}

}  // namespace game::motion
