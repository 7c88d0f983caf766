// What the page's tests read of the running game: window.kestrin.probe(PATH)
// gives, for the object at PATH (child names joined by dots from the root
// clip, "." the root itself), its timeline label and frame, whether it shows,
// its text, and the stage point a tap at its centre would use, as JSON.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/web/web_app.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"

namespace {

rt::DisplayObject* resolve(rt::Runtime& runtime, const std::string& path) {
  rt::DisplayObject* at = runtime.root();
  if (!at || path == ".") return at;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    auto* container = dynamic_cast<rt::Container*>(at);
    at = container ? container->childByName(name) : nullptr;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* kestrin_probe(const char* path) {
  nlohmann::json out = {{"found", false}};
  plat::WebApp* app = plat::currentWebApp();
  if (app) out["stage"] = {app->runtime().stageInfo().width, app->runtime().stageInfo().height};
  if (rt::DisplayObject* o = app ? resolve(app->runtime(), path ? path : ".") : nullptr) {
    out["found"] = true;
    out["visible"] = o->visible();
    if (auto* clip = dynamic_cast<rt::MovieClip*>(o)) {
      out["label"] = clip->currentLabel();
      out["frame"] = clip->currentFrame();
    }
    if (auto* text = dynamic_cast<rt::TextField*>(o)) out["text"] = text->text();
    rt::Rect b = o->bounds();
    if (!b.empty()) out["tap"] = {b.x + b.width / 2, b.y + b.height / 2};
    out["sounds"] = app->runtime().sound().sounding();
  }
  std::string text = out.dump();
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}
