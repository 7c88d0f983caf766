// Paths to objects of the running game, as the driver's commands and the
// browser page's probe write them: child names joined by dots from the root
// clip ("." is the root), "#N" the child at index N, "@Class" the first
// object of that class (a clip's symbol name) anywhere below.
#pragma once

#include <string>

#include "runtime/display_object.h"

namespace app {

// What is wrong with a path, naming the segment and what is there instead.
struct PathError {
  std::string message;
};

// The object `path` names under `root`; throws PathError.
rt::DisplayObject& resolvePath(rt::DisplayObject* root, const std::string& path);

// A clip's symbol name, or the object's class name.
std::string classOf(const rt::DisplayObject& o);

}  // namespace app
