// rt::PictureLoader in the browser.
//
// - http(s) addresses go through fetch(), given up after `timeoutMs` (as the
//   desktop's downloads; the fixed-time rule of tests gives a shorter bound);
//   the page's own files (a path) are
//   read from the art package the page loaded; file: addresses are refused.
// - Results reach the game through `post` (the runtime's queue), so they
//   arrive between frames; a cancelled load's result is dropped, and so is
//   one that finishes after the loader is gone.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "runtime/picture_loader.h"

namespace plat {

class WebPictureLoader final : public rt::PictureLoader {
 public:
  using Post = std::function<void(std::function<void()>)>;
  static constexpr double kTimeoutMs = 30000;
  explicit WebPictureLoader(Post post, double timeoutMs = kTimeoutMs);
  ~WebPictureLoader() override;

  Id load(const std::string& url, std::function<void(rt::PictureResult)> done) override;
  Id loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) override;
  void cancel(Id id) override;

  // From the page: the bytes of fetch `id`, or the error text.
  static void fetched(unsigned id, std::vector<uint8_t> bytes, std::string error);

 private:
  struct Pending {
    bool decode = false;
    std::function<void(rt::PictureResult)> picture;
    std::function<void(rt::BytesResult)> bytes;
  };
  Id start(const std::string& url, Pending pending);
  void finish(unsigned id, std::vector<uint8_t> bytes, std::string error);

  Post post_;
  double timeoutMs_;
  unsigned next_ = 1;
  std::map<unsigned, Pending> pending_;
};

}  // namespace plat
