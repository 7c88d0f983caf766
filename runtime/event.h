// Pointer events and listener identity. A listener is known by its key, so
// adding the same one twice has no further effect and removal finds it again.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class DisplayObject;

enum class EventType { PointerDown, PointerMove, PointerUp, Click };

const char* eventTypeName(EventType type);

struct PointerEvent {
  EventType type = EventType::Click;
  Point stagePoint;
  DisplayObject* target = nullptr;         // the object the pointer is over
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs now (bubbling)
  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
  // The stage point in the current target's own coordinates.
  Point localPoint() const;
};

using Listener = std::function<void(PointerEvent&)>;

struct ListenerKey {
  const void* owner = nullptr;
  std::string id;
  bool operator==(const ListenerKey&) const = default;
};

// Key of a member function bound to an object: same object + same member = same key.
template <class C, class M>
ListenerKey memberKey(const C* object, M member) {
  std::string id(typeid(M).name());
  id.append(reinterpret_cast<const char*>(&member), sizeof(member));
  return {object, std::move(id)};
}

class ListenerList {
 public:
  // False when a listener with this key and type is already there.
  bool add(EventType type, ListenerKey key, Listener fn);
  bool remove(EventType type, const ListenerKey& key);
  bool has(EventType type) const;
  void clear() { entries_.clear(); }
  // Calls the listeners of `type` in the order they were added; listeners
  // added meanwhile wait for the next event, removed ones are skipped.
  void dispatch(PointerEvent& event);

 private:
  struct Entry {
    EventType type;
    ListenerKey key;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> entries_;
};

}  // namespace rt
