/*
 * Turns named symbols and display items of the art into live display objects. instantiate()
 * chooses by what an item holds: shapes get their art from artFor(), which builds and caches it, a
 * placement without a primitive goes through create(), and text fields and pictures are made
 * directly. Art with translatable words is cached for one catalog generation and built anew when
 * that has changed.
 */
#include "runtime/library.h"

#include "runtime/bitmap.h"
#include "runtime/log.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace rt {

const ClassRegistry::Factory* ClassRegistry::find(const std::string& symbol) const {
  auto it = factories_.find(symbol);
  return it == factories_.end() ? nullptr : &it->second;
}

Library::Library(Runtime& runtime, std::unique_ptr<ArtLibrary> art, const ClassRegistry& classes)
    : runtime_(runtime), art_(std::move(art)), classes_(classes) {}

std::shared_ptr<const BitmapData> Library::picture(const std::string& name) const {
  auto it = art_->pictures.find(name);
  return it == art_->pictures.end() ? nullptr : it->second;
}

// The symbol must exist even when a class is registered under its name; without a class it becomes
// a plain MovieClip and the placement is not used.
std::shared_ptr<DisplayObject> Library::create(const std::string& name, const Placement* placement) const {
  const Symbol* s = symbol(name);
  if (!s) return nullptr;
  if (const ClassRegistry::Factory* f = classes_.find(name)) return (*f)(runtime_, *s, placement);
  return std::make_shared<MovieClip>(runtime_, *s);
}

std::shared_ptr<const ShapeArt> Library::artFor(const DisplayItem& item) const {
  const Catalog& catalog = runtime_.catalog();
  auto it = shapes_.find(&item);
  // The cache goes by the item's address, so items must stay where they are while it is in use.
  // Art without keyed texts fits any language and is reused as it is.
  if (it != shapes_.end() && (!it->second.texts || it->second.language == catalog.generation())) return it->second.art;
  std::vector<ShapePart> parts;
  if (item.group) {
    for (const Placement* p : item.group->parts) {
      Transform t = p->at(p->firstFrame);
      parts.push_back({p->primitive, t.matrix(), t.alpha});
    }
  } else {
    parts.push_back({item.placement->primitive, Matrix{}, 1.0});
  }
  bool texts = false;
  for (ShapePart& part : parts) {
    if (part.primitive->source.key.empty()) continue;
    texts = true;
    std::string shown = catalog.resolve(part.primitive->source);
    if (shown == part.primitive->text) continue;
    // The primitive is shared with the art, so the translation goes into a copy and the original
    // stays intact for the next language.
    auto translated = std::make_shared<Primitive>(*part.primitive);
    translated->text = std::move(shown);
    part.primitive = std::move(translated);
  }
  std::shared_ptr<const ShapeArt> art = ShapeArt::make(std::move(parts));
  shapes_[&item] = {.art = art, .texts = texts, .language = catalog.generation()};
  return art;
}

std::shared_ptr<DisplayObject> Library::instantiate(const DisplayItem& item) const {
  auto shape = [&] {
    auto made = std::make_shared<Shape>(runtime_, artFor(item));
    // artFor() has just filled this entry, so at() finds it.
    if (shapes_.at(&item).texts) made->followLanguage(item);
    return made;
  };
  if (item.group) return shape();
  const Placement& p = *item.placement;
  if (!p.primitive) {
    auto made = create(p.symbol, &p);
    if (!made) debugLine("symbol \"" + p.symbol + "\" not found");
    return made;
  }
  const Primitive& prim = *p.primitive;
  switch (prim.kind) {
    case PrimitiveKind::TextField:
      if (!prim.source.key.empty()) return std::make_shared<TextField>(runtime_, prim.box, prim.style, prim.source);
      return std::make_shared<TextField>(runtime_, prim.box, prim.style, prim.text);
    case PrimitiveKind::Picture: {
      // A missing picture still gives a Bitmap, with null data, unlike a missing symbol, which
      // gives null.
      auto data = picture(prim.picture);
      if (!data) debugLine("picture \"" + prim.picture + "\" not found");
      std::optional<Rect> box;
      if (!prim.box.empty()) box = prim.box;
      return std::make_shared<Bitmap>(runtime_, data, box);
    }
    default:
      return shape();
  }
}

}  // namespace rt
