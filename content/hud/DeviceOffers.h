#pragma once
// What the device the game runs on offers the player, where the HUD and the pause panel show a
// control for it: a browser page cannot close itself (no Quit), and a browser without the
// vibration API has nothing for the vibration switch to switch. A page gets full screen only from
// a control the player taps (the browser allows it during a tap), where a window has F11.
#include <functional>

namespace content {

struct DeviceOffers {
    bool quit = true;
    bool vibration = true;
    // What the pause panel's "Full screen" button does, in the row Quit has where Quit is not
    // offered; empty: no button.
    std::function<void()> fullScreen;
};

}  // namespace content
