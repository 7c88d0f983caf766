// Picture loads in a journal: a platform's loader whose every answer is
// written down as it reaches the game (`picture N` at that moment, N counting
// the session's loads from 1), so a replay hands the game each answer at the
// same moment, however fast its own machine reads the picture
// (rt::FixedTimePictures::answerNow).
#pragma once

#include "runtime/picture_loader.h"

namespace app {

class Journal;

class JournalPictures final : public rt::PictureLoader {
 public:
  // `inner` outlives this.
  explicit JournalPictures(rt::PictureLoader& inner) : inner_(inner) {}
  // The journal the answers are told to (null: none).
  void attach(Journal* journal) { journal_ = journal; }

  Id load(const std::string& url, std::function<void(rt::PictureResult)> done) override;
  Id loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) override;
  Id loadPrepared(const std::string& url, Prepare prepare, std::function<void(rt::PreparedResult)> done) override;
  void cancel(Id id) override { inner_.cancel(id); }

 private:
  template <class Result>
  std::function<void(Result)> told(std::function<void(Result)> done);

  rt::PictureLoader& inner_;
  Journal* journal_ = nullptr;
  uint64_t asked_ = 0;
};

}  // namespace app
