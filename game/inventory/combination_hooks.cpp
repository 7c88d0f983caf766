/*
 * Finds a hook's row in kHooks and has the inventory take out that row's item; registration stores
 * one closure per row under its name, and each closure runs combine.
 */
#include "game/inventory/combination_hooks.h"

#include "game/shell/ads.h"
#include "runtime/log.h"

namespace game {

void combine(Ads& root, Hook hook) {
  for (const HookRow& row : kHooks)
    if (row.hook == hook) {
      root.inventory.takeOut(row.item);
      return;
    }
}

void registerCombinationHooks(Ads& root) {
  for (const HookRow& row : kHooks)
    root.operations[row.name] = [&root, row](const std::vector<int>& args) {
      if (!args.empty()) rt::debugLine(std::string(row.name) + " takes no arguments; they are ignored");
      combine(root, row.hook);
    };
}

}  // namespace game
