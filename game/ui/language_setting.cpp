/*
 * Keeps the choice as a tag string in the settings store; nothing is cached here, so each call to
 * current goes back to the store.
 */
#include "game/ui/language_setting.h"

#include "game/ui/reduce_motion.h"
#include "runtime/runtime.h"

namespace game::language {

const rt::Language* chosen(rt::Runtime& runtime) {
  std::optional<rt::StoreValue> v = runtime.stores().open(motion::kStore)->get(kKey);
  // A missing entry and one of another type both leave a null tag, so neither reaches
  // findLanguage.
  const std::string* tag = v ? std::get_if<std::string>(&*v) : nullptr;
  return tag ? rt::findLanguage(*tag) : nullptr;
}

const rt::Language& current(rt::Runtime& runtime) {
  if (const rt::Language* l = chosen(runtime)) return *l;
  return rt::pickLanguage(runtime.application().deviceLanguages());
}

void choose(rt::Runtime& runtime, const rt::Language& language) {
  std::shared_ptr<rt::Store> store = runtime.stores().open(motion::kStore);
  store->set(kKey, std::string(language.tag));
  store->flush();
}

}  // namespace game::language
