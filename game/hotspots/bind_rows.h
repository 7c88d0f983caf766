// The binding loop of a family of scene clips: one class, a table of rows,
// each row's symbol made an instance of the class with its row; and the
// binding list of the clips that declare their steps.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/progress/clip_steps.h"
#include "runtime/library.h"

namespace game {

template <class Clip, class Row>
void bindRows(rt::ClassRegistry& registry, std::span<const Row> rows) {
  for (const Row& row : rows)
    registry.bind(row.symbol, [&row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<Clip>(rt, s, row);
    });
}

// The clips written as classes of their own that declare their steps: each
// bound under its symbol, and its rows collected for the progress model from
// the same list.
template <progress::HasSteps... Clips>
struct SteppedClips {
  static void bind(rt::ClassRegistry& registry) { (registry.bind<Clips>(Clips::kSymbol), ...); }
  static void appendSteps(std::vector<progress::Step>& out) {
    (out.insert(out.end(), Clips::steps().begin(), Clips::steps().end()), ...);
  }
};

}  // namespace game
