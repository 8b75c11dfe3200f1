#pragma once

// The raided base's preset in its location: the sub-provider that hands the location's features the
// preset of the entry being played, and the alarm structures it names.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "progression/raids/data/RaidPresetData.h"
#include "world/structures/plan/PresetProviders.h"

#include <memory>
#include <optional>

namespace Platform {
class IRandom;
}

namespace Ecs::Raids {

class RaidDatabase;

// What RaidPresetSubProvider keeps.
struct RaidPresetSubProviderNeeds {
    ::Shared::RaidContextProvider& _raids;
    const RaidDatabase& _database;
};

// A raid scene's presets: those of the entry flagged as being played. Entering without one (a test
// visit) is logged and leaves what was cached; an entry whose preset has no data throws.
class RaidPresetSubProvider final : public ::Ecs::Structures::IPresetSubProvider,
                                    public IRaidPresetDataProvider,
                                    private Platform::Di::Keeps<RaidPresetSubProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Structures::IPresetSubProvider, IRaidPresetDataProvider>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 1000; }
    void CachePresets(::Ecs::Structures::PlanBehaviour& plan) override;
    const ::Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() override;
    std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> FindPresetByVersion(std::int32_t) override {
        return nullptr;
    }
    std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> FindBuildingPreset() override;

    const RaidPresetData* GetRaidPresetData() const override { return _data.get(); }

    // Cached from the entry being played, as the plan's loading does.
    void CachePresets();

private:
    std::shared_ptr<const RaidPresetData> _data;
    std::optional<::Plan::LocationContainersDatabase::Preset> _preset;
};

// What RaidAddAlarmStructuresSystem keeps.
struct RaidAddAlarmStructuresSystemNeeds {
    IRaidPresetDataProvider& _presets;
    Platform::IRandom& _random;
};

// A structure named like an alarmable structure of the preset gets its alarm: the spawn group, the
// host flag and the enemy counts rolled now, once per visit.
class RaidAddAlarmStructuresSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                           private Platform::Di::Keeps<RaidAddAlarmStructuresSystemNeeds> {
public:
    RaidAddAlarmStructuresSystem(const RaidAddAlarmStructuresSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override { return entity->hasName(); }
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Raids
