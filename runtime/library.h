// The art as the game sees it: symbols by name, made into display objects;
// the registry that binds a symbol name to a C++ class; pictures by name.
// Names are case-sensitive; an unknown name gives nullptr ("not found"),
// which callers handle.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/art_library.h"
#include "runtime/display_object.h"
#include "runtime/shape.h"

namespace rt {

class ClassRegistry {
 public:
  // Makes the instance of a bound symbol; `placement` carries the art's params
  // (nullptr when the code makes it).
  using Factory = std::function<std::shared_ptr<DisplayObject>(Runtime&, const Symbol&, const Placement*)>;

  void bind(const std::string& symbol, Factory factory) { factories_[symbol] = std::move(factory); }
  // T is constructed as T(Runtime&, const Symbol&) or T(Runtime&, const Symbol&, const Placement*).
  template <class T>
  void bind(const std::string& symbol) {
    bind(symbol, [](Runtime& rt, const Symbol& s, const Placement* p) -> std::shared_ptr<DisplayObject> {
      if constexpr (std::is_constructible_v<T, Runtime&, const Symbol&, const Placement*>) return std::make_shared<T>(rt, s, p);
      else return std::make_shared<T>(rt, s);
    });
  }
  const Factory* find(const std::string& symbol) const;

 private:
  std::map<std::string, Factory> factories_;
};

class Library {
 public:
  Library(Runtime& runtime, std::unique_ptr<ArtLibrary> art, const ClassRegistry& classes);

  const ArtLibrary& art() const { return *art_; }
  const Symbol* symbol(const std::string& name) const { return art_->symbol(name); }
  std::shared_ptr<const BitmapData> picture(const std::string& name) const;

  // A new instance of a symbol (its bound class, or a plain clip); nullptr when not found.
  std::shared_ptr<DisplayObject> create(const std::string& symbol, const Placement* placement = nullptr) const;
  // The object a timeline item stands for: a child symbol, a shape, a text field or a picture.
  std::shared_ptr<DisplayObject> instantiate(const DisplayItem& item) const;

  // The vector art of a static item, with its texts in the current language.
  std::shared_ptr<const ShapeArt> artFor(const DisplayItem& item) const;

 private:
  struct CachedArt {
    std::shared_ptr<const ShapeArt> art;
    bool texts = false;       // names keys of the catalog
    uint64_t language = 0;    // the catalog's generation it was made in
  };

  Runtime& runtime_;
  std::unique_ptr<ArtLibrary> art_;
  const ClassRegistry& classes_;
  mutable std::map<const DisplayItem*, CachedArt> shapes_;
};

}  // namespace rt
