// rt::PictureLoader for the desktop and headless programs.
//
// - One worker thread, started at the first load, reads files, downloads
//   (libcurl) and decodes (stb_image) or prepares (a list's parser) one
//   address after the other, so the game's thread never waits on a disk, a
//   network, a decoder or a parser.
// - Results reach the game through `post` (the runtime's
//   Scheduler::postFromAnyThread), so they arrive between frames; a result
//   for a cancelled load, or one still queued when this loader is gone, is
//   dropped. Until a post is set, finished results wait here.
// - Destroying the loader stops the transfer under way and joins the worker.
//   The program clears the post (setPost({})) before its runtime goes.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "platform/posix/picture_loader_fetch.h"
#include "runtime/picture_loader.h"

namespace plat {

class PosixPictureLoader final : public rt::PictureLoader {
 public:
  using Post = std::function<void(std::function<void()>)>;

  explicit PosixPictureLoader(Post post = {}, FetchOptions options = {});
  ~PosixPictureLoader() override;
  PosixPictureLoader(const PosixPictureLoader&) = delete;
  PosixPictureLoader& operator=(const PosixPictureLoader&) = delete;

  // Safe from any thread.
  void setPost(Post post);

  Id load(const std::string& url, std::function<void(rt::PictureResult)> done) override;
  Id loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) override;
  // `prepare` runs on the worker, right after the bytes are read.
  Id loadPrepared(const std::string& url, Prepare prepare, std::function<void(rt::PreparedResult)> done) override;
  void cancel(Id id) override;

 private:
  struct Shared;
  struct Callbacks;
  Id enqueue(const std::string& url, bool decode, Prepare prepare, Callbacks callbacks);
  static void work(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace plat
