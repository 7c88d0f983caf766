/*
 * Gives each row of the lock table a factory for the class of its kind, so the table decides which
 * symbols are locks.
 */
#include "game/puzzles/lock_classes.h"

#include "game/puzzles/lock_clip.h"

namespace game {
namespace {
template <class Kind>
rt::ClassRegistry::Factory make(const LockRow& row) {
  // The factory keeps a reference to the row, not a copy, so the row must still exist whenever a
  // clip is built; the static table sees to that.
  return [&row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
    return std::make_shared<Kind>(rt, s, row);
  };
}
}  // namespace

void registerLockClasses(rt::ClassRegistry& registry) {
  for (const LockRow& row : lockRows()) {
    switch (row.kind) {
      case LockKind::CloseUp: registry.bind(row.symbol, make<CloseUpLock>(row)); break;
      case LockKind::Area: registry.bind(row.symbol, make<AreaLock>(row)); break;
      case LockKind::SocketStage: registry.bind(row.symbol, make<SocketStageLock>(row)); break;
    }
  }
}

}  // namespace game
