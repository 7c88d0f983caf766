/*
 * Ties symbol names to factories, so that the library builds the zoom classes with the extra level
 * or row their constructors take.
 */
#include "game/shell/zoom_classes.h"

#include "game/shell/closeup_chooser.h"
#include "game/shell/zoom_container.h"
#include "game/shell/zoom_wrapper.h"

namespace game {

void registerZoomClasses(rt::ClassRegistry& registry) {
  for (auto wrapper : {std::pair{"Symbol10_549", ZoomLevel::Outer}, std::pair{"Symbol79_747", ZoomLevel::Inner}})
    registry.bind(wrapper.first, [level = wrapper.second](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement* p) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<ZoomWrapper>(rt, s, p, level);
    });
  // `row` refers to the table's own element, so the factory can keep that reference after the
  // loop; a loop copy would dangle.
  for (const ZoomContainerRow& row : zoomContainers())
    registry.bind(row.symbol, [&row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<ZoomContainer>(rt, s, row);
    });
  registry.bind<Symbol93_879>("Symbol93_879");
}

}  // namespace game
