/*
 * Wraps the callback of each picture load so that the moment of its answer is written in the
 * journal, and leaves the loading to the inner loader.
 */
#include "journal/journal_pictures.h"

#include <string>

#include "journal/journal.h"

namespace app {

template <class Result>
std::function<void(Result)> JournalPictures::told(std::function<void(Result)> done) {
  // The number is taken when the load is asked for, not when it is answered: if the second load
  // finishes first, "picture 2" precedes "picture 1".
  return [this, n = ++asked_, done = std::move(done)](Result result) {
    if (journal_) journal_->command("picture " + std::to_string(n));
    done(std::move(result));
  };
}

rt::PictureLoader::Id JournalPictures::load(const std::string& url, std::function<void(rt::PictureResult)> done) {
  return inner_.load(url, told(std::move(done)));
}

rt::PictureLoader::Id JournalPictures::loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) {
  return inner_.loadBytes(url, told(std::move(done)));
}

rt::PictureLoader::Id JournalPictures::loadPrepared(const std::string& url, Prepare prepare,
                                                    std::function<void(rt::PreparedResult)> done) {
  return inner_.loadPrepared(url, std::move(prepare), told(std::move(done)));
}

}  // namespace app
