/*
 * Binds the hint symbols' names to their classes, with one factory per row for the buttons that
 * share HintButton.
 */
#include "game/ui/hints/hint_classes.h"

#include "game/ui/hints/hint_back_button.h"
#include "game/ui/hints/hint_button.h"
#include "game/ui/hints/hint_list_scroller.h"
#include "game/ui/hints/hint_panel.h"
#include "game/ui/hints/what_now.h"

namespace game {

void registerHintClasses(rt::ClassRegistry& registry) {
  // The factory outlives the loop and HintButton keeps the row by reference, so `row` must refer
  // to the static table; a loop copy would dangle.
  for (const HintPageRow& row : kHintPages)
    registry.bind(row.symbol, [&row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<HintButton>(rt, s, row);
    });
  registry.bind<HintPanel>("HintPages");
  registry.bind<Symbol3copy2_471>("Symbol3copy2_471");
  registry.bind<Symbol407copy2_262>("Symbol407copy2_262");
  registry.bind<WhatNowButton>("WhatNowButton");
  registry.bind<WhatNowPage>("WhatNowPage");
}

}  // namespace game
