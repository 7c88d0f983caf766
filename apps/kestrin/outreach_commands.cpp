/*
 * Ties the placeholder video ad and rating services to driver commands, so that a script plays the
 * part of the ad service and the player. A service call that returns false becomes a
 * Driver::Error, which reports a command given at the wrong moment. The lambdas hold references
 * into the platform, which must outlive their use.
 */
#include "apps/kestrin/outreach_commands.h"

namespace app {

void addOutreachCommands(Driver& driver, plat::HeadlessPlatform& platform) {
  using Args = Driver::Args;
  rt::PlaceholderVideoAds& video = platform.videoAds();
  rt::PlaceholderRatingPrompt& rating = platform.rating();

  driver.addSubject("video", 0, [&video](const Args&) {
    return video.supported() ? std::string(rt::PlaceholderVideoAds::phaseName(video.phase())) : std::string("unsupported");
  });
  driver.addCommand("video", [&video, &platform](const Args& a) {
    const char* usage = "usage: video fill|nofill|close|supported|unsupported";
    if (a.size() != 1) throw Driver::Error{usage};
    if (a[0] == "fill" || a[0] == "nofill") {
      if (!(a[0] == "fill" ? video.fill() : video.noFill())) throw Driver::Error{"no video request is under way"};
    } else if (a[0] == "close") {
      if (!video.close()) throw Driver::Error{"no video is showing"};
    } else if (a[0] == "supported" || a[0] == "unsupported") {
      video.setSupported(a[0] == "supported");
    } else {
      throw Driver::Error{usage};
    }
    // Reached only when the command was accepted; the zero step delivers its events without moving
    // the clock.
    platform.runtime().advanceBy(0);
  });

  driver.addSubject("rating", 0, [&rating](const Args&) {
    // Tested first so that a prompt not yet created is told apart from one that is merely hidden.
    if (!rating.created()) return std::string("not set up");
    return "launches " + std::to_string(rating.launches()) + ", rate now " + std::to_string(rating.rateNowCount()) +
           ", prompt " + (rating.showing() ? "shown" : "hidden");
  });
  driver.addCommand("rating", [&rating, &platform](const Args& a) {
    if (a.size() != 1 || (a[0] != "rate" && a[0] != "later" && a[0] != "never"))
      throw Driver::Error{"usage: rating rate|later|never"};
    // The words were checked above, so the last branch can only be "never".
    const rt::RatingEvent choice =
        a[0] == "rate" ? rt::RatingEvent::Rated : a[0] == "later" ? rt::RatingEvent::Later : rt::RatingEvent::Never;
    if (!rating.answer(choice)) throw Driver::Error{"no rating prompt is showing"};
    platform.runtime().advanceBy(0);
  });
}

}  // namespace app
