/*
 * Fills the class registry in one call. The register functions of the separate class families each
 * receive the same registry by reference and add their own bindings to it, so the registry is the
 * one thing passed through the whole sequence. The snow effect is bound here directly.
 */
#include "game/game_classes.h"

#include "game/effects/snow_effect.h"
#include "game/hotspots/pick_up_classes.h"
#include "game/hotspots/state_clip_classes.h"
#include "game/hotspots/use_item_classes.h"
#include "game/inventory/inventory_classes.h"
#include "game/puzzles/board_classes.h"
#include "game/puzzles/lock_classes.h"
#include "game/puzzles/resting_clips.h"
#include "game/puzzles/socket_classes.h"
#include "game/services/ad_break.h"
#include "game/services/outreach_classes.h"
#include "game/shell/ads.h"
#include "game/shell/zoom_classes.h"
#include "game/ui/hints/hint_classes.h"
#include "game/ui/presentation/presentation_classes.h"
#include "game/ui/settings_classes.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry) {
  registerShellClasses(registry);
  registerInventoryClasses(registry);
  registerSettingsClasses(registry);
  registerAdBreakClasses(registry);
  registerPresentationClasses(registry);
  registerUseItemClasses(registry);
  registerZoomClasses(registry);
  registerHintClasses(registry);
  registerOutreachClasses(registry);
  registerBoardClasses(registry);
  registerLockClasses(registry);
  registerRestingClips(registry);
  // The string is the symbol name in the art, so it must stay as it is even if the C++ class is
  // renamed.
  registry.bind<SnowEffect>("SnowEffect");
  registerPickUpClasses(registry);
  registerStateClipClasses(registry);
  registerSocketClasses(registry);
}

}  // namespace game
