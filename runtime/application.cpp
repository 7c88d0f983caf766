/*
 * Keeps the lifecycle listeners in one list and calls those of an event in the order they were
 * added. Listeners may add or remove others while being called. Exit and keep-awake requests are
 * recorded here first and then passed to the host, if one is set.
 */
#include "runtime/application.h"

#include <algorithm>

#include "runtime/log.h"

namespace rt {

const char* appEventName(AppEvent e) {
  switch (e) {
    case AppEvent::Activate: return "activate";
    case AppEvent::Deactivate: return "deactivate";
    case AppEvent::StageActivate: return "stage-activate";
    case AppEvent::StageDeactivate: return "stage-deactivate";
    case AppEvent::BackKey: return "back-key";
    case AppEvent::Invoke: return "invoke";
    case AppEvent::Exiting: return "exiting";
  }
  return "?";
}

bool Application::addListener(AppEvent e, ListenerKey key, std::function<void()> fn, Handle<DisplayObject> owner) {
  for (const Entry& x : entries_)
    if (x.event == e && x.key == key) return false;
  // Noted separately because a handle to a destroyed clip tests false, just like one never given;
  // the flag tells a dead owner from no owner.
  bool owned = bool(owner);
  entries_.push_back({e, std::move(key), std::make_shared<std::function<void()>>(std::move(fn)), owner, owned});
  return true;
}

bool Application::removeListener(AppEvent e, const ListenerKey& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.event == e && x.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void Application::raise(AppEvent e) {
  std::erase_if(entries_, [](const Entry& x) { return x.owned && !x.owner; });
  // A copy of the matching functions, since a listener may change entries_ during the loop. One
  // added meanwhile waits for the next raise.
  std::vector<std::shared_ptr<std::function<void()>>> now;
  for (const Entry& x : entries_)
    if (x.event == e) now.push_back(x.fn);
  for (auto& fn : now) {
    // Checked again before each call, as an earlier listener may have removed this one or
    // destroyed its owner. The pointers are compared, so a listener removed and added again
    // meanwhile counts as new.
    bool still = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.fn == fn && (!x.owned || x.owner); });
    if (still) (*fn)();
  }
}

void Application::exit() {
  exitRequested_ = true;
  if (host_) host_->exit();
}

void Application::setKeepAwake(bool on) {
  keepAwake_ = on;
  if (host_) host_->setKeepAwake(on);
}

}  // namespace rt
