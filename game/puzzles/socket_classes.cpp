/*
 * Binds each socket symbol to its class: three share SocketClip and differ by their table row, the
 * others have classes of their own.
 */
#include "game/puzzles/socket_classes.h"

#include "game/hotspots/symbol329_768.h"
#include "game/puzzles/socket_clip.h"
#include "game/puzzles/symbol60_552.h"
#include "game/puzzles/symbol81_767.h"
#include "game/puzzles/symbol83_779.h"

namespace game {

void registerSocketClasses(rt::ClassRegistry& registry) {
  for (const char* symbol : {"Symbol165_239", "Symbol319_809", "Symbol77_639"}) {
    // Each name in this list needs a row in the socket table, since the factory dereferences the
    // pointer untested; the rows are static, so it stays valid.
    const SocketRow* row = socketRow(symbol);
    registry.bind(symbol, [row](rt::Runtime& rt, const rt::Symbol& s, const rt::Placement*) -> std::shared_ptr<rt::DisplayObject> {
      return std::make_shared<SocketClip>(rt, s, *row);
    });
  }
  registry.bind<Symbol81_767>("Symbol81_767");
  registry.bind<Symbol83_779>("Symbol83_779");
  registry.bind<Symbol60_552>("Symbol60_552");
  registry.bind<Symbol329_768>("Symbol329_768");
}

}  // namespace game
