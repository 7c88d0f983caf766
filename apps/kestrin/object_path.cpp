/*
 * Walks a dotted path from the root one segment at a time, taking each child by index, by class or
 * by name. The walk keeps the object reached and the path text so far, so that a PathError can say
 * where it stopped and, for an unknown name, which children are there.
 */
#include "apps/kestrin/object_path.h"

#include <cstdint>
#include <functional>

#include "runtime/container.h"
#include "runtime/movie_clip.h"

namespace app {

namespace {

int childNumber(const std::string& text) {
  size_t used = 0;
  long long n = -1;
  try {
    n = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoll stops at the first character it cannot use, so "3x" leaves used at 1 of 2 and is
  // refused. A bare # gives an empty text, which throws and is refused here too.
  if (used == 0 || used != text.size() || n < 0 || n > INT32_MAX)
    throw PathError{"a #N segment must be a whole number from 0 to 2147483647, not \"" + text + "\""};
  return int(n);
}

}  // namespace

std::string classOf(const rt::DisplayObject& o) {
  if (auto* clip = dynamic_cast<const rt::MovieClip*>(&o)) return clip->symbol().name;
  return o.className();
}

rt::DisplayObject& resolvePath(rt::DisplayObject* root, const std::string& path) {
  if (!root) throw PathError{"the game has no root clip"};
  if (path == ".") return *root;
  rt::DisplayObject* at = root;
  std::string sofar = ".";
  size_t start = 0;
  // The test is <= so that a trailing dot still yields a last, empty segment: "a." comes round
  // with start 2 and size 2 and is refused, as is an empty path.
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (seg.empty()) throw PathError{"path \"" + path + "\" has an empty segment"};
    auto* c = dynamic_cast<rt::Container*>(at);
    if (!c) throw PathError{"segment \"" + seg + "\": " + sofar + " is a " + classOf(*at) + ", which has no children"};
    rt::DisplayObject* next = nullptr;
    if (seg[0] == '#') {
      int n = childNumber(seg.substr(1));
      next = c->childAt(n);
      if (!next) throw PathError{"segment \"" + seg + "\": " + sofar + " has " + std::to_string(c->numChildren()) + " children"};
    } else if (seg[0] == '@') {
      std::string cls = seg.substr(1);
      // The search is depth first: a child is tested before its own descendants, and those before
      // its next sibling. The starting container itself is not tested.
      std::function<rt::DisplayObject*(rt::Container&)> find = [&](rt::Container& in) -> rt::DisplayObject* {
        for (const auto& kid : in.children()) {
          if (classOf(*kid) == cls) return kid.get();
          if (auto* kc = dynamic_cast<rt::Container*>(kid.get()))
            if (rt::DisplayObject* f = find(*kc)) return f;
        }
        return nullptr;
      };
      next = find(*c);
      if (!next) throw PathError{"segment \"" + seg + "\": no " + cls + " under " + sofar};
    } else {
      next = c->childByName(seg);
      if (!next) {
        std::string there;
        for (int i = 0; i < c->numChildren(); ++i) {
          rt::DisplayObject* k = c->childAt(i);
          there += (there.empty() ? "" : ", ") + (k->name().empty() ? "#" + std::to_string(i) + " " + classOf(*k) : k->name());
        }
        throw PathError{"segment \"" + seg + "\" not found in " + sofar + "; there: " + (there.empty() ? "nothing" : there)};
      }
    }
    at = next;
    sofar = sofar == "." ? seg : sofar + "." + seg;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *at;
}

}  // namespace app
