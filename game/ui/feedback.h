// The game's answer to each action, as sound and a little motion. Responsibilities:
//  - the effect names of the actions' sounds (art/sounds, made by tools/synth_sounds);
//  - a refusal: a tap that changes nothing gets its sound and a small shake of
//    what was tapped, so it never reads as a broken tap. An item that does not
//    go there says "wrong"; a right move made before its clue was seen says
//    "notyet". Input stays on throughout.
#pragma once

namespace rt {
class DisplayObject;
}

namespace game {

class Ads;

namespace sounds {
inline constexpr const char* kWheel = "wheel";      // a lock wheel turns one step
inline constexpr const char* kSolved = "solved";    // a lock opens, a puzzle is solved
inline constexpr const char* kWrong = "wrong";      // an item that does not go there
inline constexpr const char* kNotYet = "notyet";    // refused until a clue has been seen
inline constexpr const char* kZoomIn = "zoomin";    // a place zooms in
inline constexpr const char* kZoomOut = "zoomout";  // and back out
inline constexpr const char* kSlide = "slide";      // a board move
}  // namespace sounds

enum class Refusal { WrongItem, NotYet };

// About a fifth of a second left and right, ending where it began. A target
// already moving (a tween of its own, or a shake still going) only sounds.
inline constexpr double kShakeMs = 200;
void shake(rt::DisplayObject& target);

// The refusal's sound, through the effects switch (scene clips add their
// shake: HotspotClip::refuse).
void refusalSound(Ads& root, Refusal why);

}  // namespace game
