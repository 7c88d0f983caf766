// The pick-ups that the use-item clips reveal on their resting frames, set up
// from their taken flags: a taken object is hidden (and its clip moves on to
// the label it goes to after the taking), an untaken one is offered. The
// taking sets the flag first, then hides the object and adds its item.
#pragma once

namespace rt {
class MovieClip;
}

namespace game {

// Sets up every pick-up that `owner` (known by its class name) shows on
// `frame`. True when a taken object sent the owner on to another frame, whose
// own script has then run: the caller's script is over.
bool setUpPickUps(rt::MovieClip& owner, int frame);

// Hides the objects of `frame` that are already taken, without offering the others.
void hideTakenPickUps(rt::MovieClip& owner, int frame);

}  // namespace game
