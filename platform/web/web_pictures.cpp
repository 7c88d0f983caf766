/*
 * Loads pictures or raw bytes by address and answers through callbacks. Both kinds of load become
 * a Pending entry under a fresh id, and start() routes it by the kind of address. A web fetch
 * comes back later through the static fetched(), while a path is read on the spot; both end in
 * finish(), which posts the answer. The entry in pending_ decides whether an answer is still
 * wanted.
 */
#include "platform/web/web_pictures.h"

#include <fstream>
#include <iterator>

#include "platform/posix/picture_loader_decode.h"
#include "platform/web/web_js.h"

namespace plat {

namespace {

WebPictureLoader* currentLoader = nullptr;  // the page's fetches report to the one loader of the run

}  // namespace

WebPictureLoader::WebPictureLoader(Post post, double timeoutMs) : post_(std::move(post)), timeoutMs_(timeoutMs) {
  currentLoader = this;
}

WebPictureLoader::~WebPictureLoader() {
  // A loader built later has taken over the pointer, and must not lose it when an older one goes.
  if (currentLoader == this) currentLoader = nullptr;
}

rt::PictureLoader::Id WebPictureLoader::load(const std::string& url, std::function<void(rt::PictureResult)> done) {
  return start(url, {true, std::move(done), {}});
}

rt::PictureLoader::Id WebPictureLoader::loadBytes(const std::string& url, std::function<void(rt::BytesResult)> done) {
  return start(url, {false, {}, std::move(done)});
}

// The fetch itself is not stopped; its answer finds no entry in finish() and is dropped.
void WebPictureLoader::cancel(Id id) { pending_.erase(unsigned(id)); }

rt::PictureLoader::Id WebPictureLoader::start(const std::string& url, Pending pending) {
  unsigned id = next_++;
  // Entered before the address is looked at, because finish() delivers nothing for an id that is
  // not in the map.
  pending_.emplace(id, std::move(pending));
  switch (rt::addressKind(url)) {
    case rt::AddressKind::Http:
    case rt::AddressKind::Https: kw_fetch(id, url.c_str(), double(kMaxBytes), timeoutMs_); break;
    case rt::AddressKind::Path: {
      std::ifstream in(url, std::ios::binary);
      if (!in) {
        finish(id, {}, url + ": no such file in the game's package");
        break;
      }
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A file of exactly kMaxBytes still passes.
      if (bytes.size() > kMaxBytes) finish(id, {}, url + ": larger than " + std::to_string(kMaxBytes) + " bytes");
      else finish(id, std::move(bytes), {});
      break;
    }
    case rt::AddressKind::File: finish(id, {}, url + ": a page cannot read files of this device"); break;
    case rt::AddressKind::Unsupported: finish(id, {}, url + ": not a file or a web address"); break;
  }
  return id;
}

void WebPictureLoader::fetched(unsigned id, std::vector<uint8_t> bytes, std::string error) {
  if (currentLoader) currentLoader->finish(id, std::move(bytes), std::move(error));
}

void WebPictureLoader::finish(unsigned id, std::vector<uint8_t> bytes, std::string error) {
  // Through the queue: never inside load(), always between frames.
  post_([this, id, bytes = std::move(bytes), error = std::move(error)]() mutable {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;  // cancelled
    // Taken out of the map before the callback runs, so the callback may start or cancel loads
    // without touching an entry in use.
    Pending p = std::move(it->second);
    pending_.erase(it);
    if (!p.decode) {
      // On an error the bytes are left empty, so a caller never gets part of an answer along with
      // the error text.
      p.bytes(rt::BytesResult{error.empty() ? std::move(bytes) : std::vector<uint8_t>{}, error});
      return;
    }
    rt::PictureResult result;
    if (error.empty()) {
      std::string why;
      if (auto picture = decodePicture(bytes, &why)) result.picture = std::make_shared<const rt::BitmapData>(std::move(*picture));
      else result.error = "picture " + why;
    } else {
      result.error = error;
    }
    p.picture(std::move(result));
  });
}

}  // namespace plat
