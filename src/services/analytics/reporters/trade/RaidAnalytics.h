#pragma once

// The raids' analytics, least: each report is kept with its value, in order, until the raid
// reporter that sends them comes.

#include <string>
#include <utility>
#include <vector>

namespace Ecs::Analytics {

class RaidAnalytics final {
public:
    struct Sent {
        std::string Event;
        std::string Value;
    };

    void Send(std::string event, std::string value) { Events.push_back({std::move(event), std::move(value)}); }
    // The player died in the raid and was revived on the spot.
    void DeathAndRevival() { Send("DeathAndRevival", ""); }
    // The player died in the raid and gave up, back to the base.
    void DeathAndReturnToBase() { Send("DeathAndReturnToBase", ""); }

    std::vector<Sent> Events;
};

} // namespace Ecs::Analytics
