/*
 * Ties symbol names of the art library to the classes that run them, so that the registry can
 * build the right clip. The link clips come from their own table through registerLinkClasses.
 */
#include "game/services/outreach_classes.h"

#include "game/services/exit_controls.h"
#include "game/services/link_clips.h"
#include "game/services/rating_panel.h"
#include "game/services/recheck_clip.h"
#include "game/services/walkthrough_offer_clip.h"

namespace game {

void registerOutreachClasses(rt::ClassRegistry& registry) {
  registry.bind<Symbol2copy18_500>("Symbol2copy18_500");
  registry.bind<morebg_7_35>("morebg_7_35");
  registry.bind<Symbol1copy41_39>("Symbol1copy41_39");
  registry.bind<Symbol224_496>("Symbol224_496");
  registry.bind<gamepromo_85>("gamepromo_85");
  registry.bind<Symbol6copy9_503>("Symbol6copy9_503");
  registerLinkClasses(registry);
}

}  // namespace game
