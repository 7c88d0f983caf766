/*
 * Puts a fixed delay between a picture request and its answer, whatever the inner loader's speed.
 * Each load gets an entry in held_; answered() parks the result there and due() hands it over when
 * the timer fires or answerNow() asks. With neither a clock nor whenTold_, answers pass straight
 * through. An entry is erased before its callback runs, so a load is answered at most once.
 */
#include "runtime/fixed_time_pictures.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace rt {

template <class Result>
PictureLoader::Id FixedTimePictures::hold(const std::string& url, const std::function<Id(std::function<void(Result)>)>& start,
                                          std::function<void(Result)> done) {
  // Our own id first: the inner loader may answer before it returns its own.
  const Id id = next_++;
  Held& held = held_[id];
  held.url = url;
  // Copies `done`, because the inner request below moves it away.
  held.fail = [done](std::string error) {
    Result result;
    result.error = std::move(error);
    done(std::move(result));
  };
  if (whenTold_) {
    held.dueUs = INT64_MAX;  // whenever answerNow says
  } else if (clock_) {
    held.dueUs = clock_->nowMicros() + Scheduler::toMicros(kDelayMs);
    held.timer = clock_->after(kDelayMs, [this, id] { due(id); });
  }
  // An address that once gave no answer is not requested again, but its failure still waits for
  // the due time.
  if ((clock_ || whenTold_) && silent_.count(url)) {
    held.answer = [fail = held.fail, url] { fail(url + ": gave no answer earlier in this run"); };
    return id;
  }
  const Id inner = start([this, id, done = std::move(done)](Result result) {
    answered(id, [done, result = std::make_shared<Result>(std::move(result))] { done(std::move(*result)); });
  });
  // The inner loader may have answered inside start() and the entry be gone, so it is looked up
  // again.
  if (auto it = held_.find(id); it != held_.end()) it->second.inner = inner;
  return id;
}

// Refuses unknown ids and loads whose timer is still pending. True does not promise delivery: if
// due() cannot wait, the entry stays held.
bool FixedTimePictures::answerNow(Id n) {
  auto it = held_.find(n);
  if (it == held_.end() || it->second.timer) return false;
  due(n);
  return true;
}

void FixedTimePictures::answered(Id id, std::function<void()> deliver) {
  auto it = held_.find(id);
  if (it == held_.end()) return;  // cancelled
  if (!clock_ && !whenTold_) {
    held_.erase(it);
    deliver();
    return;
  }
  it->second.answer = std::move(deliver);
  // The due time has already passed, so nothing else would deliver this answer.
  if (it->second.late && clock_) clock_->after(0, [this, id] { due(id); });
}

void FixedTimePictures::due(Id id) {
  auto it = held_.find(id);
  if (it == held_.end()) return;
  it->second.timer = 0;
  for (bool first = true; !it->second.answer; first = false) {
    Await got = awaitAnswer(first);
    if (got == Await::Cannot) {
      it->second.late = true;
      return;
    }
    if (got == Await::GaveUp) return giveUp(id);
    // The load may have been cancelled during the wait, so the old iterator is not reused.
    it = held_.find(id);
    if (it == held_.end()) return;
  }
  std::function<void()> deliver = std::move(it->second.answer);
  held_.erase(it);
  deliver();
}

// Takes the entry out first, so an answer that still comes finds nothing to deliver. A bound of
// 2500 ms reads as "2.5 s" in the error.
void FixedTimePictures::giveUp(Id id) {
  auto it = held_.find(id);
  if (it == held_.end()) return;
  Held held = std::move(it->second);
  held_.erase(it);
  inner_.cancel(held.inner);  // frees the inner loader for the loads after it
  silent_.insert(held.url);
  char bound[32];
  std::snprintf(bound, sizeof bound, "%g", answerBoundMs_ / 1000);
  held.fail(held.url + ": no answer within " + bound + " s");
}

// Entries whose answer is already parked do not count, and without a clock the result is empty.
std::optional<int64_t> FixedTimePictures::firstUnanswered() const {
  std::optional<int64_t> first;
  for (const auto& [id, held] : held_)
    if (!held.answer && clock_ && (!first || held.dueUs < *first)) first = held.dueUs;
  return first;
}

PictureLoader::Id FixedTimePictures::load(const std::string& url, std::function<void(PictureResult)> done) {
  return hold<PictureResult>(url, [&](auto answer) { return inner_.load(url, std::move(answer)); }, std::move(done));
}

PictureLoader::Id FixedTimePictures::loadBytes(const std::string& url, std::function<void(BytesResult)> done) {
  return hold<BytesResult>(url, [&](auto answer) { return inner_.loadBytes(url, std::move(answer)); }, std::move(done));
}

PictureLoader::Id FixedTimePictures::loadPrepared(const std::string& url, Prepare prepare,
                                                  std::function<void(PreparedResult)> done) {
  return hold<PreparedResult>(url, [&](auto answer) { return inner_.loadPrepared(url, prepare, std::move(answer)); },
                              std::move(done));
}

// `done` is not called for a cancelled load; an unknown or finished id is ignored.
void FixedTimePictures::cancel(Id id) {
  auto it = held_.find(id);
  if (it == held_.end()) return;
  inner_.cancel(it->second.inner);
  if (clock_ && it->second.timer) clock_->cancel(it->second.timer);
  held_.erase(it);
}

}  // namespace rt
