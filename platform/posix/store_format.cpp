/*
 * Turns a map of typed values into JSON text and back. Writing wraps each value in a one-member
 * object that names its type. Reading checks, in this order, the size, NUL bytes, the JSON syntax,
 * the format number, each entry, the number of values and the size of the text when written again.
 * The first check that fails ends the read with nullopt and a reason in `why`, so a caller gets
 * all the values or none.
 */
#include "platform/posix/store_format.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace plat {
namespace {

using nlohmann::json;
using Values = StoreValues;

// Writer and reader share this number: raising it makes decode refuse texts already saved, unless
// an upgrade step runs before its comparison.
constexpr int kFormat = 1;

// Gathers the call operators of several lambdas so that std::visit can choose by the held type.
// The exact match wins: a bool goes to the bool lambda, not to the int64_t or double one it could
// convert to.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// The JSON library dumps NaN and the infinities as null, which asNumber refuses, so they travel as
// text.
json encodeNumber(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  return d;
}

json encode(const Values& values) {
  json out = json::object();
  for (const auto& [key, value] : values) {
    // A braced list made only of pairs that start with a string becomes a JSON object:
    // json{{"int", 5}} is {"int": 5}, not an array.
    out[key] = std::visit(Overload{
                              [](std::monostate) { return json{{"handle", nullptr}}; },
                              [](bool b) { return json{{"bool", b}}; },
                              [](int64_t i) { return json{{"int", i}}; },
                              [](double d) { return json{{"number", encodeNumber(d)}}; },
                              [](const std::string& s) { return json{{"text", s}}; },
                              [](const std::vector<int64_t>& v) { return json{{"ints", v}}; },
                          },
                          value);
  }
  return json{{"format", kFormat}, {"values", std::move(out)}};
}

// The parser stores a non-negative integer as unsigned and a negative one as signed, hence two
// branches. 9223372036854775808, one above the int64_t maximum, is refused instead of wrapping to
// a negative value; 5.0 is a float and is refused too.
std::optional<int64_t> asInt(const json& j) {
  if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<int64_t>();
  if (j.is_number_unsigned() && j.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
    return int64_t(j.get<uint64_t>());
  return std::nullopt;
}

// Integers pass as well, so a "number" written as 3 reads as 3.0.
std::optional<double> asNumber(const json& j) {
  if (j.is_number()) return j.get<double>();
  if (j == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (j == "inf") return std::numeric_limits<double>::infinity();
  if (j == "-inf") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

// The value of one tagged entry, or nullopt with `why` set.
std::optional<rt::StoreValue> decodeValue(const json& entry, std::string& why) {
  if (!entry.is_object() || entry.size() != 1) {
    why = "expected an object with one type name";
    return std::nullopt;
  }
  const std::string& tag = entry.begin().key();
  const json& v = entry.begin().value();
  // A known tag with the wrong content falls through these tests to the lookup at the end, which
  // words the reason.
  if (tag == "handle" && v.is_null()) return rt::StoreValue{std::monostate{}};
  if (tag == "bool" && v.is_boolean()) return rt::StoreValue{v.get<bool>()};
  if (tag == "int") {
    if (auto i = asInt(v)) return rt::StoreValue{*i};
  }
  if (tag == "number") {
    if (auto d = asNumber(v)) return rt::StoreValue{*d};
  }
  if (tag == "text" && v.is_string()) return rt::StoreValue{v.get<std::string>()};
  if (tag == "ints" && v.is_array()) {
    std::vector<int64_t> list;
    for (const json& item : v) {
      auto i = asInt(item);
      if (!i) {
        why = "\"ints\" holds a non-integer";
        return std::nullopt;
      }
      list.push_back(*i);
    }
    return rt::StoreValue{std::move(list)};
  }
  // Tells a wrong value from a wrong tag: {"bool": 1} gives "bool" holds a number, while a tag not
  // listed here is an unknown type. A new type needs its name here too.
  static const char* const known[] = {"handle", "bool", "int", "number", "text", "ints"};
  for (const char* k : known) {
    if (tag == k) {
      why = "\"" + tag + "\" holds a " + v.type_name();
      return std::nullopt;
    }
  }
  why = "unknown type \"" + tag + "\"";
  return std::nullopt;
}

std::optional<Values> decode(const json& doc, std::string& why) {
  if (!doc.is_object()) {
    why = std::string("expected an object at the top, found ") + doc.type_name();
    return std::nullopt;
  }
  auto format = doc.find("format");
  if (format == doc.end() || !asInt(*format)) {
    why = "no \"format\" number";
    return std::nullopt;
  }
  int64_t version = *asInt(*format);
  // Older formats would be upgraded here, step by step; 1 is the first.
  if (version != kFormat) {
    why = "format " + std::to_string(version) + " is not one this program reads (it reads " + std::to_string(kFormat) + ")";
    return std::nullopt;
  }
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) {
    why = "no \"values\" object";
    return std::nullopt;
  }
  Values out;
  for (const auto& [key, entry] : values->items()) {
    std::string whyValue;
    auto value = decodeValue(entry, whyValue);
    if (!value) {
      why = "value \"" + key + "\": " + whyValue;
      return std::nullopt;
    }
    out.emplace(key, std::move(*value));
  }
  return out;
}

}  // namespace

// Indent 1 puts each list item on its own line. Invalid UTF-8 is replaced by U+FFFD where the
// default handler would throw. Keys come out sorted, so equal maps give equal text.
std::string encodeStoreText(const StoreValues& values) {
  return encode(values).dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<StoreValues> decodeStoreText(const std::string& text, std::string& why) {
  if (text.size() > kMaxStoreBytes) {
    why = "too large (" + std::to_string(text.size()) + " bytes, the limit is 16 MB)";
    return std::nullopt;
  }
  // The JSON reader would take a NUL as the end of the text and drop what follows.
  if (size_t nul = text.find('\0'); nul != std::string::npos) {
    why = "a NUL byte at byte " + std::to_string(nul);
    return std::nullopt;
  }
  json doc;
  try {
    // parse_error derives from json::exception, so its handler has to come first to report the
    // byte.
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    why = "not JSON (at byte " + std::to_string(e.byte) + ")";
    return std::nullopt;
  } catch (const json::exception& e) {  // out_of_range for a number such as 1e400, and the like
    why = std::string("not readable JSON (") + e.what() + ")";
    return std::nullopt;
  }
  auto values = decode(doc, why);
  if (!values) return values;
  if (values->size() > kMaxStoreValues) {
    why = std::to_string(values->size()) + " values, more than the " + std::to_string(kMaxStoreValues) + " a store may hold";
    return std::nullopt;
  }
  // Compact input can grow: an item "1," of two bytes is written as seven (line break, four
  // spaces, digit, comma), so three million of them go from about 6 million to 21 million bytes.
  if (size_t written = encodeStoreText(*values).size(); written > kMaxStoreBytes) {
    why = "it would be written back as " + std::to_string(written) + " bytes, more than the 16 MB it may take";
    return std::nullopt;
  }
  return values;
}

}  // namespace plat
