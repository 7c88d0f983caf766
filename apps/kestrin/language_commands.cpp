/*
 * Lets a script choose the game's language and read it back, through the same setting the game
 * uses.
 */
#include "apps/kestrin/language_commands.h"

#include "game/ui/language_setting.h"

namespace app {

void addLanguageCommands(Driver& driver, rt::Runtime& runtime) {
  driver.addSubject("lang", 0, [&runtime](const Driver::Args&) { return std::string(game::language::current(runtime).tag); });
  driver.addCommand("lang", [&driver, &runtime](const Driver::Args& a) {
    if (a.size() != 1) throw Driver::Error{"usage: lang CODE"};
    const rt::Language* language = rt::findLanguage(a[0]);
    if (!language) {
      std::string tags;
      for (const rt::Language& l : rt::languages()) tags += std::string(tags.empty() ? "" : " ") + l.tag;
      // The note lists the known tags and the script goes on in the default language, so an
      // unknown code is not a failure.
      driver.note("no language \"" + a[0] + "\" (" + tags + "): English");
      language = rt::findLanguage(rt::kDefaultLanguage);
    }
    game::language::choose(runtime, *language);
    // Lets the runtime take up the choice without moving its clock.
    runtime.advanceBy(0);
  });
}

}  // namespace app
