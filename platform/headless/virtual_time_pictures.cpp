#include "platform/headless/virtual_time_pictures.h"

#include <memory>

namespace plat {

VirtualTimePictures::VirtualTimePictures() {
  inner_.setPost([this](std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.push_back(std::move(task));
    arrived_.notify_all();
  });
}

VirtualTimePictures::~VirtualTimePictures() { inner_.setPost({}); }

template <class Result>
rt::PictureLoader::Id VirtualTimePictures::hold(const std::function<Id(std::function<void(Result)>)>& start,
                                                std::function<void(Result)> done) {
  auto id = std::make_shared<Id>(0);
  *id = start([this, id, done = std::move(done)](Result result) {
    ready_[*id] = [done, result = std::make_shared<Result>(std::move(result))] { done(std::move(*result)); };
  });
  if (clock_) timers_[*id] = clock_->after(kDelayMs, [this, id = *id] { due(id); });
  return *id;
}

void VirtualTimePictures::due(Id id) {
  timers_.erase(id);
  while (!ready_.count(id)) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      arrived_.wait(lock, [&] { return !inbox_.empty(); });
      task = std::move(inbox_.front());
      inbox_.pop_front();
    }
    task();
  }
  std::function<void()> deliver = std::move(ready_[id]);
  ready_.erase(id);
  deliver();
}

rt::PictureLoader::Id VirtualTimePictures::load(const std::string& url, std::function<void(rt::PictureResult)> done) {
  return hold<rt::PictureResult>([&](auto cb) { return inner_.load(url, std::move(cb)); }, std::move(done));
}

rt::PictureLoader::Id VirtualTimePictures::loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) {
  return hold<rt::BytesResult>([&](auto cb) { return inner_.loadBytes(url, std::move(cb)); }, std::move(done));
}

rt::PictureLoader::Id VirtualTimePictures::loadPrepared(const std::string& url, Prepare prepare,
                                                        std::function<void(rt::PreparedResult)> done) {
  return hold<rt::PreparedResult>([&](auto cb) { return inner_.loadPrepared(url, prepare, std::move(cb)); },
                                  std::move(done));
}

void VirtualTimePictures::cancel(Id id) {
  inner_.cancel(id);
  ready_.erase(id);
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  if (clock_) clock_->cancel(it->second);
  timers_.erase(it);
}

}  // namespace plat
