// `kestrin --replay FILE`: a journal played in the desktop window at real
// speed, so a bug report is watched, not read. The session begins as the
// journal's did (its stores, in a folder of its own that is removed at the
// end, never the player's); the journal's inputs reach the game at their
// times, and the player's own pointer, keys and focus do not. When the
// journal is over the window stays until it is closed.
#pragma once

namespace app {

struct Options;

// 0 when the replay ran through alike, 1 when it differed, 2 for a journal it cannot read.
int runWindowReplay(const Options& options);

}  // namespace app
