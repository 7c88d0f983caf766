#include "apps/kestrin/player_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <optional>

#include "game/inventory/item_ids.h"
#include "game/inventory/scrolling_bar.h"
#include "game/shell/ads.h"
#include "game/shell/zoom_container.h"
#include "game/state/my_var.h"
#include "game/ui/presentation/input_lock_animation.h"
#include "runtime/stage.h"

namespace app {
namespace {

// The first thing found in the display tree that keeps the game from taking a
// tap, or nothing when the player may act.
std::optional<std::string> busy(rt::Runtime& rt, game::Ads& root) {
  if (!root.inputOn()) return "input is off";
  if (rt.tweens().size() > 0) return "a tween is running";
  std::optional<std::string> found;
  std::function<void(const rt::Container&)> walk = [&](const rt::Container& c) {
    for (const auto& kid : c.children()) {
      if (found) return;
      if (auto* zoom = dynamic_cast<const game::ZoomContainer*>(kid.get()); zoom && zoom->zooming())
        found = std::string(zoom->className()) + " is about to zoom";
      else if (auto* lock = dynamic_cast<const game::InputLockAnimation*>(kid.get()); lock && lock->isPlaying())
        found = std::string(lock->className()) + " is playing";
      if (auto* kc = dynamic_cast<const rt::Container*>(kid.get())) walk(*kc);
    }
  };
  walk(root);
  return found;
}

double wholeMs(const std::string& s) {
  size_t used = 0;
  double v = -1;
  try {
    v = std::stod(s, &used);
  } catch (const std::exception&) {
  }
  if (used != s.size() || !std::isfinite(v) || v < 0) throw Driver::Error{"settle takes milliseconds, not \"" + s + "\""};
  return v;
}

// The item id of an icon's name "md" + id, 0 for any other name.
int iconId(const std::string& name) {
  if (name.size() < 3 || name.compare(0, 2, "md") != 0) return 0;
  for (size_t i = 2; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  int id = std::atoi(name.c_str() + 2);
  return name == game::items::iconName(id) && game::items::valid(id) ? id : 0;
}

// The bar's window and the icon, both in stage space.
struct Fit {
  rt::Rect window, icon;
  double shift() const {  // how far the content must move to show the whole icon
    if (icon.y < window.y) return window.y - icon.y;
    if (icon.bottom() > window.bottom()) return window.bottom() - icon.bottom();
    return 0;
  }
};

// Moves the clock a tick at a time until the game takes taps again or `until` (ms) has come.
// Where the host makes the script wait, settling goes on from there when it resumes.
void settleUntil(Driver& driver, game::Ads& root, double until, double limit) {
  rt::Runtime& rt = driver.runtime();
  std::optional<std::string> why = busy(rt, root);
  while (why && rt.now() < until) {
    driver.moveClockTo(std::min(rt.tickTime(rt.ticks() + 1), rt::Scheduler::toMicros(until)),
                       [&driver, &root, until, limit] { settleUntil(driver, root, until, limit); });
    why = busy(rt, root);
  }
  if (why) driver.note("settle gave up after " + Driver::formatNumber(limit) + " ms: " + *why);
}

// Drags the bar, from attempt `attempt` on, until the icon at `path` lies wholly in its window.
// Each drag moves the content at most most of the window's height, as a thumb would, and
// lets a frame pass; a bar that stops following ends the attempts. Where the host makes the
// script wait for that frame, the attempts go on when it resumes.
void revealFrom(Driver& driver, game::Ads& root, const std::string& path, int attempt) {
  rt::Runtime& rt = driver.runtime();
  auto* icon = dynamic_cast<rt::MovieClip*>(&driver.resolve(path));
  rt::MovieClip* bar = root.inventory.bar();
  rt::Container* content = root.inventory.content();
  int id = icon ? iconId(icon->name()) : 0;
  bool held = id && std::find(root.array.begin(), root.array.end(), id) != root.array.end();
  if (!icon || !bar || !content || icon->parent() != content || !held)
    throw Driver::Error{path + " is not an icon of a held item"};
  const rt::DisplayObject* view = bar->childByName("view");
  if (!view) throw Driver::Error{"the bar has no window \"view\""};
  const Fit f{view->bounds(), icon->bounds()};
  const double shift = f.shift();
  if (shift == 0) return;
  if (attempt == 40) throw Driver::Error{"the bar cannot bring " + path + " wholly into view"};
  double reach = f.window.height * 0.8;
  double dy = std::clamp(shift, -reach, reach);
  // A move shorter than the bar's tap slop is a tap, which would select an
  // icon: split the last stretch so that neither drag is that short, and
  // move away first from an icon that lies only a few pixels out.
  const double shortest = 2 * game::ScrollingBar::kTapSlop;
  double rest = shift - dy;
  if (rest != 0 && std::abs(rest) < shortest) dy = shift / 2;
  if (std::abs(dy) < shortest) dy = shift > 0 ? -shortest : shortest;
  rt::Point from{f.window.x + f.window.width / 2, dy > 0 ? f.window.y + 4 : f.window.bottom() - 4};
  rt::Point to{from.x, from.y + dy};
  rt.stage().pointerDown(from);
  int steps = std::max(1, int(std::ceil(std::abs(dy) / 8.0)));
  for (int i = 1; i <= steps; ++i) rt.stage().pointerMove({from.x, from.y + dy * i / steps});
  rt.stage().pointerUp(to);
  driver.moveClockThen(rt.tickTime(rt.ticks() + 1), [&driver, &root, path, attempt, shift] {
    rt::DisplayObject& again = driver.resolve(path);
    const rt::DisplayObject* window = root.inventory.bar() ? root.inventory.bar()->childByName("view") : nullptr;
    const double left = window ? Fit{window->bounds(), again.bounds()}.shift() : shift;
    if (std::abs(left - shift) < 0.5 && left != 0)
      throw Driver::Error{"the bar cannot bring " + path + " wholly into view"};
    revealFrom(driver, root, path, attempt + 1);
  });
}

}  // namespace

void addPlayerCommands(Driver& driver, game::Ads& root) {
  using Args = Driver::Args;
  rt::Runtime& rt = driver.runtime();

  driver.addSubject("zoom", 0, [](const Args&) {
    return std::to_string(game::MyVar::TopCount) + " " + std::to_string(game::MyVar::TopCount1);
  });

  driver.addCommand("settle", [&rt, &root, &driver](const Args& a) {
    if (a.size() > 1) throw Driver::Error{"usage: settle [MS]"};
    double limit = a.empty() ? 10000 : wholeMs(a[0]);
    settleUntil(driver, root, rt.now() + limit, limit);
  });

  driver.addCommand("reveal", [&root, &driver](const Args& a) {
    if (a.size() != 1) throw Driver::Error{"usage: reveal PATH"};
    revealFrom(driver, root, a[0], 0);
  });
}

}  // namespace app
