// The desktop run: the game in a window, with sound, the per-user data
// folder, the network watch and the system browser.
#pragma once

namespace app {

struct Options;

// Until the window closes or the game exits. Non-zero, with the reason on
// standard error, when the art does not load or no window can be opened.
int runDesktop(const Options& options);

}  // namespace app
