// The play clock, the score and the ad-break countdown: two 1000 ms timers
// that count only while play is on and nothing holds it.
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {
namespace {
std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

bool Ads::playHeld() const {
  const rt::MovieClip* holder = clip("nMc");
  bool adBreak = holder && holder->currentLabel() == "adv";
  return !gametimeStart || timedeactive || sound.gametimePause || MyVar::monVal || MyVar::Hint_clicked || adBreak;
}

void Ads::setClockFromSeconds() {
  min = twoDigits(timerunss / 60);
  sec = twoDigits(timerunss % 60);
}

void Ads::showClock() {
  if (rt::MovieClip* badge = clip("tmt"))
    if (auto* text = badge->child<rt::TextField>("timer_txt")) text->setText(min + ":" + sec);
  if (auto* left = child<rt::TextField>("txt1")) left->setText(formatCount(timeCnt));
}

void Ads::gametimer() {
  if (playHeld()) return;
  if (timerunss >= kMaxPlaySeconds || score > kMaxScore - 7) return;  // never wraps round
  ++timerunss;
  setClockFromSeconds();
  score += 7;
  showClock();
}

void Ads::initAds() {
  timeCnt = kCountdownStart;
  startCountdownTimer();
}

void Ads::startCountdownTimer() {
  // Replaced, never doubled: assigning stops the old one.
  tInt = rt::Timer(runtime(), 1000);
  tInt.onTick([this] { timerFun(); }, handle());
  tInt.start();
}

void Ads::timerFun() {
  if (playHeld()) return;
  timeCnt -= 1;
  if (auto* left = child<rt::TextField>("txt1")) left->setText(formatCount(timeCnt));
  if (timeCnt > 0) return;
  timeCnt = kCountdownStart;
  if (rt::MovieClip* holder = clip("nMc")) holder->gotoAndStop("adv");
  startCountdownTimer();
}

}  // namespace game
