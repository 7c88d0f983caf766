// The combination hooks: when an item has served its purpose (its close-up
// gave the next item, its lock was solved, its socket filled), the clip that
// saw it happen calls the item's hook and the item leaves the bar for good.
// Every hook does the same with its own item, so they are one operation over
// one table; the driver reaches each by its name.
#pragma once

#include <array>
#include <string_view>

namespace game {

class Ads;

enum class Hook {
  hammerfun,
  bpotfun,
  cluefun,
  colorpotfun,
  skullfun,
  letterfun,
  hand1fun,
  hand2fun,
  diamondpotfun,
  gpotfun,
  gpot1fun,
  clothfun,
  unlockfun,
  hintfun,
};

struct HookRow {
  Hook hook;
  const char* name;
  int item;  // the item the hook takes out of the bar
};

inline constexpr std::array<HookRow, 14> kHooks = {{
    {Hook::hammerfun, "hammerfun", 53},         {Hook::bpotfun, "bpotfun", 69},
    {Hook::cluefun, "cluefun", 78},             {Hook::colorpotfun, "colorpotfun", 58},
    {Hook::skullfun, "skullfun", 82},           {Hook::letterfun, "letterfun", 19},
    {Hook::hand1fun, "hand1fun", 30},           {Hook::hand2fun, "hand2fun", 31},
    {Hook::diamondpotfun, "diamondpotfun", 81}, {Hook::gpotfun, "gpotfun", 80},
    {Hook::gpot1fun, "gpot1fun", 64},           {Hook::clothfun, "clothfun", 15},
    {Hook::unlockfun, "unlockfun", 70},         {Hook::hintfun, "hintfun", 79},
}};

// Deselects, moves the hook's item icon out of view, takes its id out of the
// order list and lays the bar out. No sound, no input change, no flag: the
// item's taken flag stays set, so it never comes back. An item not held only
// deselects.
void combine(Ads& root, Hook hook);

// Each hook by its name as a root-clip operation (`call hammerfun`).
void registerCombinationHooks(Ads& root);

}  // namespace game
