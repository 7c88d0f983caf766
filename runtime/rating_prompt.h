// The store-rating prompt service as the game sees it, and our own placeholder.
//
// - supported() false: nothing else is called.
// - create() hands over the store application identifier, the prompt's texts
//   and three whole-number conditions; from then on the service may show the
//   prompt by itself. Ours reads the conditions as: at least `daysBefore` days
//   (ignored: it keeps no dates), at least `launchesBefore` launch notices
//   since it was created or put off, and `launchesAfterLater` more launches
//   once "later" was chosen (0: the same count again).
// - rateNow() opens the store's ratings page at once, without the prompt.
// - Events reach the listener on the game's thread, through the queue.
#pragma once

#include "runtime/catalog.h"
#include <functional>
#include <memory>
#include <string>

#include "runtime/store.h"

namespace rt {

class Browser;

enum class RatingEvent { Rated, Later, Never, NoNetwork, Shown };
const char* ratingEventName(RatingEvent e);  // "rated", "later", "never", "no network", "shown"

struct RatingPromptSetup {
  std::string appId;
  std::string ratingsPage;  // the store's ratings page of the application, for services that cannot find it
  Text title, message, rateLabel, laterLabel, neverLabel;  // texts of the catalog
  int daysBefore = 0, launchesBefore = 0, launchesAfterLater = 0;
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;
  virtual bool supported() const = 0;
  virtual void create(const RatingPromptSetup& setup) = 0;
  virtual void setListener(std::function<void(RatingEvent)> listener) = 0;
  virtual void launched() = 0;
  virtual void rateNow() = 0;
};

class NullRatingPrompt : public RatingPrompt {
 public:
  bool supported() const override { return false; }
  void create(const RatingPromptSetup&) override {}
  void setListener(std::function<void(RatingEvent)>) override {}
  void launched() override {}
  void rateNow() override {}
};

// Our own rating prompt: counts launch notices, shows its prompt when the
// conditions are met (a subclass draws it; headless it is only recorded), and
// opens the setup's ratings page through the browser for "rate". Given a
// store, it keeps its count and the player's answer across runs there.
class PlaceholderRatingPrompt : public RatingPrompt {
 public:
  using Schedule = std::function<void(std::function<void()> task)>;
  PlaceholderRatingPrompt(Schedule schedule, Browser& browser, bool supported = true);
  ~PlaceholderRatingPrompt() override;

  bool supported() const override { return supported_; }
  void create(const RatingPromptSetup& setup) override;
  void setListener(std::function<void(RatingEvent)> listener) override;
  void launched() override;
  void rateNow() override;

  // The player's answer to the prompt on screen; false when none is showing.
  bool answer(RatingEvent choice);
  // Whether the device is online when the prompt is due; offline, it reports no network instead.
  void setOnlineTest(std::function<bool()> online) { online_ = std::move(online); }
  // Where the count and the answer outlive the run; set before create().
  void setStore(std::shared_ptr<Store> store) { store_ = std::move(store); }

  bool created() const { return created_; }
  const RatingPromptSetup& setup() const { return setup_; }
  int launches() const { return launches_; }
  int rateNowCount() const { return rateNow_; }
  bool showing() const { return showing_; }

 protected:
  virtual void showingChanged() {}

 private:
  void deliver(RatingEvent e);
  void setShowing(bool on);
  void load();
  void keep();

  Schedule schedule_;
  Browser& browser_;
  bool supported_;
  bool created_ = false, showing_ = false, never_ = false, rated_ = false;
  int launches_ = 0, due_ = 0, rateNow_ = 0;
  RatingPromptSetup setup_;
  std::function<bool()> online_;
  std::shared_ptr<Store> store_;
  std::shared_ptr<std::function<void(RatingEvent)>> listener_;
};

}  // namespace rt
