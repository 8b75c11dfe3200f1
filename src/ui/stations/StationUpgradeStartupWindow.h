#pragma once

// The start-up step that settles station upgrades finished while the player was away: at the base,
// every station whose upgrade order in its queue is done is flagged, and the station feature takes
// the upgrade from there.

#include "ecs/ContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "ui/hud/startup/StartupQueue.h"

#include <cstdint>
#include <vector>

namespace Ui::StationUpgrade {

// What StationUpgradeStartupWindow keeps.
struct StationUpgradeStartupWindowNeeds {
    ::Shared::SharedContextProvider& _shared;
};

class StationUpgradeStartupWindow final : public Ui::Hud::Startup::IStartupWindow,
                                          private Platform::Di::Keeps<StationUpgradeStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::Hud::Startup::IStartupWindow>;
    static constexpr const char* BaseLocation = "Location.Base";

    StationUpgradeStartupWindow(const StationUpgradeStartupWindowNeeds& needs, StructureContext& structures);

    bool IsAvailable() override;
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 5000; }
    void Show() override;

    // A queue order of the station's is an upgrade blueprint, and done.
    static bool HasFinishedUpgrade(const StructureEntity& station);

private:
    // The group may change while the flags are set, so the step works on a copy of it.
    std::vector<StructureEntity*> _buffer;
    Platform::Ecs::Group<StructureEntity>& _group;
};

} // namespace Ui::StationUpgrade
