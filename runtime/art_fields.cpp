/*
 * Turns the bytes of an art file into checked values, stopping at the first problem with an
 * ArtError that says where it sits. parseJson builds the document and leaves a mark in an object
 * that repeats a key; the Fields constructors and asFreeObject turn that mark into an error. A
 * Fields accessor looks up its key and hands the value, with the Where of that key, to the
 * matching conversion, which checks the type first and the range or form after it. Fields only
 * points into the document, so the document must outlive it.
 */
#include "runtime/art_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "runtime/art_loader.h"

namespace rt::artjson {

namespace {

// Left in an object by parseJson when one of its keys came twice (nlohmann
// keeps only the last value); the control character keeps it apart from real keys.
const std::string kDuplicateMark = "\001duplicate";

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

std::string describe(const json& v) {
  switch (v.type()) {
    case json::value_t::string: {
      std::string s = v.get<std::string>();
      if (s.size() <= 40) return inQuotes(s);
      // Leaves room for the dots: 37 bytes and "..." make 40. When the first dropped byte, s[37],
      // continues a character that began at byte 36, the cut moves back to 36 and that character
      // goes whole.
      size_t cut = 37;
      while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 character
      return inQuotes(s.substr(0, cut) + "...");
    }
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    case json::value_t::null: return "null";
    case json::value_t::number_float: return formatNumber(v.get<double>());
    // Whole numbers and booleans end up here and print as they do in JSON.
    default: return v.dump();
  }
}

namespace {

// Ends in Where::fail, which throws, so callers read the value right after their type check
// without a return in between.
[[noreturn]] void wrongType(const json& v, const Where& w, const char* expected) {
  w.fail(std::string("expected ") + expected + ", got " + describe(v));
}

// `depth` counts the objects and arrays around `v`, `v` itself included.
void rejectDuplicates(const json& v, const Where& w, int depth) {
  if (!v.is_object() && !v.is_array()) return;
  // Tested before going deeper, so the recursion is bounded too. Plain values returned above and
  // do not count as a level.
  if (depth > kMaxFreeDepth) w.fail("nested more than " + std::to_string(kMaxFreeDepth) + " deep");
  if (v.is_object()) {
    if (auto it = v.find(kDuplicateMark); it != v.end()) {
      w.fail("key " + inQuotes(it->get<std::string>()) + " is given twice");
    }
    for (const auto& [key, child] : v.items()) rejectDuplicates(child, w.field(key), depth + 1);
  } else {
    // Messages count elements from 1.
    for (size_t i = 0; i < v.size(); ++i) rejectDuplicates(v[i], w.field(std::to_string(i + 1)), depth + 1);
  }
}

// The cast matters: tolower is undefined for a negative char, which bytes of non-ASCII text can
// be.
std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Levenshtein distance over bytes, keeping one row of the table: after round i, row[j] is the cost
// of turning the first i bytes of `a` into the first j of `b`. Two swapped neighbours cost 2, as
// there is no step for a swap.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is the next column's diagonal, so it is saved before being overwritten.
      size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

// Works on a copy, so the caller's place stays as it was. Clearing inField_ makes the next field
// join with ", " instead of ".".
Where Where::scope(const std::string& part) const {
  Where w = *this;
  w.path_ += (w.path_.empty() ? "" : ", ") + part;
  w.inField_ = false;
  return w;
}

Where Where::field(std::string_view key) const {
  Where w = *this;
  w.path_ += (w.path_.empty() ? "" : w.inField_ ? "." : ", ") + std::string(key);
  w.inField_ = true;
  return w;
}

void Where::fail(const std::string& problem) const {
  throw ArtError(file_ + ": " + (path_.empty() ? "" : path_ + ": ") + problem);
}

std::string formatNumber(double v) {
  char buffer[32];
  // Below 1e15 a whole number has at most 15 digits, which fits the buffer. 12.0 gives "12", 2.5
  // gives "2.5", and 1e15 itself takes the other branch as "1e+15".
  if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
  }
  return buffer;
}

std::string suggestion(const std::string& word, const std::vector<std::string>& candidates) {
  std::string lw = lower(word);
  // Up to 4 bytes allow one edit, longer words two; best starts one above the limit because the
  // test below is strict. "widht" finds "width" at distance 2, while "flil" does not find "fill",
  // also 2 away.
  size_t limit = lw.size() <= 4 ? 1 : 2, best = limit + 1;
  const std::string* found = nullptr;
  for (const std::string& c : candidates) {
    size_t d = editDistance(lw, lower(c));
    // On a tie the earlier candidate stays. One that differs only in case has distance 0 and wins;
    // the word itself is never offered.
    if (d < best && c != word) {
      best = d;
      found = &c;
    }
  }
  return found ? " (did you mean " + inQuotes(*found) + "?)" : "";
}

double asNumber(const json& v, const Where& w, Range r) {
  if (!v.is_number()) wrongType(v, w, "a number");
  double d = v.get<double>();
  bool low = r.openLo ? d <= r.lo : d < r.lo;
  // The isfinite test is for NaN, which passes both comparisons.
  if (low || d > r.hi || !std::isfinite(d)) {
    w.fail((r.openLo ? "must be more than " + formatNumber(r.lo) + " and at most "
                     : "must be from " + formatNumber(r.lo) + " to ") +
           formatNumber(r.hi) + ", got " + formatNumber(d));
  }
  return d;
}

// Judged by value, not by spelling: 3.0 is accepted as 3, 3.5 is refused. The range test must
// precede the conversion, since turning a double that does not fit into an int is undefined.
int asInteger(const json& v, const Where& w, int lo, int hi) {
  if (!v.is_number()) wrongType(v, w, "a whole number");
  double d = v.get<double>();
  if (d != std::floor(d)) wrongType(v, w, "a whole number");
  if (d < lo || d > hi) {
    w.fail("must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + formatNumber(d));
  }
  return int(d);
}

bool asBool(const json& v, const Where& w) {
  if (!v.is_boolean()) wrongType(v, w, "true or false");
  return v.get<bool>();
}

std::string asString(const json& v, const Where& w) {
  if (!v.is_string()) wrongType(v, w, "a string");
  return v.get<std::string>();
}

std::string asName(const json& v, const Where& w) {
  std::string s = asString(v, w);
  if (s.empty()) w.fail("must not be empty");
  // Read as unsigned, bytes from 0x80 up are above ' ', so names may hold non-ASCII letters.
  for (unsigned char c : s) {
    if (c <= ' ' || c == 0x7f) w.fail("name " + inQuotes(s) + " must not contain spaces or control characters");
  }
  return s;
}

Color asColor(const json& v, const Where& w) {
  std::string s = asString(v, w);
  // Does not return, because fail throws; the code after each call relies on that.
  auto bad = [&]() { w.fail("bad colour " + inQuotes(s) + " (use #rgb, #rgba, #rrggbb or #rrggbbaa)"); };
  if (s.size() < 4 || s[0] != '#') bad();
  std::string hex = s.substr(1);
  // Has to come before stoul, which would itself accept a sign or a "0x" prefix.
  if (!std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); })) bad();
  if (hex.size() == 3 || hex.size() == 4) {  // #rgb(a): each digit doubled
    std::string wide;
    for (char c : hex) wide += {c, c};
    hex = wide;
  }
  // Catches five and seven digits, which the tests above let through. "#f808" has become
  // "ff880088" by now: colour ff8800, alpha 136 / 255, about 0.53.
  if (hex.size() != 6 && hex.size() != 8) bad();
  uint32_t rgb = uint32_t(std::stoul(hex.substr(0, 6), nullptr, 16));
  double alpha = hex.size() == 8 ? std::stoul(hex.substr(6, 2), nullptr, 16) / 255.0 : 1.0;
  return Color::fromRgb(rgb, alpha);
}

const json& asArray(const json& v, const Where& w) {
  if (!v.is_array()) wrongType(v, w, "an array");
  return v;
}

// Checks the whole tree at once, because the value is handed on raw and no Fields will look at the
// objects inside it. The object itself is level 1.
const json& asFreeObject(const json& v, const Where& w) {
  if (!v.is_object()) wrongType(v, w, "an object");
  rejectDuplicates(v, w, 1);
  return v;
}

std::vector<double> asNumbers(const json& v, const Where& w, std::initializer_list<Part> parts) {
  std::string shape = "[";
  for (const Part& p : parts) shape += (shape.size() > 1 ? ", " : "") + std::string(p.name);
  shape += "]";
  if (!v.is_array()) wrongType(v, w, shape.c_str());
  // The lengths must agree before the loop, which indexes `v` by the count of parts.
  if (v.size() != parts.size()) w.fail("expected " + shape + ", got " + std::to_string(v.size()) + " numbers");
  std::vector<double> out;
  size_t i = 0;
  for (const Part& p : parts) out.push_back(asNumber(v[i++], w.field(p.name), p.range));
  return out;
}

namespace {

// Builds the document in one pass over the bytes, as json::parse would, and
// also stops at nesting beyond kMaxJsonDepth and marks each object that gives
// a key twice (nlohmann keeps only the last value; the mark keeps the fact for
// Fields). An object inside a value that a repeated key replaced is gone from
// the document with its mark; the object that repeated the key carries one.
// (nlohmann's own parse callbacks would do this too, but they rescan a parent
// array at the end of every object in it, which makes long lists quadratic.)
class CheckedParse : public nlohmann::json_sax<json> {
 public:
  json doc;
  std::string error;

  bool null() override { return put(nullptr); }
  bool boolean(bool v) override { return put(v); }
  bool number_integer(number_integer_t v) override { return put(v); }
  bool number_unsigned(number_unsigned_t v) override { return put(v); }
  bool number_float(number_float_t v, const string_t&) override { return put(v); }
  bool string(string_t& v) override { return put(std::move(v)); }
  bool binary(binary_t& v) override { return put(json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(json::object(), true); }
  bool start_array(std::size_t) override { return open(json::array(), false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    Level& l = levels_.back();
    // insert copies the key, so it can still be moved into lastKey below. Only the first repeated
    // key is marked; later repeats in the same object leave the mark alone.
    if (!l.keys.insert(k).second && !l.duplicate) {
      l.duplicate = true;
      (*l.value)[kDuplicateMark] = k;
    }
    l.lastKey = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();  // "[json.exception.parse_error.101] parse error at line 1, ..."
    if (auto end = error.find("] "); error.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
      error = error.substr(end + 2);
    }
    return false;
  }

 private:
  // One container still open. `value` points into the document and stays valid because a parent
  // gains no elements until its child is closed; only then can a push_back move the array's
  // contents.
  struct Level {
    json* value = nullptr;
    bool object = false;
    std::set<std::string> keys;
    std::string lastKey;
    bool duplicate = false;
  };

  // Where a value that starts now goes: the document, under the last key, or at an array's end.
  json* place(json v) {
    if (levels_.empty()) {
      doc = std::move(v);
      return &doc;
    }
    Level& l = levels_.back();
    // A repeated key overwrites the earlier value here.
    if (l.object) return &((*l.value)[l.lastKey] = std::move(v));
    l.value->push_back(std::move(v));
    return &l.value->back();
  }
  bool put(json v) {
    place(std::move(v));
    return true;
  }
  bool open(json container, bool object) {
    // With 256 containers open the next is refused before it is placed. Returning false stops the
    // parser, and the text in `error` becomes the message.
    if (levels_.size() >= size_t(kMaxJsonDepth)) {
      error = "values nested more than " + std::to_string(kMaxJsonDepth) + " deep";
      return false;
    }
    json* at = place(std::move(container));
    Level& l = levels_.emplace_back();
    l.value = at;
    l.object = object;
    return true;
  }
  bool close() {
    levels_.pop_back();
    return true;
  }

  std::vector<Level> levels_;
};

}  // namespace

// A repeated key does not fail here; it surfaces once the marked object is read. The fallback text
// covers a parse that stops without leaving a message.
json parseJson(const std::vector<uint8_t>& bytes, const Where& where) {
  CheckedParse parse;
  if (!json::sax_parse(bytes.begin(), bytes.end(), &parse) || !parse.error.empty()) {
    where.fail("not valid JSON: " + (parse.error.empty() ? std::string("cannot be read") : parse.error));
  }
  return std::move(parse.doc);
}

Fields::Fields(const json& value, const Where& where) : obj_(&value), where_(where) {
  if (!value.is_object()) wrongType(value, where, "an object");
  if (auto it = value.find(kDuplicateMark); it != value.end()) {
    where.fail("key " + inQuotes(it->get<std::string>()) + " is given twice");
  }
}

// The delegated constructor runs first, so a repeated key is reported as such and its mark never
// shows up as an unknown key.
Fields::Fields(const json& value, const Where& where, const Keys& known) : Fields(value, where) {
  for (const auto& [key, ignored] : value.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    std::vector<std::string> candidates(known.begin(), known.end());
    where.fail("unknown key " + inQuotes(key) + suggestion(key, candidates));
  }
}

Fields Fields::map(const json& value, const Where& where) { return Fields(value, where); }

// nullptr means the key is absent. A key given as null yields a pointer to a JSON null, so it gets
// no fallback and fails the type check instead.
const json* Fields::find(std::string_view key) const {
  auto it = obj_->find(key);
  return it == obj_->end() ? nullptr : &*it;
}

const json& Fields::required(std::string_view key) const {
  const json* v = find(key);
  // Reported at the object, since the key has no place of its own; fail throws, so `v` is set
  // below.
  if (!v) where_.fail("missing " + inQuotes(key));
  return *v;
}

double Fields::number(std::string_view key, Range r) const { return asNumber(required(key), at(key), r); }
// The fallback is returned unchecked and may lie outside the range.
double Fields::number(std::string_view key, Range r, double fallback) const {
  const json* v = find(key);
  return v ? asNumber(*v, at(key), r) : fallback;
}
int Fields::integer(std::string_view key, int lo, int hi) const { return asInteger(required(key), at(key), lo, hi); }
int Fields::integer(std::string_view key, int lo, int hi, int fallback) const {
  const json* v = find(key);
  return v ? asInteger(*v, at(key), lo, hi) : fallback;
}
bool Fields::boolean(std::string_view key, bool fallback) const { return optionalBool(key).value_or(fallback); }
// Keeps an absent key apart from one given as false.
std::optional<bool> Fields::optionalBool(std::string_view key) const {
  const json* v = find(key);
  if (!v) return std::nullopt;
  return asBool(*v, at(key));
}
std::string Fields::string(std::string_view key) const { return asString(required(key), at(key)); }
std::string Fields::string(std::string_view key, const std::string& fallback) const {
  const json* v = find(key);
  return v ? asString(*v, at(key)) : fallback;
}
std::string Fields::name(std::string_view key) const { return asName(required(key), at(key)); }
std::optional<Color> Fields::optionalColor(std::string_view key) const {
  const json* v = find(key);
  if (!v) return std::nullopt;
  return asColor(*v, at(key));
}
const json& Fields::array(std::string_view key) const { return asArray(required(key), at(key)); }
Fields Fields::object(std::string_view key, const Keys& known) const { return Fields(required(key), at(key), known); }

}  // namespace rt::artjson
