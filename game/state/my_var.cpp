/*
 * Gives the class-level fields a second way in, by string, and restores them in bulk. Each list
 * here is generated by passing a small macro to KESTRIN_MYVAR_FIELDS, so one entry there feeds the
 * lookup table, both resets and the saved names. The table holds the address of the field itself,
 * so a write through set is seen at once by code that uses the field directly, and the other way
 * round. flag and setFlag go through get and set and add a debug line when the lookup fails.
 */
#include "game/state/my_var.h"

#include <map>

#include "runtime/log.h"

namespace game {
namespace {

struct Entry {
  // The active alternative fixes the field's kind. The pointer stays usable throughout the run
  // because the fields are static members.
  std::variant<bool*, int*, double*, std::string*> field;
  bool saved = false;
  MyVar::Value start;
};

// Built on the first call and shared afterwards. The entries are const but the fields they point
// to are not, which is how set can write through them.
const std::map<std::string, Entry>& table() {
  static const std::map<std::string, Entry> t = [] {
    std::map<std::string, Entry> m;
// The cast to the kind's type picks the variant alternative: IconCount starts as the literal 0 but
// has kind N, so double(0) is stored and startValue reports a number, not an integer.
#define KESTRIN_ENTRY(kind, name, start, reset, saved) m[#name] = Entry{&MyVar::name, saved, MyVar::Value(KESTRIN_TYPE_##kind(start))};
    KESTRIN_MYVAR_FIELDS(KESTRIN_ENTRY)
#undef KESTRIN_ENTRY
    return m;
  }();
  return t;
}

}  // namespace

void MyVar::reset_fun() {
#define KEEP
#define KESTRIN_RESET(kind, name, start, reset, saved) KESTRIN_RESET_##kind(name, reset)
// KEEP is defined as nothing, so for pframe no value arrives here and __VA_OPT__ drops the whole
// assignment. For bgf the value 1 arrives and gives bgf = 1; while the "" of ZoomCount still
// counts as a value and is assigned.
#define KESTRIN_ASSIGN(name, ...) __VA_OPT__(name = __VA_ARGS__;)
#define KESTRIN_RESET_B(name, reset) KESTRIN_ASSIGN(name, reset)
#define KESTRIN_RESET_I(name, reset) KESTRIN_ASSIGN(name, reset)
#define KESTRIN_RESET_N(name, reset) KESTRIN_ASSIGN(name, reset)
#define KESTRIN_RESET_T(name, reset) KESTRIN_ASSIGN(name, reset)
  KESTRIN_MYVAR_FIELDS(KESTRIN_RESET)
#undef KESTRIN_RESET_B
#undef KESTRIN_RESET_I
#undef KESTRIN_RESET_N
#undef KESTRIN_RESET_T
#undef KESTRIN_ASSIGN
#undef KESTRIN_RESET
#undef KEEP
}

// Uses the start column throughout, so KEEP plays no part: pause_clicked returns to false, and bgf
// to 0 where reset_fun gives 1. The store pointer so is not in the field list and stays open. Bare
// names resolve to the members, so a local variable named like a field would take the assignment
// instead.
void MyVar::startValues() {
#define KESTRIN_START(kind, name, start, reset, saved) name = start;
  KESTRIN_MYVAR_FIELDS(KESTRIN_START)
#undef KESTRIN_START
}

bool MyVar::has(const std::string& name) { return table().count(name) > 0; }

std::optional<MyVar::Value> MyVar::startValue(const std::string& name) {
  auto it = table().find(name);
  if (it == table().end()) return std::nullopt;
  // Read from the table, not from the live field, so it stays the same however far the game has
  // gone. loadFun uses it both as the default and as the kind a stored value must have.
  return it->second.start;
}

std::optional<MyVar::Value> MyVar::get(const std::string& name) {
  auto it = table().find(name);
  if (it == table().end()) return std::nullopt;
  // Hands out a copy, so a caller that holds on to it does not see later changes of the field.
  return std::visit([](auto* p) { return Value(*p); }, it->second.field);
}

bool MyVar::set(const std::string& name, const Value& value) {
  auto it = table().find(name);
  if (it == table().end()) return false;
  return std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        // The kinds must match exactly, nothing is converted: a Value holding the int 3 is refused
        // for IconCount, which is a double, and the field keeps its old value.
        if (const T* v = std::get_if<T>(&value)) {
          *p = *v;
          return true;
        }
        return false;
      },
      it->second.field);
}

bool MyVar::flag(const std::string& name) {
  auto v = get(name);
  // A field of another kind counts as a failed lookup too: flag("TopCount") writes the debug line
  // and returns false whatever the count is.
  if (!v || !std::holds_alternative<bool>(*v)) {
    rt::debugLine("no progress flag \"" + name + "\"");
    return false;
  }
  return std::get<bool>(*v);
}

void MyVar::setFlag(const std::string& name, bool on) {
  if (!set(name, on)) rt::debugLine("no progress flag \"" + name + "\" to set");
}

const std::vector<std::string>& MyVar::savedNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
// The list follows the field order: TopCount, TopCount1, HitClip, then skull_taken. saveFun and
// loadFun both walk it, so moving an entry moves its key. lastFrame is marked false because
// saveFun writes it separately.
#define KESTRIN_SAVED(kind, name, start, reset, saved) \
  if (saved) v.push_back(#name);
    KESTRIN_MYVAR_FIELDS(KESTRIN_SAVED)
#undef KESTRIN_SAVED
    return v;
  }();
  return names;
}

}  // namespace game
