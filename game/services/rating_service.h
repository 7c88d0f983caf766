// The store-rating prompt of the game, over the platform's rating service.
// Responsibilities:
//  - set-up once (setupRatingPrompt): the store identifier of ad_config, the
//    prompt's texts and conditions, the launch notices (onInvoke) and the
//    five event handlers, each a debug line;
//  - every rate button jumps to the ratings page at once (rateNowFun); the
//    game never asks for the prompt itself.
#pragma once

#include "runtime/event.h"
#include "runtime/rating_prompt.h"

namespace game {

class Ads;

class RatingService {
 public:
  static constexpr int kDaysBefore = 0, kLaunchesBefore = 3, kLaunchesAfterLater = 0;

  explicit RatingService(Ads& root);
  ~RatingService();
  RatingService(const RatingService&) = delete;
  RatingService& operator=(const RatingService&) = delete;

  void setupRatingPrompt();
  void rateNowFun(rt::PointerEvent&);
  void onInvoke();
  void onDidRate();
  void onDeclinedToRate();
  void onWillNeverRate();
  void onRateNotDisplayed();
  void onRateDisplayed();

  // Hooks a rate button: pointer-down goes to the ratings page.
  void bindRateButton(rt::DisplayObject& button);

  void registerOperations();

 private:
  void onEvent(rt::RatingEvent e);
  Ads& root_;
};

}  // namespace game
