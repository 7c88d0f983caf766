#include "platform/headless/headless_ads.h"

namespace plat {

HeadlessAds::HeadlessAds(Post post, bool supported)
    : PlaceholderAds(
          [post = std::move(post)](double, std::function<void()> task) {
            // Virtual time: a fill costs no time, but still waits for its turn in the queue.
            if (post) post(std::move(task));
          },
          supported) {}

}  // namespace plat
