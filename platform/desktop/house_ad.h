// Our own promotion, shown by the desktop's ad services where no ad network
// is: the maker's other escape games and a button that opens their page. The
// program hands the texts and the address over (from the game's one place of
// addresses); the services only draw them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/catalog.h"

#include "runtime/browser.h"
#include "runtime/container.h"

namespace plat {

struct HouseAd {
  rt::Text headline;  // texts of the catalog, or as they stand
  std::vector<rt::Text> games;
  rt::Text buttonText;
  std::string url;  // empty: the button opens nothing
  rt::Browser* browser = nullptr;
};

// A card of the promotion inside `area` (stage pixels), with its button named
// "house_ad_button"; `onOpen` runs after the page was asked for.
std::shared_ptr<rt::Container> makeHouseAdCard(rt::Runtime& runtime, rt::Rect area, const HouseAd& ad,
                                               std::function<void()> onOpen = {});
// The banner's strip: the headline, the games in one line, the button.
std::shared_ptr<rt::Container> makeHouseAdStrip(rt::Runtime& runtime, rt::Rect area, const HouseAd& ad,
                                                std::function<void()> onOpen = {});

}  // namespace plat
