// What the page's tests read of the running game: window.kestrin.probe(PATH)
// gives, for the object at PATH (written as the driver writes paths), its
// timeline label and frame, whether it shows, its text, and the stage point a
// tap at its centre would use; and the sounds playing. JSON; a wrong path
// gives "error" with the driver's message.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "apps/kestrin/object_path.h"
#include "platform/web/web_app.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

extern "C" EMSCRIPTEN_KEEPALIVE char* kestrin_probe(const char* path) {
  nlohmann::json out = {{"found", false}};
  plat::WebApp* app = plat::currentWebApp();
  if (app) out["stage"] = {app->runtime().stageInfo().width, app->runtime().stageInfo().height};
  rt::DisplayObject* o = nullptr;
  try {
    if (app) o = &app::resolvePath(app->runtime().root(), path ? path : ".");
  } catch (const app::PathError& e) {
    out["error"] = e.message;
  }
  if (o) {
    out["found"] = true;
    out["visible"] = o->visible();
    if (auto* clip = dynamic_cast<rt::MovieClip*>(o)) {
      out["label"] = clip->currentLabel();
      out["frame"] = clip->currentFrame();
    }
    if (auto* text = dynamic_cast<rt::TextField*>(o)) out["text"] = text->text();
    rt::Rect b = o->bounds();
    if (!b.empty()) out["tap"] = {b.x + b.width / 2, b.y + b.height / 2};
  }
  if (app) out["sounds"] = app->runtime().sound().sounding();
  std::string text = out.dump();
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}
