/*
 * Runs the title's panel for exporting and importing a saved game, with each outcome written
 * through say into one text field. An import starts in import_fun, which first has the platform
 * look for a file, then goes straight to bring or, when the root can already continue a game,
 * waits for yes_fun. The asking switch shows one pair of buttons at a time; no other record of the
 * open question is kept.
 */
#include "game/ui/move_game_panel.h"

#include "game/shell/ads.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {
namespace {

constexpr const char* kNoFiles = "move.unsupported";

}  // namespace

Title_MovePanel::Title_MovePanel(rt::Runtime& runtime, const rt::Symbol& symbol) : MovieClip(runtime, symbol) {
  addFrameScript(1, [this] { frame1(); });
}

void Title_MovePanel::frame1() {
  stop();
  setVisible(false);
  auto button = [this](rt::DisplayObject* o, void (Title_MovePanel::*fn)(rt::PointerEvent&)) {
    // A child that is absent or not a movie clip is skipped, so the other buttons still get their
    // handlers.
    auto* clip = dynamic_cast<rt::MovieClip*>(o);
    if (!clip) return;
    clip->setButtonMode(true);
    clip->setTabEnabled(false);
    clip->on(rt::EventType::Click, this, fn);
  };
  // This one is looked up on the root: the panel starts hidden, so it has to be opened from
  // outside itself.
  if (Ads* root = Ads::of(*this)) button(root->childByName("movebtn"), &Title_MovePanel::open_fun);
  button(childByName("close_btn"), &Title_MovePanel::close_fun);
  button(childByName("export_btn"), &Title_MovePanel::export_fun);
  button(childByName("import_btn"), &Title_MovePanel::import_fun);
  button(childByName("yes_btn"), &Title_MovePanel::yes_fun);
  button(childByName("no_btn"), &Title_MovePanel::no_fun);
  asking(false);
}

void Title_MovePanel::say(const rt::Text& text) {
  if (auto* t = child<rt::TextField>("move_txt")) t->setText(text);
}

void Title_MovePanel::say(const char* key) { say(rt::Text::of(key)); }

void Title_MovePanel::asking(bool on) {
  for (const char* name : {"yes_btn", "no_btn"})
    if (rt::DisplayObject* o = childByName(name)) o->setVisible(on);
  for (const char* name : {"export_btn", "import_btn"})
    if (rt::DisplayObject* o = childByName(name)) o->setVisible(!on);
}

void Title_MovePanel::open_fun(rt::PointerEvent&) {
  asking(false);
  say("move.intro");
  setVisible(true);
}

void Title_MovePanel::close_fun(rt::PointerEvent&) {
  // Closing with the question open counts as a no: nothing is imported, and export and import are
  // back for the next opening.
  asking(false);
  setVisible(false);
}

void Title_MovePanel::export_fun(rt::PointerEvent&) {
  rt::PlayerFiles* files = runtime().application().playerFiles();
  say(files ? files->exportSavedGame() : rt::Text::of(kNoFiles));
}

void Title_MovePanel::import_fun(rt::PointerEvent&) {
  rt::PlayerFiles* files = runtime().application().playerFiles();
  if (!files) return say(kNoFiles);
  rt::Text message;
  // The message is shown only when the search fails; after a success the question or the import's
  // own result takes its place.
  if (!files->findSavedGame(message)) return say(message);
  Ads* root = Ads::of(*this);
  if (root && root->canContinue()) {
    say("move.ask_replace");
    asking(true);
    return;
  }
  bring();
}

void Title_MovePanel::yes_fun(rt::PointerEvent&) {
  asking(false);
  bring();
}

void Title_MovePanel::no_fun(rt::PointerEvent&) {
  asking(false);
  say("move.kept");
}

void Title_MovePanel::bring() {
  rt::PlayerFiles* files = runtime().application().playerFiles();
  // Asked for again because yes_fun gets here in a later event than the check in import_fun.
  if (!files) return say(kNoFiles);
  say(files->importSavedGame());
  if (Ads* root = Ads::of(*this)) root->offerContinue();
}

}  // namespace game
