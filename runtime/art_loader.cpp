/*
 * Turns a JSON art manifest and the files it names into an ArtLibrary, checking each value on the
 * way. Loader holds the work as a queue of closures: the manifest queues pictures, sounds, texts
 * and the symbol list, and each symbol file queues its symbols ahead of the next file. Pictures
 * and texts must be loaded before the symbols, whose placements look them up, while child symbols
 * are noted in uses and checked once all are known. ArtLoad runs one piece per step() and gives
 * the library up through take(); loadArt does both in one call. Problems are thrown and end the
 * load.
 */
#include "runtime/art_loader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

#include "runtime/art_fields.h"
#include "runtime/svg_path.h"

namespace rt {

namespace {

using namespace artjson;

constexpr int kFormat = 1;
// The ceiling for a symbol's length and for each frame number read from the files. Spans, keys and
// labels are then also held to the symbol or span they belong to, with a message of their own.
constexpr int kMaxFrames = 100000;
// Limits of what one symbol may make (art/README.md): symbols inside symbols at most this deep,
// and at most this many objects in all.
constexpr int kMaxNesting = 64;
constexpr int64_t kMaxInstances = 500000;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// The names a lookup could have matched, passed to suggestion() when a text, picture or symbol
// name is unknown.
template <class Map>
std::vector<std::string> keysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// The string under `key` when there is one, for naming a scope before the
// object itself is checked.
std::string peekString(const json& v, const char* key) {
  // Gives an empty string for a non-object, a missing key or a value that is not a string, so it
  // can be called before any check. The real check of the same key follows through Fields.
  if (!v.is_object()) return "";
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : "";
}

// How messages name a layer or placement: counted from 1, with the name if any.
std::string layerScope(size_t number, const std::string& name) {
  return "layer " + std::to_string(number) + (name.empty() ? "" : " " + inQuotes(name));
}
std::string placementScope(size_t number, const std::string& name) {
  return "placement " + std::to_string(number) + (name.empty() ? "" : " " + inQuotes(name));
}

// ---- What a placement may hold ---------------------------------------------

// clang-format off
const Fields::Keys kPlacementKeys = {
    "frames", "name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "keys", "visible", "mouseEnabled",
    "mouseChildren", "buttonMode", "params",                                                      // every placement
    "symbol", "rect", "roundRect", "ellipse", "path", "line", "text", "field", "picture", "emoji",  // what it shows
    "box", "fill", "stroke", "evenOdd", "font", "color", "align", "multiline",
    "middle"};                                                                                    // how it looks
// Keys that go with any content. mouseChildren and params are left out because only a symbol
// placement takes them, so they stand in that entry's own list. placement() refuses a key found
// neither here, nor in the chosen content's own list, nor as the content key itself.
const Fields::Keys kCommonKeys = {"frames", "name",  "x",    "y",       "scaleX",       "scaleY",
                                  "rotation", "alpha", "keys", "visible", "mouseEnabled", "buttonMode"};
const Fields::Keys kKeyframeKeys = {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha"};

// One kind of content: its key, the primitive it makes (none for a child
// symbol) and the keys that only it takes.
struct Content {
  // An empty kind is what sends placement() down the child symbol branch instead of to
  // primitive().
  std::string_view key;
  std::optional<PrimitiveKind> kind;
  Fields::Keys own;
};
// "box" is listed only where the content's value is not itself a rectangle: rect, roundRect and
// ellipse carry their numbers in the value. The order of the entries decides which two keys are
// named when a placement has more than one content.
const std::vector<Content> kContents = {
    {"symbol", std::nullopt, {"mouseChildren", "params"}},
    {"rect", PrimitiveKind::Rect, {"fill", "stroke"}},
    {"roundRect", PrimitiveKind::RoundRect, {"fill", "stroke"}},
    {"ellipse", PrimitiveKind::Ellipse, {"fill", "stroke"}},
    {"path", PrimitiveKind::Path, {"fill", "stroke", "evenOdd"}},
    {"line", PrimitiveKind::Line, {"stroke"}},
    {"text", PrimitiveKind::Text, {"box", "font", "color", "align", "multiline", "middle"}},
    {"field", PrimitiveKind::TextField, {"box", "font", "color", "align", "multiline", "middle"}},
    {"picture", PrimitiveKind::Picture, {"box"}},
    {"emoji", PrimitiveKind::Emoji, {"box", "font", "align"}},
};
// clang-format on

bool listed(const Fields::Keys& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// ---- Loading state -----------------------------------------------------------

// A child symbol named by a placement, checked once every file is read.
struct ChildUse {
  // The Where is kept with the names so that a check made after all files are read can still point
  // at the very placement that used the symbol.
  std::string parent, child;
  Where where;
};

// The work of a load as a queue of pieces, each small enough to run between two frames of a
// page: the manifest, each picture, the sounds, each symbol file's parse, each of its symbols,
// the checks across files. They run in the order a whole load would take them, so the first
// problem met is the same either way.
struct Loader {
  Loader(ArtReader r, ImageDecoder d) : read(std::move(r)), decode(std::move(d)) {}
  ArtReader read;
  ImageDecoder decode;
  std::unique_ptr<ArtLibrary> lib = std::make_unique<ArtLibrary>();
  std::map<std::string, std::string> fileOf;  // symbol name -> the file that defines it
  std::vector<ChildUse> uses;
  // Closures here capture the Loader's address, so a Loader must stay where it is while work is
  // queued.
  std::deque<std::function<void()>> work;
  json manifestDoc;  // what the queued pictures and sounds read from

  // Reads a file named inside another file, with problems reported at the place that names it.
  // Only a missing result counts as not found: an empty file comes back as an empty vector, and
  // callers that need content test for that themselves.
  std::vector<uint8_t> readNamed(const std::string& path, const Where& where) const {
    if (auto problem = artPathProblem(path)) where.fail("path " + inQuotes(path) + " " + *problem);
    std::optional<std::vector<uint8_t>> bytes = read(path);
    if (!bytes) where.fail("file " + inQuotes(path) + " not found");
    return std::move(*bytes);
  }

  // Reads the manifest and queues everything else. Only format, stage and root are handled at
  // once; the rest becomes pieces in the order pictures, sounds, texts, symbols.
  void manifest(const std::string& path);
  void stage(const Fields& f);
  void picture(const std::string& name, const json& path, const Where& w);
  void sounds(const Fields& f);
  void texts(const std::string& path, const std::vector<uint8_t>& bytes);
  Text textValue(const json& value, const Where& w) const;
  std::string englishOf(const Text& text) const;
  void symbolFile(const std::string& path, const Where& list);
  void symbol(const json& v, const Where& file, size_t number);
  void labels(Symbol& s, const Fields& f);
  Layer layer(const Symbol& s, const json& v, const Where& symbolWhere, size_t number);
  Placement placement(const Symbol& s, const json& v, const Where& layerWhere, size_t number);
  std::shared_ptr<const Primitive> primitive(const Content& content, const Fields& f, const Placement& p);
  void checkReferences(const std::string& manifest);
  size_t placementsOf(const std::string& name) const;
};

// ---- library.json ------------------------------------------------------------

void Loader::manifest(const std::string& path) {
  Where file(path);
  // The manifest does not go through readNamed() because no other file names it: the problem is
  // reported against the manifest itself.
  if (auto problem = artPathProblem(path)) file.fail("path " + *problem);
  std::optional<std::vector<uint8_t>> bytes = read(path);
  if (!bytes) file.fail("file not found");
  manifestDoc = parseJson(*bytes, file);
  Fields top(manifestDoc, file, {"format", "stage", "root", "symbols", "pictures", "sounds", "texts"});

  // Any number from 0 up is let through here, so that a file of another format gets the message
  // about supported formats and not one about a range.
  int format = top.integer("format", 0, INT_MAX);
  if (format != kFormat) {
    top.at("format").fail("format " + std::to_string(format) + " is not supported (this build reads format " +
                          std::to_string(kFormat) + ")");
  }
  if (top.has("stage")) stage(top.object("stage", {"width", "height", "fps", "background", "bands"}));
  lib->root = top.name("root");
  // Pictures first: a picture placement takes its default box from the picture.
  if (top.has("pictures")) {
    Fields pictures = Fields::map(top.required("pictures"), top.at("pictures"));
    // Each piece keeps a pointer to its value inside manifestDoc instead of a copy, so manifestDoc
    // must stay unchanged until the queued pieces have run. The name and the Where are copied
    // because the loop's own do not outlive this call.
    for (const auto& [name, value] : pictures.value().items())
      work.push_back([this, name = name, value = &value, w = pictures.at(name)] { picture(name, *value, w); });
  }
  if (top.has("sounds")) {
    work.push_back([this, top] { sounds(Fields::map(top.required("sounds"), top.at("sounds"))); });
  }
  // The texts before the symbols: a text placement names its key.
  if (top.has("texts")) {
    work.push_back([this, top] {
      std::string name = top.string("texts");
      texts(name, readNamed(name, top.at("texts")));
    });
  }
  // The symbol list is a piece of its own at the end of the queue, so a problem in a picture,
  // sound or text is met before one in the list.
  work.push_back([this, top, path] {
    Where list = top.at("symbols");
    std::vector<std::string> files;
    // The whole list is checked for repeats before any file is queued. A file listed twice would
    // otherwise show up later as symbols that are defined twice.
    for (const json& entry : top.array("symbols")) {
      std::string name = asString(entry, list);
      if (std::find(files.begin(), files.end(), name) != files.end()) list.fail(inQuotes(name) + " is listed twice");
      files.push_back(name);
    }
    // The files go in first and the checks behind them. Symbols are pushed to the front of the
    // queue, so every symbol has been read by the time checkReferences() runs, and finishSymbol()
    // sees only symbols whose references have passed it.
    for (const std::string& name : files) work.push_back([this, name, list] { symbolFile(name, list); });
    work.push_back([this, path] { checkReferences(path); });
    work.push_back([this] {
      for (auto& [name, symbol] : lib->symbols) finishSymbol(*symbol);
    });
  });
}

// The English table: {"texts": [{"key": "ending.score", "en": "Score", "note": "..."}]}.
void Loader::texts(const std::string& path, const std::vector<uint8_t>& bytes) {
  Where file(path);
  json doc = parseJson(bytes, file);
  Fields top(doc, file, {"texts"});
  size_t number = 0;
  for (const json& entry : top.array("texts")) {
    const std::string key = peekString(entry, "key");
    Where w = file.scope("text " + std::to_string(++number) + (key.empty() ? "" : " " + inQuotes(key)));
    // note, built_by and pending are accepted beside the text but are not read here.
    Fields e(entry, w, {"key", "en", "note", "built_by", "pending"});
    std::string english = e.string("en");
    if (english.empty()) e.at("en").fail("must not be empty");
    // emplace leaves an existing entry alone and reports false, which is how a repeated key is
    // noticed.
    if (!lib->texts.emplace(e.name("key"), english).second) e.at("key").fail(inQuotes(key) + " is given twice");
  }
}

// A text's value: the text as written, or {"key": K, "args": {"n": "3"}} for
// the catalog's text of K with its placeholders filled in.
Text Loader::textValue(const json& value, const Where& w) const {
  if (!value.is_object()) return Text::plain(asString(value, w));
  Fields f(value, w, {"key", "args"});
  std::string key = f.name("key");
  if (!lib->texts.count(key))
    f.at("key").fail("unknown text key " + inQuotes(key) + suggestion(key, keysOf(lib->texts)));
  Text text = Text::of(key);
  if (f.has("args")) {
    Fields args = Fields::map(f.required("args"), f.at("args"));
    // Argument values are plain strings only, not keys of other texts; englishOf() counts on this
    // when it reads just their literal.
    for (const auto& [name, v] : args.value().items()) text.args.push_back({name, Text::plain(asString(v, args.at(name)))});
  }
  return text;
}

// The string shown for a text: its literal when it has no key, otherwise the English text with its
// placeholders filled, so args {"n": "3"} puts n = "3" in the map. The at() finds its entry
// because textValue() has already refused unknown keys.
std::string Loader::englishOf(const Text& text) const {
  if (text.key.empty()) return text.literal;
  std::map<std::string, std::string> values;
  for (const auto& [name, value] : text.args) values[name] = value.literal;
  return fillPlaceholders(lib->texts.at(text.key), values);
}

void Loader::stage(const Fields& f) {
  // The library's stage already holds defaults, and a key that is absent keeps them.
  StageInfo& s = lib->stage;
  s.width = f.integer("width", 1, 10000, s.width);
  s.height = f.integer("height", 1, 10000, s.height);
  s.fps = f.integer("fps", 1, 1000, int(s.fps));
  // The range above only bounds the number; these two rates are the ones accepted, so 25 passes
  // the first check and fails here.
  if (s.fps != 24 && s.fps != 30) f.at("fps").fail("must be 24 or 30, got " + formatNumber(s.fps));
  s.background = f.optionalColor("background").value_or(s.background);
  // Read after background, because bands that are not given take the background colour just
  // settled, not the earlier default.
  s.bands = f.optionalColor("bands").value_or(s.background);
}

void Loader::picture(const std::string& name, const json& path, const Where& w) {
  // Called for its check alone: the name is a JSON key, and it must be as good a name as the one a
  // placement will look up.
  asName(json(name), w);
  std::string file = asString(path, w);
  std::optional<BitmapData> picture = decode(readNamed(file, w));
  // An image that decodes to nothing is refused as well as one that does not decode, so a picture
  // found in the library has pixels to take a default box from.
  if (!picture || picture->empty()) w.fail("file " + inQuotes(file) + " does not decode as a picture");
  lib->pictures[name] = std::make_shared<const BitmapData>(std::move(*picture));
}

void Loader::sounds(const Fields& f) {
  for (const auto& [name, path] : f.value().items()) {
    Where w = f.at(name);
    asName(json(name), w);
    std::string file = asString(path, w);
    std::vector<uint8_t> bytes = readNamed(file, w);
    // The bytes are stored as they are, without decoding, so emptiness is the one thing checked
    // about a sound's content.
    if (bytes.empty()) w.fail("file " + inQuotes(file) + " is empty");
    lib->sounds[name] = std::move(bytes);
  }
}

// ---- Symbol files --------------------------------------------------------------

void Loader::symbolFile(const std::string& path, const Where& list) {
  std::vector<uint8_t> bytes = readNamed(path, list);
  Where file(path);
  // Shared by the pieces queued below, each of which points into it. The document lives until the
  // last of them is gone, and a shared pointer also keeps the closures copyable, as std::function
  // requires.
  auto doc = std::make_shared<json>(parseJson(bytes, file));
  Fields top(*doc, file, {"symbols"});
  const json& symbols = top.array("symbols");
  // Each symbol a piece of its own, ahead of what was queued after this file.
  for (size_t i = symbols.size(); i-- > 0;)
    work.push_front([this, doc, v = &symbols[i], file, i] { symbol(*v, file, i + 1); });
}

// Builds one symbol completely and puts it in the library only when all its own checks have
// passed. Child symbols are not looked up yet, as they may be defined in a later file.
void Loader::symbol(const json& v, const Where& file, size_t number) {
  std::string peeked = peekString(v, "name");
  Where w = file.scope(peeked.empty() ? "symbol number " + std::to_string(number) : "symbol " + peeked);
  Fields f(v, w, {"name", "frames", "labels", "layers"});

  auto s = std::make_unique<Symbol>();
  s->name = f.name("name");
  // Names are unique over all files, and fileOf tells whether the earlier one is in this file or
  // in another.
  if (auto other = fileOf.find(s->name); other != fileOf.end()) {
    w.fail("another symbol " + s->name +
           (other->second == file.file() ? " comes earlier in this file" : " is in " + other->second));
  }
  // Must be set before labels and layers are read: both compare their frames with it, and a
  // placement without "frames" takes it as its last frame.
  s->frames = f.integer("frames", 1, kMaxFrames, 1);
  if (f.has("labels")) labels(*s, Fields::map(f.required("labels"), f.at("labels")));
  if (f.has("layers")) {
    const json& layers = f.array("layers");
    for (size_t i = 0; i < layers.size(); ++i) s->layers.push_back(layer(*s, layers[i], w, i + 1));
  }

  // Two children of one name on a frame would make lookup by name ambiguous.
  struct Named {
    // Points into s->layers, which is complete by now and does not change during this check.
    const Placement* p;
    std::string where;
  };
  std::map<std::string, std::vector<Named>> named;
  for (size_t l = 0; l < s->layers.size(); ++l) {
    const Layer& layer = s->layers[l];
    for (size_t i = 0; i < layer.placements.size(); ++i) {
      const Placement& p = layer.placements[i];
      if (p.name.empty()) continue;
      // Every earlier placement of the name is compared, not just the latest, since spans come in
      // no set order. The same name may be used again on other frames.
      for (const Named& earlier : named[p.name]) {
        // Both ends count: 1..5 and 5..9 share frame 5 and clash, while 1..4 and 5..9 do not.
        if (p.firstFrame <= earlier.p->lastFrame && earlier.p->firstFrame <= p.lastFrame) {
          w.scope(layerScope(l + 1, layer.name))
              .scope(placementScope(i + 1, p.name))
              .fail("the name is already taken by " + earlier.where + " on frames " +
                    std::to_string(earlier.p->firstFrame) + ".." + std::to_string(earlier.p->lastFrame));
        }
      }
      named[p.name].push_back({&p, layerScope(l + 1, layer.name) + ", placement " + std::to_string(i + 1)});
    }
  }

  fileOf[s->name] = file.file();
  lib->symbols[s->name] = std::move(s);
}

// Maps label names to frames, with at most one label on a frame. onFrame is the reverse map,
// needed only to find the label that already has a frame.
void Loader::labels(Symbol& s, const Fields& f) {
  std::map<int, std::string> onFrame;
  for (const auto& [label, frame] : f.value().items()) {
    Where w = f.at(label);
    asName(json(label), w);
    int n = asInteger(frame, w, 1, kMaxFrames);
    if (n > s.frames) {
      w.fail("frame " + std::to_string(n) + " is outside the symbol's " + std::to_string(s.frames) + " frames");
    }
    if (auto other = onFrame.find(n); other != onFrame.end()) {
      w.fail("labels " + other->second + " and " + label + " are both on frame " + std::to_string(n));
    }
    onFrame[n] = label;
    s.labels[label] = n;
  }
}

// The symbol is passed along for its name and frame count; its layers are still being filled while
// this runs. A layer may have no name and no placements.
Layer Loader::layer(const Symbol& s, const json& v, const Where& symbolWhere, size_t number) {
  std::string peeked = peekString(v, "name");
  Where w = symbolWhere.scope(layerScope(number, peeked));
  Fields f(v, w, {"name", "placements"});
  Layer layer;
  layer.name = f.string("name", "");
  if (f.has("placements")) {
    const json& list = f.array("placements");
    for (size_t i = 0; i < list.size(); ++i) layer.placements.push_back(placement(s, list[i], w, i + 1));
  }
  return layer;
}

// ---- Placements -----------------------------------------------------------------

// x, y, scaleX, scaleY, rotation, alpha; unset ones keep `base`.
Transform readTransform(const Fields& f, const Transform& base) {
  Transform t;
  t.x = f.number("x", kCoordinate, base.x);
  t.y = f.number("y", kCoordinate, base.y);
  t.scaleX = f.number("scaleX", kScale, base.scaleX);
  t.scaleY = f.number("scaleY", kScale, base.scaleY);
  t.rotation = f.number("rotation", kDegrees, base.rotation);
  t.alpha = f.number("alpha", kAlpha, base.alpha);
  return t;
}

std::string spanText(int first, int last) { return std::to_string(first) + ".." + std::to_string(last); }

// "frames": 3 or [3, 12]; the whole symbol when absent.
void readSpan(const Fields& f, const Symbol& s, Placement& p) {
  p.firstFrame = 1;
  p.lastFrame = s.frames;
  const json* v = f.find("frames");
  if (!v) return;
  Where w = f.at("frames");
  if (v->is_array() && v->size() == 2) {
    p.firstFrame = asInteger((*v)[0], w.field("first"), 1, kMaxFrames);
    p.lastFrame = asInteger((*v)[1], w.field("last"), 1, kMaxFrames);
  } else if (v->is_number()) {
    p.firstFrame = p.lastFrame = asInteger(*v, w, 1, kMaxFrames);
  } else {
    w.fail("expected a frame number or [first, last], got " + describe(*v));
  }
  std::string span = "frame span " + spanText(p.firstFrame, p.lastFrame);
  if (p.firstFrame > p.lastFrame) w.fail(span + " ends before it starts");
  if (p.lastFrame > s.frames) w.fail(span + " exceeds the symbol's " + std::to_string(s.frames) + " frames");
}

// The first keyframe is the placement's own transform at its first frame;
// "keys" adds later ones, each carrying over what it does not set.
void readKeys(const Fields& f, Placement& p) {
  p.keys = {{p.firstFrame, readTransform(f, Transform{})}};
  if (!f.has("keys")) return;
  const json& list = f.array("keys");
  for (size_t i = 0; i < list.size(); ++i) {
    Fields k(list[i], f.where().scope("key " + std::to_string(i + 1)), kKeyframeKeys);
    int frame = k.integer("frame", 1, kMaxFrames);
    // This refers into p.keys, which may move when it grows. It is used for the last time while
    // the new keyframe is being built, before push_back stores it.
    const Keyframe& previous = p.keys.back();
    if (frame > p.lastFrame) {
      k.at("frame").fail("frame " + std::to_string(frame) + " is outside the frame span " +
                         spanText(p.firstFrame, p.lastFrame));
    }
    // For the first entry of "keys" the previous frame is the span's first, so this also keeps
    // keys from coming before the span, or on its first frame.
    if (frame <= previous.frame) {
      k.at("frame").fail("frame " + std::to_string(frame) + " is not after " +
                         (i == 0 ? "the span's first frame " : "the previous key's frame ") +
                         std::to_string(previous.frame));
    }
    p.keys.push_back({frame, readTransform(k, previous.transform)});
  }
}

// Relative path data adds up: every point it reaches must still be a coordinate.
void checkPathPoints(const PathData& path, const Where& w) {
  for (size_t i = 0; i < path.size(); ++i) {
    for (double v : path[i].v) {
      if (std::isfinite(v) && v >= kCoordinate.lo && v <= kCoordinate.hi) continue;
      w.fail("segment " + std::to_string(i + 1) + " reaches " + formatNumber(v) + ", outside " +
             formatNumber(kCoordinate.lo) + ".." + formatNumber(kCoordinate.hi));
    }
  }
}

// The numbers come back in the order in which they are named here, which the Rect below relies on.
Rect readBox(const json& v, const Where& w) {
  std::vector<double> n =
      asNumbers(v, w, {{"x", kCoordinate}, {"y", kCoordinate}, {"width", kExtent}, {"height", kExtent}});
  return {n[0], n[1], n[2], n[3]};
}

// The font passed in is the starting point, and keys that are absent keep its values. That is how
// an emoji keeps its size when only "bold" is given.
Font readFont(const Fields& f, Font font) {
  font.family = f.string("family", font.family);
  if (font.family.empty()) f.at("family").fail("must not be empty");
  font.size = f.number("size", kFontSize, font.size);
  font.bold = f.boolean("bold", font.bold);
  font.italic = f.boolean("italic", font.italic);
  return font;
}

TextAlign readAlign(const json& v, const Where& w) {
  std::string s = asString(v, w);
  if (s == "left") return TextAlign::Left;
  if (s == "center") return TextAlign::Center;
  if (s == "right") return TextAlign::Right;
  // There is no return after this: fail() has to leave by throwing, and code throughout the loader
  // counts on it.
  w.fail("expected \"left\", \"center\" or \"right\", got " + inQuotes(s));
}

// Picks the one content, refuses keys that do not go with it, then reads the common values and
// builds either a primitive or a reference to a child symbol.
Placement Loader::placement(const Symbol& s, const json& v, const Where& layerWhere, size_t number) {
  std::string peeked = peekString(v, "name");
  Where w = layerWhere.scope(placementScope(number, peeked));
  Fields f(v, w, kPlacementKeys);

  std::vector<const Content*> shown;
  for (const Content& c : kContents) {
    if (f.has(c.key)) shown.push_back(&c);
  }
  if (shown.empty()) {
    w.fail(
        "says nothing to show (give one of symbol, rect, roundRect, ellipse, path, line, text, field, picture, emoji)");
  }
  if (shown.size() > 1) {
    w.fail("has both " + std::string(shown[0]->key) + " and " + std::string(shown[1]->key) +
           "; a placement shows one thing");
  }
  const Content& content = *shown.front();
  // A known key in the wrong place is an error, not ignored: "fill" on a line is refused, as is
  // "params" on a rect.
  for (const auto& [key, ignored] : f.value().items()) {
    if (key != content.key && !listed(kCommonKeys, key) && !listed(content.own, key)) {
      f.at(key).fail("does not apply to a " + std::string(content.key) + " placement");
    }
  }

  Placement p;
  // The order matters: keys need the span, and primitive() looks at p.name when it makes a text
  // field.
  if (f.has("name")) p.name = f.name("name");
  readSpan(f, s, p);
  readKeys(f, p);
  p.visible = f.boolean("visible", true);
  p.mouseEnabled = f.optionalBool("mouseEnabled");
  p.mouseChildren = f.optionalBool("mouseChildren");
  p.buttonMode = f.optionalBool("buttonMode");
  if (f.has("params")) p.paramsData = std::make_shared<const json>(asFreeObject(f.required("params"), f.at("params")));

  if (content.kind) {
    p.primitive = primitive(content, f, p);
  } else {
    p.symbol = f.name("symbol");
    // Recorded even when the symbol is already loaded, because checkReferences() builds the whole
    // graph of parents and children from these entries.
    uses.push_back({s.name, p.symbol, f.at("symbol")});
  }
  return p;
}

// Reads the looks shared by several kinds first, then the content's own value. Expects placement()
// to have refused the keys that do not suit the kind, so reading them all here simply yields
// defaults for the others.
std::shared_ptr<const Primitive> Loader::primitive(const Content& content, const Fields& f, const Placement& p) {
  auto prim = std::make_shared<Primitive>();
  prim->kind = *content.kind;
  const json& value = f.required(content.key);
  Where w = f.at(content.key);

  prim->fill = f.optionalColor("fill");
  if (f.has("stroke")) {
    Fields s = f.object("stroke", {"color", "width"});
    // A stroke must name its colour, while its width falls back to 1.
    prim->stroke = Stroke{asColor(s.required("color"), s.at("color")), s.number("width", kLineWidth, 1)};
  }
  prim->evenOdd = f.boolean("evenOdd", false);
  // Read ahead of the font because an emoji's default size comes from the box.
  if (f.has("box")) prim->box = readBox(f.required("box"), f.at("box"));
  if (prim->kind == PrimitiveKind::Emoji) {  // a glyph fills its box unless the font says otherwise
    // A box 40 high gives a font size of 40. The floor of 1 covers a flat box, and also a missing
    // one, which is still empty here and is refused further down by needBox().
    prim->style.font = Font{"emoji", std::max(1.0, prim->box.height), false, false};
    prim->style.align = TextAlign::Center;
  }
  if (f.has("font")) {
    prim->style.font = readFont(f.object("font", {"family", "size", "bold", "italic"}), prim->style.font);
  }
  if (auto color = f.optionalColor("color")) prim->style.color = *color;
  if (f.has("align")) prim->style.align = readAlign(f.required("align"), f.at("align"));
  prim->style.multiline = f.boolean("multiline", false);
  prim->style.middle = f.boolean("middle", false);

  auto needBox = [&]() {
    if (!f.has("box")) f.where().fail("missing \"box\" (the rectangle the " + std::string(content.key) + " sits in)");
  };
  switch (prim->kind) {
    case PrimitiveKind::Rect:
    case PrimitiveKind::Ellipse:
      prim->box = readBox(value, w);
      break;
    case PrimitiveKind::RoundRect: {
      std::vector<double> n = asNumbers(
          value, w,
          {{"x", kCoordinate}, {"y", kCoordinate}, {"width", kExtent}, {"height", kExtent}, {"radius", kExtent}});
      prim->box = {n[0], n[1], n[2], n[3]};
      prim->radius = n[4];
      break;
    }
    case PrimitiveKind::Path:
      // The parser knows only positions in the string, so its error is turned into one that also
      // names the placement.
      try {
        prim->path = parseSvgPath(asString(value, w));
      } catch (const SvgPathError& e) {
        w.fail(std::string("bad path data at ") + e.what());
      }
      checkPathPoints(prim->path, w);
      break;
    case PrimitiveKind::Line: {
      std::vector<double> n =
          asNumbers(value, w, {{"x1", kCoordinate}, {"y1", kCoordinate}, {"x2", kCoordinate}, {"y2", kCoordinate}});
      // A line is stored as a two-step path, so x1, y1 becomes the move and x2, y2 the end of the
      // line.
      prim->path = {{PathCommand::Op::Move, {n[0], n[1]}}, {PathCommand::Op::Line, {n[2], n[3]}}};
      if (!prim->stroke) f.where().fail("missing \"stroke\" (a line is only a stroke)");
      break;
    }
    case PrimitiveKind::Text:
    case PrimitiveKind::TextField:
      prim->source = textValue(value, w);
      prim->text = englishOf(prim->source);
      // source is kept only for a text from the catalog; a plain one is fully held by prim->text,
      // and its source is emptied.
      if (prim->source.key.empty()) prim->source = {};
      // A field may start out empty, but a text that shows nothing is taken as a mistake.
      if (prim->kind == PrimitiveKind::Text && prim->text.empty()) w.fail("must not be empty");
      needBox();
      if (prim->kind == PrimitiveKind::Text) break;
      if (p.name.empty()) f.where().fail("missing \"name\" (the code finds a field by its name)");
      break;
    case PrimitiveKind::Picture: {
      prim->picture = asName(value, w);
      // Works because the picture pieces ran earlier; the picture's size is needed right away for
      // the default box, so this lookup cannot wait for checkReferences().
      auto it = lib->pictures.find(prim->picture);
      if (it == lib->pictures.end()) {
        w.fail("unknown picture " + inQuotes(prim->picture) + suggestion(prim->picture, keysOf(lib->pictures)));
      }
      // Without a box the picture sits at 0, 0 in its own size: one of 64 by 32 pixels gets the
      // box 0, 0, 64, 32.
      if (!f.has("box")) prim->box = {0, 0, double(it->second->width()), double(it->second->height())};
      break;
    }
    case PrimitiveKind::Emoji: {
      prim->text = asString(value, w);
      if (prim->text.empty()) w.fail("must not be empty");
      needBox();
      break;
    }
  }
  // Line is not among these because it takes no fill and has already been required to have a
  // stroke.
  bool shape = prim->kind == PrimitiveKind::Rect || prim->kind == PrimitiveKind::RoundRect ||
               prim->kind == PrimitiveKind::Ellipse || prim->kind == PrimitiveKind::Path;
  if (shape && !prim->fill && !prim->stroke) {
    f.where().fail("missing \"fill\" or \"stroke\" (without either it draws nothing)");
  }
  return prim;
}

// ---- Across files ---------------------------------------------------------------

void Loader::checkReferences(const std::string& manifest) {
  if (!lib->symbol(lib->root)) {
    Where(manifest).field("root").fail("unknown symbol " + inQuotes(lib->root) +
                                       suggestion(lib->root, keysOf(lib->symbols)));
  }
  std::map<std::string, std::vector<const ChildUse*>> children;
  for (const ChildUse& use : uses) {
    if (!lib->symbol(use.child)) {
      use.where.fail("unknown symbol " + inQuotes(use.child) + suggestion(use.child, keysOf(lib->symbols)));
    }
    children[use.parent].push_back(&use);
  }

  // A symbol that contains itself would be instantiated forever; one that nests too deep or
  // makes too many instances would exhaust the stack or the memory when it is made. Each
  // symbol's depth and instance count come from its children's, each worked out once.
  enum class Mark { New, Open, Done };
  // New has not been visited, Open is on the current trail, Done has its final numbers. Meeting an
  // Open symbol again means a cycle, while a Done one is reused without walking it again.
  struct Made {
    Mark mark = Mark::New;
    int depth = 0;          // symbols on the longest chain down from here, itself included
    int64_t instances = 0;  // everything one instance of it makes, itself included
  };
  std::map<std::string, Made> made;
  std::vector<std::string> trail;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    made[name].mark = Mark::Open;
    trail.push_back(name);
    int depth = 1;
    // Starts with the symbol itself and its placements that are not child symbols, as the children
    // are added with all they make. Five placements, two of them symbols making 3 each: 1 + 5 - 2
    // = 4, then 4 + 3 + 3 = 10.
    int64_t instances = 1 + int64_t(placementsOf(name)) - int64_t(children[name].size());
    for (const ChildUse* use : children[name]) {
      // References into the map stay valid while visit() adds entries below, since std::map does
      // not move its elements.
      const Made& m = made[use->child];
      if (m.mark == Mark::Open) {
        std::string cycle;
        // Starts at the repeated symbol, not at the top of the trail: with A > B > C on the trail
        // and C using B, the message shows B > C > B.
        for (auto it = std::find(trail.begin(), trail.end(), use->child); it != trail.end(); ++it) cycle += *it + " > ";
        use->where.fail(use->child + " contains itself: " + cycle + use->child);
      }
      if (m.mark == Mark::New) {
        // Stops the recursion itself before it can go deeper than the limit. The depth test
        // further down is still needed for a chain that continues into a symbol already Done,
        // which is not walked again.
        if (trail.size() >= size_t(kMaxNesting)) {
          use->where.fail("symbols nest more than " + std::to_string(kMaxNesting) + " deep here, from " + trail.front() +
                          " down to " + use->child);
        }
        visit(use->child);
      }
      const Made& child = made[use->child];
      depth = std::max(depth, child.depth + 1);
      // Capped one above the limit, which is enough to show that it was passed. Counts can
      // multiply at each level of nesting, and without the cap they could overflow before a check
      // sees them.
      instances = std::min(instances + child.instances, kMaxInstances + 1);
      if (depth > kMaxNesting) {
        use->where.fail("symbols nest more than " + std::to_string(kMaxNesting) + " deep here, from " + name +
                        " down through " + use->child);
      }
      if (instances > kMaxInstances) {
        use->where.fail(name + " would make more than " + std::to_string(kMaxInstances) +
                        " objects (with what " + use->child + " makes)");
      }
    }
    trail.pop_back();
    made[name] = {Mark::Done, depth, instances};
  };
  for (const auto& [name, symbol] : lib->symbols) {
    if (made[name].mark == Mark::New) visit(name);
  }
}

// Counts placements in all layers over all frames, not just those shown together, and gives 0 for
// an unknown name.
size_t Loader::placementsOf(const std::string& name) const {
  size_t n = 0;
  if (const Symbol* s = lib->symbol(name))
    for (const Layer& layer : s->layers) n += layer.placements.size();
  return n;
}

}  // namespace

// Judges the text of a path without touching the disk; nullopt means nothing is wrong with it.
std::optional<std::string> artPathProblem(const std::string& path) {
  if (path.empty()) return "is empty";
  if (path.find('\\') != std::string::npos) return "uses \\ (write / between folders)";
  // A colon in second place is taken as a drive letter, so "C:/a.png" is absolute here, and so is
  // "C:a.png".
  if (path[0] == '/' || (path.size() > 1 && path[1] == ':')) {
    return "is absolute (paths are relative to the art folder)";
  }
  // Read as unsigned, because bytes above 0x7f, as in UTF-8 names, could be negative as plain char
  // and would count as control characters.
  for (unsigned char c : path) {
    if (c < ' ' || c == 0x7f) return "contains a control character";
  }
  size_t begin = 0;
  while (true) {
    size_t end = path.find('/', begin);
    std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // Covers both a doubled slash, as in "a//b", and a slash at the end, as in "a/".
    if (part.empty()) return "has an empty part";
    // Any ".." is refused, even in "a/../b", which would stay inside. Only a whole part counts, so
    // "a..b" is fine.
    if (part == "..") return "leaves the art folder";
    if (end == std::string::npos) return std::nullopt;
    begin = end + 1;
  }
}

// Lives on the heap behind ArtLoad's pointer, which gives the queued closures a fixed address for
// the Loader they captured.
struct ArtLoad::State {
  State(ArtReader read, ImageDecoder decode, const std::string& manifest) : loader(std::move(read), std::move(decode)) {
    loader.work.push_back([this, manifest] { loader.manifest(manifest); });
  }
  Loader loader;
  bool failed = false;
};

ArtLoad::ArtLoad(ArtReader read, ImageDecoder decode, const std::string& manifest)
    : state_(std::make_unique<State>(std::move(read), std::move(decode), manifest)) {}

// Defined here, where State is a complete type, as unique_ptr needs that to destroy it.
ArtLoad::~ArtLoad() = default;

// Runs one piece and tells whether more work is left. Calling it after the end, or after a
// failure, does nothing and returns false.
bool ArtLoad::step() {
  std::deque<std::function<void()>>& work = state_->loader.work;
  if (work.empty()) return false;
  // The piece leaves the queue before it runs, because it may push new work to the front. Popping
  // afterwards would drop the symbol just put there.
  std::function<void()> piece = std::move(work.front());
  work.pop_front();
  try {
    piece();
  } catch (...) {
    // An empty queue alone would look like a finished load, so the flag is what makes take()
    // refuse after a failure.
    work.clear();
    state_->failed = true;  // never hand over half a library
    throw;
  }
  return !work.empty();
}

// Gives nullptr while work is left or after a failure. The library is moved out, so a second call
// gets nullptr too.
std::unique_ptr<ArtLibrary> ArtLoad::take() {
  if (state_->failed || !state_->loader.work.empty()) return nullptr;
  return std::move(state_->loader.lib);
}

std::unique_ptr<ArtLibrary> loadArt(const ArtReader& read, const ImageDecoder& decode, const std::string& manifest) {
  ArtLoad load(read, decode, manifest);
  // An error thrown by a step goes straight to the caller, so take() is reached only with a
  // finished library.
  while (load.step()) {
  }
  return load.take();
}

namespace {

// A regular file's bytes, in one read of its size (a character at a time costs the browser
// build a second of start-up); nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> wholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Sized up front so that one read fills it; a read that comes up short fails the stream and
  // gives nullopt. An empty file gives an empty vector, which callers can tell from an unreadable
  // one.
  std::vector<uint8_t> bytes(std::filesystem::file_size(path, ec));
  if (ec || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace

// A bad path or one that leads outside throws ArtError, while a file that cannot be found or read
// gives nullopt. The resolved folder sits behind a shared pointer so that copies of the reader use
// the same one.
ArtReader folderReader(const std::string& dir) {
  // The folder's own resolved path, found once for all the files read from it.
  auto folder = std::make_shared<std::optional<std::filesystem::path>>();
  return [dir, folder](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    if (auto problem = artPathProblem(path)) throw ArtError("art path " + inQuotes(path) + " " + *problem);
    std::filesystem::path full = std::filesystem::path(dir) / path;
    // The path is plain, but a link inside the folder may still point out of it: resolve both.
    std::error_code ec;
    // Resolved at the first read, not when the reader is made. If that fails nothing is stored, so
    // the next read tries again.
    if (!*folder) {
      std::filesystem::path resolved = std::filesystem::canonical(dir, ec);
      if (ec) return std::nullopt;
      *folder = resolved;
    }
    std::filesystem::path real = std::filesystem::canonical(full, ec);
    if (ec) return std::nullopt;
    const std::filesystem::path& root = **folder;
    // Compares whole path parts, not characters: for the folder /art, the file /art2/a.png shares
    // the letters but not the part, and is refused. The folder must be used up entirely for the
    // file to count as inside.
    if (std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first != root.end())
      throw ArtError("art path " + inQuotes(path) + " leads out of the art folder (through a link)");
    // Opens the resolved path, the one that was just compared with the folder.
    return wholeFile(real);
  };
}

// Applies the same rules to the path's text as folderReader, then opens the joined path directly,
// with no step that resolves the folder or the file.
ArtReader packedFolderReader(const std::string& dir) {
  return [dir](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    if (auto problem = artPathProblem(path)) throw ArtError("art path " + inQuotes(path) + " " + *problem);
    return wholeFile(std::filesystem::path(dir) / path);
  };
}

}  // namespace rt
