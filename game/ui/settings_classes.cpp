/*
 * Ties the settings symbols to their classes, so lookups by type, such as the overlay's for its
 * chooser, can succeed.
 */
#include "game/ui/settings_classes.h"

#include "game/ui/language_chooser.h"
#include "game/ui/menu_close.h"
#include "game/ui/move_game_panel.h"
#include "game/ui/settings_overlay.h"

namespace game {

void registerSettingsClasses(rt::ClassRegistry& registry) {
  // One class serves all these symbols because it skips the children a symbol lacks.
  for (const char* symbol : kSettingsOverlaySymbols) registry.bind<SettingsOverlay>(symbol);
  registry.bind<LanguageChooser>(kLanguageChooserSymbol);
  registry.bind<sytrhujcopy3_927>("sytrhujcopy3_927");
  registry.bind<Title_MovePanel>("Title_MovePanel");
}

}  // namespace game
