// Title_MovePanel: "Move my game" on the title. The title's `movebtn` opens
// it; `export_btn` has the platform write the saved game to a file,
// `import_btn` has it look for one and check it; a game already saved here is
// replaced only after `yes_btn` (`no_btn` keeps it); `move_txt` says what
// happened; `close_btn` closes the panel. After an import the title offers
// to continue the game brought in. Where the platform keeps no files, the
// panel says so and changes nothing.
#pragma once

#include <string>

#include "runtime/catalog.h"
#include "runtime/movie_clip.h"

namespace game {

class Title_MovePanel : public rt::MovieClip {
 public:
  Title_MovePanel(rt::Runtime& runtime, const rt::Symbol& symbol);

  void open_fun(rt::PointerEvent&);
  void close_fun(rt::PointerEvent&);
  void export_fun(rt::PointerEvent&);
  void import_fun(rt::PointerEvent&);
  void yes_fun(rt::PointerEvent&);
  void no_fun(rt::PointerEvent&);

 private:
  void frame1();
  void say(const rt::Text& text);
  void say(const char* key);
  void asking(bool on);
  void bring();
};

}  // namespace game
