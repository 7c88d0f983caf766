// Fixed-time picture answers over a loader that answers whenever it is told
// to, as a browser's fetch does: at the fixed time when the answer came early,
// at the first delivery after it when it came late, at once when it came
// inside the request; never after a cancel.
#include "runtime/fixed_time_pictures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers each request when the test says so (or at once, for addresses starting with "now:").
class ToldLoader final : public rt::PictureLoader {
 public:
  Id load(const std::string& url, std::function<void(rt::PictureResult)> done) override {
    Id id = next++;
    if (url.rfind("now:", 0) == 0) done(rt::PictureResult{{}, "answered at once"});
    else waiting[id] = std::move(done);
    return id;
  }
  Id loadBytes(const std::string&, std::function<void(rt::BytesResult)>) override { return next++; }
  void cancel(Id id) override {
    waiting.erase(id);
    cancelled.push_back(id);
  }
  void answer(Id id) {
    auto done = std::move(waiting.at(id));
    waiting.erase(id);
    done(rt::PictureResult{{}, "answer " + std::to_string(id)});
  }
  Id next = 1;
  std::map<Id, std::function<void(rt::PictureResult)>> waiting;
  std::vector<Id> cancelled;
};

struct Fixture {
  rt::Scheduler clock;
  ToldLoader inner;
  rt::FixedTimePictures pictures{inner};
  Fixture() { pictures.setClock(&clock); }
  static constexpr int64_t kDueUs = 100000;
};

TEST(FixedTimePictures, AnAnswerInEarlyComesExactlyAtItsTime) {
  Fixture f;
  std::optional<std::string> got;
  f.pictures.load("a", [&](rt::PictureResult r) { got = r.error; });
  f.inner.answer(1);
  EXPECT_EQ(f.pictures.firstUnanswered(), std::nullopt);
  f.clock.advanceToMicros(Fixture::kDueUs - 1);
  EXPECT_FALSE(got);
  f.clock.advanceToMicros(Fixture::kDueUs);
  EXPECT_EQ(got, "answer 1");
}

TEST(FixedTimePictures, ALateAnswerIsToldAsDueAndComesAtTheFirstDeliveryAfterIt) {
  Fixture f;
  std::optional<std::string> got;
  f.clock.advanceToMicros(5000);
  f.pictures.load("a", [&](rt::PictureResult r) { got = r.error; });
  EXPECT_EQ(f.pictures.firstUnanswered(), 5000 + Fixture::kDueUs);
  f.clock.advanceToMicros(400000);
  EXPECT_FALSE(got);
  EXPECT_EQ(f.pictures.firstUnanswered(), 5000 + Fixture::kDueUs);
  f.inner.answer(1);
  EXPECT_FALSE(got) << "never inside the inner loader's callback";
  f.clock.advanceToMicros(400000);
  EXPECT_EQ(got, "answer 1");
  EXPECT_EQ(f.pictures.firstUnanswered(), std::nullopt);
}

TEST(FixedTimePictures, AnAnswerInsideTheRequestStillWaitsForItsTime) {
  Fixture f;
  std::optional<std::string> got;
  f.pictures.load("now:a", [&](rt::PictureResult r) { got = r.error; });
  f.clock.advanceToMicros(Fixture::kDueUs - 1);
  EXPECT_FALSE(got);
  f.clock.advanceToMicros(Fixture::kDueUs);
  EXPECT_EQ(got, "answered at once");
}

TEST(FixedTimePictures, ACancelledLoadNeverAnswersAndCancelsTheInnerOne) {
  Fixture f;
  int answers = 0;
  rt::PictureLoader::Id first = f.pictures.load("a", [&](rt::PictureResult) { ++answers; });
  f.pictures.load("b", [&](rt::PictureResult) { ++answers; });
  f.pictures.cancel(first);
  EXPECT_EQ(f.inner.cancelled, std::vector<rt::PictureLoader::Id>{1});
  f.inner.answer(2);
  f.clock.advanceToMicros(Fixture::kDueUs);
  EXPECT_EQ(answers, 1);
}

}  // namespace
