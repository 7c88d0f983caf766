/*
 * Offers the languages as option clips named "lang_" plus the tag, applies the one tapped and
 * closes. Frame 1 hooks the options and sets the first marks; open() marks again before showing,
 * so a language changed meanwhile is the one marked.
 */
#include "game/ui/language_chooser.h"

#include "game/ui/language_setting.h"
#include "runtime/text_field.h"

namespace game {

LanguageChooser::LanguageChooser(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
}

void LanguageChooser::frame1() {
  stop();
  if (rt::MovieClip* close = child<rt::MovieClip>("cls")) {
    close->setButtonMode(true);
    close->on(rt::EventType::Click, this, &LanguageChooser::cls_fun);
  }
  for (const rt::Language& l : rt::languages()) {
    rt::MovieClip* option = child<rt::MovieClip>(std::string("lang_") + l.tag);
    // A language without an option clip in the art is left out.
    if (!option) continue;
    option->setButtonMode(true);
    option->setMouseChildren(false);
    if (auto* name = option->child<rt::TextField>("name")) name->setText(l.endonym);
    // The listener keeps a pointer to the entry, so the language list must outlive it.
    option->addEventListener(rt::EventType::Click, {this, l.tag}, [this, language = &l](rt::PointerEvent&) {
      language::choose(runtime(), *language);
      close();
    });
  }
  mark();
}

void LanguageChooser::open() {
  mark();
  setVisible(true);
}

void LanguageChooser::close() {
  // Hidden first, so the callback finds the chooser already closed.
  setVisible(false);
  if (onClosed_) onClosed_();
}

void LanguageChooser::mark() {
  // Entries are compared by address: current must refer into the same list, as an equal copy would
  // leave every option on frame 1.
  const rt::Language& current = language::current(runtime());
  for (const rt::Language& l : rt::languages())
    if (rt::MovieClip* option = child<rt::MovieClip>(std::string("lang_") + l.tag)) option->gotoAndStop(&l == &current ? 2 : 1);
}

}  // namespace game
