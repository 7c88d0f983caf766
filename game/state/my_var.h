// MyVar: the one record of the game's progress. Its fields are class-level,
// one copy for the run; every clip reads and writes them by name. Scene
// clips keep no state of their own and rebuild their look from these flags.
// Also reachable by built names ("skull" + k + "_hit") through the lookup.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/state/my_var_fields.h"
#include "runtime/store.h"

namespace game {

struct MyVar {
#define KESTRIN_TYPE_B bool
#define KESTRIN_TYPE_I int
#define KESTRIN_TYPE_N double
#define KESTRIN_TYPE_T std::string
#define KESTRIN_DECLARE(kind, name, start, reset, saved) static inline KESTRIN_TYPE_##kind name = start;
  KESTRIN_MYVAR_FIELDS(KESTRIN_DECLARE)
#undef KESTRIN_DECLARE

  // The local store of the saved game ("kestrin"), opened with the run.
  static inline std::shared_ptr<rt::Store> so;

  // Back to a new game (bgf becomes 1; pframe, pause_clicked and so stay).
  static void reset_fun();
  // Back to the values of a fresh application start (a new run).
  static void startValues();

  // Lookup by name. A field is a boolean, an integer, a number or a text.
  using Value = std::variant<bool, int, double, std::string>;
  static bool has(const std::string& name);
  // A field's value in a fresh run.
  static std::optional<Value> startValue(const std::string& name);
  static std::optional<Value> get(const std::string& name);
  // False when there is no such field or the value's kind is not the field's.
  static bool set(const std::string& name, const Value& value);
  // Convenience for the built names of boolean flags; unknown names read false.
  static bool flag(const std::string& name);
  static void setFlag(const std::string& name, bool on);

  // The names saveFun writes from this record, in order.
  static const std::vector<std::string>& savedNames();
};

}  // namespace game
