/*
 * Adds two subjects that hold the root by reference, so it must outlive their use; each print
 * reads the inventory afresh, and a missing caption clip is a Driver::Error.
 */
#include "apps/kestrin/inventory_commands.h"

#include "game/shell/ads.h"

namespace app {

void addInventoryCommands(Driver& driver, game::Ads& root) {
  using Args = Driver::Args;
  driver.addSubject("selected", 0, [&root](const Args&) { return std::to_string(root.inventory.selectedId()); });
  driver.addSubject("caption", 0, [&root](const Args&) {
    rt::MovieClip* captions = root.inventory.captions();
    if (!captions) throw Driver::Error{"no caption clip ntxt on this frame"};
    return std::to_string(captions->currentFrame());
  });
}

}  // namespace app
