/*
 * Follows the device's connection and switches the game between online and offline. start() checks
 * once, then each network change checks again. Going offline after play has begun sets monVal and,
 * after a delay, stops the sound and shows `popUp`; coming back hides it, clears monVal and,
 * during play, restores banner and sound.
 */
#include "game/services/connectivity_watch.h"

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

ConnectivityWatch::ConnectivityWatch(Ads& root) : root_(root) {}

ConnectivityWatch::~ConnectivityWatch() { root_.runtime().network().setChangeHandler({}); }

void ConnectivityWatch::start() {
  hasWifi = false;
  if (rt::DisplayObject* notice = root_.childByName("popUp")) notice->setVisible(false);
  isConnectionOn();
  root_.runtime().network().setChangeHandler([this] { onNetwork_ChangeHandler(); });
}

bool ConnectivityWatch::playBegun() const { return root_.once || MyVar::monopen; }

void ConnectivityWatch::isConnectionOn() {
  rt::NetworkInfo& network = root_.runtime().network();
  std::vector<rt::NetworkInterfaceInfo> list;
  if (network.supported()) list = network.interfaces();
  // The first active interface decides; an empty list leaves the last result.
  for (const rt::NetworkInterfaceInfo& i : list) {
    hasWifi = i.active;
    if (hasWifi) break;
  }

  if (hasWifi) {
    if (rt::DisplayObject* notice = root_.childByName("popUp")) notice->setVisible(false);
    // monVal is still set only on the first online check after an outage, so later network changes
    // don't start the banner and sound again.
    if (playBegun() && MyVar::monVal) {
      // Cleared before banner_new(), which returns early while monVal is set.
      MyVar::monVal = false;
      if (root_.gametimeStart) {
        banner_new();
        root_.sound.soundFun_new();
      }
    }
    return;
  }
  // Before play has begun, being offline only updates hasWifi; no notice is scheduled.
  if (!playBegun()) return;
  MyVar::monVal = true;
  // One pending notice: a later check replaces it, and both would act the same.
  root_.runtime().clearTimeout(noticeTimer_);
  noticeTimer_ = root_.runtime().setTimeout(kNoticeDelayMs, [this] { noticeDue(); }, root_.handle());
}

void ConnectivityWatch::noticeDue() {
  if (!MyVar::monVal) return;  // back online in the meantime
  root_.runtime().sound().stopAll();
  if (rt::DisplayObject* notice = root_.childByName("popUp")) notice->setVisible(true);
}

void ConnectivityWatch::banner_new() {
  const rt::MovieClip* holder = root_.clip("nMc");
  // A break showing "adv" keeps the banner away; with no `nMc` on the root, no break is assumed.
  if (!root_.gametimeStart || MyVar::monVal || (holder && holder->currentLabel() == "adv")) return;
  root_.ads.showSmartBanner();
}

void ConnectivityWatch::registerOperations() {
  root_.operations["isConnectionOn"] = [this](const std::vector<int>&) { isConnectionOn(); };
  root_.operations["banner_new"] = [this](const std::vector<int>&) { banner_new(); };
  root_.fields["hasWifi"] = [this] { return hasWifi; };
}

}  // namespace game
