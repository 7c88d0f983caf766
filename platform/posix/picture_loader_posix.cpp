/*
 * Runs loads one at a time on a worker thread and hands each result over as a task. enqueue()
 * stores the callbacks in `waiting` under a new id and queues the job; work() fetches and converts
 * the bytes, then posts the task or keeps it in `outbox`. The entry in `waiting` is what marks a
 * load as still wanted: cancel() erases it, and the worker and the task both look for it. One
 * mutex guards this shared state and is free while bytes are fetched or decoded and while
 * callbacks run.
 */
#include "platform/posix/picture_loader_posix.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <variant>

#include "platform/posix/picture_loader_decode.h"

namespace plat {

// Each load fills one of the three, matching the result type its job produces; the others stay
// empty.
struct PosixPictureLoader::Callbacks {
  std::function<void(rt::PictureResult)> picture;
  std::function<void(rt::BytesResult)> bytes;
  std::function<void(rt::PreparedResult)> prepared;
};

// The loader and the worker each own a reference, while delivery tasks hold a weak one and so do
// not keep it alive.
struct PosixPictureLoader::Shared {
  struct Job {
    Id id = 0;
    std::string url;
    // Has no effect when prepare is set, which the worker tests first.
    bool decode = true;
    Prepare prepare;  // set for loadPrepared
  };
  using Callbacks = PosixPictureLoader::Callbacks;

  // Set before the worker exists and not changed after, so the worker reads it without the lock.
  FetchOptions options;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  Post post;
  std::vector<std::function<void()>> outbox;  // finished while there was no post
  std::deque<Job> queue;
  std::map<Id, Callbacks> waiting;  // loads whose callback is still owed
  Id next = 1;

  // Takes the mutex itself, so it must not be called with the lock held. The download polls it to
  // learn of a cancel or a shutdown.
  bool wanted(Id id) {
    std::lock_guard<std::mutex> lock(mutex);
    return !stopping && waiting.count(id);
  }
};

PosixPictureLoader::PosixPictureLoader(Post post, FetchOptions options) : shared_(std::make_shared<Shared>()) {
  initDownloads();
  shared_->post = std::move(post);
  shared_->options = options;
}

PosixPictureLoader::~PosixPictureLoader() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Set under the mutex, so the worker cannot miss it between testing its condition and going to
    // sleep. It also makes wanted() false, which ends a running download.
    shared_->stopping = true;
    shared_->post = {};
  }
  shared_->wake.notify_all();
  // Joined after the lock is released, because the worker needs the mutex to see the flag. With no
  // load ever made there is no thread to join.
  if (worker_.joinable()) worker_.join();
}

void PosixPictureLoader::setPost(Post post) {
  std::vector<std::function<void()>> held;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->post = std::move(post);
  if (!shared_->post) return;
  held.swap(shared_->outbox);
  // Posted in the order they finished and under the lock, so a newer result cannot overtake them.
  // The post must only queue the task: running it right here would lock the same mutex again.
  for (auto& task : held) shared_->post(std::move(task));
}

rt::PictureLoader::Id PosixPictureLoader::load(const std::string& url, std::function<void(rt::PictureResult)> done) {
  return enqueue(url, true, {}, {std::move(done), {}, {}});
}

rt::PictureLoader::Id PosixPictureLoader::loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) {
  return enqueue(url, false, {}, {{}, std::move(done), {}});
}

rt::PictureLoader::Id PosixPictureLoader::loadPrepared(const std::string& url, Prepare prepare,
                                                       std::function<void(rt::PreparedResult)> done) {
  return enqueue(url, false, std::move(prepare), {{}, {}, std::move(done)});
}

rt::PictureLoader::Id PosixPictureLoader::enqueue(const std::string& url, bool decode, Prepare prepare,
                                                  Callbacks callbacks) {
  Id id;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    id = shared_->next++;
    // Entered under the same lock as the job; a worker that found the job without this entry would
    // skip it as cancelled.
    shared_->waiting[id] = std::move(callbacks);
    shared_->queue.push_back({id, url, decode, std::move(prepare)});
  }
  // worker_ is not guarded by the mutex, so loads must not be started from two threads at once.
  // The job is already queued, so a new thread finds it even if the notify comes before its wait.
  if (!worker_.joinable()) worker_ = std::thread(work, shared_);
  shared_->wake.notify_one();
  return id;
}

void PosixPictureLoader::cancel(Id id) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // The worker sees it gone: a queued job is skipped, a download under way stops.
  shared_->waiting.erase(id);
}

void PosixPictureLoader::work(const std::shared_ptr<Shared>& shared) {
  for (;;) {
    Shared::Job job;
    {
      std::unique_lock<std::mutex> lock(shared->mutex);
      shared->wake.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
      if (shared->stopping) return;
      job = std::move(shared->queue.front());
      shared->queue.pop_front();
      if (!shared->waiting.count(job.id)) continue;
    }
    Fetched fetched = fetchAddress(job.url, shared->options, [&] { return !shared->wanted(job.id); });
    std::variant<rt::PictureResult, rt::BytesResult, rt::PreparedResult> result;
    if (job.prepare) {
      rt::PreparedResult prepared{{}, std::move(fetched.error)};
      // The parser runs only when the read succeeded; otherwise the fetch error is passed on as it
      // is.
      if (prepared.error.empty()) prepared.value = job.prepare(fetched.bytes, prepared.error);
      result = std::move(prepared);
    } else if (!job.decode) {
      result = rt::BytesResult{std::move(fetched.bytes), std::move(fetched.error)};
    } else if (!fetched.error.empty()) {
      result = rt::PictureResult{nullptr, std::move(fetched.error)};
    } else {
      std::string why;
      std::optional<rt::BitmapData> picture = decodePicture(fetched.bytes, &why);
      if (picture) result = rt::PictureResult{std::make_shared<const rt::BitmapData>(std::move(*picture)), {}};
      else result = rt::PictureResult{nullptr, job.url + ": " + why};
    }

    // Delivered on the game's thread; the callback is looked up only then, so
    // a cancel that comes in between still wins.
    std::weak_ptr<Shared> weak = shared;
    // The shared_ptr lets copies of the task share one result, and lets the result be moved out
    // although the lambda's own captures are const.
    auto deliver = [weak, id = job.id, result = std::make_shared<decltype(result)>(std::move(result))] {
      std::shared_ptr<Shared> s = weak.lock();
      if (!s) return;
      Shared::Callbacks callbacks;
      {
        std::lock_guard<std::mutex> lock(s->mutex);
        auto it = s->waiting.find(id);
        if (it == s->waiting.end()) return;
        // Taken out and erased before the call, so a callback runs at most once. With the lock
        // gone by then, it may itself call load() or cancel().
        callbacks = std::move(it->second);
        s->waiting.erase(it);
      }
      if (auto* p = std::get_if<rt::PictureResult>(result.get()); p && callbacks.picture) callbacks.picture(std::move(*p));
      if (auto* b = std::get_if<rt::BytesResult>(result.get()); b && callbacks.bytes) callbacks.bytes(std::move(*b));
      if (auto* r = std::get_if<rt::PreparedResult>(result.get()); r && callbacks.prepared)
        callbacks.prepared(std::move(*r));
    };
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (shared->stopping) return;
    // A cancel during the fetch or the decoding ends here, without a task being posted.
    if (!shared->waiting.count(job.id)) continue;
    // Posting under the lock: setPost({}) cannot slip between the check and the call.
    if (shared->post) shared->post(std::move(deliver));
    else shared->outbox.push_back(std::move(deliver));
  }
}

}  // namespace plat
