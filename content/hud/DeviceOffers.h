#pragma once
// What the device the game runs on offers the player, where the HUD and the pause panel show a
// control for it: a browser page cannot close itself (no Quit), and a browser without the
// vibration API has nothing for the vibration switch to switch.
namespace content {

struct DeviceOffers {
    bool quit = true;
    bool vibration = true;
};

}  // namespace content
