#include "game/ui/presentation/presentation_classes.h"

#include <array>

#include "game/ui/presentation/decoration.h"
#include "game/ui/presentation/display_only_clip.h"
#include "game/ui/presentation/fade_clip.h"
#include "game/ui/presentation/final_sequence.h"
#include "game/ui/presentation/input_lock_animation.h"
#include "game/ui/presentation/intro_clip.h"

namespace game {
namespace {

// The short one answers a wrong tap at the idol; the long one is the basin's effect.
constexpr std::array<InputLockRow, 2> kInputLocks = {{
    {"Symbol21copy2_735", 28},
    {"Symbol429_824", 82},
}};

// Every decoration of the art; each is a qwDS.
constexpr std::array<const char*, 6> kDecorations = {
    "qwDS_LightShafts", "qwDS_LampGlow", "qwDS_DustMotes", "qwDS_Cobwebs", "qwDS_GlassGlint", "qwDS_TitleShine",
};

}  // namespace

void registerPresentationClasses(rt::ClassRegistry& registry) {
  registry.bind<Symbol1copy173_27>("Symbol1copy173_27");
  registry.bind<waedsads_82>("waedsads_82");
  registry.bind<Symbol70copy6_30>("Symbol70copy6_30");
  registry.bind<Symbol185_872>("Symbol185_872");
  for (const InputLockRow& row : kInputLocks)
    registry.bind(row.symbol, [row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<InputLockAnimation>(rt, s, row);
    });
  for (const char* symbol : kDecorations) registry.bind<qwDS>(symbol);
}

}  // namespace game
