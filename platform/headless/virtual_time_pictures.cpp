/*
 * Carries the worker's answers to the game's thread through a locked queue, oldest first.
 */
#include "platform/headless/virtual_time_pictures.h"

namespace plat {

VirtualTimePictures::VirtualTimePictures() : rt::FixedTimePictures(worker) {
  worker.setPost([this](std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.push_back(std::move(task));
    arrived_.notify_all();
  });
}

VirtualTimePictures::~VirtualTimePictures() { worker.setPost({}); }

bool VirtualTimePictures::awaitAnswer() {
  std::function<void()> task;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition also covers an answer that came before the wait began.
    arrived_.wait(lock, [&] { return !inbox_.empty(); });
    task = std::move(inbox_.front());
    inbox_.pop_front();
  }
  // Runs with the lock released, so the worker can queue further answers meanwhile.
  task();
  return true;
}

}  // namespace plat
