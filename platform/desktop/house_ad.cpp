/*
 * Lays out the house ad in two forms, a tall card and a low strip, from the boxes, labels and
 * buttons of the overlay helpers. Both place their parts in the coordinates of the area they are
 * given and share opener() as the button's action.
 */
#include "platform/desktop/house_ad.h"

#include "platform/desktop/overlay_drawing.h"

namespace plat {
namespace {

// Copies the address and the browser pointer, so the HouseAd may go before the click; the browser
// itself is not owned and must still exist then.
std::function<void()> opener(const HouseAd& ad, std::function<void()> onOpen) {
  return [browser = ad.browser, url = ad.url, onOpen = std::move(onOpen)] {
    if (browser && !url.empty()) browser->open(url);
    // Runs even when there was no page to open.
    if (onOpen) onOpen();
  };
}

}  // namespace

std::shared_ptr<rt::Container> makeHouseAdCard(rt::Runtime& rt, rt::Rect a, const HouseAd& ad, std::function<void()> onOpen) {
  using namespace overlay;
  auto card = std::make_shared<rt::Container>(rt);
  card->addChild(box(rt, {a.x, a.y + 6, a.width, a.height}, 20, 0x000000, 0.4));
  card->addChild(box(rt, a, 20, kCream, 1, kNavy));
  card->addChild(label(rt, {a.x + 16, a.y + 16, a.width - 32, 52}, ad.headline, 20, kNavy, true, true));
  // Rows are 30 apart and nothing stops them at the button: in a card 300 high the button starts
  // at 232, so five rows fit, the fifth ending at 222.
  double y = a.y + 76;
  for (const rt::Text& game : ad.games) {
    card->addChild(label(rt, {a.x + 16, y, a.width - 32, 26}, rt::joinTexts({rt::Text::plain("•"), game, rt::Text::plain("•")}, " "), 19, kRed, true));
    y += 30;
  }
  const double w = 220, h = 50;
  card->addChild(button(rt, "house_ad_button", {a.x + (a.width - w) / 2, a.y + a.height - h - 18, w, h}, kTeal,
                        ad.buttonText, opener(ad, std::move(onOpen))));
  return card;
}

std::shared_ptr<rt::Container> makeHouseAdStrip(rt::Runtime& rt, rt::Rect a, const HouseAd& ad, std::function<void()> onOpen) {
  using namespace overlay;
  auto strip = std::make_shared<rt::Container>(rt);
  strip->addChild(box(rt, a, 0, kNight, 1, kCream));
  // At a width of 320 the button gets 128 and the text 168; the 24 left over are three gaps of 8.
  const double buttonW = std::min(150.0, a.width * 0.4);
  const double textW = a.width - buttonW - 24;
  strip->addChild(label(rt, {a.x + 8, a.y + 5, textW, 20}, ad.headline, 14, kCream, true));
  strip->addChild(label(rt, {a.x + 8, a.y + 26, textW, 18}, rt::joinTexts(ad.games, " · "), 12, kWhite));
  strip->addChild(button(rt, "house_ad_button", {a.x + a.width - buttonW - 8, a.y + 6, buttonW, a.height - 12}, kRed,
                         ad.buttonText, opener(ad, std::move(onOpen))));
  return strip;
}

}  // namespace plat
