// A picture loader that hands each answer of another loader to the game a
// fixed time on the game's clock after it was asked for, however long the
// other loader took: never earlier, and then at once. Runs that drive the
// clock by command (the headless program, a browser test) so see a picture at
// the same frame every time.
//
// An answer not in at its time: awaitAnswer() may wait for it (the headless
// worker can be waited for); where nothing can wait (a browser's fetch), the
// answer comes at the first delivery after it arrives, unless the one moving
// the clock holds it short of firstUnanswered() until the answer is in.
// A wait that gives up (kAnswerBoundMs of real time without the answer) fails
// the load at its time, and every later load of that address fails at its own
// time without being asked for again: an address that never answers costs a
// run one bound of real time, and fails the same way on every run.
//
// A journal's replay times the answers itself: answered when told, each at the
// moment the recorded session's came (answerNow), and never by the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "runtime/picture_loader.h"
#include "runtime/scheduler.h"

namespace rt {

class FixedTimePictures : public PictureLoader {
 public:
  // How long, on the game's clock, every load takes.
  static constexpr double kDelayMs = 100;
  // How long, in real time, a load due now may be waited for before it counts as failed.
  static constexpr double kAnswerBoundMs = 5000;

  // `inner` outlives this loader, or forgets its answers' callbacks first.
  explicit FixedTimePictures(PictureLoader& inner) : inner_(inner) {}

  // The clock answers are timed by. Loads asked for with none are answered as they come.
  void setClock(Scheduler* clock) { clock_ = clock; }

  Id load(const std::string& url, std::function<void(PictureResult)> done) override;
  Id loadBytes(const std::string& url, std::function<void(BytesResult)> done) override;
  Id loadPrepared(const std::string& url, Prepare prepare, std::function<void(PreparedResult)> done) override;
  void cancel(Id id) override;

  // From now on every load is answered only when answerNow names it.
  void setAnswerWhenTold(bool on) { whenTold_ = on; }
  // Answers the `n`-th load asked for (from 1) now, waiting for it as at its time; false when
  // no such load is waiting.
  bool answerNow(Id n);

  // When (µs on the clock) the earliest answer still on its way is due; nullopt when none is.
  std::optional<int64_t> firstUnanswered() const;

 protected:
  enum class Await {
    Ran,     // at least one of the inner loader's answers ran
    Cannot,  // no answer can come now: it is taken when it arrives
    GaveUp,  // the bound of real time passed: the load fails
  };
  // Called at the time of an answer not yet in, again until it is in; `first` on the first
  // call for that answer (where a bound of real time starts).
  virtual Await awaitAnswer(bool first) {
    (void)first;
    return Await::Cannot;
  }
  // The bound a loader that waits gives up after, as its failures name it.
  double answerBoundMs_ = kAnswerBoundMs;

 private:
  struct Held {
    Id inner = 0;
    int64_t dueUs = 0;
    Scheduler::Id timer = 0;
    bool late = false;             // its time has passed without the answer
    std::string url;
    std::function<void()> answer;  // set once the inner loader answered
    std::function<void(std::string)> fail;  // answers with an error instead
  };
  template <class Result>
  Id hold(const std::string& url, const std::function<Id(std::function<void(Result)>)>& start,
          std::function<void(Result)> done);
  void giveUp(Id id);
  void answered(Id id, std::function<void()> deliver);
  void due(Id id);

  PictureLoader& inner_;
  Scheduler* clock_ = nullptr;
  bool whenTold_ = false;
  Id next_ = 1;
  std::map<Id, Held> held_;
  std::set<std::string> silent_;  // addresses that gave no answer within the bound
};

}  // namespace rt
