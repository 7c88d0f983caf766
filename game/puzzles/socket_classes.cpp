/*
 * Binds three symbols to the shared SocketClip class, told apart by their table rows, and
 * Symbol81_767 to its own class.
 */
#include "game/puzzles/socket_classes.h"

#include "game/puzzles/socket_clip.h"
#include "game/puzzles/symbol81_767.h"

namespace game {

void registerSocketClasses(rt::ClassRegistry& registry) {
  for (const char* symbol : {"Symbol165_239", "Symbol319_809", "Symbol77_639"}) {
    const SocketRow* row = socketRow(symbol);
    // Keeping a bare pointer works because the row table is static.
    registry.bind(symbol, [row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<SocketClip>(rt, s, *row);
    });
  }
  registry.bind<Symbol81_767>("Symbol81_767");
}

}  // namespace game
