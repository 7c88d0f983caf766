/*
 * Passes the worker's answers to the game's thread through a locked inbox: the worker's post fills
 * it, and each awaitAnswer() waits for one task and runs it.
 */
#include "platform/headless/virtual_time_pictures.h"

namespace plat {

VirtualTimePictures::VirtualTimePictures(double boundMs) : rt::FixedTimePictures(worker) {
  answerBoundMs_ = boundMs;
  worker.setPost([this](std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.push_back(std::move(task));
    arrived_.notify_all();
  });
}

VirtualTimePictures::~VirtualTimePictures() { worker.setPost({}); }

rt::FixedTimePictures::Await VirtualTimePictures::awaitAnswer(bool first) {
  // Later calls keep the first call's deadline: with a 2000 ms bound, 1500 ms spent leaves 500.
  if (first)
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double, std::milli>(answerBoundMs_));
  std::function<void()> task;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!arrived_.wait_until(lock, deadline_, [&] { return !inbox_.empty(); })) return Await::GaveUp;
    task = std::move(inbox_.front());
    inbox_.pop_front();
  }
  // Runs with the lock released, so a post made meanwhile cannot deadlock on mutex_.
  task();
  return Await::Ran;
}

}  // namespace plat
