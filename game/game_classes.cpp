/*
 * Ties symbol names to the classes that play them, by filling the class registry the caller passes
 * in. Families of classes bind themselves through their own register functions, while the clips
 * written one class each come from a single type list. That list is expanded twice, once to bind
 * its classes and once to collect their progress steps, so a clip added to it is bound and
 * modelled together. Nothing is kept here between calls.
 */
#include "game/game_classes.h"

#include "game/effects/snow_effect.h"
#include "game/hotspots/Symbol166_246.h"
#include "game/hotspots/Symbol348_888.h"
#include "game/hotspots/bind_rows.h"
#include "game/hotspots/pick_up_classes.h"
#include "game/hotspots/state_clip_classes.h"
#include "game/hotspots/symbol162_223.h"
#include "game/hotspots/symbol288_834.h"
#include "game/hotspots/symbol329_768.h"
#include "game/hotspots/symbol45_126.h"
#include "game/hotspots/symbol46_137.h"
#include "game/hotspots/symbol53_163.h"
#include "game/hotspots/symbol61_655.h"
#include "game/hotspots/symbol63copy_725.h"
#include "game/hotspots/symbol66_686.h"
#include "game/hotspots/symbol85_696.h"
#include "game/hotspots/symbol90_898.h"
#include "game/hotspots/symbol92_858.h"
#include "game/hotspots/use_item_classes.h"
#include "game/inventory/inventory_classes.h"
#include "game/puzzles/board_classes.h"
#include "game/puzzles/lock_classes.h"
#include "game/puzzles/resting_clips.h"
#include "game/puzzles/socket_classes.h"
#include "game/puzzles/symbol331_755.h"
#include "game/puzzles/symbol60_552.h"
#include "game/puzzles/symbol83_779.h"
#include "game/services/ad_break.h"
#include "game/services/outreach_classes.h"
#include "game/shell/ads.h"
#include "game/shell/zoom_classes.h"
#include "game/ui/hints/hint_classes.h"
#include "game/ui/presentation/presentation_classes.h"
#include "game/ui/settings_classes.h"

namespace game {
namespace {

// The clips written one class each that declare their own progress steps,
// room by room (Hall, Workshop, Gallery, Study, Storeroom): the model's rows
// keep this order, which decides between equally near steps in a hint.
using SteppedClipClasses =
    SteppedClips<Symbol45_126, Symbol46_137, Symbol53_163, Symbol60_552, Symbol348_888, Symbol90_898, Symbol92_858,
                 Symbol288_834, Symbol162_223, Symbol85_696, Symbol63copy_725, Symbol61_655, Symbol66_686,
                 Symbol329_768, Symbol83_779, Symbol331_755, Symbol166_246>;

}  // namespace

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
  registry.bind<SnowEffect>("SnowEffect");
  // This call and the next go through `bindRows`, whose factories hold references to the table
  // rows, so those tables must live as long as the registry.
  registerPickUpClasses(registry);
  registerStateClipClasses(registry);
  registerSocketClasses(registry);
  SteppedClipClasses::bind(registry);
}

namespace progress {

// Appends in list order, keeping the order inside each class's `steps()`: `Symbol166_246` stands
// last in the list, so its `click12` and `click13` rows end the result. The rows are copied out of
// static functions, so no clip or registry has to exist first, and each call builds a new vector.
std::vector<Step> boundClipSteps() {
  std::vector<Step> out;
  SteppedClipClasses::appendSteps(out);
  return out;
}

}  // namespace progress

}  // namespace game
