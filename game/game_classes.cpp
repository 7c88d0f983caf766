#include "game/game_classes.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry) {
  (void)registry;  // scene clip classes are bound here as the game grows
}

}  // namespace game
