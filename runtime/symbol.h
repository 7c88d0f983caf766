// What a symbol of the art is: frame count, labels and layers of placements.
// Shared, read-only, by every instance made from it; an instance keeps only its
// playhead, children and transform (see movie_clip.h).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace rt {

enum class PrimitiveKind { Rect, RoundRect, Ellipse, Path, Line, Text, TextField, Picture, Emoji };

enum class TextAlign { Left, Center, Right };

struct Font {
  std::string family = "DejaVu Sans";
  double size = 12;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

struct TextStyle {
  Font font;
  Color color;
  TextAlign align = TextAlign::Left;
  bool multiline = false;  // wrap words inside the box
  bool middle = false;     // the lines sit in the middle of the box's height, not at its top
};

struct Stroke {
  Color color;
  double width = 1;
};

// One segment of an outline; coordinates in the primitive's own space.
struct PathCommand {
  enum class Op { Move, Line, Quad, Cubic, Close } op = Op::Move;
  double v[6] = {0, 0, 0, 0, 0, 0};  // Move/Line: x y; Quad: cx cy x y; Cubic: c1x c1y c2x c2y x y
};
using PathData = std::vector<PathCommand>;

// A drawn leaf. `box` is the extent for rect, rounded rect, ellipse, text,
// text field, picture and emoji; `path` holds path and line outlines.
struct Primitive {
  PrimitiveKind kind = PrimitiveKind::Rect;
  Rect box;
  double radius = 0;            // rounded rect corners
  PathData path;                // path, line
  bool evenOdd = false;         // fill rule of a path
  std::optional<Color> fill;
  std::optional<Stroke> stroke;
  std::string text;             // text, the initial text of a field (in English), the emoji glyph
  Text source;                  // a text or field that names a key: the key and its placeholders
  TextStyle style;              // text, text field, emoji (font size)
  std::string picture;          // picture name in the library
};

struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool operator==(const Transform&) const = default;
  Matrix matrix() const { return Matrix::translation(x, y) * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY); }
};

struct Keyframe {
  int frame = 1;
  Transform transform;
};

// One child of a symbol over a span of its frames: a child symbol or a primitive.
struct Placement {
  int firstFrame = 1;
  int lastFrame = 1;
  std::string name;                          // instance name, may be empty
  std::string symbol;                        // child symbol; empty for a primitive
  std::shared_ptr<const Primitive> primitive;  // set for a primitive
  std::vector<Keyframe> keys;                // sorted by frame, first at firstFrame; never empty
  bool visible = true;
  std::optional<bool> mouseEnabled;          // unset: the class or the runtime default decides
  std::optional<bool> mouseChildren;
  std::optional<bool> buttonMode;            // hand cursor
  // Component parameters for the bound class: an object, empty when the art gives none. Kept
  // behind a pointer so that the many files that see a placement need not parse the JSON library.
  std::shared_ptr<const nlohmann::json> paramsData;
  const nlohmann::json& params() const;

  bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
  bool animated() const { return keys.size() > 1; }
  // Transform at a frame: linear between keyframes, held after the last one.
  Transform at(int frame) const;
};

struct Layer {
  std::string name;
  std::vector<Placement> placements;
};

// A run of static, unnamed primitives on one layer with the same frame span:
// drawn (and rasterised) as one shape. Built by finishSymbol().
struct StaticGroup {
  int firstFrame = 1, lastFrame = 1;
  std::vector<const Placement*> parts;
};

// What a frame shows, bottom to top: each item is a child placement or a static group.
struct DisplayItem {
  int z = 0;                          // stable order key inside the symbol
  const Placement* placement = nullptr;
  const StaticGroup* group = nullptr;
  int firstFrame() const { return placement ? placement->firstFrame : group->firstFrame; }
  int lastFrame() const { return placement ? placement->lastFrame : group->lastFrame; }
};

struct Symbol {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;  // label -> frame
  std::vector<Layer> layers;          // bottom to top

  // Derived by finishSymbol(); stable addresses (the symbol is not copied after).
  std::vector<std::unique_ptr<StaticGroup>> groups;
  std::vector<DisplayItem> items;     // in z order

  std::optional<int> frameOf(const std::string& label) const;
  // Label in force at a frame: the nearest label at or before it ("" if none).
  std::string labelAt(int frame) const;
};

// Fills `groups` and `items` from the layers. Call once, after the layers are final.
void finishSymbol(Symbol& symbol);

}  // namespace rt
