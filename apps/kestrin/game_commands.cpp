/*
 * Registers on a Driver the words that read and change the game. Most handlers keep a reference to
 * the runtime, so it must outlive them, and they look the root up through gameRoot when they run,
 * which turns a wrong root into an `error:` line. Values go out through showOne, and `set flag`
 * comes back in through parseFor, which holds the text to the kind the flag already has.
 */
#include "apps/kestrin/game_commands.h"

#include "apps/kestrin/game_state.h"
#include "apps/kestrin/inventory_commands.h"
#include "apps/kestrin/language_commands.h"
#include "apps/kestrin/player_commands.h"

#include <cmath>

#include "game/effects/snow_effect.h"
#include "game/progress/hint.h"
#include "game/ui/hints/what_now.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace app {
namespace {

// A runtime with no root ends here too, since a dynamic_cast of a null pointer gives null.
game::Ads& gameRoot(rt::Runtime& runtime) {
  auto* root = dynamic_cast<game::Ads*>(runtime.root());
  if (!root) throw Driver::Error{"this art's root is not the game's root clip"};
  return *root;
}

// One way of writing every value the game holds: flags, root fields and the
// saved game's entries (a handle, stored as nothing, reads "nothing").
std::string showOne(const auto& x) {
  using T = std::decay_t<decltype(x)>;
  // The order of the tests matters: bool is an integral type too, so after the integral branch a
  // true flag would read "1". The branches must stay `if constexpr`, because to_string does not
  // compile for a list.
  if constexpr (std::is_same_v<T, std::monostate>) return "nothing";
  else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
  else if constexpr (std::is_same_v<T, double>) return Driver::formatNumber(x);
  else if constexpr (std::is_same_v<T, std::string>) return x;
  else if constexpr (std::is_integral_v<T>) return std::to_string(x);
  else {  // a list of ids, separated by single spaces
    // The ids 3 and 7 give "3 7"; an empty list gives an empty string.
    std::string s;
    for (auto i : x) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
  }
}

template <class... Kinds>
std::string show(const std::variant<Kinds...>& v) {
  return std::visit([](const auto& x) { return showOne(x); }, v);
}

// A value for a flag, read in the flag's own kind.
game::MyVar::Value parseFor(const game::MyVar::Value& kind, const std::string& text, const std::string& name) {
  // Only builds the error; the callers throw it. Driver::Error is not a std::logic_error, so one
  // thrown inside the try below passes the catch untouched.
  auto bad = [&] { return Driver::Error{"\"" + text + "\" is not a value for " + name}; };
  if (std::holds_alternative<bool>(kind)) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw bad();
  }
  if (std::holds_alternative<std::string>(kind)) return text;
  try {
    // stod stops at the first character it cannot use: "12abc" gives 12 with used 3 of 6, and is
    // refused. It also reads "inf" and "nan", which isfinite turns away.
    size_t used = 0;
    double d = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(d)) throw bad();
    // A whole number may be written any way stod reads: "3e2" sets 300, while "2.5" is refused.
    // The range test comes before the cast, which is undefined for a double that does not fit an
    // int.
    if (std::holds_alternative<int>(kind)) {
      if (d != std::floor(d) || std::abs(d) > 2147483647.0) throw bad();
      return int(d);
    }
    return d;
  } catch (const std::logic_error&) {
    // stod's own failures, no number at all or one out of range, are both logic_errors and get the
    // same message.
    throw bad();
  }
}

}  // namespace

std::string showValue(const game::MyVar::Value& value) { return show(value); }

void addGameCommands(Driver& driver, rt::Runtime& runtime, std::function<bool()> lastSaveFailed) {
  using Args = Driver::Args;
  // These two take the root itself, so it must exist by now; with another root their words are
  // simply not registered.
  if (auto* root = dynamic_cast<game::Ads*>(runtime.root())) {
    addInventoryCommands(driver, *root);
    addPlayerCommands(driver, *root);
  }
  addLanguageCommands(driver, runtime);
  driver.addSubject("flag", 1, [](const Args& a) {
    auto v = game::MyVar::get(a[0]);
    if (!v) throw Driver::Error{"no progress flag \"" + a[0] + "\""};
    return show(*v);
  });
  // A field is stored as a function that reads it, so each print calls it and gets the value of
  // that moment.
  driver.addSubject("field", 1, [&runtime](const Args& a) {
    game::Ads& root = gameRoot(runtime);
    auto it = root.fields.find(a[0]);
    if (it == root.fields.end()) throw Driver::Error{"no root field \"" + a[0] + "\""};
    return show(it->second());
  });
  // An absent key reads "missing" instead of stopping the script. After a failed save the remark
  // becomes part of the value itself. The callback may be empty, hence the test before the call.
  driver.addSubject("store", 1, [lastSaveFailed](const Args& a) {
    if (!game::MyVar::so) throw Driver::Error{"the saved game's store is not open"};
    auto v = game::MyVar::so->get(a[0]);
    std::string value = v ? show(*v) : std::string("missing");
    if (lastSaveFailed && lastSaveFailed()) value += " (the last save failed: the device keeps the save before it)";
    return value;
  });
  // The graded hint for the game as it stands: its tiers, then the step as commands.
  struct HintSources {
    game::progress::Places places;
    game::progress::HintNames names;
  };
  // std::function needs a copyable callable, which a captured unique_ptr would prevent; through
  // the shared_ptr all copies of the handler share one cache. It is filled by the first `print
  // hint`, so other scripts do not pay for it.
  auto sources = std::make_shared<std::unique_ptr<HintSources>>();
  driver.addSubject("hint", 0, [&runtime, sources](const Args&) {
    game::Ads& root = gameRoot(runtime);
    if (!*sources) *sources = std::make_unique<HintSources>(HintSources{
                        game::progress::Places(runtime.library().art()), game::progress::HintNames(runtime.library().art())});
    const auto hint = game::progress::hintFor(game::progress::liveState(root),
                                              game::progress::liveView(root, (*sources)->places), (*sources)->places,
                                              (*sources)->names, root.inventory.selectedId());
    // Overlay commands come before the step's own. A negative step adds none of its own, but the
    // overlay ones are still printed.
    std::vector<std::string> commands = game::progress::overlayCommands(root);
    if (hint.step >= 0) commands.insert(commands.end(), hint.commands.begin(), hint.commands.end());
    std::string out;
    // Empty tiers are left out without renumbering: with the second of three empty, the lines say
    // "tier 1" and "tier 3".
    for (size_t t = 0; t < hint.tiers.size(); ++t)
      if (!hint.tiers[t].empty()) out += (out.empty() ? "" : "\n") + ("tier " + std::to_string(t + 1) + ": ") +
                                     runtime.catalog().resolve(hint.tiers[t]);
    for (const std::string& line : commands) out += "\ndo: " + line;
    return out;
  });
  // May share its name with the subject above, as the driver keeps subjects and commands in
  // separate maps.
  driver.addCommand("hint", [&runtime](const Args& a) {
    if (!a.empty()) throw Driver::Error{"usage: hint"};
    game::whatNow(gameRoot(runtime));
  });
  // A digest of the game's state, which journals check after each input (game_state.h).
  driver.addSubject("state", 0, [&runtime](const Args&) { return gameStateDigest(runtime); });
  driver.addSubject("inventory", 0, [&runtime](const Args&) { return showOne(gameRoot(runtime).array); });
  driver.addCommand("set", [](const Args& a) {
    if (a.size() < 3 || a[0] != "flag") throw Driver::Error{"usage: set flag NAME VALUE"};
    // The present value supplies the kind for parseFor, and an unknown name stops here, before
    // anything is set.
    auto kind = game::MyVar::get(a[1]);
    if (!kind) throw Driver::Error{"no progress flag \"" + a[1] + "\""};
    std::string text = a[2];
    // A text value may have several words, so the rest are joined again with single spaces.
    for (size_t i = 3; i < a.size(); ++i) text += " " + a[i];
    game::MyVar::set(a[1], parseFor(*kind, text, a[1]));
  });
  driver.addCommand("call", [&runtime](const Args& a) {
    if (a.empty()) throw Driver::Error{"usage: call NAME [INT ...]"};
    game::Ads& root = gameRoot(runtime);
    auto it = root.operations.find(a[0]);
    if (it == root.operations.end()) throw Driver::Error{"no root operation \"" + a[0] + "\""};
    std::vector<int> ints;
    for (size_t i = 1; i < a.size(); ++i) {
      try {
        size_t used = 0;
        long v = std::stol(a[i], &used);
        // Thrown only to reach the catch below, so "12x" and a number beyond 32 bits get the same
        // message as text stol refuses itself.
        if (used != a[i].size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument("");
        ints.push_back(int(v));
      } catch (const std::logic_error&) {
        throw Driver::Error{"call takes whole numbers, not \"" + a[i] + "\""};
      }
    }
    // Runs only after every argument was converted, so a bad one leaves the game untouched.
    it->second(ints);
  });
  // The art gives the game's snow no slideshow; tests give one, as the art's "slideshow" would.
  driver.addCommand("slideshow", [&driver](const Args& a) {
    if (a.size() != 2) throw Driver::Error{"usage: slideshow PATH ADDRESS"};
    auto* snow = dynamic_cast<game::SnowEffect*>(&driver.resolve(a[0]));
    if (!snow) throw Driver::Error{a[0] + " is not a snow effect"};
    // A plain path is taken relative to the script's folder; other kinds of address go through as
    // written.
    snow->loadList(rt::addressKind(a[1]) == rt::AddressKind::Path ? driver.scriptFile(a[1]) : a[1]);
  });
}

}  // namespace app
