/*
 * Links MyVar's boolean flags with their names in both directions, through one table generated
 * from the MyVar field list.
 */
#include "game/progress/clip_steps.h"

#include "game/state/my_var.h"

namespace game::progress {

namespace {
#define KESTRIN_FLAG_B(name) {#name, &MyVar::name},
// Kinds other than B expand to nothing, since the table can only point at bool fields.
#define KESTRIN_FLAG_I(name)
#define KESTRIN_FLAG_N(name)
#define KESTRIN_FLAG_T(name)
#define KESTRIN_FLAG(kind, name, start, reset, saved) KESTRIN_FLAG_##kind(name)
struct FlagField {
  const char* name;
  bool* field;
};
const FlagField kFlags[] = {KESTRIN_MYVAR_FIELDS(KESTRIN_FLAG)};
#undef KESTRIN_FLAG
#undef KESTRIN_FLAG_B
#undef KESTRIN_FLAG_I
#undef KESTRIN_FLAG_N
#undef KESTRIN_FLAG_T
}  // namespace

bool& hitFlag(const Step& step) {
  if (!step.sets.empty())
    for (const FlagField& f : kFlags)
      if (step.sets.front() == f.name) return *f.field;
  // Steps that set nothing, or whose first name is not in the table, all get this one bool.
  static bool unknown = false;
  return unknown;
}

const char* flagName(const bool* flag) {
  for (const FlagField& f : kFlags)
    if (f.field == flag) return f.name;
  return "";
}

}  // namespace game::progress
