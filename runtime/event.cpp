/*
 * Keeps listeners in the order they were added, each known by event type and key together, and
 * runs those of an event's type from a snapshot, so a listener may change the list while it runs.
 */
#include "runtime/event.h"

#include <algorithm>

#include "runtime/display_object.h"

namespace rt {

const char* eventTypeName(EventType type) {
  switch (type) {
    case EventType::PointerDown: return "pointer-down";
    case EventType::PointerMove: return "pointer-move";
    case EventType::PointerUp: return "pointer-up";
    case EventType::Click: return "click";
  }
  return "?";
}

Point PointerEvent::localPoint() const {
  return currentTarget ? currentTarget->globalToLocal(stagePoint) : stagePoint;
}

// A repeat is refused, and the first function keeps its place. One key may still stand under
// several types.
bool ListenerList::add(EventType type, ListenerKey key, Listener fn) {
  for (const Entry& e : entries_)
    if (e.type == type && e.key == key) return false;
  entries_.push_back({type, std::move(key), std::make_shared<Listener>(std::move(fn))});
  return true;
}

bool ListenerList::remove(EventType type, const ListenerKey& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type && e.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

bool ListenerList::has(EventType type) const {
  return std::any_of(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
}

void ListenerList::dispatch(PointerEvent& event) {
  std::vector<std::pair<ListenerKey, std::shared_ptr<Listener>>> now;
  for (const Entry& e : entries_)
    if (e.type == event.type) now.emplace_back(e.key, e.fn);
  for (auto& [key, fn] : now) {
    // Skip a listener that an earlier one removed.
    bool still = std::any_of(entries_.begin(), entries_.end(), [&fn = fn](const Entry& e) { return e.fn == fn; });
    // Matched by function pointer, not key: a listener removed and added again during this
    // dispatch is a new entry and waits. The snapshot's share keeps a function alive while it
    // removes itself.
    if (still) (*fn)(event);
  }
}

}  // namespace rt
