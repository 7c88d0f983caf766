// One overlay that a desktop service puts on the stage above the game and
// takes down again; safe when the runtime tore the stage down first.
#pragma once

#include <memory>

#include "runtime/container.h"

namespace rt {
class Runtime;
}

namespace plat {

class StageOverlay {
 public:
  // In place of the one shown, on top of everything.
  void show(rt::Runtime& runtime, std::shared_ptr<rt::Container> made);
  void hide();
  rt::Container* get() const { return shown_.get(); }

 private:
  std::shared_ptr<rt::Container> shown_;
};

}  // namespace plat
