#pragma once

#include <functional>

namespace shell {

// Host callbacks arrive on the host's threads; the director and the globals
// belong to the main thread. Work posted here runs there, from the director's
// task queue, which drains once a frame even while the director is paused.
// Until the main thread opens the hand-off (its director exists), posted work
// waits in arrival order.
void postToMainThread(std::function<void()> task);

// Main thread only: open once the director exists; close before it goes.
void openMainThreadHandoff();
void closeMainThreadHandoff();

}  // namespace shell
