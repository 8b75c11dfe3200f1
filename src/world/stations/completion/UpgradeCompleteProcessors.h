#pragma once

// What the special stations do once one of their upgrades completes: the raid station takes a full
// tank of fuel cans, the pickup truck closes the build screen and announces the end of the content,
// the boat closes the build screen or locks itself, and the turret closes every window. Beside them,
// the player's chests turn into VIP chests once the VIP chest is granted.

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"

#include <vector>

namespace Ecs::Raids {
class RaidDatabase;
}
namespace Ecs::Structures {
class IWaitForUpdateNotifyProcessor;
class IVipChestUnlockCells;
} // namespace Ecs::Structures
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Stations {

// The build-station screen's panel; while it shows, a completion closes it.
inline constexpr const char* BuildStationPanelElement = "Root.BuildStation.Panel";

// What RaidUpgradeCompleteProcessor keeps.
struct RaidUpgradeCompleteProcessorNeeds {
    ::Zelk::Storekeeper::IStackManipulator& _stacks;
    const ::Ecs::Raids::RaidDatabase& _raids;
};

// Each completed upgrade of the raid station puts a full tank of fuel cans into its container; a
// full container takes fewer, unreported.
class RaidUpgradeCompleteProcessor final : public IUpgradeCompleteProcessor,
                                           private Platform::Di::Keeps<RaidUpgradeCompleteProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeCompleteProcessor>;
    using Keeps::Keeps;

    bool Accept(StructureEntity& station) override;
    void OnUpgradeComplete(StructureEntity& station) override;
};

// What TruckUpgradeCompleteProcessor keeps.
struct TruckUpgradeCompleteProcessorNeeds {
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ::Ecs::Structures::IWaitForUpdateNotifyProcessor& _waitForUpdate;
};

// The repaired pickup truck is the end of the content: the build screen closes if it shows, and the
// wait-for-update notice shows in every case.
class TruckUpgradeCompleteProcessor final : public IUpgradeCompleteProcessor,
                                            private Platform::Di::Keeps<TruckUpgradeCompleteProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeCompleteProcessor>;
    using Keeps::Keeps;

    bool Accept(StructureEntity& station) override;
    void OnUpgradeComplete(StructureEntity& station) override;
};

// What BoatUpgradeCompleteProcessor keeps.
struct BoatUpgradeCompleteProcessorNeeds {
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The boat repaired from its build screen closes that screen; repaired while the player is
// elsewhere (no build panel, or a hidden one) it locks itself.
class BoatUpgradeCompleteProcessor final : public IUpgradeCompleteProcessor,
                                           private Platform::Di::Keeps<BoatUpgradeCompleteProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeCompleteProcessor>;
    using Keeps::Keeps;

    bool Accept(StructureEntity& station) override;
    void OnUpgradeComplete(StructureEntity& station) override;
};

// What TurretUpgradeCompleteProcessor keeps.
struct TurretUpgradeCompleteProcessorNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// An upgraded turret closes every window.
class TurretUpgradeCompleteProcessor final : public IUpgradeCompleteProcessor,
                                             private Platform::Di::Keeps<TurretUpgradeCompleteProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpgradeCompleteProcessor>;
    using Keeps::Keeps;

    bool Accept(StructureEntity& station) override;
    void OnUpgradeComplete(StructureEntity& station) override;
};

// Told once the player's chests have become VIP chests.
class IChestVipUpgradeListeners {
public:
    virtual ~IChestVipUpgradeListeners() = default;
    virtual void Refresh() = 0;
};

// What ChestVipUpgradeSystem keeps.
struct ChestVipUpgradeSystemNeeds {
    StructureContext& _structures;
    StorekeeperContext& _storekeeper;
    ::Ecs::Structures::IVipChestUnlockCells& _unlockCells;
    std::vector<IChestVipUpgradeListeners*> _listeners;
};

// The VIP chest granted: every player's chest of the scene opens its cells and becomes a VIP chest,
// then the listeners refresh. A chest whose container is not in the scene is skipped, logged.
class ChestVipUpgradeSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                    private Platform::Di::Keeps<ChestVipUpgradeSystemNeeds> {
public:
    ChestVipUpgradeSystem(const ChestVipUpgradeSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity*) override { return true; }
    void React(std::vector<SharedEntity*>& entities) override;
};

} // namespace Stations
