// The binding loop of a family of scene clips: one class, a table of rows,
// each row's symbol made an instance of the class with its row.
#pragma once

#include <memory>
#include <span>

#include "runtime/library.h"

namespace game {

template <class Clip, class Row>
void bindRows(rt::ClassRegistry& registry, std::span<const Row> rows) {
  for (const Row& row : rows)
    registry.bind(row.symbol, [&row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<Clip>(rt, s, row);
    });
}

}  // namespace game
