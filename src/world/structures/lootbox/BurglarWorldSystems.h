#pragma once

// The systems that keep the burglar station's crate spots in step with the loot-crate slots: a
// slot's new state, the station's arrival in the location, and a loot chest's grade.

#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Lootbox {

// The station's burglar id, the station whose spots show the slots.
inline constexpr const char* BurglarStationId = "Station.Burglar";

struct BurglarPositionsRefresh {
    // Refreshes the spot of the slot's Index on the location's first loot-crate station; without a
    // station, a spot for the index, or an index, nothing changes.
    static void Refresh(StructureContext& structures, const LootboxEntity& slot);
};

// What BurglarChestVisibilitySystem keeps.
struct BurglarChestVisibilitySystemNeeds {
    StructureContext& _structures;
};

// A slot whose state is set (a replacement counts) redraws its spot.
class BurglarChestVisibilitySystem final : public Ecs::AReactiveSystem<LootboxEntity>,
                                           private Platform::Di::Keeps<BurglarChestVisibilitySystemNeeds> {
public:
    BurglarChestVisibilitySystem(const BurglarChestVisibilitySystemNeeds& needs,
                                 ::Shared::LootboxContextProvider& lootbox);

protected:
    bool Filter(LootboxEntity* entity) override;
    void React(std::vector<LootboxEntity*>& entities) override;
};

// What BurglarStationLoadVisibilitySystem keeps.
struct BurglarStationLoadVisibilitySystemNeeds {
    StructureContext& _structures;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// When the burglar station arrives, every slot's spot is drawn two frames later, once the station's
// spots have linked.
class BurglarStationLoadVisibilitySystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                                 private Platform::Di::Keeps<BurglarStationLoadVisibilitySystemNeeds> {
public:
    static constexpr int WaitFrames = 2;

    BurglarStationLoadVisibilitySystem(const BurglarStationLoadVisibilitySystemNeeds& needs,
                                       ::Shared::LootboxContextProvider& lootbox);
    ~BurglarStationLoadVisibilitySystem() override;

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    Platform::Tasks::Task<> RefreshLater();

    LootboxContext& _lootbox;
    std::vector<LootboxEntity*> _slots;
    Platform::Tasks::CancellationSource _lifetime;
};

// A structure with crate spots (a loot chest lying in a location) shows the model of its grade on
// its first spot.
// What LootboxChestGradeChangedSystem keeps.
struct LootboxChestGradeChangedSystemNeeds {
    StructureContext& _structures;
};

class LootboxChestGradeChangedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<LootboxChestGradeChangedSystemNeeds> {
public:
    explicit LootboxChestGradeChangedSystem(const LootboxChestGradeChangedSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Lootbox
