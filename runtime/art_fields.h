// Reading checked values out of the art's JSON. Every reader knows where its
// value sits, so a bad value fails with a message that names the file, the
// scope and the field: "symbols/rooms.json: symbol Demo, layer 1, placement 2,
// stroke.width: must be more than 0 and at most 1000, got 0". Used by the art
// loader; kept apart so the loader reads as the format it checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/geometry.h"

namespace rt::artjson {

using nlohmann::json;

// Where a value sits in the art, for messages. Scopes are joined with ", ",
// fields nest with ".": scope("symbol Demo").field("stroke").field("width")
// reads "symbol Demo, stroke.width".
class Where {
 public:
  explicit Where(std::string file) : file_(std::move(file)) {}
  Where scope(const std::string& part) const;
  Where field(std::string_view key) const;
  const std::string& file() const { return file_; }
  // "file: scopes, field: problem"; throws ArtError.
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  std::string file_, path_;
  bool inField_ = false;
};

// Allowed values of a number; `openLo` excludes `lo` itself ("more than 0").
struct Range {
  double lo, hi;
  bool openLo = false;
};

inline constexpr Range kCoordinate{-1e6, 1e6};
inline constexpr Range kExtent{0, 1e6};          // widths, heights, radii
inline constexpr Range kScale{-1000, 1000};
inline constexpr Range kDegrees{-1e6, 1e6};
inline constexpr Range kAlpha{0, 1};
inline constexpr Range kLineWidth{0, 1000, true};
inline constexpr Range kFontSize{0, 1000, true};

// Checked conversions of one value; each fails through `w`.
double asNumber(const json& v, const Where& w, Range r);
int asInteger(const json& v, const Where& w, int lo, int hi);
bool asBool(const json& v, const Where& w);
std::string asString(const json& v, const Where& w);
// A name the code looks up (symbol, instance, picture, sound, label): not
// empty, no white space or control characters.
std::string asName(const json& v, const Where& w);
// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
Color asColor(const json& v, const Where& w);
const json& asArray(const json& v, const Where& w);
// How deep objects and arrays may nest in an art file, and inside a class's params.
inline constexpr int kMaxJsonDepth = 256;
inline constexpr int kMaxFreeDepth = 32;

// A JSON object handed on as it is (a class's params): any keys, but none twice, nested at
// most kMaxFreeDepth deep.
const json& asFreeObject(const json& v, const Where& w);

struct Part {
  std::string_view name;
  Range range;
};
// A fixed-length array of numbers such as [x, y, width, height]; a bad
// element is named by its part ("rect.height").
std::vector<double> asNumbers(const json& v, const Where& w, std::initializer_list<Part> parts);

// " (did you mean "fill"?)" when a candidate is a likely typo of `word`, else "".
std::string suggestion(const std::string& word, const std::vector<std::string>& candidates);

// A short picture of a value for "expected ..., got ..." messages: "\"12\"",
// "2.5", "true", "an array".
std::string describe(const json& v);

// Number for messages: whole numbers without a fraction.
std::string formatNumber(double v);

// Parses a file's bytes as JSON; fails on bad JSON. A key given twice in one
// object is remembered in that object, and Fields reports it with its place.
json parseJson(const std::vector<uint8_t>& bytes, const Where& where);

// One JSON object being read. The constructor rejects a value that is not an
// object, keys outside `known` and keys given twice; the accessors read one
// field each, required (fails with `missing "key"`) or with a fallback.
class Fields {
 public:
  using Keys = std::vector<std::string_view>;
  Fields(const json& value, const Where& where, const Keys& known);
  // An object whose keys are data (label names, picture names): any key.
  static Fields map(const json& value, const Where& where);

  const Where& where() const { return where_; }
  Where at(std::string_view key) const { return where_.field(key); }
  const json& value() const { return *obj_; }
  bool has(std::string_view key) const { return find(key) != nullptr; }
  const json* find(std::string_view key) const;
  const json& required(std::string_view key) const;

  double number(std::string_view key, Range r) const;
  double number(std::string_view key, Range r, double fallback) const;
  int integer(std::string_view key, int lo, int hi) const;
  int integer(std::string_view key, int lo, int hi, int fallback) const;
  bool boolean(std::string_view key, bool fallback) const;
  std::optional<bool> optionalBool(std::string_view key) const;
  std::string string(std::string_view key) const;
  std::string string(std::string_view key, const std::string& fallback) const;
  std::string name(std::string_view key) const;
  std::optional<Color> optionalColor(std::string_view key) const;
  const json& array(std::string_view key) const;
  Fields object(std::string_view key, const Keys& known) const;

 private:
  Fields(const json& value, const Where& where);
  const json* obj_;
  Where where_;
};

}  // namespace rt::artjson
