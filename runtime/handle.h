// Safe references to objects the display tree may destroy. A Handle reads as
// empty once its object is destroyed (removed by its timeline) or freed, so a
// timer, a tween or a field that still holds it drops its work instead of
// touching a dead clip.
#pragma once

#include <memory>

namespace rt {

// The liveness token an object hands out; reset when the object dies.
class Lifeline {
 public:
  Lifeline() : token_(std::make_shared<char>(0)) {}
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  ~Lifeline() { end(); }

  void end() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }
  std::weak_ptr<void> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object, std::weak_ptr<void> token) : object_(object), token_(std::move(token)) {}
  template <class U>
  Handle(const Handle<U>& other) : object_(other.object_), token_(other.token_) {}

  T* get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }
  bool operator==(const Handle& o) const { return get() == o.get(); }

 private:
  template <class U>
  friend class Handle;
  T* object_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace rt
