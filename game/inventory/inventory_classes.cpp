/*
 * Tells the registry which C++ class to use for each symbol. The slots and captions share
 * StillClip, while the picture and the icons get ItemClip for its id.
 */
#include "game/inventory/inventory_classes.h"

#include <string>

#include "game/inventory/closeup_panel_clip.h"
#include "game/inventory/item_ids.h"
#include "game/inventory/scrolling_bar.h"
#include "game/inventory/still_clip.h"

namespace game {

void registerInventoryClasses(rt::ClassRegistry& registry) {
  registry.bind<ScrollingBar>("InventoryBar");
  registry.bind<StillClip>("ItemCaptions");
  registry.bind<StillClip>("InventorySlot");
  registry.bind<ItemClip>("FlyingPicture");
  registry.bind<sdfdsfds_213>("sdfdsfds_213");
  for (int id = 1; id <= items::kCount; ++id) registry.bind<ItemClip>("ItemIcon" + std::to_string(id));
}

}  // namespace game
