#pragma once

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/PresetProviders.h"

namespace Ecs::Raids {

// What FillRaidEnemyPointSystem keeps.
struct FillRaidEnemyPointSystemNeeds {
    ::Ecs::Structures::ILocationBuilderPresetProvider& _presets;
};

// Each raid spawn point named by an enemy point of the raid preset takes the point's group, team and
// patrol (its area, an outline its shape triangulates, when it has both a path and an area) and is
// linked again, no longer blocked. One the preset does not name stays blocked.
class FillRaidEnemyPointSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                       private Platform::Di::Keeps<FillRaidEnemyPointSystemNeeds> {
public:
    FillRaidEnemyPointSystem(const FillRaidEnemyPointSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Raids
